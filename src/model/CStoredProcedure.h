#pragma once
// One stored procedure of a schema document, held as its whole CREATE
// PROCEDURE text. Its name and owner are read out of that text: every write
// of the record takes them again, repairs the name (valid, unique in the
// document, at most 128 characters) and writes a repaired name back into the
// text, with the name warning when the document shows warnings. An owner
// that had to be cleaned is written back into the text as well.
//
// What it shares with CFunction (names, owner, the text's head, the element)
// is in modCodeObjectText; the members below of the same names forward there.

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CDatabaseSchema;

namespace codeobjecttext {
struct CodeObjectParts;
struct udtCodeObjectKind;
}

struct udtStoredProcedureProperties {
    QString strRootName;              // the procedure's name, never with prefix or suffix
    QString strOwner;                 // the owner its text names; empty without one
    QString strStoredProcedureSQL;    // the whole CREATE PROCEDURE text, CR LF line ends

    bool operator==(const udtStoredProcedureProperties&) const = default;
};

class CStoredProcedure {
public:
    CStoredProcedure();
    ~CStoredProcedure();
    CStoredProcedure(const CStoredProcedure&) = delete;
    CStoredProcedure& operator=(const CStoredProcedure&) = delete;

    // No document, ID 0, empty record, guard released; the two flags stay.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Binds to the document with the ID and marks the procedure changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t storedProcedureID);
    int32_t lngStoredProcedureID() const { return m_lngStoredProcedureID; }
    QString strStoredProcedureName() const { return m_properties.strRootName; }
    // owner.name, or the name alone without an owner.
    QString strStoredProcedureNameWithOwner() const;
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    // This object made a copy of the source, bound to the document: same ID,
    // record and flags; no name work, nothing reported.
    void CopyStoredProcedure(const CStoredProcedure& source, CDatabaseSchema* document);

    ::udtStoredProcedureProperties udtStoredProcedureProperties() const { return m_properties; }
    // Stores the record; name and owner follow its text. Sets blnDirty.
    bool setUdtStoredProcedureProperties(const ::udtStoredProcedureProperties& properties);

    void UpdateStoredProcedureName();
    QString SyncronizeCreateSQLName(const QString& newName, const QString& createSQL);
    QString RepairInvalidStoredProcedureRootName(const QString& rootName);
    bool IsValidStoredProcedureRootName(const QString& rootName);
    QString RepairDuplicateStoredProcedureRootName(const QString& rootName);
    QString LimitStoredProcedureRootNameLength(const QString& rootName);

    // The StoredProcedure element (document file and clipboard text).
    bool LoadStoredProcedureFromXMLNode(const pugi::xml_node& element);
    bool ValidateLoadedProperties(::udtStoredProcedureProperties& properties, QString& problems);
    bool SaveStoredProcedure(pugi::xml_node parent, const QString& indentation);
    bool SaveStoredProcedureAttributes(pugi::xml_node element, const QString& indentation);
    // The text exactly as stored.
    QString GenerateSQL() const { return m_properties.strStoredProcedureSQL; }

    // Filling: from a live database's text, through the editor (the table
    // ID, for the editor's wizard, becomes 0 when no table has it), and as a
    // copy of another document's procedure with a fresh ID.
    // A live database's text comes with the catalog's name of the object,
    // which a head whose name cannot be read takes.
    bool ReverseEngineerStoredProcedure(const QString& createSQL, const QString& catalogName = QString());
    bool AddStoredProcedure(int32_t& tableID);
    bool EditStoredProcedure();
    bool PasteStoredProcedure(const CStoredProcedure* source, CDatabaseSchema* document);

    static const codeobjecttext::udtCodeObjectKind& Kind();

private:
    codeobjecttext::CodeObjectParts Parts();
    bool RunEditor(bool add, int32_t tableID, const QString& member);

    // Every setter raises the document's change counter.
    void RaiseChangeCounter() const;
    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngStoredProcedureID = 0;
    ::udtStoredProcedureProperties m_properties;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingName = false;
};
