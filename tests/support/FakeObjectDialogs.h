#pragma once
// The editors of the document's small objects with answers the tests script:
// each records what it was handed and answers the scripted result (Cancel
// unless set). A live editor changes its object through the object's setters
// while it is shown, as the real one does; a values editor hands back the
// scripted record on OK.

#include "CDatabaseSchema.h"
#include "CRule.h"
#include "CType.h"
#include "IObjectDialogs.h"

#include <functional>
#include <memory>

namespace testsupport {

// The rule editor: a live dialog. Shown with a document that holds the rule,
// it hands the rule to edit (which works through the rule's setters) and
// notes the rule's being-edited flag.
class FakeAddEditRule : public IAddEditRuleDialog {
public:
    struct Script {
        int32_t result = 2;
        std::function<void(CRule&)> edit;
        bool seenAdd = false;
        bool seenDocument = false;
        int32_t seenID = 0;
        QString seenSQL;                 // the rule's condition when the editor opened
        bool seenBeingEdited = false;    // the rule's flag while the editor was open
        int shown = 0;
    };
    explicit FakeAddEditRule(Script& script) : m_script(script) {}

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t ruleID) override
    {
        m_script.seenAdd = add;
        m_script.seenDocument = document != nullptr;
        m_script.seenID = ruleID;
        m_document = document;
        m_ruleID = ruleID;
    }
    void ShowModal() override
    {
        ++m_script.shown;
        int32_t index = 0;
        if (!m_document || !m_document->IsValidRuleID(m_ruleID, index))
            return;
        CRule* rule = m_document->clsRule(index);
        m_script.seenSQL = rule->strRuleSQL();
        m_script.seenBeingEdited = rule->blnBeingEdited();
        if (m_script.edit)
            m_script.edit(*rule);
    }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }

private:
    Script& m_script;
    CDatabaseSchema* m_document = nullptr;
    int32_t m_ruleID = 0;
};

// The type editor: a values dialog. On OK it hands back the scripted record.
class FakeAddEditType : public IAddEditTypeDialog {
public:
    struct Script {
        int32_t result = 2;
        udtTypeProperties values;
        bool seenAdd = false;
        bool seenDocument = false;
        int32_t seenID = 0;
        int shown = 0;
    };
    explicit FakeAddEditType(Script& script) : m_script(script) {}

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t typeID) override
    {
        m_script.seenAdd = add;
        m_script.seenDocument = document != nullptr;
        m_script.seenID = typeID;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    udtTypeProperties GetFormValues() const override { return m_script.values; }

private:
    Script& m_script;
};

class FakeObjectDialogs : public IObjectDialogs {
public:
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override
    {
        return std::make_unique<FakeAddEditRule>(addEditRule);
    }
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override
    {
        return std::make_unique<FakeAddEditType>(addEditType);
    }

    FakeAddEditRule::Script addEditRule;
    FakeAddEditType::Script addEditType;
};

} // namespace testsupport
