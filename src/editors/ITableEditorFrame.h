#pragma once
// What the table dialog's tab parts reach of its frame (frmAddEditTable),
// kept by each through CTableEditorPart. A part owns its controls and its
// state; none holds a pointer to the table or its objects, nor to another
// part. A part's procedure traps its failure through the dialog
// (Dialog().Trapped), logged as "frmAddEditTable::" and the procedure.

#include <QString>

#include <cstdint>
#include <functional>

class CDatabaseSchema;
class CDialogForm;
class CFocusTracker;
class CTable;
struct udtTableProperties;

class ITableEditorFrame {
public:
    // The dialog: its busy state, guard flags, dirty mark and boxes.
    virtual CDialogForm& Dialog() = 0;
    virtual CFocusTracker& Focus() = 0;
    // The document (null before a good start) and the table's ID in it.
    virtual CDatabaseSchema* Document() const = 0;
    virtual int32_t TableID() const = 0;
    virtual bool blnAdd() const = 0;
    // The live table, looked up by ID; on failure the dialog ends as Cancel.
    virtual CTable* tblTable() = 0;
    // Reads the live table's record, lets edit change it, stores it and marks
    // the dialog changed; answers the table (null, nothing stored, without one).
    virtual CTable* EditTableRecord(const std::function<void(udtTableProperties&)>& edit) = 0;
    // The Shift state of the last key the dialog saw (1 with Shift alone).
    virtual int16_t intLastShift() const = 0;
    // The root name as typed in its box (stored or not).
    virtual QString TypedRootName() const = 0;
    // The name boxes from the table (which refills the key lists).
    virtual void LoadTableName() = 0;

    // ---- the tabs' refills ----
    // The table's boxes, with the name, which shows the constraint and index
    // lists again (their selections kept).
    virtual void LoadTableProperties() = 0;
    // The column list, its selection and first visible row kept, its columns fitted.
    virtual void LoadColumnProperties() = 0;

protected:
    ~ITableEditorFrame() = default;
};

// What each tab part keeps of the frame; its Wire starts with Attach.
class CTableEditorPart {
protected:
    void Attach(ITableEditorFrame& frame) { m_frame = &frame; m_dialog = &frame.Dialog(); }
    ITableEditorFrame* m_frame = nullptr;
    CDialogForm* m_dialog = nullptr;
};
