#pragma once
// The naming-convention editor with answers the tests script. It behaves as
// the real one may: it edits the object it was handed, or swaps it for a
// working copy when it adds a data-type item (a Money item with the prefix
// "added").

#include "CNamingConvention.h"
#include "INamingConventionDialogs.h"

#include <QString>
#include <memory>

namespace testsupport {

class FakeNamingConventionEditor : public IAddEditNamingConventionDialog {
public:
    struct Script {
        bool addDataType = false;
        QString newName;
        int32_t result = 2;
        bool returnNothing = false;
        CNamingConvention* seen = nullptr;
        bool seenAdd = false;
        int shown = 0;
        int destroyed = 0;
    };
    explicit FakeNamingConventionEditor(Script& script) : m_script(script) {}
    ~FakeNamingConventionEditor() override { ++m_script.destroyed; }

    void SetFormValues(CNamingConvention* convention, bool add) override
    {
        m_script.seen = convention;
        m_script.seenAdd = add;
        m_held = convention;
    }
    void ShowModal() override
    {
        ++m_script.shown;
        if (!m_script.newName.isEmpty())
            m_held->setStrNamingConventionName(m_script.newName);
        if (m_script.addDataType) {
            m_copy = std::make_unique<CNamingConvention>();
            m_copy->Copy(*m_held);
            m_copy->AddItem(QStringLiteral("Money"), QStringLiteral("added"), QString(), 0, QStringLiteral("0"), 0,
                            0, false, false, 0, 1);
            m_held = m_copy.get();
        }
    }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    CNamingConvention* GetFormValues() override { return m_script.returnNothing ? nullptr : m_held; }

private:
    Script& m_script;
    CNamingConvention* m_held = nullptr;
    std::unique_ptr<CNamingConvention> m_copy;
};

class FakeNamingConventionDialogs : public INamingConventionDialogs {
public:
    std::unique_ptr<IAddEditNamingConventionDialog> NewAddEditNamingConvention() override
    {
        return std::make_unique<FakeNamingConventionEditor>(script);
    }

    FakeNamingConventionEditor::Script script;
};

} // namespace testsupport
