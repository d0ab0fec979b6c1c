// The installed object-dialogs factory and its headless default editors.
#include "IObjectDialogs.h"
#include "IDialog.h"

#include "CType.h"

namespace {

// Lives for the whole run, so requests logged through the default stay readable after their
// dialogs are gone and while another factory is installed.
HeadlessObjectDialogs g_defaultObjectDialogs;
// Not owned; null means the default answers. A factory must be uninstalled before it is destroyed,
// or ObjectDialogs would return a dangling reference.
IObjectDialogs* g_installedObjectDialogs = nullptr;

// ---- Check constraints ----------------------------------------------------------
class HeadlessAddEditCheckConstraint : public HeadlessDialog<IAddEditCheckConstraintDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    // Only notes the arguments: the ID is not looked up in the document here, so an unknown ID is
    // recorded like a known one.
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t checkConstraintID) override
    {
        Record(QStringLiteral("frmAddEditCheckConstraint"),
               {DialogInput("add", add), DialogInput("document", document),
                DialogInput("checkConstraintID", checkConstraintID)});
    }
};

// ---- Comments ---------------------------------------------------------------------
class HeadlessAddEditComment : public HeadlessDialog<IAddEditCommentDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, const QString& title, const QString& text, bool display) override
    {
        Record(QStringLiteral("frmAddEditComment"), {DialogInput("add", add), DialogInput("strCommentTitle", title),
                                                     DialogInput("strCommentText", text),
                                                     DialogInput("blnDisplay", display)});
    }
    // Leaves the caller's title, text and flag as they were, so reading them back after a Cancel
    // changes nothing.
    void GetFormValues(QString&, QString&, bool&) const override {}
};

// ---- Rules ------------------------------------------------------------------------
class HeadlessAddEditRule : public HeadlessDialog<IAddEditRuleDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) override
    {
        Record(QStringLiteral("frmAddEditRule"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("ruleID", ruleID)});
    }
};

// ---- Types ------------------------------------------------------------------------
class HeadlessAddEditType : public HeadlessDialog<IAddEditTypeDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) override
    {
        Record(QStringLiteral("frmAddEditType"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("typeID", typeID)});
    }
    // A fresh record, not the current properties of the type whose ID was given. An opener must
    // check the result first, since storing this after a Cancel would overwrite the type.
    // Returning it by value needs the complete struct, hence the include of CType.h.
    udtTypeProperties GetFormValues() const override { return udtTypeProperties(); }
};

} // namespace

// ---- Check constraints ----------------------------------------------------------
std::unique_ptr<IAddEditCheckConstraintDialog> HeadlessObjectDialogs::NewAddEditCheckConstraint()
{
    // Passes the factory's own log, as the other three methods do, so requests of all four kinds
    // end up in one place.
    return std::make_unique<HeadlessAddEditCheckConstraint>(log);
}

// ---- Comments ---------------------------------------------------------------------
std::unique_ptr<IAddEditCommentDialog> HeadlessObjectDialogs::NewAddEditComment()
{
    return std::make_unique<HeadlessAddEditComment>(log);
}

// ---- Rules ------------------------------------------------------------------------
std::unique_ptr<IAddEditRuleDialog> HeadlessObjectDialogs::NewAddEditRule()
{
    return std::make_unique<HeadlessAddEditRule>(log);
}

// ---- Types ------------------------------------------------------------------------
std::unique_ptr<IAddEditTypeDialog> HeadlessObjectDialogs::NewAddEditType()
{
    return std::make_unique<HeadlessAddEditType>(log);
}

IObjectDialogs& ObjectDialogs()
{
    // Tested on each call, so a caller that keeps the reference does not see a later install.
    return g_installedObjectDialogs ? *g_installedObjectDialogs : g_defaultObjectDialogs;
}

void InstallObjectDialogs(IObjectDialogs* dialogs)
{
    g_installedObjectDialogs = dialogs;
    // Comes after the assignment, so ObjectDialogs already gives the new factory when the note is
    // made. Passing nullptr takes the same path, so a return to the default is noted too.
    NoteDialogFactoryInstalled();
}

// Gives the default even while another factory is installed, unlike ObjectDialogs.
HeadlessObjectDialogs& DefaultObjectDialogs()
{
    return g_defaultObjectDialogs;
}
