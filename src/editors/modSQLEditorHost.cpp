// What a dialog that hosts the SQL editor control does for it.
#include "modSQLEditorHost.h"

#include "ctlSQLTextBox.h"

#include <QStatusBar>
#include <QWidget>

#include <algorithm>

void KeepSQLStatusBarWhole(QWidget* dialog, ctlSQLTextBox* editor)
{
    if (dialog == nullptr || editor == nullptr)
        return;
    if (QStatusBar* status = editor->sbrStatus()) {
        const int around = dialog->minimumSizeHint().width() - editor->minimumSizeHint().width();
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), status->sizeHint().width() + around));
    }
}
