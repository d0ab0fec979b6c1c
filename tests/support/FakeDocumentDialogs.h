/*
 * Lets code that opens document dialogs run without a window or a user. FakeDocumentDialogs is the
 * factory and holds one Script per kind of dialog; the dialogs it makes keep a reference to
 * theirs, so a test fills in the Script beforehand and can read what was seen after the dialog is
 * gone. The order is SetFormValues, ShowModal, GetResult and, for the dialogs that have it,
 * GetFormValues. ShowModal returns at once. The managers of permissions, names and owners change
 * the caller's live object during ShowModal, while the other dialogs work on copies that the
 * caller has to fetch.
 */
#pragma once
// The document dialogs with answers the tests script: each records what it
// was handed and answers the scripted result (Cancel unless set). The row
// dialog hands back the row it was given, changed by the scripted edit; the
// list dialog makes the scripted change to the set it was handed while open.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPermissions.h"
#include "CNamingConvention.h"
#include "IDocumentDialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// Works on a copy of the row: the caller's own row changes only if the caller passes it to
// GetFormValues.
class FakeEditObjectPermission : public IEditObjectPermissionDialog {
public:
    // Lives outside the dialog, and nothing here resets it, so counts and seen values add up over
    // the dialogs opened on the same Script.
    struct Script {
        int32_t result = 2;
        // Applied to the handed row to make what GetFormValues hands back.
        std::function<void(udtObjectPermission&)> edit;
        // Filled together with seenAdd, so the same index in both belongs to one SetFormValues
        // call.
        std::vector<udtObjectPermission> seenRows;
        std::vector<bool> seenAdd;
        int shown = 0;
        int unloaded = 0;
        int read = 0;   // GetFormValues calls
    };
    explicit FakeEditObjectPermission(Script& script) : m_script(script) {}
    // Counts destroyed dialogs, which lets a test check that the caller has released the one it
    // was given.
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
        // A const method can still count here, because m_script is a reference and the Script it
        // refers to is not const.
        ++m_script.read;
        // The edit is applied to the caller's copy and m_row stays as handed in, so a second read
        // starts again from the original row instead of adding to the first edit. The result is
        // not looked at: after a Cancel the edited row would be handed back too.
        permission = m_row;
        if (m_script.edit)
            m_script.edit(permission);
    }

private:
    Script& m_script;
    udtObjectPermission m_row;
};

// Holds a plain pointer to the caller's permissions, which must stay alive until ShowModal has
// returned.
class FakeManagePermissions : public IManagePermissionsDialog {
public:
    struct Script {
        int32_t result = 2;
        std::function<void(CDatabaseSchemaPermissions&)> change;   // made while "open"
        // Addresses for comparing identity; they show which set was handed over, not what it
        // contained at that moment.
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
        // Runs whatever the result is: with result 2 the change has still been made to the live
        // set, and nothing here takes it back. Without a set, only the showing is counted.
        if (m_script.change && m_permissions)
            m_script.change(*m_permissions);
    }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }

private:
    Script& m_script;
    CDatabaseSchemaPermissions* m_permissions = nullptr;
};

// The target-database dialog: keeps the handed record with lngType 1, as
// the real one does, and hands it back changed by the scripted edit (under
// Windows authentication with the login emptied).
class FakeEditTargetDatabase : public IEditTargetDatabaseDialog {
public:
    struct Script {
        int32_t result = 2;
        std::function<void(udtServerConnection&)> edit;
        std::vector<udtServerConnection> seenTargets;
        int shown = 0;
        int unloaded = 0;
    };
    explicit FakeEditTargetDatabase(Script& script) : m_script(script) {}
    ~FakeEditTargetDatabase() override { ++m_script.unloaded; }

