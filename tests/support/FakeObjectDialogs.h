#pragma once
// The small-object editors with answers the tests script: each records what
// it was handed and answers the scripted result (Cancel unless set). The
// check-constraint and rule editors change their object in place as the real
// ones do; the comment and type dialogs hand back the scripted values on OK.

#include "CCheckConstraint.h"
#include "CDatabaseSchema.h"
#include "CRule.h"
#include "CType.h"
#include "IObjectDialogs.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

// ---- Check constraints ----------------------------------------------------------
// The check-constraint editor: a live-edit dialog. Shown with valid inputs it
// works on the constraint in place, in the order a user would: the table list
// (SetParentTable; a refusal beeps), then the record write of what the name,
// prefix, suffix and condition boxes hold (editRecord changes the
// constraint's current record). Invalid inputs are logged as the real editor
// logs them and end with result 2.
class FakeAddEditCheckConstraint : public IAddEditCheckConstraintDialog {
public:
    struct Script {
        int32_t result = 2;
        std::optional<int32_t> parentTableID;
        std::function<void(udtCheckConstraintProperties&)> editRecord;
        bool seenAdd = false;
        bool seenDocument = false;
        int32_t seenID = 0;
        bool seenBeingEdited = false;   // the constraint's flag while the editor was open
        QString seenName;               // the constraint's full name when the editor opened
        bool parentRefused = false;
        int shown = 0;
    };
    explicit FakeAddEditCheckConstraint(Script& script) : m_script(script) {}

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t checkConstraintID) override
    {
        m_script.seenAdd = add;
        m_script.seenDocument = document != nullptr;
        m_script.seenID = checkConstraintID;
        m_document = document;
        m_checkConstraintID = checkConstraintID;
        if (!document) {
            WriteLog(QStringLiteral("frmAddEditCheckConstraint::SetFormValues().  Error: Object variable dbsSourceDatabaseSchema not set"),
                     true);
            m_valid = false;
        } else if (!document->IsValidCheckConstraintID(checkConstraintID)) {
            WriteLog(QStringLiteral("frmAddEditCheckConstraint::SetFormValues().  Error: Check Constraint ID Not Found: ")
                         + QString::number(checkConstraintID),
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
        CCheckConstraint* constraint =
            m_document->clsCheckConstraint(m_document->GetCheckConstraintIndexFromID(m_checkConstraintID));
        m_script.seenBeingEdited = constraint->blnBeingEdited();
        m_script.seenName = constraint->strCheckConstraintName();
        if (m_script.parentTableID && !constraint->SetParentTable(*m_script.parentTableID)) {
            m_script.parentRefused = true;
            UserInterface().Beep();
        }
        if (m_script.editRecord) {
            udtCheckConstraintProperties record = constraint->udtCheckConstraintProperties();
            m_script.editRecord(record);
            constraint->setUdtCheckConstraintProperties(record);
        }
    }
    bool blnDirty() const override { return m_valid && m_script.result == 1; }
    int32_t GetResult() const override { return m_valid ? m_script.result : 2; }

private:
    Script& m_script;
    CDatabaseSchema* m_document = nullptr;
    int32_t m_checkConstraintID = 0;
    bool m_valid = false;
};

// ---- Comments ---------------------------------------------------------------------
// The comment dialog: it takes the comment's values and, on OK, hands back
// the scripted ones (the title trimmed of blanks, as the real dialog does).
class FakeAddEditComment : public IAddEditCommentDialog {
public:
    struct Script {
        int32_t result = 2;
        QString title;
        QString text;
        bool display = true;
        bool seenAdd = false;
        QString seenTitle;
        QString seenText;
        bool seenDisplay = false;
        int shown = 0;
    };
    explicit FakeAddEditComment(Script& script) : m_script(script) {}

    void SetFormValues(bool add, const QString& title, const QString& text, bool display) override
    {
        m_script.seenAdd = add;
        m_script.seenTitle = title;
        m_script.seenText = text;
        m_script.seenDisplay = display;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(QString& title, QString& text, bool& display) const override
    {
        title = m_script.title.trimmed();
        text = m_script.text;
        display = m_script.display;
    }

private:
    Script& m_script;
};

// ---- Rules ------------------------------------------------------------------------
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

// ---- Types ------------------------------------------------------------------------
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
    // ---- Check constraints ----
    std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() override
    {
        return std::make_unique<FakeAddEditCheckConstraint>(addEditCheckConstraint);
    }
    // ---- Comments ----
    std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() override
    {
        return std::make_unique<FakeAddEditComment>(addEditComment);
    }
    // ---- Rules ----
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override
    {
        return std::make_unique<FakeAddEditRule>(addEditRule);
    }
    // ---- Types ----
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override
    {
        return std::make_unique<FakeAddEditType>(addEditType);
    }

    // ---- Check constraints ----
    FakeAddEditCheckConstraint::Script addEditCheckConstraint;
    // ---- Comments ----
    FakeAddEditComment::Script addEditComment;
    // ---- Rules ----
    FakeAddEditRule::Script addEditRule;
    // ---- Types ----
    FakeAddEditType::Script addEditType;
};

} // namespace testsupport
