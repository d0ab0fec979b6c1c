#pragma once
// The document dialogs with answers the tests script: each records what it
// was handed and answers the scripted result (Cancel unless set). The row
// dialog hands back the row it was given, changed by the scripted edit; the
// list dialog makes the scripted change to the set it was handed while open.

#include "CDatabaseSchemaPermissions.h"
#include "IDocumentDialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

class FakeEditObjectPermission : public IEditObjectPermissionDialog {
public:
    struct Script {
        int32_t result = 2;
        // Applied to the handed row to make what GetFormValues hands back.
        std::function<void(udtObjectPermission&)> edit;
        std::vector<udtObjectPermission> seenRows;
        std::vector<bool> seenAdd;
        int shown = 0;
        int unloaded = 0;
        int read = 0;   // GetFormValues calls
    };
    explicit FakeEditObjectPermission(Script& script) : m_script(script) {}
    ~FakeEditObjectPermission() override { ++m_script.unloaded; }

    void SetFormValues(const udtObjectPermission& permission, bool add) override
    {
        m_row = permission;
        m_script.seenRows.push_back(permission);
        m_script.seenAdd.push_back(add);
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(udtObjectPermission& permission) const override
    {
        ++m_script.read;
        permission = m_row;
        if (m_script.edit)
            m_script.edit(permission);
    }

private:
    Script& m_script;
    udtObjectPermission m_row;
};

class FakeManagePermissions : public IManagePermissionsDialog {
public:
    struct Script {
        int32_t result = 2;
        std::function<void(CDatabaseSchemaPermissions&)> change;   // made while "open"
        std::vector<CDatabaseSchemaPermissions*> seenPermissions;
        int shown = 0;
    };
    explicit FakeManagePermissions(Script& script) : m_script(script) {}

    void SetFormValues(CDatabaseSchemaPermissions* permissions) override
    {
        m_permissions = permissions;
        m_script.seenPermissions.push_back(permissions);
    }
    void ShowModal() override
    {
        ++m_script.shown;
        if (m_script.change && m_permissions)
            m_script.change(*m_permissions);
    }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }

private:
    Script& m_script;
    CDatabaseSchemaPermissions* m_permissions = nullptr;
};

class FakeDocumentDialogs : public IDocumentDialogs {
public:
    std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() override
    {
        return std::make_unique<FakeManagePermissions>(managePermissions);
    }
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override
    {
        if (!editObjectPermissionBuilt)
            return nullptr;
        return std::make_unique<FakeEditObjectPermission>(editObjectPermission);
    }

    FakeManagePermissions::Script managePermissions;
    FakeEditObjectPermission::Script editObjectPermission;
    bool editObjectPermissionBuilt = true;
};

} // namespace testsupport