    void SetFormValues(const udtServerConnection& target) override
    {
        // Recorded before lngType is overwritten, so a test sees the type the caller really
        // passed.
        m_script.seenTargets.push_back(target);
        m_target = target;
        m_target.lngType = 1;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(udtServerConnection& target) const override
    {
        target = m_target;
        if (m_script.edit)
            m_script.edit(target);
        // Comes after the edit so that it has the last word: an edit that sets both a login and
        // blnUseWindowsAuthentication hands back an empty login.
        if (target.blnUseWindowsAuthentication)
            target.strLogin.clear();
    }

private:
    Script& m_script;
    udtServerConnection m_target;
};

// The properties dialog: hands back the record and convention it was given,
// changed by the scripted edit, with the scripted changed flags.
class FakeAddEditDatabaseSchema : public IAddEditDatabaseSchemaDialog {
public:
    // The two changed flags are not worked out from the edit. A test whose edit alters the
    // appearance must also set appearanceChanged if the caller is to be told of it.
    struct Script {
        int32_t result = 2;
        std::function<void(udtDatabaseSchemaProperties&, CNamingConvention&)> edit;
        bool appearanceChanged = false;
        bool pageSetupChanged = false;
        std::vector<bool> seenAdd;
        std::vector<udtDatabaseSchemaProperties> seenProperties;
        QStringList seenConventionFiles;
        int shown = 0;
        int unloaded = 0;
    };
    explicit FakeAddEditDatabaseSchema(Script& script) : m_script(script) {}
    ~FakeAddEditDatabaseSchema() override { ++m_script.unloaded; }

    void SetFormValues(bool add, const udtDatabaseSchemaProperties& properties,
                       const CNamingConvention& convention) override
    {
        m_script.seenAdd.push_back(add);
        m_script.seenProperties.push_back(properties);
        // The convention leaves just its file name in the Script; the properties are recorded
        // whole.
        m_script.seenConventionFiles.append(convention.strFilename());
        m_properties = properties;
        m_convention.Copy(convention);
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(udtDatabaseSchemaProperties& properties, CNamingConvention& convention,
                       bool& appearanceChanged, bool& pageSetupChanged) const override
    {
        properties = m_properties;
        convention.Copy(m_convention);
        // Runs on the caller's two objects once they have been overwritten with the kept values,
        // so whatever they held before the call is lost.
        if (m_script.edit)
            m_script.edit(properties, convention);
        appearanceChanged = m_script.appearanceChanged;
        pageSetupChanged = m_script.pageSetupChanged;
    }

private:
    Script& m_script;
    udtDatabaseSchemaProperties m_properties;
    CNamingConvention m_convention;
};

// The scripts dialog: reads both page sets from the document when shown and
// hands them back changed by the scripted edit; dirty as scripted.
class FakeEditBeforeAfterScripts : public IEditBeforeAfterScriptsDialog {
public:
    struct Script {
        int32_t result = 2;
        // Set apart from result, unlike in the other dialogs here, so a test can script OK with
        // nothing changed (result 1, dirty false) or Cancel with changes pending (result 2, dirty
        // true).
        bool dirty = false;
        std::function<void(QStringList& beforePages, QStringList& afterPages)> edit;
        std::vector<bool> seenBefore;
        std::vector<CDatabaseSchema*> seenDocuments;
        int shown = 0;
        int read = 0;   // GetFormValues calls
    };
    explicit FakeEditBeforeAfterScripts(Script& script) : m_script(script) {}

