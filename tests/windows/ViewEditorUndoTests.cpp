// Insert View through the real view editor on the document window: the
// view composed in the wizard is one undo step, and Undo takes it away.

#include "CTreeView.h"
#include "CanvasInputTestFixture.h"
#include "frmAddEditView.h"
#include "editors/ViewEditorControls.h"
#include "support/FakeViewDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs act on the view editor once it is the modal dialog and has loaded
// (the document's own steps before it may run pending events).
void WhenViewEditorLoaded(const std::function<void(frmAddEditView&)>& act)
{
    auto* form = qobject_cast<frmAddEditView*>(QApplication::activeModalWidget());
    if (form != nullptr && form->blnControlsLoaded())
        act(*form);
    else
        QTimer::singleShot(0, [act] { WhenViewEditorLoaded(act); });
}

// The real view editor behind the seam, the child dialogs scripted.
class InsertingViewEditor : public testsupport::FakeViewDialogs {
public:
    std::unique_ptr<IAddEditViewDialog> NewAddEditView() override { return std::make_unique<frmAddEditView>(); }
};

class ViewEditorUndoTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        // An application exit asked for by an earlier test (a shut-down from
        // outside) would end every modal loop at once: the application's own
        // loop, run once, clears it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        InstallViewDialogs(&viewDialogs);
        CanvasInputTest::SetUp();
    }
    void TearDown() override
    {
        CanvasInputTest::TearDown();
        InstallViewDialogs(nullptr);
    }
    InsertingViewEditor viewDialogs;
};

TEST_F(ViewEditorUndoTest, AViewComposedInTheWizardIsOneUndoStep)
{
    CDatabaseSchema& before = *form->dbsDatabaseSchema();
    const int32_t views = before.lngViewCount();
    const int32_t undos = form->lngUndoCount();
    viewDialogs.addEditFromObject.result = 1;
    viewDialogs.addEditFromObject.fromObject.enuFromObjectType = 11;
    viewDialogs.addEditFromObject.fromObject.lngObjectID = orders->lngTableID();
    bool driven = false;
    QTimer::singleShot(0, [&] {
        WhenViewEditorLoaded([&](frmAddEditView& loaded) {
            frmAddEditView* editor = &loaded;
            Ctl(*editor).btnAddFrom->click();
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            const QString alias = CTreeView::Key(Ctl(*editor).tvwFromObjects->topLevelItem(0));
            QTreeWidgetItem* column = Ctl(*editor).tvwColumns->NodeByKey(alias + QChar(u'\0') + QStringLiteral("OrderID"));
            ASSERT_NE(column, nullptr);
            column->setCheckState(0, Qt::Checked);
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            Ctl(*editor).btnOK->setFocus();
            editor->btnOK_Click();
            driven = true;
        });
    });
    form->InsertView(false);
    ASSERT_TRUE(driven);
    ASSERT_EQ(form->dbsDatabaseSchema()->lngViewCount(), views + 1);
    EXPECT_EQ(form->lngUndoCount(), undos + 1);
    form->Undo();
    EXPECT_EQ(form->dbsDatabaseSchema()->lngViewCount(), views);
}

} // namespace
