#pragma once
// One user-defined function of a schema document, held as its whole CREATE
// FUNCTION text. Its name and owner are read out of that text: every write
// of the record takes them again, repairs the name (valid, unique in the
// document, at most 128 characters) and writes a repaired name back into the
// text, with the name warning when the document shows warnings. An owner
// that had to be cleaned is written back into the text as well.
//
// What it shares with CStoredProcedure (names, owner, the text's head, the
// element) is in modCodeObjectText; the members below of the same names
// forward there.

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CDatabaseSchema;

namespace codeobjecttext {
struct CodeObjectParts;
struct udtCodeObjectKind;
}

struct udtFunctionProperties {
    QString strRootName;       // the function's name, never with prefix or suffix
    QString strOwner;          // the owner its text names; empty without one
    QString strFunctionSQL;    // the whole CREATE FUNCTION text

    bool operator==(const udtFunctionProperties&) const = default;
};

class CFunction {
public:
    CFunction();
    ~CFunction();
    CFunction(const CFunction&) = delete;
    CFunction& operator=(const CFunction&) = delete;

    // No document, ID 0, empty record, guard released; the two flags stay.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Binds to the document with the ID and marks the function changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t functionID);
    int32_t lngFunctionID() const { return m_lngFunctionID; }
    QString strFunctionName() const { return m_properties.strRootName; }
    // owner.name, or the name alone without an owner.
    QString strFunctionNameWithOwner() const;
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    // This object made a copy of the source, bound to the document: same ID,
    // record and flags; no name work, nothing reported.
    void CopyFunction(const CFunction& source, CDatabaseSchema* document);

    ::udtFunctionProperties udtFunctionProperties() const { return m_properties; }
    // Stores the record; name and owner follow its text. Sets blnDirty.
    bool setUdtFunctionProperties(const ::udtFunctionProperties& properties);

    void UpdateFunctionName();
    // Sets blnDirty when it rewrites the text.
    QString SyncronizeCreateSQLName(const QString& newName, const QString& createSQL);
    QString RepairInvalidFunctionRootName(const QString& rootName);
    bool IsValidFunctionRootName(const QString& rootName);
    QString RepairDuplicateFunctionRootName(const QString& rootName);
    QString LimitFunctionRootNameLength(const QString& rootName);

    // The Function element (document file and clipboard text).
    bool LoadFunctionFromXMLNode(const pugi::xml_node& element);
    bool ValidateLoadedProperties(::udtFunctionProperties& properties, QString& problems);
    bool SaveFunction(pugi::xml_node parent, const QString& indentation);
    bool SaveFunctionAttributes(pugi::xml_node element, const QString& indentation);
    // The text exactly as stored.
    QString GenerateSQL() const { return m_properties.strFunctionSQL; }

    // Filling: from a live database's text, through the editor (a new
    // function starts from the example text), and as a copy of another
    // document's function with a fresh ID.
    // A live database's text comes with the catalog's name of the object,
    // which a head whose name cannot be read takes.
    bool ReverseEngineerFunction(const QString& createSQL, const QString& catalogName = QString());
    bool AddFunction();
    bool EditFunction();
    bool PasteFunction(const CFunction* source, CDatabaseSchema* document);

    // The text a new function shows in the editor: a commented-out example.
    static QString ExampleFunctionSQL();
    static const codeobjecttext::udtCodeObjectKind& Kind();

private:
    codeobjecttext::CodeObjectParts Parts();
    bool RunEditor(bool add, const QString& member);

    // Every setter raises the document's change counter.
    void RaiseChangeCounter() const;
    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngFunctionID = 0;
    ::udtFunctionProperties m_properties;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingName = false;
};
