#pragma once
// What a dialog that hosts the SQL editor control does for it.

class QWidget;
class ctlSQLTextBox;

// Raises the dialog's minimum width so that the editor's status bar shows
// whole at the smallest size.
void KeepSQLStatusBarWhole(QWidget* dialog, ctlSQLTextBox* editor);
