#pragma once
// The code-object editors with answers the tests script: each records what
// it was handed and answers the scripted result (Cancel unless set). The
// trigger editor changes the trigger in place as the real one does; the
// procedure and function editors hand back the scripted text on OK.

#include "CDatabaseSchema.h"
#include "CTrigger.h"
#include "ICodeObjectDialogs.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

// The trigger editor: a live-edit dialog. Shown with valid inputs it works on
// the trigger in place, in the order a user would: the table or view list
// (SetParentTable; a refusal beeps), the AFTER / INSTEAD OF option, the three
// action boxes (each with the show flag), then the record write of what the
// name, owner and body boxes hold (editRecord changes the trigger's current
// record). Invalid inputs are logged as the real editor logs them and end
// with result 2.
class FakeAddEditTrigger : public IAddEditTriggerDialog {
public:
    struct Script {
        int32_t result = 2;
        std::optional<int32_t> parentID;
        std::optional<int32_t> activation;
        std::optional<bool> insert;
        std::optional<bool> update;
        std::optional<bool> remove;
        std::function<void(udtTriggerProperties&)> editRecord;
        bool seenAdd = false;
        bool seenDocument = false;
        int32_t seenID = 0;
        bool seenBeingEdited = false;   // the trigger's flag while the editor was open
        bool parentRefused = false;
        int shown = 0;
    };
    explicit FakeAddEditTrigger(Script& script) : m_script(script) {}

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t triggerID) override
    {
        m_script.seenAdd = add;
        m_script.seenDocument = document != nullptr;
        m_script.seenID = triggerID;
        m_document = document;
        m_triggerID = triggerID;
        if (!document) {
            WriteLog(QStringLiteral("frmAddEditTrigger::SetFormValues().  Error: Object variable dbsSourceDatabaseSchema not set"),
                     true);
            m_valid = false;
        } else if (!document->IsValidTriggerID(triggerID)) {
            WriteLog(QStringLiteral("frmAddEditTrigger::SetFormValues().  Error: Trigger ID Not Found: ")
                         + QString::number(triggerID),
                     true);
            m_valid = false;
        } else {
            m_valid = true;
        }
    }
    void ShowModal() override
    {
        ++m_script.shown;
        if (!m_valid)
            return;
        CTrigger* trigger = m_document->clsTrigger(m_document->GetTriggerIndexFromID(m_triggerID));
        m_script.seenBeingEdited = trigger->blnBeingEdited();
        if (m_script.parentID && !trigger->SetParentTable(*m_script.parentID)) {
            m_script.parentRefused = true;
            UserInterface().Beep();
        }
        if (m_script.activation)
            trigger->SetActivationType(*m_script.activation, true);
        if (m_script.insert)
            trigger->SetInsert(*m_script.insert, true);
        if (m_script.update)
            trigger->SetUpdate(*m_script.update, true);
        if (m_script.remove)
            trigger->SetDelete(*m_script.remove, true);
        if (m_script.editRecord) {
            udtTriggerProperties record = trigger->udtTriggerProperties();
            m_script.editRecord(record);
            trigger->setUdtTriggerProperties(record);
        }
    }
    bool blnDirty() const override { return m_valid && m_script.result == 1; }
    int32_t GetResult() const override { return m_valid ? m_script.result : 2; }

private:
    Script& m_script;
    CDatabaseSchema* m_document = nullptr;
    int32_t m_triggerID = 0;
    bool m_valid = false;
};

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
    std::unique_ptr<IAddEditTriggerDialog> NewAddEditTrigger() override
    {
        return std::make_unique<FakeAddEditTrigger>(addEditTrigger);
    }
    std::unique_ptr<IAddEditStoredProcedureDialog> NewAddEditStoredProcedure() override
    {
        return std::make_unique<FakeAddEditStoredProcedure>(addEditStoredProcedure);
    }
    std::unique_ptr<IAddEditFunctionDialog> NewAddEditFunction() override
    {
        return std::make_unique<FakeAddEditFunction>(addEditFunction);
    }

    FakeAddEditTrigger::Script addEditTrigger;
    FakeAddEditStoredProcedure::Script addEditStoredProcedure;
    FakeAddEditFunction::Script addEditFunction;
};

} // namespace testsupport
