#pragma once
// What a dialog that hosts the SQL editor control does for it: the body box
// and its signals, the validate picture, the window keys and the status bar.

#include <QtGlobal>

#include <cstdint>
#include <functional>

class CDialogForm;
class CKeyPreview;
class QAbstractButton;
class QBoxLayout;
class QWidget;
class ctlSQLTextBox;

// Raises the dialog's minimum width so that the editor's status bar shows
// whole at the smallest size.
void KeepSQLStatusBarWhole(QWidget* dialog, ctlSQLTextBox* editor);

// The body box of an SQL-editing dialog (font size 9.75), made in frame and
// inserted into layout at index with all the stretch, named "rtbSQL"; its
// own changed flag counts in the dialog's.
ctlSQLTextBox* AddSQLBodyBox(CDialogForm& dialog, QWidget* frame, QBoxLayout* layout, int index);

// The box's signals: a key press goes to keyDown (the Tab keys' moves); a
// key release and a Change store the text into the object once the
// controls are loaded (a release at any time when releaseStoresAlways).
void WireSQLBodyBox(CDialogForm& dialog, ctlSQLTextBox* box, std::function<void(int&, int&)> keyDown,
                    std::function<void()> store, bool releaseStoresAlways = false);

// Before OK, Cancel and the syntax check: the box's find dialog closes and,
// once the controls are loaded, what the box shows is stored.
void CloseAndStoreSQLBody(const CDialogForm& dialog, ctlSQLTextBox* box, const std::function<void()>& store);

// The validate-syntax picture: the registry's, else (withStandard) the
// style's apply picture.
void SetValidateSyntaxIcon(QAbstractButton* button, bool withStandard = true);

// Before a syntax check: True when there are no problems, else the box
// "To validate SQL syntax:" and the problems, titled "Validate SQL Syntax
// Error" (exclamation, OK), and False.
bool SyntaxCheckMayRun(const QString& problems);

// The window keys of an SQL-editing dialog: Alt+Enter (maximised or back)
// and Ctrl+S (the syntax check).
bool IsSQLHostWindowKey(int key, int16_t shift);

// A key preview on the dialog that gives keyDown every press, Alt+Enter,
// Ctrl+S and what alsoTaken accepts kept from the menus' shortcuts.
CKeyPreview* PreviewSQLHostWindowKeys(CDialogForm& dialog, std::function<bool(int key, int16_t shift)> keyDown,
                                      std::function<bool(int key, int16_t shift)> alsoTaken = {});

// The window keys' handler: Alt+Enter toggles maximised, Ctrl+S runs
// validate; True when the key was one of them. A failure is logged as
// formName::Form_KeyDown.
bool RunSQLHostWindowKey(CDialogForm& dialog, int key, int16_t shift, const std::function<void()>& validate);
