// The live editors' bad start, one table over the editors: without a
// document, or with an ID that names no object of the editor's kind, the
// editor writes one box with its exact log line, and its first show ends as
// Cancel, unseen, with nothing loaded (a show that does not end by itself
// fails the row within its time bound instead of hanging).

#include "CDatabaseSchema.h"
#include "frmAddEditCheckConstraint.h"
#include "frmAddEditColumn.h"
#include "frmAddEditForeignKey.h"
#include "frmAddEditFunction.h"
#include "frmAddEditIndex.h"
#include "frmAddEditRule.h"
#include "frmAddEditStoredProcedure.h"
#include "frmAddEditTable.h"
#include "frmAddEditTrigger.h"
#include "frmAddEditType.h"
#include "frmAddEditUniqueConstraint.h"
#include "frmAddEditView.h"
#include "frmAddEditViewColumn.h"
#include "frmAddEditViewFromObject.h"
#include "frmAddPrimaryKeyColumnToForeignKeys.h"
#include "frmConfirmDeleteViewFromObject.h"
#include "frmStoredProcedureWizard.h"
#include "document/DocumentTestFixture.h"
#include "support/DialogDriver.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// No object in the fixture's document may have this ID, or the unknown ID case would find
// something. The expected text is built from the same constant.
constexpr int32_t kUnknownID = 9999;

// One editor: how to make it, how to give it a document and an ID, and the
// kind its ID-check names (empty: it checks the document only).
struct LiveEditorRow {
    const char* formName;
    // An empty string, not a null pointer, marks an editor without an ID check, because the test
    // reads the first character.
    const char* kind;
    // Each call makes a new form and passes its ownership to the caller. The document stays with
    // its owner and may be null.
    std::function<std::unique_ptr<CDialogForm>(CDatabaseSchema* document, int32_t id)> start;
};

// The template hides the concrete form type, so editors whose SetFormValues take different
// arguments fit into one table. Form must derive from CDialogForm and be constructible without
// arguments.
template <typename Form>
LiveEditorRow Row(const char* formName, const char* kind, std::function<void(Form&, CDatabaseSchema*, int32_t)> give)
{
    // The callback is captured by value because Row has returned long before the test calls start.
    return {formName, kind, [give](CDatabaseSchema* document, int32_t id) {
                // The form is held by its own type while the callback runs, since SetFormValues is
                // called on the concrete class. Only then does ownership move to a base pointer,
                // which needs a virtual destructor in CDialogForm for the later delete.
                auto form = std::make_unique<Form>();
                give(*form, document, id);
                return std::unique_ptr<CDialogForm>(std::move(form));
            }};
}

// Googletest uses this operator to print the parameter. Without it a row would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const LiveEditorRow& row)
{
    return out << row.formName;
}

