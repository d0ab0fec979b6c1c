#include "IDocumentDialogs.h"

#include "CDatabaseSchemaPermissions.h"

namespace {

HeadlessDocumentDialogs g_default;
IDocumentDialogs* g_installed = nullptr;

class HeadlessManagePermissions : public HeadlessDialog<IManagePermissionsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchemaPermissions* permissions) override
    {
        Record(QStringLiteral("frmManagePermissions"), {DialogInput("permissions", permissions)});
    }
};

class HeadlessEditObjectPermission : public HeadlessDialog<IEditObjectPermissionDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const udtObjectPermission& permission, bool add) override
    {
        Record(QStringLiteral("frmEditObjectPermission"),
               {DialogInput("lngObjectType", permission.lngObjectType), DialogInput("blnExecute", permission.blnExecute),
                DialogInput("blnInsert", permission.blnInsert), DialogInput("blnDelete", permission.blnDelete),
                DialogInput("blnSelect", permission.blnSelect), DialogInput("blnUpdate", permission.blnUpdate),
                DialogInput("strTo", permission.strTo), DialogInput("add", add)});
    }
    void GetFormValues(udtObjectPermission& /*permission*/) const override {}
};

} // namespace

std::unique_ptr<IManagePermissionsDialog> HeadlessDocumentDialogs::NewManagePermissions()
{
    return std::make_unique<HeadlessManagePermissions>(log);
}

std::unique_ptr<IEditObjectPermissionDialog> HeadlessDocumentDialogs::NewEditObjectPermission()
{
    return std::make_unique<HeadlessEditObjectPermission>(log);
}

IDocumentDialogs& DocumentDialogs()
{
    return g_installed ? *g_installed : g_default;
}

void InstallDocumentDialogs(IDocumentDialogs* dialogs)
{
    g_installed = dialogs;
}

HeadlessDocumentDialogs& DefaultDocumentDialogs()
{
    return g_default;
}
