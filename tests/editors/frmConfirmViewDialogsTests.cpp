// The view confirmations driven headless: the switch to hand-written SQL
// with its check box, and the twin delete confirmations (their texts, the
// sorted list, the unseen answers, Yes and No, refused inputs) directly and
// through the view's and the document's calls.

#include "frmConfirmDeleteViewFromObject.h"
#include "frmConfirmSetViewManualEditOn.h"

#include "CListView.h"
#include "ViewRippleTestFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using textconstants::CRLF;

// Checks two kinds of view confirmation: the form that switches a view to hand-written SQL, and
// the two delete forms that share one base. Some tests drive a form directly with SetFormValues, a
// show, an ending action and GetResult, where 1 means go on and 2 means stop. Others register a
// handler through WhenShown and then call the view or the document, which opens the form itself,
// so the handler has to be in place before that call. The recorded message boxes in ui() show
// whether a form raised a question or an error on the way.
class ManualEditConfirmationTest : public ViewDialogTest {};

TEST_F(ManualEditConfirmationTest, TheCaptionNamesTheViewAndTheBoxStartsAsHandedIn)
{
    struct Case {
        QString name;
        bool flag;
        QString caption;
    };
    // An empty name drops the colon and space along with the name, so the caption does not end in
    // ": ?".
    const Case cases[] = {{QStringLiteral("Orders"), false, QStringLiteral("Set Manual Edit On: Orders?")},
                          {QString(), true, QStringLiteral("Set Manual Edit On?")}};
    for (const Case& c : cases) {
        frmConfirmSetViewManualEditOn form;
        form.SetFormValues(c.name, c.flag);
        EXPECT_EQ(form.windowTitle(), c.caption);
        auto* box = form.findChild<QCheckBox*>(QStringLiteral("chkRemoveReferences"));
        EXPECT_EQ(box->isChecked(), c.flag);
        EXPECT_EQ(box->text(), QStringLiteral("&Delete all references to this View"));
        // Reading back without a click returns the flag as handed in, and filling the box from
        // code must not count as an edit.
        EXPECT_EQ(form.GetFormValues(), c.flag);
        EXPECT_FALSE(form.blnDirty());
    }
}

