#pragma once
// What the parts of the view editor (the Wizard tab's Select and From
// frames, the SQL and Advanced tabs, the sizing bars) reach of its frame,
// frmAddEditView, which fills it once: the dialog, the document, the view
// by its ID, the busy state, the dirty mark, the failure log (as
// "frmAddEditView::<procedure>"), and what a change on one part asks of the
// others. A part sees only its own controls.

#include "CDialogForm.h"
#include "CToolTip.h"
#include "CView.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDatabaseSchema;
class QKeyEvent;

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

struct IViewEditorFrame {
    CDialogForm* dialog = nullptr;
    std::function<CDatabaseSchema*()> document;
    std::function<int32_t()> viewID;
    // The view, looked up by its ID at every use (null: the dialog ends).
    std::function<CView*()> view;
    // Nested: the busy cursor from the first True to the last False.
    std::function<void(bool busy)> busy;
    std::function<void(const QString& procedure)> logFailure;
    // True while the name boxes write the view.
    std::function<bool()> nameBoxesUpdating;
    // "Manually Edit View" is ticked: the Wizard tab's commands stand still.
    std::function<bool()> manualEdit;
    // The shift state of the key being held (0 after its release).
    int16_t intShiftState = 0;

    // ---- what a change on one part asks of the others ----
    // The generated statement and the user SQL shown again.
    std::function<void()> loadSQLText;
    // The root box from the view (unless custom names are being typed),
    // then the caption.
    std::function<void()> updateRootName;
    // The column tree or list filled again; True while the tree is shown.
    std::function<void(const QString& keyToSelect, bool keepTopRow, bool keepExpanded)> loadViewColumns;
    std::function<bool()> showingAllColumns;
    // Hand-written SQL: the name boxes, the Wizard and Advanced tabs set
    // aside ("Set in SQL"), the caption from the statement, the dialog changed.
    std::function<void()> setAsideForManualEdit;

    // The focus to OK (or, when not ok, to the tabs).
    std::function<void(bool ok)> focusFrame;

    // Runs step (with withBusy, under the busy cursor); a failure is logged
    // as the procedure, and the step ends there.
    void Trapped(const char* procedure, bool withBusy, const std::function<void()>& step)
    {
        if (withBusy)
            busy(true);
        try {
            step();
        } catch (...) {
            logFailure(QString::fromLatin1(procedure));
        }
        if (withBusy)
            busy(false);
    }
    void MarkDirty() { dialog->setBlnDirty(true); }
    bool ControlsLoaded() const { return dialog->blnControlsLoaded(); }
    // Reads the view's record, lets edit change it and writes it back;
    // False when there is no view.
    bool EditViewRecord(const std::function<void(udtViewProperties&)>& edit)
    {
        CView* live = view();
        if (live == nullptr)
            return false;
        udtViewProperties record = live->udtViewProperties();
        edit(record);
        live->setUdtViewProperties(record);
        return true;
    }
    // A hover tip of the trees and the list: shown after half a second, for
    // visible milliseconds, with the information icon.
    static std::unique_ptr<CToolTip> NewTip(QWidget* control, int32_t visible, const QString& title)
    {
        auto tip = std::make_unique<CToolTip>();
        tip->setLngDelayTime(500);
        tip->setLngVisibleTime(visible);
        tip->setEnuStyle(1);
        tip->setEnuIcon(TTI_INFO);
        tip->setStrTipTitle(title);
        tip->CreateToolTip(control);
        return tip;
    }
};
