#pragma once
// One rule of a schema document: a named condition with an owner, created
// on the server by CREATE RULE and bound to user-defined types.
//
// Every write of the name repairs it into a valid name (ASCII letters,
// digits and "_", no leading digit, at most 128 characters) that no other
// object of the document's name index bears, letter case ignored; a
// numbered repair keeps within 127 characters. The owner is cleaned to the
// same characters; the condition is stored and written verbatim (it is SQL
// by design, and nothing here runs it).
//
// CRule.cpp holds the state, names, editors, SQL text and reverse
// engineering; CRuleElement.cpp the Rule element of the document file and
// the clipboard text.

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CDatabaseSchema;

// The values read from a Rule element on their way to validation.
struct udtRuleProperties {
    QString strRootName;
    QString strOwner;
    QString strRuleSQL;
};

class CRule {
public:
    CRule();
    ~CRule();
    CRule(const CRule&) = delete;
    CRule& operator=(const CRule&) = delete;

    // No document, ID 0, empty name, owner and condition, both flags False.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    // True while the editor or the reverse-engineering import works on the
    // rule: a rename is then not passed on to the name index and explorer.
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Binds to the document with the ID and marks the rule changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t ruleID);
    int32_t lngRuleID() const { return m_lngRuleID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }

    QString strRuleName() const { return m_strRuleName; }
    // Stores the repaired name; a change (letter case counts) is passed to
    // the name index and the explorer unless being edited. blnDirty stays.
    bool setStrRuleName(const QString& value);
    QString strRuleOwner() const { return m_strRuleOwner; }
    // Stores the owner cleaned to ASCII letters, digits and "_".
    bool setStrRuleOwner(const QString& value);
    QString strRuleSQL() const { return m_strRuleSQL; }
    bool setStrRuleSQL(const QString& value)
    {
        m_strRuleSQL = value;
        return true;
    }

    QString RepairInvalidRuleName(const QString& name);
    bool IsValidRuleName(const QString& name);
    QString RepairDuplicateRuleName(const QString& name);

    // This rule made a copy of the source, bound to the document: same ID,
    // values and flags; no repair, nothing reported.
    void CopyRule(const CRule& source, CDatabaseSchema* document);

    // The rule editor (a live dialog) on this rule; True on OK.
    bool AddRule();
    bool EditRule();

    // The Rule element (CRuleElement.cpp).
    bool SaveRule(pugi::xml_node parent, const QString& indentation);
    bool LoadRuleFromXMLNode(const pugi::xml_node& element);
    bool ValidateLoadedRuleProperties(udtRuleProperties& properties, QString& errorText);

    // CREATE RULE [owner.]name, CR LF, AS, CR LF, the condition; names
    // through the identifier writer.
    QString GenerateSQL() const;
    // Fills a new rule from a server's catalog: name, owner and its stored
    // CREATE RULE text. False, storing nothing, when the name or the cut
    // condition is empty.
    bool ReverseEngineerRule(const QString& name, const QString& owner, const QString& createSQL);
    // The condition of a CREATE RULE text: everything after the first AS
    // that stands as a whole word outside comments, string literals and
    // quoted or bracketed names, trimmed of white space and NUL at its ends
    // and otherwise as written; empty without such an AS.
    static QString ExtractRuleAsTextFromCreateText(const QString& createSQL);

private:
    bool RunRuleEditor(bool add);
    bool IsNameTaken(const QString& name) const;

    // Every setter raises the document's change counter.
    void RaiseChangeCounter() const;
    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngRuleID = 0;
    QString m_strRuleName;
    QString m_strRuleOwner;
    QString m_strRuleSQL;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
};
