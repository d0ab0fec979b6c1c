#pragma once
// One CHECK constraint of one table of a schema document: the condition the
// user writes, the table it belongs to, and a name. The name is built from a
// root name through the naming convention's "CheckConstraint" item (or the
// constraint's own prefix and suffix), with the constraint's ordinal among
// the check constraints of its table in place of "#". A convention-named
// constraint takes its table's full name as its root and follows it.
//
// The class is split by aspect: CCheckConstraint.cpp (state, record, copy,
// table and ordinal), CCheckConstraintNames.cpp (names and their repair),
// CCheckConstraintElement.cpp (the "CheckConstraint" element and the ALTER
// TABLE text) and CCheckConstraintEditors.cpp (through the editor, without
// it, reverse engineering and paste).

#include "CNamingConvention.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CColumn;
class CDatabaseSchema;
class CTable;

struct udtCheckConstraintProperties {
    bool blnUseCustomName = false;
    QString strRootName;              // letters, digits and "_" once scrubbed
    QString strCheckConstraintSQL;    // the condition between "CHECK ( " and " )"
    int32_t lngReferenceCount = 0;    // ordinal among the table's check constraints; at least 1 once scrubbed
    // strType is always "CheckConstraint"; strPrefix and strSuffix build the
    // name while blnUseCustomName is set.
    udtNamingConventionItem udtNamingItem;

    bool operator==(const udtCheckConstraintProperties&) const = default;
};

class CCheckConstraint {
public:
    CCheckConstraint();
    ~CCheckConstraint();
    CCheckConstraint(const CCheckConstraint&) = delete;
    CCheckConstraint& operator=(const CCheckConstraint&) = delete;

    // ---- State, record, copy, table and ordinal (CCheckConstraint.cpp) ------------
    // Drops the document and the ID, empties root and condition and takes the
    // application's custom-name default; the table, ordinal, custom item and
    // changed flag keep their values.
    void Clear();
    // Binds the document and takes the source's ID, table, record and both
    // flags; nothing is cleaned, renamed or reported.
    void CopyCheckConstraint(const CCheckConstraint& source, CDatabaseSchema* document);
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Binds the document and the ID; takeDocumentDefault takes the document's
    // custom-name option. Marks the constraint changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t checkConstraintID, bool takeDocumentDefault);
    int32_t lngCheckConstraintID() const { return m_lngCheckConstraintID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }

    ::udtCheckConstraintProperties udtCheckConstraintProperties() const { return m_properties; }
    // Scrubs and stores the record (the caller's record receives the scrubbed
    // one), rebuilds the name when a name part changed and marks the
    // constraint changed, also when nothing changed.
    bool setUdtCheckConstraintProperties(::udtCheckConstraintProperties& properties);
    // The record's naming item made valid (switching custom naming on takes
    // the convention's prefix and suffix), the root cleaned, the ordinal at
    // least 1.
    ::udtCheckConstraintProperties ScrubProperties(const ::udtCheckConstraintProperties& properties) const;

    int32_t lngParentTableID() const { return m_lngParentTableID; }
    // The parent table; null, with a shown log line, when there is none.
    CTable* tblParentTable() const;
    // True when the table ID names a table of the document; reports nothing.
    bool HasValidParentTable() const;
    // Moves the constraint to another table of the document: renumbers the
    // document's check constraints and rebuilds the name. The current table
    // gives True and changes nothing; an unknown one False.
    bool SetParentTable(int32_t tableID);
    int32_t lngReferenceCount() const { return m_properties.lngReferenceCount; }
    // A value below 1 is written as 1 (the caller's too); a new ordinal is
    // reported to the document as a rename and marks the constraint changed.
    void setLngReferenceCount(int32_t& value);

