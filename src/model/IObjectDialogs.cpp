#include "IObjectDialogs.h"

#include "CType.h"

namespace {

HeadlessObjectDialogs g_default;
IObjectDialogs* g_installed = nullptr;

class HeadlessAddEditRule : public HeadlessDialog<IAddEditRuleDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) override
    {
        Record(QStringLiteral("frmAddEditRule"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("ruleID", ruleID)});
    }
};

class HeadlessAddEditType : public HeadlessDialog<IAddEditTypeDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) override
    {
        Record(QStringLiteral("frmAddEditType"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("typeID", typeID)});
    }
    udtTypeProperties GetFormValues() const override { return udtTypeProperties(); }
};

} // namespace

std::unique_ptr<IAddEditRuleDialog> HeadlessObjectDialogs::NewAddEditRule()
{
    return std::make_unique<HeadlessAddEditRule>(log);
}

std::unique_ptr<IAddEditTypeDialog> HeadlessObjectDialogs::NewAddEditType()
{
    return std::make_unique<HeadlessAddEditType>(log);
}

IObjectDialogs& ObjectDialogs()
{
    return g_installed ? *g_installed : g_default;
}

void InstallObjectDialogs(IObjectDialogs* dialogs)
{
    g_installed = dialogs;
}

HeadlessObjectDialogs& DefaultObjectDialogs()
{
    return g_default;
}
