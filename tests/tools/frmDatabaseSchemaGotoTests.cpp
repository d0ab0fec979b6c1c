// The go-to dialog driven headless: the kinds, the preselection, the pages' text order, hidden objects, a change of
// kind, the OK check and Cancel.

#include "SearchTestFixture.h"

#include "frmDatabaseSchemaGoto.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the real go-to dialog on the base document without calling BuildEveryKind, so a test
// starts with the tables Customers and Orders and without comments. Open has to come first, since
// it creates the dialog and finds the boxes that ChooseKind and the tests use.
class GotoDialogTest : public SearchTest {
protected:
    void TearDown() override
    {
        // The dialog was given a plain pointer to the document, so it goes before the base fixture
        // is torn down.
        dialog.reset();
        SearchTest::TearDown();
    }
    frmDatabaseSchemaGoto& Open(int32_t kind, int32_t objectID)
    {
        // A second Open destroys the previous dialog, which is why the widget pointers are looked
        // up again on each call.
        dialog = std::make_unique<frmDatabaseSchemaGoto>();
        dialog->SetFormValues(dbs.get(), kind, objectID);
        dialog->show();
        Settle();
        kinds = dialog->findChild<QComboBox*>(QStringLiteral("cmbObjectType"));
        objects = dialog->findChild<QComboBox*>(QStringLiteral("cmbSchemaObjects"));
        label = dialog->findChild<QLabel*>(QStringLiteral("lblObject"));
        return *dialog;
    }
    QStringList Texts(const QComboBox* box) const
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    // An unknown text makes findText return -1, which clears the selection instead of failing, so
    // the text must match an entry exactly.
    void ChooseKind(const char* text) { kinds->setCurrentIndex(kinds->findText(QString::fromLatin1(text))); }
    void Hide(CTable* hidden)
    {
        // The table stays in the document with its ID; just its display flag goes off.
        udtTableProperties record = hidden->udtTableProperties();
        record.blnDisplay = false;
        hidden->setUdtTableProperties(record);
    }

    std::unique_ptr<frmDatabaseSchemaGoto> dialog;
    QComboBox* kinds = nullptr;
    QComboBox* objects = nullptr;
    QLabel* label = nullptr;
};

TEST_F(GotoDialogTest, ANewDocumentOpensOnTheFirstTableAndTheKindsStandInTextOrder)
{
    // Kind 11 is the tables. No table has the ID 0 here, so the first entry is taken.
    Open(11, 0);
    EXPECT_EQ(Texts(kinds), (QStringList{"Comments", "Foreign Key Constraints", "Pages", "Tables", "Views"}));
    EXPECT_EQ(kinds->currentText(), QStringLiteral("Tables"));
    EXPECT_EQ(Texts(objects), (QStringList{"Customers", "Orders"}));
    EXPECT_EQ(objects->currentText(), QStringLiteral("Customers"));
    EXPECT_EQ(objects->toolTip().contains(QStringLiteral("Customers")), true);
    // Both start at -1 so that the checks below prove GetFormValues wrote them.
    int32_t kind = -1;
    int32_t id = -1;
    dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(dialog->GetResult(), 1);
    dialog->GetFormValues(kind, id);
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(id, customers->lngTableID());
}

TEST_F(GotoDialogTest, AnEmptyKindShowsItsDisabledEntryAndOKRefuses)
{
    Open(4, 0);
    EXPECT_EQ(Texts(objects), (QStringList{"No Comments found"}));
    EXPECT_FALSE(objects->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("You must select one of the Comments."));
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Goto Error"));
    EXPECT_TRUE(dialog->isVisible());
    // A refused OK leaves the result at 2, the value that Cancel gives too.
    EXPECT_EQ(dialog->GetResult(), 2);
    ChooseKind("Tables");
    EXPECT_TRUE(objects->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(objects->currentIndex(), 0) << "a change of kind selects the first entry";
}

TEST_F(GotoDialogTest, PagesSortAsTextsAndTheLastPageIsPreselected)
{
    // 3 by 4 pages make 12 entries, enough for text order to differ from number order: "10", "11"
    // and "12" come before "2".
    dbs->setLngHeightInPages(3);
    dbs->setLngWidthInPages(4);
    Open(0, 11);
    EXPECT_EQ(Texts(objects), (QStringList{"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Page 11 is the third text after "1" and "10", hence index 2.
    EXPECT_EQ(objects->currentIndex(), 2);
    // Leaving the kind and coming back drops the preselection, so page 1 is chosen and not page
    // 11.
    ChooseKind("Views");
    ChooseKind("Pages");
    EXPECT_EQ(objects->currentText(), QStringLiteral("1"));
}

TEST_F(GotoDialogTest, HiddenTablesAndTheirKeysAreLeftOutUnlessPreselected)
{
    SilentKey(orders, customers);
    Hide(orders);
    Open(11, orders->lngTableID());
    EXPECT_EQ(Texts(objects), (QStringList{"Customers", "Orders"}));
    EXPECT_EQ(objects->currentText(), QStringLiteral("Orders"));
    ChooseKind("Foreign Key Constraints");
    EXPECT_FALSE(objects->isEnabled()) << "the key to a hidden table is not offered";
    // The hidden table was listed just because it was preselected; after a change of kind it is
    // gone.
    ChooseKind("Tables");
    EXPECT_EQ(Texts(objects), (QStringList{"Customers"}));
}

TEST_F(GotoDialogTest, EscapeAndTheCloseBoxAreCancel)
{
    for (bool escape : {true, false}) {
        Open(11, 0);
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        Settle();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
    }
}

TEST_F(GotoDialogTest, TheGotoCommandRemembersAPageEvenWhenNothingShows)
{
    // Replaces the go-to dialog alone; the other dialogs still come from the headless base.
    struct ChoosingDialogs : HeadlessDiagramDialogs {
        std::unique_ptr<IDatabaseSchemaGotoDialog> NewDatabaseSchemaGoto() override
        {
            return std::make_unique<frmDatabaseSchemaGoto>();
        }
    } dialogs;
    // A pointer to a local object is installed, so the nullptr below must take it out again before
    // the test returns.
    InstallDiagramDialogs(&dialogs);
    // Once the dialog has filled its lists: Pages, then OK.
    QTimer poll;
    // SchemaGoto does not return until the dialog is closed, so the clicks come from a timer
    // started beforehand. With an interval of 0 it fires on each pass of the dialog's event loop.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        auto* open = qobject_cast<frmDatabaseSchemaGoto*>(QApplication::activeModalWidget());
        if (!open || !open->blnControlsLoaded())
            return;
        // Stopped before the click, so that the choice is made once.
        poll.stop();
        auto* kindsBox = open->findChild<QComboBox*>(QStringLiteral("cmbObjectType"));
        kindsBox->setCurrentIndex(kindsBox->findText(QStringLiteral("Pages")));
        open->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    poll.start();
    dbs->SchemaGoto();
    InstallDiagramDialogs(nullptr);
    // Kind 0 is the pages, and 1 is the first entry, selected by the change of kind.
    EXPECT_EQ(dbs->enuGotoObjectType(), 0);
    EXPECT_EQ(dbs->lngGotoObjectID(), 1);
}

} // namespace
