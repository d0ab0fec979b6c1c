#pragma once
// What the parts of the view editor (the column and from-object parts of the
// General tab, the SQL and Advanced tabs, the sizing bars and the keyboard
// map) reach of its frame, frmAddEditView: the controls of
// frmAddEditView.ui and the two SQL boxes, the dialog, the document, the
// view's ID and its look-up by that ID, the busy state, the dirty mark, the
// edit of the view's record, the failure log (as
// "frmAddEditView::<procedure>"), and the steps after a change that more
// than one part takes.

#include "CDialogForm.h"

#include <QString>

#include <cstdint>
#include <functional>

class CDatabaseSchema;
class CView;
class ctlSQLTextBox;
struct udtViewProperties;

namespace Ui {
class frmAddEditView;
}

class IViewEditorFrame {
public:
    virtual Ui::frmAddEditView& Controls() = 0;
    // The generated (or hand-written) statement and the user SQL.
    virtual ctlSQLTextBox& SQLBox() = 0;
    virtual ctlSQLTextBox& UserSQLBox() = 0;
    virtual CDialogForm& Dialog() = 0;
    virtual CDatabaseSchema* Document() const = 0;
    virtual int32_t ViewID() const = 0;
    // The view, looked up by its ID at every use (null: the dialog ends).
    virtual CView* clsView() = 0;
    // Reads the view's record, lets edit change it and writes it back;
    // False when there is no view.
    virtual bool EditViewRecord(const std::function<void(udtViewProperties&)>& edit) = 0;
    // Nested: the busy cursor from the first True to the last False.
    virtual void Busy(bool busy) = 0;
    virtual void LogFailure(const QString& procedure) const = 0;
    // True while the name boxes write the view.
    virtual bool NameBoxesUpdating() const = 0;
    void MarkDirty() { Dialog().setBlnDirty(true); }
    bool ControlsLoaded() { return Dialog().blnControlsLoaded(); }

    // The tab switch: disables the page left, enables the one shown.
    virtual void tabViewMode_Click(int previousTab) = 0;
    // The generated statement and the user SQL shown again.
    virtual void LoadSQLText() = 0;
    virtual void UpdateCaption() = 0;
    // The root box from the view (unless custom names are being typed),
    // then the caption.
    virtual void UpdateRootName() = 0;

protected:
    ~IViewEditorFrame() = default;
};
