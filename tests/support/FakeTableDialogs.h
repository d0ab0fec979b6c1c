/*
 * Stands in for the modal dialogs that edit tables, columns and indexes, so that code which opens
 * them runs without a user. Each factory call builds a fresh dialog that holds a reference to the
 * one FakeTableDialogs, where the scripts, the fixed answers and the call logs live. A caller
 * hands over values with SetFormValues where the dialog has one, calls ShowModal, which settles
 * the result, and then reads the result and the form values. Until ShowModal runs, a dialog
 * reports result 2 and not dirty.
 */
#pragma once
// The table dialogs with answers the tests script. The table and index
// editors call the scripted function while "shown", so a test may change the
// live object as the real dialog does; the column editor works on a copy of
// the record it is handed and gives it back on OK.

#include "CColumn.h"
#include "ITableDialogs.h"

#include <functional>
#include <type_traits>
#include <memory>
#include <vector>

namespace testsupport {

// The dialogs it hands out refer back to this object, so it must outlive them. The logs and
// counters add up over all dialogs opened and are not reset here.
class FakeTableDialogs : public ITableDialogs {
public:
    struct TableCall {
        bool add;
        int32_t tableID;
    };
    struct ColumnCall {
        int32_t tableID;
        bool add;
        int32_t position;
        udtColumnProperties record;
    };
    struct IndexCall {
        bool add;
        int32_t id;
    };

    // Scripts: the dialog's result (2 when none); dirty is the dialog's
    // blnDirty, false unless the script sets it.
    std::function<int32_t(bool add, CDatabaseSchema*, int32_t tableID, bool& dirty)> onTable;
    // Works on the dialog's own copy of the record. Its edits reach the caller only through
    // GetFormValues, which hands the copy back whatever the result, so the caller has to look at
    // the result first.
    std::function<int32_t(udtColumnProperties&)> onColumn;
    std::function<int32_t(bool add, CDatabaseSchema*, int32_t indexID, bool& dirty)> onIndex;
    // "Substitute, Delete or Cancel?": 1 Substitute, 2 Delete, 3 Cancel.
    int32_t substituteDeleteCancelAnswer = 3;
    // The column the substitute picker picks; 0 cancels.
    int32_t substituteColumn = 0;

    // The table and view column pickers: the position picked (0 cancels),
    // given what the picker was handed.
    struct PickCall {
        // Only one of table and view is set, according to which picker was opened; the other stays
        // null.
        CTable* table = nullptr;
        CView* view = nullptr;
        std::vector<int32_t> leaveOut;
        bool showReferencedEnabled = false;
    };
    // Returns a column position. Without a script the pick is 0, which cancels.
    std::function<int32_t(const PickCall&)> onPickColumn;
    std::vector<PickCall> pickCalls;

    // The table, column and index logs are written in SetFormValues, so a dialog that was filled
    // but never shown still appears in them. pickCalls and the substitute counter are written in
    // ShowModal instead.
    std::vector<TableCall> tableCalls;
    std::vector<ColumnCall> columnCalls;
    std::vector<IndexCall> indexCalls;
    int substituteDeleteCancelCalls = 0;

    std::unique_ptr<IAddEditTableDialog> NewAddEditTable() override { return std::make_unique<TableDialog>(*this); }
    std::unique_ptr<IAddEditColumnDialog> NewAddEditColumn() override { return std::make_unique<ColumnDialog>(*this); }
    std::unique_ptr<IAddEditIndexDialog> NewAddEditIndex() override { return std::make_unique<IndexDialog>(*this); }
    std::unique_ptr<ISubstituteDeleteCancelDialog> NewSubstituteDeleteCancel() override
    {
        return std::make_unique<ChoiceDialog>(*this);
    }
    std::unique_ptr<ISelectSubstituteColumnDialog> NewSelectSubstituteColumn() override
    {
        return std::make_unique<PickerDialog>(*this);
    }

    std::unique_ptr<ISelectTableColumnDialog> NewSelectTableColumn() override
    {
        return std::make_unique<ColumnPick<ISelectTableColumnDialog, CTable>>(*this);
    }
    std::unique_ptr<ISelectViewColumnDialog> NewSelectViewColumn() override
    {
        return std::make_unique<ColumnPick<ISelectViewColumnDialog, CView>>(*this);
    }

private:
    // Holds what the dialogs share. Only the table and index scripts are handed m_dirty, so the
    // other dialogs built on this class report not dirty even when their script edits a record.
    template <typename Interface>
    class Dialog : public Interface {
    public:
        explicit Dialog(FakeTableDialogs& owner) : m_owner(owner) {}
        bool blnDirty() const override { return m_dirty; }
        int32_t GetResult() const override { return m_result; }

