#pragma once
// The dialogs a view opens, under the dialog protocol (IDialog.h). The
// dialogs layer implements them and the application installs the factory;
// until then the headless default answers Cancel (result 2, nothing
// changed) and records each request.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
struct udtFromObject;
struct udtSubColumn;
struct udtViewColumnProperties;

// frmAddEditView: the view editor, a live-edit dialog. While open it changes
// the view with the ID directly (record writes, sources, columns, the switch
// to hand-written SQL). It checks the ID against the document and ends with
// result 2 when the document is missing or the ID names no view. blnDirty
// tells whether anything was changed in it. Shown modally over the main
// window.
class IAddEditViewDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) = 0;
};

// frmAddEditViewColumn: a view column; for adding the position is the
// column count plus one. On OK GetFormValues hands back the record and the
// alias.column references of its select text.
class IAddEditViewColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, int32_t position) = 0;
    virtual void GetFormValues(udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns) const = 0;
};

// frmAddEditViewFromObject: a source of a view. On OK GetFormValues hands
// back the source record (kind 11 or 15, object ID, alias, custom-alias
// flag, join type).
class IAddEditViewFromObjectDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID,
                               const udtFromObject& fromObject) = 0;
    virtual void GetFormValues(udtFromObject& fromObject) const = 0;
};

// frmConfirmDeleteViewFromObject: "Delete From Object?" lists the view
// columns, views and indexes that deleting the source at the 1-based
// position reaches. Result 1 is Yes, 2 No.
class IConfirmDeleteViewFromObjectDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t fromObjectIndex,
                               bool deleteChildren) = 0;
};

// frmConfirmDeleteViewColumn: "Delete View Column?" lists the views and
// indexes that deleting the column at the 1-based index reaches. Result 1
// is Yes, 2 No.
class IConfirmDeleteViewColumnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t columnIndex) = 0;
};

// frmConfirmSetViewManualEditOn: asks before a view is switched to its
// hand-written statement. Its caption reads "Set Manual Edit On: " + view
// name + "?", its check box "&Delete all references to this View", and it
// warns "Once a View is set to use manual edit, the Wizard will become
// disabled.  All subsequent alterations must be made directly to the Views
// SQL." above OK and Cancel. Shown modally over the main window.
class IConfirmSetViewManualEditOnDialog : public virtual IDialog {
public:
    virtual void SetFormValues(const QString& viewName, bool deleteReferences) = 0;
    // Whether the check box is ticked.
    virtual bool GetFormValues() const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IViewDialogs {
public:
    virtual ~IViewDialogs() = default;
    virtual std::unique_ptr<IAddEditViewDialog> NewAddEditView() = 0;
    virtual std::unique_ptr<IAddEditViewColumnDialog> NewAddEditViewColumn() = 0;
    virtual std::unique_ptr<IAddEditViewFromObjectDialog> NewAddEditViewFromObject() = 0;
    virtual std::unique_ptr<IConfirmDeleteViewFromObjectDialog> NewConfirmDeleteViewFromObject() = 0;
    virtual std::unique_ptr<IConfirmDeleteViewColumnDialog> NewConfirmDeleteViewColumn() = 0;
    virtual std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessViewDialogs : public IViewDialogs {
public:
    std::unique_ptr<IAddEditViewDialog> NewAddEditView() override;
    std::unique_ptr<IAddEditViewColumnDialog> NewAddEditViewColumn() override;
    std::unique_ptr<IAddEditViewFromObjectDialog> NewAddEditViewFromObject() override;
    std::unique_ptr<IConfirmDeleteViewFromObjectDialog> NewConfirmDeleteViewFromObject() override;
    std::unique_ptr<IConfirmDeleteViewColumnDialog> NewConfirmDeleteViewColumn() override;
    std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IViewDialogs& ViewDialogs();
void InstallViewDialogs(IViewDialogs* dialogs);
HeadlessViewDialogs& DefaultViewDialogs();
