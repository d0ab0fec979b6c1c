#pragma once
// What the parts of the view editor (the Wizard tab's Select and From
// frames, the SQL and Advanced tabs, the sizing bars) reach of its frame,
// frmAddEditView, which implements it: the dialog (its busy state and its
// failure trap, logged as "frmAddEditView::<procedure>"), the document, the
// view by its ID, the dirty mark, and what a change on one part asks of the
// others. A part sees only its own controls.

#include "CDialogForm.h"
#include "CToolTip.h"
#include "CTreeView.h"
#include "CView.h"
#include "modDialogControls.h"
#include "modInputCodes.h"
#include "IUserInterface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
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
    virtual int32_t viewID() = 0;
    // The view, looked up by its ID at every use (null: the dialog ends).
    virtual CView* view() = 0;
    // True while the name boxes write the view.
    virtual bool nameBoxesUpdating() = 0;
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

    void MarkDirty() { dialog->setBlnDirty(true); }
    // The statement shown again and the dialog changed.
    void SQLChanged()
    {
        loadSQLText();
        MarkDirty();
    }
    // A command refused: the message, then the dialog repainted.
    void Refuse(const QString& text, int buttons, const QString& title)
    {
        MsgBox(text, buttons | vbExclamation, title);
        dialog->repaint();
    }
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

    // ---- what the two trees share ----
    // A tick rebuilds the tree, so it is handled after the item's own
    // signal: ticked gets the node again by its key, and whether Ctrl alone
    // was held at the click.
    static void OnTicked(CTreeView* tree, std::function<void(QTreeWidgetItem*, bool ctrlClick)> ticked)
    {
        QObject::connect(tree, &QTreeWidget::itemChanged, tree, [tree, ticked](QTreeWidgetItem* node, int column) {
            if (column != 0 || node == nullptr)
                return;
            const bool ctrlClick = ShiftState(QApplication::keyboardModifiers()) == vbCtrlMask;
            QTimer::singleShot(0, tree, [tree, ticked, key = CTreeView::Key(node), ctrlClick] {
                if (QTreeWidgetItem* changed = tree->NodeByKey(key))
                    ticked(changed, ctrlClick);
            });
        });
    }
    // The node's tick turned without the tree's signal; the caller runs
    // what a tick runs.
    static void SetTickQuietly(CTreeView* tree, QTreeWidgetItem* node, bool checked)
    {
        const QSignalBlocker quiet(tree);
        tree->SetChecked(node, checked);
    }
    // The tree as hand-written SQL leaves it: one node "Set in SQL", no
    // ticks, italic and disabled.
    static void SetTreeAside(CTreeView* tree, const QString& text)
    {
        {
            const QSignalBlocker quiet(tree);
            tree->clear();
            tree->SetCheckBoxes(false);
            tree->AddNode(nullptr, QString(), text);
        }
        SetItalicDisabled(tree);
    }
    // Ctrl+A, Ctrl+E and Ctrl+D: the commands the form asks about first.
    static bool IsCommandKey(const QKeyEvent* event)
    {
        const int key = event->key();
        return ShiftState(event->modifiers()) == vbCtrlMask &&
               (key == Qt::Key_A || key == Qt::Key_E || key == Qt::Key_D);
    }
    // A tree's keys: Ctrl+A adds, Ctrl+E edits, Ctrl+D or Delete deletes,
    // Space hands the selected current node to toggle; other printable keys
    // are kept from the tree (no incremental search). True when the key was
    // the tree's.
    static bool TreeKeyDown(CTreeView* tree, const QKeyEvent* event, const std::function<void()>& add,
                            const std::function<void()>& edit, const std::function<void()>& remove,
                            const std::function<void(QTreeWidgetItem*)>& toggle)
    {
        const bool ctrl = ShiftState(event->modifiers()) == vbCtrlMask;
        const int key = event->key();
        if (ctrl && key == Qt::Key_A)
            add();
        else if (ctrl && key == Qt::Key_E)
            edit();
        else if ((ctrl && key == Qt::Key_D) || key == Qt::Key_Delete)
            remove();
        else if (key == Qt::Key_Space) {
            if (QTreeWidgetItem* node = tree->currentItem(); node != nullptr && node->isSelected())
                toggle(node);
        } else {
            return !event->text().isEmpty() && event->text().at(0).isPrint();
        }
        return true;
    }
};
