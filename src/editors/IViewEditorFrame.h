#pragma once
// What the parts of the view editor (the Select and From frames of the
// Wizard tab, the SQL and Advanced tabs, the sizing bars and the form's
// keys) reach of its frame, frmAddEditView: the dialog, the document, the
// view's ID and its look-up by that ID, the edit of the view's record, the
// busy state, the dirty mark, the failure log (as
// "frmAddEditView::<procedure>"), and what a change on one part asks of the
// others. A part sees only its own controls.

#include "CDialogForm.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CToolTip;
class CView;
class QKeyEvent;
struct udtViewProperties;

// A page's sizing bar as the sizing bars see it: the page, the boxes above
// and below the bar (the bar sets the lower one's height), the page's other
// rows, and the name of the bar's drag line.
struct udtViewSizingBar {
    QWidget* page;
    QWidget* upper;
    QWidget* bar;
    QWidget* lower;
    std::vector<QWidget*> otherRows;
    QString dragLineName;
};

class IViewEditorFrame {
public:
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
    // "Manually Edit View" is ticked: the Wizard tab's commands stand still.
    virtual bool ManualEdit() const = 0;
    // The shift state of the key being held (0 after its release).
    virtual int16_t& intShiftState() = 0;
    // A hover tip of the trees and the list: shown after half a second, for
    // visible milliseconds, with the information icon.
    virtual std::unique_ptr<CToolTip> NewTip(QWidget* control, int32_t visible, const QString& title) = 0;

    // ---- what a change on one part asks of the others ----
    // The generated statement and the user SQL shown again.
    virtual void LoadSQLText() = 0;
    // The root box from the view (unless custom names are being typed),
    // then the caption.
    virtual void UpdateRootName() = 0;
    // The column tree or list filled again; True while the tree is shown.
    virtual void LoadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded) = 0;
    virtual bool ShowingAllColumns() const = 0;
    // Hand-written SQL: the name boxes, the Wizard and Advanced tabs set
    // aside ("Set in SQL"), the caption from the statement, the dialog changed.
    virtual void SetAsideForManualEdit() = 0;

    // ---- the keys ----
    virtual bool SQLTabShown() const = 0;
    virtual void ValidateSQLSyntax() = 0;
    // The focused control takes Enter itself (a text box).
    virtual bool TakesEnter(const QWidget* focused) const = 0;
    // The focused tree's or list's own keys: run (or, with onlyAsk, only
    // tell) the command; True when the key is the control's.
    virtual bool ControlKeyDown(const QKeyEvent* event, bool onlyAsk) = 0;
    // The focus to OK (or, when not ok, to the tabs).
    virtual void FocusFrame(bool ok) = 0;

    void MarkDirty() { Dialog().setBlnDirty(true); }
    bool ControlsLoaded() { return Dialog().blnControlsLoaded(); }

protected:
    ~IViewEditorFrame() = default;
};