TEST_F(ManualEditConfirmationTest, OkGivesTheBoxAndCancelOrTheCloseBoxGiveCancelWithoutAQuestion)
{
    struct Case {
        const char* what;
        bool tick;
        std::function<void(frmConfirmSetViewManualEditOn&)> end;
        int32_t result;
    };
    const Case cases[] = {
        {"OK, cleared", false, [](frmConfirmSetViewManualEditOn& f) { f.btnOK_Click(); }, 1},
        {"Enter, ticked", true,
         [](frmConfirmSetViewManualEditOn& f) { QTest::keyClick(f.findChild<QCheckBox*>(), Qt::Key_Return); }, 1},
        {"Cancel", true, [](frmConfirmSetViewManualEditOn& f) { f.btnCancel_Click(); }, 2},
        {"Esc", true, [](frmConfirmSetViewManualEditOn& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2},
        {"close box", true, [](frmConfirmSetViewManualEditOn& f) { f.close(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded boxes outlive a form, so they are emptied here to keep one ending's boxes
        // out of the next one's count.
        ui().Clear();
        frmConfirmSetViewManualEditOn form;
        form.SetFormValues(QStringLiteral("V"), false);
        form.show();
        Settle();
        // The form was loaded with false, so the ticked OK case passes only if GetFormValues reads
        // the box and not the value handed in. In the three cancelled cases the tick is a pending
        // change, which must still raise no question.
        form.findChild<QCheckBox*>(QStringLiteral("chkRemoveReferences"))->setChecked(c.tick);
        c.end(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), c.result);
        // The box is compared after an OK only; what GetFormValues gives after a cancel is not
        // fixed by this test.
        if (c.result == 1) {
            EXPECT_EQ(form.GetFormValues(), c.tick);
        }
        EXPECT_TRUE(ui().messageBoxes.empty());
    }
}

TEST_F(ManualEditConfirmationTest, TheViewSwitchesOnlyAfterOkAndTakesTheBoxBack)
{
    CView* view = AddOrdersView(QStringLiteral("V"));
    ASSERT_NE(view, nullptr);
    bool deleteReferences = false;
    // SetManualEditOn opens the form itself and needs its answer before it can return, so the
    // click is arranged beforehand.
    WhenShown<frmConfirmSetViewManualEditOn>([](frmConfirmSetViewManualEditOn& form) { form.btnCancel_Click(); }, false);
    EXPECT_FALSE(view->SetManualEditOn(true, deleteReferences));
    EXPECT_FALSE(view->udtViewProperties().blnManualEdit);

    // Copied out inside the handler, because the form belongs to the view's call and is not
    // reachable here afterwards.
    QString caption;
    WhenShown<frmConfirmSetViewManualEditOn>(
        [&caption](frmConfirmSetViewManualEditOn& form) {
            caption = form.windowTitle();
            form.findChild<QCheckBox*>(QStringLiteral("chkRemoveReferences"))->setChecked(true);
            form.btnOK_Click();
        },
        false);
    // The second argument is written by the call: it goes in as false and comes back true only
    // because the handler ticked the box.
    EXPECT_TRUE(view->SetManualEditOn(true, deleteReferences));
    EXPECT_EQ(caption, QStringLiteral("Set Manual Edit On: ") + view->strViewName() + QStringLiteral("?"));
    EXPECT_TRUE(deleteReferences);
    EXPECT_TRUE(view->udtViewProperties().blnManualEdit);
    // Switching on also leaves the view without designed columns, which is why the cancelled call
    // above must not get this far.
    EXPECT_EQ(view->lngColumnCount(), 0);
}

// ---- the delete confirmations -------------------------------------------------------------

class DeleteConfirmationTest : public ViewDeleteRippleTest {
protected:
    // Flattens the list to "name|type" strings so that content and order are compared in one step.
    // Items count from 1 up to and including ItemCount().
    static QStringList Rows(const CListView* list)
    {
        QStringList rows;
        for (int32_t i = 1; i <= list->ItemCount(); ++i)
            rows.append(list->Item(i)->text(0) + QLatin1Char('|') + list->Item(i)->text(1));
        return rows;
    }
    // Must join its parts exactly as Rows() does, since the two results are compared as plain
    // text.
    static QString Row(const udtAffectedItem& item) { return item.strName + QLatin1Char('|') + item.strKind; }
    static QString Text(const QWidget* form, const char* name)
    {
        return form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
};

TEST_F(DeleteConfirmationTest, ASourceConfirmationListsWhatGoesSortedByNameWithTheFirstFoundSelected)
{
    frmConfirmDeleteViewFromObject form;
    form.SetFormValues(dbs.get(), v->lngViewID(), 1, false);
    form.show();
    Settle();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete From Object?"));
    EXPECT_EQ(Text(&form, "txtFromObjectName"), QStringLiteral("Customers AS c"));
    EXPECT_EQ(Text(&form, "txtViewName"), v->strViewName());
    // V comes first here because it is the first item found; the sort below may move it, and the
    // selection is expected to follow it.
    QStringList expected{Row(ViewRow(v)), Row(ViewRow(w)), Row(ViewRow(x)), Row(IndexRow(onW)), Row(IndexRow(onV))};
    // Mirrors the order of the list: only the part before the bar counts, without regard to case.
    // std::sort gives equal names no fixed order, so the five names have to differ.
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) {
                  return a.section(QLatin1Char('|'), 0, 0).compare(b.section(QLatin1Char('|'), 0, 0),
                                                                   Qt::CaseInsensitive) < 0;
              });
    EXPECT_EQ(Rows(form.lvwAffectedItems()), expected);
    ASSERT_NE(form.lvwAffectedItems()->currentItem(), nullptr);
    EXPECT_EQ(form.lvwAffectedItems()->currentItem()->text(0), v->strViewName());
    EXPECT_EQ(form.lvwAffectedItems()->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(form.lvwAffectedItems()->headerItem()->text(1), QStringLiteral("Type"));
    // The result is already No while the form is still open, so only an explicit Yes can turn it
    // into 1.
    EXPECT_EQ(form.GetResult(), 2);
    // Enter answers Yes.
    QTest::keyClick(form.lvwAffectedItems(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.GetResult(), 1);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DeleteConfirmationTest, NoEscAndTheCloseBoxAnswerNo)
{
    // The endings take a plain QDialog, so the No button is looked up by its object name instead
    // of through a member.
    const std::function<void(QDialog&)> ends[] = {
        [](QDialog& f) { f.findChild<QPushButton*>(QStringLiteral("btnNo"))->click(); },
        [](QDialog& f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](QDialog& f) { f.close(); },
    };
    for (const auto& end : ends) {
        frmConfirmDeleteViewColumn form;
        form.SetFormValues(dbs.get(), v->lngViewID(), 1);
        form.show();
        Settle();
        end(form);
        EXPECT_FALSE(form.isVisible());
        // 2 is also the result before any answer, so this shows that no ending turned it into a
        // Yes; the visibility check above shows that the ending took effect.
        EXPECT_EQ(form.GetResult(), 2);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DeleteConfirmationTest, AnUnusedSourceOrOneWhoseWalkReachesNothingIsAnsweredYesUnseen)
{
    // Alone uses c only in an expression it shares with o, while Unused has c as a source that no
    // column mentions. Neither leaves the form anything to list.
    CView* alone = AddView(QStringLiteral("Alone"));
    ASSERT_TRUE(AddSource(alone, customers, QStringLiteral("c")));
    ASSERT_TRUE(AddSource(alone, orders, QStringLiteral("o")));
    ASSERT_TRUE(Compute(alone, QStringLiteral("c.Code + o.Code"), QStringLiteral("Both")));
    ASSERT_TRUE(Compute(alone, QStringLiteral("3"), QStringLiteral("Three")));
    CView* unused = AddView(QStringLiteral("Unused"));
    ASSERT_TRUE(AddSource(unused, customers, QStringLiteral("c")));
    ASSERT_TRUE(Compute(unused, QStringLiteral("3"), QStringLiteral("Three")));
    // No handler is registered for these forms, so ShowModal has to return by itself with the
    // answer already set to 1.
    for (CView* target : {alone, unused}) {
        frmConfirmDeleteViewFromObject form;
        form.SetFormValues(dbs.get(), target->lngViewID(), 1, true);
        form.ShowModal();   // returns at once
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GetResult(), 1);
    }
    // The column confirmation asks even when nothing is reached.
    bool shown = false;
    // The checks inside the handler would be skipped silently if the form never opened; the flag
    // turns that into a failure.
    WhenShown<frmConfirmDeleteViewColumn>([&shown](frmConfirmDeleteViewColumn& form) {
        shown = true;
        EXPECT_EQ(form.lvwAffectedItems()->ItemCount(), 0);
        EXPECT_EQ(Text(&form, "txtFromObjectName"), QStringLiteral("Both"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete View Column?"));
        form.btnYes_Click();
    });
    frmConfirmDeleteViewColumn column;
    column.SetFormValues(dbs.get(), alone->lngViewID(), 1);
    column.ShowModal();
    EXPECT_TRUE(shown);
    EXPECT_EQ(column.GetResult(), 1);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(DeleteConfirmationTest, RefusedInputsGiveTheirMessageAndNo)
{
    const QString source = QStringLiteral("frmConfirmDeleteViewFromObject::SetFormValues().  Error: ");
    const QString column = QStringLiteral("frmConfirmDeleteViewColumn::SetFormValues().  Error: ");
    struct Case {
        bool isColumn;
        int32_t viewID;
        int32_t index;
        QString message;
    };
    const int32_t id = v->lngViewID();
    // Positions count from 1, so 0 is refused in both forms. V has the two sources c and o, which
    // makes 3 the first source position past the end.
    const Case cases[] = {
        {false, id, 0, source + QStringLiteral("Invalid From Object Index: 0")},
        {false, id, 3, source + QStringLiteral("Invalid From Object Index: 3")},
        {true, id, 0, column + QStringLiteral("Invalid column Index: 0")},
        {true, id, 5, column + QStringLiteral("Invalid column Index: 5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui().Clear();
        // Two pointers to one form: this one owns it and gives the widget side, while dialog gives
        // the IDialog side with ShowModal and GetResult.
        std::unique_ptr<CConfirmDeleteViewForm> form;
        IDialog* dialog = nullptr;
        if (c.isColumn) {
            auto twin = std::make_unique<frmConfirmDeleteViewColumn>();
            twin->SetFormValues(dbs.get(), c.viewID, c.index);
            // Taken before the move, because twin is null once ownership has passed to form.
            dialog = twin.get();
            form = std::move(twin);
        } else {
            auto twin = std::make_unique<frmConfirmDeleteViewFromObject>();
            twin->SetFormValues(dbs.get(), c.viewID, c.index, true);
            dialog = twin.get();
            form = std::move(twin);
        }
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        EXPECT_EQ(ui().messageBoxes[0].prompt, c.message);
        // After a refusal ShowModal must return without showing anything, and the result stays No,
        // so a caller that goes by it deletes nothing.
        dialog->ShowModal();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(dialog->GetResult(), 2);
    }
}

TEST_F(DeleteConfirmationTest, TheNameColumnIsCappedToTheListWidth)
{
    // The record is a copy and takes effect only when it is set back. W is among the views reached
    // from V's first column, so its long name lands in the list.
    udtViewProperties record = w->udtViewProperties();
    record.strRootName = QString(120, QLatin1Char('W'));
    w->setUdtViewProperties(record);
    frmConfirmDeleteViewColumn form;
    form.SetFormValues(dbs.get(), v->lngViewID(), 1);
    form.show();
    Settle();
    const CListView* list = form.lvwAffectedItems();
    // The name column gets what the type column leaves, less 4 pixels: in a list 400 wide with a
    // type column of 90 it would be 306.
    EXPECT_EQ(list->columnWidth(0), list->width() - list->columnWidth(1) - 4);
    // Without this, a type column squeezed to nothing would still satisfy the sum above.
    EXPECT_GT(list->columnWidth(1), 0);
}

TEST_F(DeleteConfirmationTest, YesDeletesAlongTheWalkAndNoChangesNothing)
{
    // The source c of V: No keeps everything; Yes deletes Code down the chain.
    const QStringList before = ViewColumnNames(w);
    WhenShown<frmConfirmDeleteViewFromObject>([](frmConfirmDeleteViewFromObject& form) { form.btnNo_Click(); });
    EXPECT_FALSE(v->DeleteFromObject(QStringLiteral("c"), false, true, true));
    EXPECT_EQ(Aliases(v), (QStringList{QStringLiteral("c"), QStringLiteral("o")}));
    EXPECT_EQ(ViewColumnNames(w), before);

    WhenShown<frmConfirmDeleteViewFromObject>([](frmConfirmDeleteViewFromObject& form) { form.btnYes_Click(); });
    // The same call as after No: it can succeed only because the refusal left the source c and its
    // users in place.
    EXPECT_TRUE(v->DeleteFromObject(QStringLiteral("c"), false, true, true));
    EXPECT_EQ(Aliases(v), QStringList{QStringLiteral("o")});
    EXPECT_FALSE(ViewColumnNames(v).contains(QStringLiteral("Code")));
    EXPECT_FALSE(ViewColumnNames(w).contains(QStringLiteral("Code")));

    // A used column of W: No keeps its users; Yes takes OrderID out of its index.
    WhenShown<frmConfirmDeleteViewColumn>([](frmConfirmDeleteViewColumn& form) { form.btnNo_Click(); });
    // Looked up only now, since deleting Code may have shifted the positions. The result is the
    // column's position, with 0 for a missing column, hence the check that follows.
    const int32_t orderID = w->IsColumnInView(QStringLiteral("OrderID"));
    ASSERT_GT(orderID, 0);
    EXPECT_FALSE(dbs->RemoveViewColumnReferencesBeforeDelete(w->lngViewID(), orderID, true));
    EXPECT_TRUE(onWOrder->IsColumnReferenced(w->lngViewID(), QStringLiteral("OrderID")));
    WhenShown<frmConfirmDeleteViewColumn>([](frmConfirmDeleteViewColumn& form) {
        EXPECT_EQ(form.lvwAffectedItems()->ItemCount(), 1);
        form.btnYes_Click();
    });
    EXPECT_TRUE(dbs->RemoveViewColumnReferencesBeforeDelete(w->lngViewID(), orderID, true));
    // Goes through the document's own indexes instead of using onWOrder, so the check holds
    // whether or not that index outlived the Yes.
    for (int32_t i = 1; i <= dbs->lngIndexCount(); ++i)
        EXPECT_FALSE(dbs->clsIndex(i)->IsColumnReferenced(w->lngViewID(), QStringLiteral("OrderID")));
}

} // namespace
