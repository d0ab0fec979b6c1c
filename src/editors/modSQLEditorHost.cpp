// What a dialog that hosts the SQL editor control does for it.
#include "modSQLEditorHost.h"

#include "CDialogForm.h"
#include "CKeyPreview.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modCheckConstraintEditorRules.h"
#include "modIconRegistry.h"
#include "modInputCodes.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

void KeepSQLStatusBarWhole(QWidget* dialog, ctlSQLTextBox* editor)
{
    if (dialog == nullptr || editor == nullptr)
        return;
    if (QStatusBar* status = editor->sbrStatus()) {
        // What the dialog needs besides the editor: its margins and the controls beside it. With
        // hints of 400 for the dialog and 300 for the editor, around is 100, and a status bar of
        // 350 asks for a minimum of 450. The max keeps a larger minimum already set.
        const int around = dialog->minimumSizeHint().width() - editor->minimumSizeHint().width();
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), status->sizeHint().width() + around));
    }
}

ctlSQLTextBox* AddSQLBodyBox(CDialogForm& dialog, QWidget* frame, QBoxLayout* layout, int index)
{
    auto* box = new ctlSQLTextBox(SQLTextBoxSettings{{QStringLiteral("FontSize"), 9.75}}, frame);
    // The dialog keeps this function and asks the box through a plain pointer, so the box must not
    // be deleted while the dialog can still ask for its changed state.
    dialog.AddDirtySource([box] { return box->blnDirty(); });
    box->setObjectName(QStringLiteral("rtbSQL"));
    layout->insertWidget(index, box, 1);
    return box;
}

void WireSQLBodyBox(CDialogForm& dialog, ctlSQLTextBox* box, std::function<void(int&, int&)> keyDown,
                    std::function<void()> store, bool releaseStoresAlways)
{
    // Key and shift are references, so the connection is direct: what keyDown writes into them is
    // back with the box before its signal returns. The dialog as context ends the connection when
    // it is destroyed.
    QObject::connect(box, &ctlSQLTextBox::KeyDown, &dialog, [keyDown = std::move(keyDown)](int& key, int& shift) {
        keyDown(key, shift);
    }, Qt::DirectConnection);
    // Until the controls are loaded, signals raised by filling the box are ignored, so that they
    // do not write back into the object. The flag is read at each signal, not when the box is
    // wired.
    auto storeLoaded = [&dialog, store] {
        if (dialog.blnControlsLoaded())
            store();
    };
    if (releaseStoresAlways)
        QObject::connect(box, &ctlSQLTextBox::KeyUp, &dialog, [store](int&, int&) { store(); }, Qt::DirectConnection);
    else
        QObject::connect(box, &ctlSQLTextBox::KeyUp, &dialog, [storeLoaded](int&, int&) { storeLoaded(); },
                         Qt::DirectConnection);
    // Pastes, drops and cuts from the editor's menu reach the object at once.
    QObject::connect(box, &ctlSQLTextBox::Change, &dialog, storeLoaded, Qt::DirectConnection);
}

void CloseAndStoreSQLBody(const CDialogForm& dialog, ctlSQLTextBox* box, const std::function<void()>& store)
{
    // The find dialog is closed in every case; only the store waits for the controls to be loaded.
    box->CloseDialog();
    if (dialog.blnControlsLoaded())
        store();
}

void SetValidateSyntaxIcon(QAbstractButton* button, bool withStandard)
{
    QIcon picture = IconRegistryIcon(QStringLiteral("ValidateSyntax"));
    // With withStandard off and no registry picture, the button is given an empty icon.
    if (picture.isNull() && withStandard)
        picture = button->style()->standardIcon(QStyle::SP_DialogApplyButton);
    button->setIcon(picture);
}

bool SyntaxCheckMayRun(const QString& problems)
{
    if (problems.isEmpty())
        return true;
    MsgBox(checkconstrainteditor::SyntaxCheckBoxText(problems), vbOKOnly | vbExclamation,
           QStringLiteral("Validate SQL Syntax Error"));
    return false;
}

bool IsSQLHostWindowKey(int key, int16_t shift)
{
    // The shift state must match exactly, so Ctrl+Shift+S is not taken. Both the main Enter key
    // and the one on the keypad count.
    return ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) ||
           (key == Qt::Key_S && shift == vbCtrlMask);
}

CKeyPreview* PreviewSQLHostWindowKeys(CDialogForm& dialog, std::function<bool(int key, int16_t shift)> keyDown,
                                      std::function<bool(int key, int16_t shift)> alsoTaken)
{
    // The first function handles the press and answers whether it was used; the second only tells
    // which keys to keep from the shortcuts. An empty alsoTaken is tested first, since calling an
    // empty std::function throws.
    return new CKeyPreview(
        &dialog,
        [keyDown = std::move(keyDown)](QKeyEvent* event) {
            return keyDown(event->key(), ShiftState(event->modifiers()));
        },
        [alsoTaken = std::move(alsoTaken)](const QKeyEvent* event) {
            const int16_t shift = ShiftState(event->modifiers());
            return IsSQLHostWindowKey(event->key(), shift) || (alsoTaken && alsoTaken(event->key(), shift));
        });
}

bool RunSQLHostWindowKey(CDialogForm& dialog, int key, int16_t shift, const std::function<void()>& validate)
{
    // Tests the same two combinations as IsSQLHostWindowKey, so the two must change together. An
    // exception from the toggle or from validate stops here, is reported under the dialog's form
    // name and leads to False.
    try {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == vbAltMask) {
            dialog.ToggleMaximized();
            return true;
        }
        if (key == Qt::Key_S && shift == vbCtrlMask) {
            validate();
            return true;
        }
    } catch (...) {
        ReportFailure(dialog.FormName() + QStringLiteral("::Form_KeyDown"));
    }
    return false;
}
