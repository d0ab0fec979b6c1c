#pragma once
// The bookkeeping of the one open find or replace dialog of the
// application. Attaching a dialog closes the one attached before; at
// shut-down DetachDialog(true) closes the open one, DetachDialog(false) only
// forgets it.

class CFindReplaceDialog;
class QWidget;

// False without an owner (an earlier attachment stays).
bool AttachDialog(QWidget* dialog, CFindReplaceDialog* owner);
void DetachDialog(bool closeDialog);
// The owner of the attached dialog, or null.
CFindReplaceDialog* AttachedFindReplaceDialog();
