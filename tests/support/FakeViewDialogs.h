#pragma once
// The view dialogs with answers the tests script: each dialog records what
// it was handed and answers the scripted result (Cancel unless set).

#include "IViewDialogs.h"

#include <QString>
#include <memory>

namespace testsupport {

class FakeConfirmSetViewManualEditOn : public IConfirmSetViewManualEditOnDialog {
public:
    struct Script {
        int32_t result = 2;
        bool tickDeleteReferences = false;   // the box as the user leaves it
        QString seenViewName;
        bool seenDeleteReferences = false;
        int shown = 0;
    };
    explicit FakeConfirmSetViewManualEditOn(Script& script) : m_script(script) {}

    void SetFormValues(const QString& viewName, bool deleteReferences) override
    {
        m_script.seenViewName = viewName;
        m_script.seenDeleteReferences = deleteReferences;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }
    bool GetFormValues() const override { return m_script.tickDeleteReferences; }

private:
    Script& m_script;
};

class FakeViewDialogs : public IViewDialogs {
public:
    std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() override
    {
        return std::make_unique<FakeConfirmSetViewManualEditOn>(confirmManualEdit);
    }

    FakeConfirmSetViewManualEditOn::Script confirmManualEdit;
};

} // namespace testsupport
