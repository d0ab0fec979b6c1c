#include "IDialog.h"

void NoteDialogNotAvailable(const QString& caption)
{
    SetStatus(QStringLiteral("Not available yet: ") + caption);
}
