#pragma once
// What the parts of the view editor (the Wizard tab's Select and From
// frames, the SQL and Advanced tabs, the sizing bars) reach of its frame,
// frmAddEditView, which implements it: the dialog (its busy state and its
// failure trap, logged as "frmAddEditView::<procedure>"), the document, the
// view by its ID, the dirty mark, and what a change on one part asks of the
// others. A part sees only its own controls; the two trees share the
// tick-tree part, CViewTickTree.

#include "CDialogForm.h"
#include "CView.h"
#include "IUserInterface.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CDatabaseSchema;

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
    virtual ~IViewEditorFrame() = default;
    CDialogForm* dialog = nullptr;
    // The shift state of the key being held (0 after its release).
    int16_t intShiftState = 0;
    virtual CDatabaseSchema* document() = 0;
    // The view, looked up by its ID at every use (null: the dialog ends).
    virtual CView* view() = 0;
    // "Manually Edit View" is ticked: the Wizard tab's commands stand still.
    virtual bool manualEdit() = 0;

    // ---- what a change on one part asks of the others ----
    // The generated statement and the user SQL shown again.
    virtual void loadSQLText() = 0;
    // The root box from the view (unless custom names are being typed),
    // then the caption.
    virtual void updateRootName() = 0;
    // The column tree or list filled again; True while the tree is shown.
    virtual void loadViewColumns(const QString& keyToSelect, bool keepTopRow, bool keepExpanded) = 0;
    virtual bool showingAllColumns() = 0;
    // Hand-written SQL: the name boxes, the Wizard and Advanced tabs set
    // aside ("Set in SQL"), the caption from the statement, the dialog changed.
    virtual void setAsideForManualEdit() = 0;
    // The focus to OK (or, when not ok, to the tabs).
    virtual void focusFrame(bool ok) = 0;

    void SQLChanged()
    {
        loadSQLText();
        dialog->setBlnDirty(true);
    }
    void Refuse(const QString& text, int buttons, const QString& title)
    {
        dialog->MsgBoxRepainted(text, buttons | vbExclamation, title);
    }
    // Runs step on the view as a procedure of the dialog (a failure logged
    // under its name, withBusy as Trapped); nothing when there is no view.
    void WithView(const char* procedure, const std::function<void(CView&)>& step, bool withBusy = false)
    {
        dialog->Trapped(procedure, withBusy, [&] {
            if (CView* live = view())
                step(*live);
        });
    }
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
};