    // ---- Names (CCheckConstraintNames.cpp) -----------------------------------------
    QString strCheckConstraintName() const;
    // With useCustomName the item takes "CheckConstraint" as its type (the
    // caller's item changes) and builds the name; otherwise the convention's
    // item.
    QString BuildCheckConstraintName(const QString& rootName, bool useCustomName, udtNamingConventionItem& item,
                                     int32_t ordinal) const;
    bool IsValidCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                        const udtNamingConventionItem& item, int32_t ordinal) const;
    QString RepairInvalidCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                                 const udtNamingConventionItem& item, int32_t ordinal) const;
    QString RepairDuplicateCheckConstraintRootName(const QString& rootName, bool useCustomName,
                                                   const udtNamingConventionItem& item, int32_t ordinal) const;
    // While the full name is taken: the root given, cut to fit 128 characters
    // with "_1", "_2" and so on appended.
    QString AppendCountToDuplicateRootName(const QString& rootName, bool useCustomName,
                                           const udtNamingConventionItem& item, int32_t ordinal) const;
    QString LimitCheckConstraintRootNameLength(const QString& rootName, bool useCustomName,
                                               const udtNamingConventionItem& item, int32_t ordinal) const;
    // Rebuilds the root name (a custom one repaired unless being edited, a
    // convention one taken from the table's full name when it differs) and
    // reports the full name to the document. Not re-entrant.
    void UpdateCheckConstraintName(bool force);

    // ---- Document element and SQL (CCheckConstraintElement.cpp) --------------------
    // Appends the separator, the comment with the full name and the
    // "CheckConstraint" element; clears blnDirty.
    bool SaveCheckConstraint(pugi::xml_node parent, const QString& indentation);
    void SaveCheckConstraintAttributes(pugi::xml_node element);
    // Reads one "CheckConstraint" element into this new constraint (bound to
    // its document); False, with one message of every problem, when its table
    // is not found or its condition is empty (the constraint is dropped).
    bool LoadCheckConstraintFromXMLNode(pugi::xml_node element);
    void LoadCheckConstraintAttributes(const pugi::xml_node& element, ::udtCheckConstraintProperties& record,
                                       QString& errors);
    void LoadCheckConstraintProperties(const pugi::xml_node& element, ::udtCheckConstraintProperties& record);
    bool ValidateLoadedProperties(::udtCheckConstraintProperties& record, QString& errors);
    // "ALTER TABLE <table> ADD CONSTRAINT <name>" CR LF "CHECK ( <condition> )";
    // a condition that ends inside an inline comment is followed by CR LF
    // before " )". Empty, with a shown log line, without a table.
    QString GenerateSQL() const;

    // ---- Creating and filling (CCheckConstraintEditors.cpp) ------------------------
    // Through the check-constraint editor; a table ID of 0 or less leaves the
    // table to be chosen there. True on OK.
    bool AddCheckConstraint(int32_t tableID);
    bool EditCheckConstraint();
    // On a table, with one "<column> <> 0" term per column that can be
    // compared with 0 (IsComparableWithZero), joined by AND. False, and the
    // constraint left as it was, for a missing table or one without such a
    // column.
    bool AddCheckConstraintSilently(int32_t tableID);
    // False for a column whose type (a user-defined type by its storage type)
    // is text, ntext, image, uniqueidentifier, xml, sql_variant, timestamp,
    // a binary or a character type.
    static bool IsComparableWithZero(const CColumn& column);
    // Fills this new constraint from a live database's: the record holds the
    // database's name (custom-named) and the condition. The record receives
    // the ordinal.
    bool ReverseEngineerCheckConstraint(int32_t tableID, ::udtCheckConstraintProperties& record);
    // Fills this constraint from one of another document, binding itself to
    // the target with a new ID, on the target's table.
    bool PasteCheckConstraint(const CCheckConstraint* source, CDatabaseSchema* target, int32_t tableID);

private:
    CNamingConvention* NamingConvention() const;
    QString PrefixInUse(bool useCustomName, const udtNamingConventionItem& item) const;
    void ReportName() const;
    // Runs the editor on this constraint; true on OK.
    bool RunCheckConstraintEditor(bool add);

    // Every setter raises the document's change counter.
    void RaiseChangeCounter() const;
    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngCheckConstraintID = 0;
    int32_t m_lngParentTableID = 0;
    ::udtCheckConstraintProperties m_properties;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingName = false;
};
