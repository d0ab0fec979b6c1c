#pragma once
// The editors of the small schema objects (check constraints, comments, rules
// and user-defined types), under the dialog protocol (IDialog.h).
// The editors and dialogs layers implement them and the application installs
// the factory; until then the headless default answers Cancel (result 2,
// nothing changed) and records each request.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDatabaseSchema;
struct udtTypeProperties;

// ---- Check constraints ----------------------------------------------------------
// frmAddEditCheckConstraint: the check-constraint editor, a live-edit dialog.
// While open it changes the constraint with the ID in place (its table
// through SetParentTable, the name parts and the condition through the record
// write). It checks the document and the ID and ends with result 2 when
// either is missing. Shown modally over the main window.
class IAddEditCheckConstraintDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t checkConstraintID) = 0;
};

// ---- Comments ---------------------------------------------------------------------
// frmAddEditComment: the comment dialog, taking values and handing them back.
// SetFormValues gives the add flag ("Add Comment" or "Edit Comment"), the
// title, the text and the display flag; on OK GetFormValues gives the title
// trimmed of blanks, the text as typed and the display flag. OK succeeds only
// when the title or the text is not empty.
class IAddEditCommentDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, const QString& title, const QString& text, bool display) = 0;
    virtual void GetFormValues(QString& title, QString& text, bool& display) const = 0;
};

// ---- Rules ------------------------------------------------------------------------
// frmAddEditRule: the rule editor, a live-edit dialog. It finds the rule by
// its ID in the document at every use and writes each change (name, owner,
// condition) into it through the rule's setters while the user works; it
// answers only OK or Cancel. Shown modally over its opener (the list dialog
// when opened from Manage Rules, else the main window).
class IAddEditRuleDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) = 0;
};

// ---- Types ------------------------------------------------------------------------
// frmAddEditType: the user-defined type editor, a values dialog. It reads the
// type by its ID; on OK GetFormValues hands back the edited properties (no
// rule name, the chosen rule's ID or 0), which the opener stores through the
// type's setter. An OK that follows no change answers 2.
class IAddEditTypeDialog : public virtual IDialog {
public:
    virtual void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) = 0;
    virtual udtTypeProperties GetFormValues() const = 0;
};

// The factory: New... loads the dialog, or gives null where it is not built
// (the caller then ends as cancelled).
class IObjectDialogs {
public:
    virtual ~IObjectDialogs() = default;
    // ---- Check constraints ----
    virtual std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() = 0;
    // ---- Comments ----
    virtual std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() = 0;
    // ---- Rules ----
    virtual std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() = 0;
    // ---- Types ----
    virtual std::unique_ptr<IAddEditTypeDialog> NewAddEditType() = 0;
};

// The default: each dialog records its request in log and answers Cancel.
class HeadlessObjectDialogs : public IObjectDialogs {
public:
    // ---- Check constraints ----
    std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() override;
    // ---- Comments ----
    std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() override;
    // ---- Rules ----
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override;
    // ---- Types ----
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IObjectDialogs& ObjectDialogs();
void InstallObjectDialogs(IObjectDialogs* dialogs);
HeadlessObjectDialogs& DefaultObjectDialogs();
