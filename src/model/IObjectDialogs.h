#pragma once
// The editors of the document's small objects (rules and user-defined types),
// under the dialog protocol (IDialog.h). The editors layer implements them
// and the application installs the factory; until then the headless default
// answers Cancel (result 2, nothing changed) and records each request.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;
struct udtTypeProperties;

// frmAddEditRule: the rule editor, a live-edit dialog. It finds the rule by
// its ID in the document at every use and writes each change (name, owner,
// condition) into it through the rule's setters while the user works; it
// answers only OK or Cancel. Shown modally over the main window.
class IAddEditRuleDialog : public IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) = 0;
};

// frmAddEditType: the user-defined type editor, a values dialog. It reads the
// type by its ID; on OK GetFormValues hands back the edited properties (no
// rule name, the chosen rule's ID or 0), which the opener stores through the
// type's setter. An OK that follows no change answers 2.
class IAddEditTypeDialog : public IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) = 0;
    virtual udtTypeProperties GetFormValues() const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IObjectDialogs {
public:
    virtual ~IObjectDialogs() = default;
    virtual std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() = 0;
    virtual std::unique_ptr<IAddEditTypeDialog> NewAddEditType() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessObjectDialogs : public IObjectDialogs {
public:
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override;
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IObjectDialogs& ObjectDialogs();
void InstallObjectDialogs(IObjectDialogs* dialogs);
HeadlessObjectDialogs& DefaultObjectDialogs();