    protected:
        FakeTableDialogs& m_owner;
        bool m_dirty = false;
        int32_t m_result = 2;
    };

    class TableDialog : public Dialog<IAddEditTableDialog> {
    public:
        using Dialog::Dialog;
        void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) override
        {
            m_add = add;
            // Kept as a plain pointer and passed on to the script, so the document must still
            // exist when ShowModal runs.
            m_document = document;
            m_id = tableID;
            m_owner.tableCalls.push_back({add, tableID});
        }
        void ShowModal() override
        {
            // m_dirty goes in by reference, so the script sets the dialog's own flag, which the
            // caller then reads through blnDirty.
            m_result = m_owner.onTable ? m_owner.onTable(m_add, m_document, m_id, m_dirty) : 2;
        }

    private:
        bool m_add = false;
        CDatabaseSchema* m_document = nullptr;
        int32_t m_id = 0;
    };

    class ColumnDialog : public Dialog<IAddEditColumnDialog> {
    public:
        using Dialog::Dialog;
        void SetFormValues(CDatabaseSchema*, int32_t tableID, const udtColumnProperties& column, bool add,
                           int32_t columnIndex) override
        {
            m_record = column;
            // Logs the record as it was handed over; the script later edits m_record, so the log
            // still shows the values before the edit.
            m_owner.columnCalls.push_back({tableID, add, columnIndex, column});
        }
        void ShowModal() override { m_result = m_owner.onColumn ? m_owner.onColumn(m_record) : 2; }
        void GetFormValues(udtColumnProperties& column) const override { column = m_record; }

    private:
        udtColumnProperties m_record;
    };

    class IndexDialog : public Dialog<IAddEditIndexDialog> {
    public:
        using Dialog::Dialog;
        void SetFormValues(bool add, CDatabaseSchema* document, int32_t indexID) override
        {
            m_add = add;
            m_document = document;
            m_id = indexID;
            m_owner.indexCalls.push_back({add, indexID});
        }
        void ShowModal() override
        {
            m_result = m_owner.onIndex ? m_owner.onIndex(m_add, m_document, m_id, m_dirty) : 2;
        }

    private:
        bool m_add = false;
        CDatabaseSchema* m_document = nullptr;
        int32_t m_id = 0;
    };

    class ChoiceDialog : public Dialog<ISubstituteDeleteCancelDialog> {
    public:
        using Dialog::Dialog;
        void ShowModal() override
        {
            ++m_owner.substituteDeleteCancelCalls;
            // The answer is read when the dialog is shown, so a test can change it between two
            // openings.
            m_result = m_owner.substituteDeleteCancelAnswer;
        }
    };

    // One body for both column pickers. The base depends on a template parameter, which is why
    // inherited members are reached through this->.
    template <typename Interface, typename Object>
    class ColumnPick : public Dialog<Interface> {
    public:
        using Dialog<Interface>::Dialog;
        void SetFormValues(Object* object, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) override
        {
            // Decided at compile time: the branch not taken is discarded, so the object pointer
            // need not convert to the other field's type.
            if constexpr (std::is_same_v<Object, CTable>)
                m_call.table = object;
            else
                m_call.view = object;
            m_call.leaveOut = leaveOut;
            m_call.showReferencedEnabled = showReferencedEnabled;
        }
        void ShowModal() override
        {
            this->m_owner.pickCalls.push_back(m_call);
            m_picked = this->m_owner.onPickColumn ? this->m_owner.onPickColumn(m_call) : 0;
            // The result follows from the pick: a script returning 3 gives result 1 and
            // GetFormValues 3, while 0 gives result 2 and GetFormValues 0.
            this->m_result = m_picked > 0 ? 1 : 2;
        }
        int32_t GetFormValues() const override { return m_picked; }

    private:
        PickCall m_call;
        int32_t m_picked = 0;
    };

    class PickerDialog : public Dialog<ISelectSubstituteColumnDialog> {
    public:
        using Dialog::Dialog;
        // The table and column handed over are not recorded, so a test cannot check them here.
        void SetFormValues(CTable*, int32_t) override {}
        // With substituteColumn at 4 the result is 1 and GetFormValues gives 4; at 0 the result is
        // 2. GetFormValues reads the owner's value afresh, so it should not change between showing
        // and reading.
        void ShowModal() override { m_result = m_owner.substituteColumn > 0 ? 1 : 2; }
        void GetFormValues(int32_t& substituteColumnIndex) const override
        {
            substituteColumnIndex = m_owner.substituteColumn;
        }
    };
};

} // namespace testsupport