    void SetFormValues(CDatabaseSchema* document, bool before) override
    {
        m_document = document;
        m_script.seenDocuments.push_back(document);
        m_script.seenBefore.push_back(before);
    }
    void ShowModal() override
    {
        ++m_script.shown;
        // Without a document both page lists stay empty and the edit does not run, yet the showing
        // has been counted.
        if (!m_document)
            return;
        // Read at show time and not in SetFormValues, so changes made to the document between the
        // two calls are picked up. This is a copy: the edit below alters m_before and m_after, and
        // the document keeps its scripts until the caller writes them back.
        const udtDatabaseSchemaProperties properties = m_document->udtDatabaseSchemaProperties();
        m_before = properties.strBeforeScripts;
        m_after = properties.strAfterScripts;
        if (m_script.edit)
            m_script.edit(m_before, m_after);
    }
    bool blnDirty() const override { return m_script.dirty; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(QStringList& beforePages, QStringList& afterPages) const override
    {
        // The edit already ran in ShowModal, so repeated reads give the same pages; a read before
        // showing gives empty lists.
        ++m_script.read;
        beforePages = m_before;
        afterPages = m_after;
    }

private:
    Script& m_script;
    CDatabaseSchema* m_document = nullptr;
    QStringList m_before;
    QStringList m_after;
};

// The name and owner managers: make the scripted change to the live
// document while "open".
template <typename Interface>
class FakeDocumentManager : public Interface {
public:
    // Nested in the template, so the names manager and the owners manager have separate Script
    // types that cannot be mixed up.
    struct Script {
        int32_t result = 2;
        std::function<void(CDatabaseSchema&)> change;
        std::vector<CDatabaseSchema*> seenDocuments;
        int shown = 0;
    };
    explicit FakeDocumentManager(Script& script) : m_script(script) {}

    void SetFormValues(CDatabaseSchema* document) override
    {
        m_document = document;
        m_script.seenDocuments.push_back(document);
    }
    void ShowModal() override
    {
        ++m_script.shown;
        // The change is made to the caller's document even when the scripted result is Cancel. A
        // null document skips it.
        if (m_script.change && m_document)
            m_script.change(*m_document);
    }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }

private:
    Script& m_script;
    CDatabaseSchema* m_document = nullptr;
};

using FakeManageObjectNames = FakeDocumentManager<IManageObjectNamesDialog>;
using FakeManageObjectOwners = FakeDocumentManager<IManageObjectOwnersDialog>;

// Must outlive the dialogs it makes and stay where it is, since they refer to its Script members;
// some write to them even in their destructors.
class FakeDocumentDialogs : public IDocumentDialogs {
public:
    std::unique_ptr<IManagePermissionsDialog> NewManagePermissions() override
    {
        return std::make_unique<FakeManagePermissions>(managePermissions);
    }
    std::unique_ptr<IEditObjectPermissionDialog> NewEditObjectPermission() override
    {
        // With the flag cleared the caller gets a null pointer, so a test can follow what it does
        // when no row dialog is available. No Script is touched in that case.
        if (!editObjectPermissionBuilt)
            return nullptr;
        return std::make_unique<FakeEditObjectPermission>(editObjectPermission);
    }

    std::unique_ptr<IEditTargetDatabaseDialog> NewEditTargetDatabase() override
    {
        return std::make_unique<FakeEditTargetDatabase>(editTargetDatabase);
    }
    std::unique_ptr<IAddEditDatabaseSchemaDialog> NewAddEditDatabaseSchema() override
    {
        return std::make_unique<FakeAddEditDatabaseSchema>(addEditDatabaseSchema);
    }
    std::unique_ptr<IEditBeforeAfterScriptsDialog> NewEditBeforeAfterScripts() override
    {
        return std::make_unique<FakeEditBeforeAfterScripts>(editBeforeAfterScripts);
    }
    std::unique_ptr<IManageObjectNamesDialog> NewManageObjectNames() override
    {
        return std::make_unique<FakeManageObjectNames>(manageObjectNames);
    }
    std::unique_ptr<IManageObjectOwnersDialog> NewManageObjectOwners() override
    {
        return std::make_unique<FakeManageObjectOwners>(manageObjectOwners);
    }

    // Set these before the code under test runs. Result and edit are read when the dialog is used,
    // not when it is made, so a change while a dialog is open still takes effect.
    FakeManagePermissions::Script managePermissions;
    FakeEditObjectPermission::Script editObjectPermission;
    bool editObjectPermissionBuilt = true;
    FakeEditTargetDatabase::Script editTargetDatabase;
    FakeAddEditDatabaseSchema::Script addEditDatabaseSchema;
    FakeEditBeforeAfterScripts::Script editBeforeAfterScripts;
    FakeManageObjectNames::Script manageObjectNames;
    FakeManageObjectOwners::Script manageObjectOwners;
};

} // namespace testsupport