// The kind is the one whose ID the editor looks up, which need not be the thing it edits:
// frmAddEditColumn is given a table ID and must complain about a Table. A new editor needs a row
// with its exact class name, as the name is part of the expected message.
const LiveEditorRow kRows[] = {
    Row<frmAddEditTable>("frmAddEditTable", "Table",
                         [](frmAddEditTable& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditColumn>("frmAddEditColumn", "Table",
                          [](frmAddEditColumn& f, CDatabaseSchema* d, int32_t id) {
                              f.SetFormValues(d, id, udtColumnProperties(), true, 0);
                          }),
    Row<frmAddEditIndex>("frmAddEditIndex", "Index",
                         [](frmAddEditIndex& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditUniqueConstraint>(
        "frmAddEditUniqueConstraint", "Unique Constraint",
        [](frmAddEditUniqueConstraint& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditForeignKey>("frmAddEditForeignKey", "Foreign Key",
                              [](frmAddEditForeignKey& f, CDatabaseSchema* d, int32_t id) {
                                  // The zeros, the -1 and the empty records only fill the
                                  // remaining parameters. The expected message depends on the
                                  // document and the ID alone.
                                  f.SetFormValues(true, d, id, 0, 0, -1, udtForeignKeyProperties(),
                                                  ForeignKeyColumnList(), false);
                              }),
    Row<frmAddEditCheckConstraint>(
        "frmAddEditCheckConstraint", "Check Constraint",
        [](frmAddEditCheckConstraint& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditRule>("frmAddEditRule", "Rule",
                        [](frmAddEditRule& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditType>("frmAddEditType", "Type",
                        [](frmAddEditType& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditTrigger>("frmAddEditTrigger", "Trigger",
                           [](frmAddEditTrigger& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditStoredProcedure>(
        "frmAddEditStoredProcedure", "Stored Procedure",
        [](frmAddEditStoredProcedure& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id, 0); }),
    Row<frmAddEditFunction>("frmAddEditFunction", "Function",
                            [](frmAddEditFunction& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditView>("frmAddEditView", "View",
                        [](frmAddEditView& f, CDatabaseSchema* d, int32_t id) { f.SetFormValues(false, d, id); }),
    Row<frmAddEditViewColumn>("frmAddEditViewColumn", "View",
                              [](frmAddEditViewColumn& f, CDatabaseSchema* d, int32_t id) {
                                  // The ID is that of the view which holds the column, so the
                                  // expected kind is View.
                                  f.SetFormValues(true, d, id, 0);
                              }),
    Row<frmAddEditViewFromObject>("frmAddEditViewFromObject", "View",
                                  [](frmAddEditViewFromObject& f, CDatabaseSchema* d, int32_t id) {
                                      f.SetFormValues(true, d, id, udtFromObject());
                                  }),
    Row<frmConfirmDeleteViewFromObject>("frmConfirmDeleteViewFromObject", "View",
                                        [](frmConfirmDeleteViewFromObject& f, CDatabaseSchema* d, int32_t id) {
                                            f.SetFormValues(d, id, 1, true);
                                        }),
    Row<frmConfirmDeleteViewColumn>("frmConfirmDeleteViewColumn", "View",
                                    [](frmConfirmDeleteViewColumn& f, CDatabaseSchema* d, int32_t id) {
                                        f.SetFormValues(d, id, 1);
                                    }),
    Row<frmAddPrimaryKeyColumnToForeignKeys>("frmAddPrimaryKeyColumnToForeignKeys", "Table",
                                             [](frmAddPrimaryKeyColumnToForeignKeys& f, CDatabaseSchema* d,
                                                int32_t id) { f.SetFormValues(d, id, 1); }),
    Row<frmStoredProcedureWizard>("frmStoredProcedureWizard", "",
                                  [](frmStoredProcedureWizard& f, CDatabaseSchema* d, int32_t id) {
                                      // With an empty kind only the case without a document runs
                                      // for the wizard, so the unknown ID passed here is not
                                      // expected in any message.
                                      f.SetFormValues(d, id, 0, {}, 0, true);
                                  }),
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one DocumentTest already has.
class LiveEditorProtocolTest : public DocumentTest, public ::testing::WithParamInterface<LiveEditorRow> {};

// Each row goes through one or two cases with a fresh form per case. SetFormValues gets the bad
// input first, then the form is shown, and at the end the message, visibility, result and load
// state are compared.
TEST_P(LiveEditorProtocolTest, NoDocumentOrAnUnknownIDEndsTheFirstShowAsCancelAfterOneBox)
{
    const LiveEditorRow& row = GetParam();
    struct Case {
        const char* what;
        CDatabaseSchema* document;
        QString problem;
    };
    // The list is a vector because the second case is added only for editors that look up an ID.
    std::vector<Case> cases = {{"no document", nullptr, QStringLiteral("Object variable dbsSourceDatabaseSchema not set")}};
    // For the rule editor this builds "Rule ID Not Found: 9999". The document is the fixture's own
    // here, so the ID is the only thing wrong.
    if (*row.kind != '\0')
        cases.push_back({"unknown ID", dbs.get(),
                         QString::fromLatin1(row.kind) + QStringLiteral(" ID Not Found: ") + QString::number(kUnknownID)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes recorded by the case before must go, or the second case would count two instead of
        // one.
        ui().Clear();
        std::unique_ptr<CDialogForm> form = row.start(c.document, kUnknownID);
        ShowModalWithin(*form);
        Settle();
        // This is an ASSERT because the next check reads element 0, which does not exist if no box
        // was written.
        ASSERT_EQ(ui().messageBoxes.size(), 1u);
        // The two spaces before "Error:" belong to the expected text. A full example is
        // "frmAddEditRule::SetFormValues().  Error: Rule ID Not Found: 9999".
        EXPECT_EQ(ui().messageBoxes[0].prompt,
                  QString::fromLatin1(row.formName) + QStringLiteral("::SetFormValues().  Error: ") + c.problem);
        EXPECT_FALSE(form->isVisible());
        // Here 2 is the Cancel result.
        EXPECT_EQ(form->GetResult(), 2);
        EXPECT_FALSE(form->blnControlsLoaded());
    }
}

// Googletest wants test names that are unique and made of letters, digits and underscores. The
// form names meet this, while the kinds repeat and some contain a space.
INSTANTIATE_TEST_SUITE_P(Editors, LiveEditorProtocolTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<LiveEditorRow>& info) {
                             return std::string(info.param.formName);
                         });

} // namespace
