#pragma once
// The manage dialogs and the search window with answers the tests script.
// Each kind has its own script: what the dialog does to the live document
// while it is open (act, as the real dialog's commands do at once), and the
// result it answers. Every dialog notes the document it was handed.

#include "CDatabaseSchema.h"
#include "IManageDialogs.h"

#include <functional>
#include <map>
#include <memory>

namespace testsupport {

class FakeManageDialogs : public IManageDialogs {
public:
    struct Script {
        int32_t result = 2;
        bool dirty = false;                         // the dialog's own changed flag
        std::function<void(CDatabaseSchema&)> act;  // run on the live document while shown
        CDatabaseSchema* seenDocument = nullptr;
        int shown = 0;
    };

    Script& For(enuManageDialog kind) { return m_scripts[kind]; }
    Script search;

    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override
    {
        return std::make_unique<Dialog<IManageDialog>>(m_scripts[kind]);
    }
    std::unique_ptr<IDatabaseSchemaSearchDialog> NewDatabaseSchemaSearch() override
    {
        return std::make_unique<Dialog<IDatabaseSchemaSearchDialog>>(search);
    }

private:
    template <typename Interface>
    class Dialog : public Interface {
    public:
        explicit Dialog(Script& script) : m_script(script) {}
        void SetFormValues(CDatabaseSchema* document) override { m_script.seenDocument = document; }
        void ShowModal() override
        {
            ++m_script.shown;
            if (m_script.act && m_script.seenDocument)
                m_script.act(*m_script.seenDocument);
        }
        bool blnDirty() const override { return m_script.dirty; }
        int32_t GetResult() const override { return m_script.result; }

    private:
        Script& m_script;
    };

    std::map<enuManageDialog, Script> m_scripts;
};

// Installs the fake for the life of the object and puts the default back.
class ScopedManageDialogs {
public:
    ScopedManageDialogs() { InstallManageDialogs(&dialogs); }
    ~ScopedManageDialogs() { InstallManageDialogs(nullptr); }
    ScopedManageDialogs(const ScopedManageDialogs&) = delete;
    ScopedManageDialogs& operator=(const ScopedManageDialogs&) = delete;

    FakeManageDialogs dialogs;
};

} // namespace testsupport
