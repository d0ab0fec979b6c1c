// The object pickers: the drop-down boxes and constraint lists that dialogs
// pick schema objects from, each entry an object's name with its ID as item
// data; and the entry point of the search and replace window, which runs on
// the live document inside a snapshot.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaRepairInternal.h"

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CForeignKey.h"
#include "CRule.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IManageDialogs.h"
#include "IObjectListTarget.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

namespace {

// Freezes a list for the life of the object: the list is redrawn once when
// the fill ends, however it ends.
class ListFreeze {
public:
    explicit ListFreeze(IObjectListTarget& target) : m_target(target) { m_target.BeginUpdate(); }
    ~ListFreeze() { m_target.EndUpdate(); }
    ListFreeze(const ListFreeze&) = delete;
    ListFreeze& operator=(const ListFreeze&) = delete;

private:
    IObjectListTarget& m_target;
};

// What one drop-down filler asks for.
struct PickerRequest {
    int32_t selectID = 0;      // the entry to select (0 or less: none)
    int32_t leaveOutID = 0;    // never listed (0: none)
    bool displayedOnly = false;
    bool clearFirst = true;
};

// Fills a drop-down box with the objects of a collection in their stored
// order. A hidden object is passed over under displayedOnly unless it is the
// one to select; pending events run every 25 objects walked. A failure is
// reported under the procedure's name; the entries added so far stay.
template <typename T, typename IDOf, typename NameOf, typename IsHidden>
void FillPicker(IObjectListTarget* target, const CSchemaObjectList<T>& objects, const PickerRequest& request,
                IDOf idOf, NameOf nameOf, IsHidden isHidden, const QString& procedure)
{
    try {
        if (!target)
            RaiseObjectNotSet();
        ListFreeze freeze(*target);
        if (request.clearFirst)
            target->Clear();
        int32_t walked = 0;
        for (const T* object : objects) {
            ++walked;
            const int32_t id = idOf(*object);
            const bool listed = id != request.leaveOutID
                                && !(request.displayedOnly && isHidden(*object) && id != request.selectID);
            if (listed) {
                const int32_t entry = target->AddEntry(nameOf(*object), id);
                if (request.selectID > 0 && id == request.selectID)
                    target->Select(entry);
            }
            CatchUp(walked, 25);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
}

// Fills a table's constraint list with the objects of a collection whose
// table is tableID, in creation order. With keepSelection the list keeps its
// selected object (wherever the list's sorting puts it) and its scroll
// position; otherwise, or when that object is gone, the first entry is
// selected. The list may be scrolled sideways across its widest entry plus
// the scroll bar.
template <typename T, typename IDOf, typename TableOf, typename NameOf>
void FillConstraintList(IObjectListBoxTarget* target, const CSchemaObjectList<T>& objects, int32_t tableID,
                        bool keepSelection, IDOf idOf, TableOf tableOf, NameOf nameOf, const QString& procedure)
{
    try {
        if (!target)
            RaiseObjectNotSet();
        ListFreeze freeze(*target);
        int32_t topEntry = 0;
        int32_t keptID = 0;
        if (keepSelection) {
            topEntry = target->TopEntry();
            const int32_t selected = target->SelectedEntry();
            if (selected >= 0)
                keptID = target->EntryData(selected);
        }
        target->Clear();
        const int32_t scrollBarWidth = target->ScrollBarWidth();
        int32_t extent = 0;
        for (const T* object : objects) {
            if (tableOf(*object) != tableID)
                continue;
            const QString name = nameOf(*object);
            target->AddEntry(name, idOf(*object));
            extent = std::max(extent, target->TextWidth(name) + scrollBarWidth);
        }
        target->SetHorizontalExtent(extent);
        // The kept object's entry wherever sorting placed it; else the first.
        int32_t entry = 0;
        if (keptID != 0) {
            for (int32_t i = 0; i < target->EntryCount(); ++i) {
                if (target->EntryData(i) == keptID) {
                    entry = i;
                    break;
                }
            }
        }
        target->SelectAndScroll(entry, topEntry);
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace

// ---- Drop-down boxes ---------------------------------------------------------------------

void CDatabaseSchema::LoadComboboxWithTables(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                             bool displayedOnly)
{
    FillPicker(
        target, m_clsTables, PickerRequest{selectID, leaveOutID, displayedOnly, true},
        [](const CTable& table) { return table.lngTableID(); }, [](const CTable& table) { return table.strTableName(); },
        [](const CTable& table) { return !table.blnDisplay(); }, QStringLiteral("CDatabaseSchema::LoadComboboxWithTables"));
}

void CDatabaseSchema::LoadComboBoxWithViews(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                            bool displayedOnly, bool clearFirst)
{
    FillPicker(
        target, m_clsViews, PickerRequest{selectID, leaveOutID, displayedOnly, clearFirst},
        [](const CView& view) { return view.lngViewID(); }, [](const CView& view) { return view.strViewName(); },
        [](const CView& view) { return !view.blnDisplay(); }, QStringLiteral("CDatabaseSchema::LoadComboBoxWithViews"));
}

void CDatabaseSchema::LoadComboBoxWithTablesAndViews(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID)
{
    // Tables and views share the one ID counter, so one ID selects at most
    // one entry.
    LoadComboboxWithTables(target, selectID, leaveOutID, false);
    LoadComboBoxWithViews(target, selectID, leaveOutID, false, false);
}

void CDatabaseSchema::LoadComboBoxWithRules(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                            bool clearFirst)
{
    FillPicker(
        target, m_clsRules, PickerRequest{selectID, leaveOutID, false, clearFirst},
        [](const CRule& rule) { return rule.lngRuleID(); }, [](const CRule& rule) { return rule.strRuleName(); },
        [](const CRule&) { return false; }, QStringLiteral("CDatabaseSchema::LoadComboBoxWithRules"));
}

void CDatabaseSchema::LoadComboBoxWithComments(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                               bool displayedOnly)
{
    FillPicker(
        target, m_clsComments, PickerRequest{selectID, leaveOutID, displayedOnly, true},
        [](const CComment& comment) { return comment.lngCommentID(); },
        [](const CComment& comment) { return comment.GetCommentName(); },
        [](const CComment& comment) { return !comment.blnDisplay(); },
        QStringLiteral("CDatabaseSchema::LoadComboBoxWithComments"));
}

void CDatabaseSchema::LoadComboBoxWithForeignKeys(IObjectListTarget* target, int32_t selectID, int32_t leaveOutID,
                                                  bool displayedOnly)
{
    // A key is hidden when either of its tables is.
    const auto isHiddenTable = [this](int32_t tableID) {
        int32_t position = 0;
        if (!IsValidTableID(tableID, position))
            return false;
        const CTable* table = m_clsTables.Item(position);
        return table && !table->blnDisplay();
    };
    FillPicker(
        target, m_clsForeignKeys, PickerRequest{selectID, leaveOutID, displayedOnly, true},
        [](const CForeignKey& key) { return key.lngForeignKeyID(); },
        [](const CForeignKey& key) { return key.strForeignKeyName(); },
        [&](const CForeignKey& key) {
            return isHiddenTable(key.lngParentTableID()) || isHiddenTable(key.lngChildTableID());
        },
        QStringLiteral("CDatabaseSchema::LoadComboBoxWithForeignKeys"));
}

// ---- A table's constraint lists --------------------------------------------------------------

void CDatabaseSchema::LoadListBoxWithChildTableForeignKeys(IObjectListBoxTarget* target, int32_t tableID,
                                                           bool keepSelection)
{
    FillConstraintList(
        target, m_clsForeignKeys, tableID, keepSelection, [](const CForeignKey& key) { return key.lngForeignKeyID(); },
        [](const CForeignKey& key) { return key.lngChildTableID(); },
        [](const CForeignKey& key) { return key.strForeignKeyName(); },
        QStringLiteral("CDatabaseSchema::LoadListBoxWithChildTableForeignKeys"));
}

void CDatabaseSchema::LoadListBoxWithTableUniqueConstraints(IObjectListBoxTarget* target, int32_t tableID,
                                                            bool keepSelection)
{
    FillConstraintList(
        target, m_clsUniqueConstraints, tableID, keepSelection,
        [](const CUniqueConstraint& constraint) { return constraint.lngUniqueConstraintID(); },
        [](const CUniqueConstraint& constraint) { return constraint.lngParentTableID(); },
        [](const CUniqueConstraint& constraint) { return constraint.strUniqueConstraintName(); },
        QStringLiteral("CDatabaseSchema::LoadListBoxWithTableUniqueConstraints"));
}

void CDatabaseSchema::LoadListBoxWithTableCheckConstraints(IObjectListBoxTarget* target, int32_t tableID,
                                                           bool keepSelection)
{
    FillConstraintList(
        target, m_clsCheckConstraints, tableID, keepSelection,
        [](const CCheckConstraint& constraint) { return constraint.lngCheckConstraintID(); },
        [](const CCheckConstraint& constraint) { return constraint.lngParentTableID(); },
        [](const CCheckConstraint& constraint) { return constraint.strCheckConstraintName(); },
        QStringLiteral("CDatabaseSchema::LoadListBoxWithTableCheckConstraints"));
}

// ---- Search and replace ---------------------------------------------------------------------

// Runs the search and replace window (IManageDialogs) on the live
// document inside a snapshot that is put back unless it ends with OK.
// True only after OK with a change.
bool CDatabaseSchema::Search()
{
    bool result = false;
    std::unique_ptr<CDatabaseSchema> snapshot;
    int32_t answer = 2;
    try {
        snapshot = TakeSnapshot();
        if (!snapshot)
            return false;
        bool changed = false;
        // The window works on the live document; a window that is not built
        // ends as cancelled.
        if (std::unique_ptr<IDatabaseSchemaSearchDialog> dialog = AvailableDialog(ManageDialogs().NewDatabaseSchemaSearch(), "frmDatabaseSchemaSearch")) {
            dialog->SetFormValues(this);
            dialog->ShowModal();
            answer = dialog->GetResult();
            changed = dialog->blnDirty();
        }
        UserInterface().ProcessEvents();
        if (answer == 1) {
            result = true;
            DocumentRepair::RepairDisconnectedSchemaObjects(*this, GetPageSetup(), true, QStringLiteral("Validating Schema Object Locations"));
            ISchemaExplorer* explorer = nullptr;
            if (GetTargetFormSchemaExplorer(explorer))
                explorer->LoadSchemaExplorer(true);
        }
        RestoreDatabaseSchema(snapshot.get(), answer != 1, true, true, false);
        snapshot.reset();
        // Some setters (a rule's owner, for one) mark nothing changed: a kept
        // change marks the document, so that closing asks to save.
        if (answer == 1 && changed)
            setBlnDirty(true);
        // OK without a change records no undo step.
        if (answer == 1 && !changed)
            result = false;
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Search"));
        if (snapshot)
            RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
        return result;
    }
}
