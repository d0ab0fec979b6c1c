#pragma once
// The code-object editors with answers the tests script: each records what
// it was handed and answers the scripted result (Cancel unless set). The
// procedure and function editors hand back the scripted text on OK.

#include "ICodeObjectDialogs.h"

#include <QString>
#include <memory>

namespace testsupport {

// The stored-procedure and function editors: they take a text and, on OK,
// hand back the scripted one.
template <typename Interface>
class FakeCodeTextEditor : public Interface {
public:
    struct Script {
        int32_t result = 2;
        QString text;              // handed back by GetFormValues
        bool seenAdd = false;
        bool seenDocument = false;
        int32_t seenID = 0;
        int32_t seenTableID = 0;   // procedures only
        int shown = 0;
    };
    explicit FakeCodeTextEditor(Script& script) : m_script(script) {}

    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    QString GetFormValues() const override { return m_script.text; }

protected:
    void See(bool add, CDatabaseSchema* document, int32_t id, int32_t tableID)
    {
        m_script.seenAdd = add;
        m_script.seenDocument = document != nullptr;
        m_script.seenID = id;
        m_script.seenTableID = tableID;
    }

private:
    Script& m_script;
};

class FakeAddEditStoredProcedure : public FakeCodeTextEditor<IAddEditStoredProcedureDialog> {
public:
    using FakeCodeTextEditor::FakeCodeTextEditor;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t storedProcedureID, int32_t tableID) override
    {
        See(add, document, storedProcedureID, tableID);
    }
};

class FakeAddEditFunction : public FakeCodeTextEditor<IAddEditFunctionDialog> {
public:
    using FakeCodeTextEditor::FakeCodeTextEditor;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t functionID) override
    {
        See(add, document, functionID, 0);
    }
};

class FakeCodeObjectDialogs : public ICodeObjectDialogs {
public:
    // The trigger editor fake joins with the trigger class.
    std::unique_ptr<IAddEditTriggerDialog> NewAddEditTrigger() override { return nullptr; }
    std::unique_ptr<IAddEditStoredProcedureDialog> NewAddEditStoredProcedure() override
    {
        return std::make_unique<FakeAddEditStoredProcedure>(addEditStoredProcedure);
    }
    std::unique_ptr<IAddEditFunctionDialog> NewAddEditFunction() override
    {
        return std::make_unique<FakeAddEditFunction>(addEditFunction);
    }

    FakeAddEditStoredProcedure::Script addEditStoredProcedure;
    FakeAddEditFunction::Script addEditFunction;
};

} // namespace testsupport
