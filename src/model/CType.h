#pragma once
// One user-defined data type of a schema document: a name and an owner over
// one of the 25 physical storage types (modDataTypes.h), with its size, its
// nullability and an optional bound rule, created on the server through
// sp_addtype and sp_bindrule.
//
// Every write of the properties record repairs and validates it: the name
// (ASCII letters, digits and "_", no leading digit, at most 128 characters,
// neither a storage type's name nor another type's, letter case ignored; a
// numbered repair keeps within 127 characters and an empty name counts as
// taken), the storage type (back to the previous one, else Binary), the
// size kinds the storage type takes, the bound rule (0 when it names no
// rule) and the owner. A real rename is carried into the columns and
// naming-convention data-type items that used the old name.
//
// Table columns name a type by its name as their data type; the document
// answers data-type questions through its types (CDatabaseSchemaDataTypes).
//
// CType.cpp holds the state, the record and its checks, the editor, the SQL
// text and the list tests; CTypeElement.cpp the Type element, paste and
// reverse engineering.

#include "enuSize.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CDatabaseSchema;
class IDataTypeListTarget;

struct udtTypeProperties {
    QString strRootName;
    QString strOwner;
    QString strPhysicalStorageType = QStringLiteral("Binary");
    int32_t enuSize = NotApplicable;
    QString lngLength = QStringLiteral("0");  // decimal digits or exactly "MAX"
    int32_t lngPrecision = 0;
    int32_t lngScale = 0;
    bool blnNullable = false;
    bool blnFutureOnly = false;
    int32_t lngRuleID = 0;                    // the bound rule; 0 for none
    QString strBindToRule;                    // the rule's name as read; only for finding lngRuleID

    bool operator==(const udtTypeProperties&) const = default;
};

class CType {
public:
    CType();
    ~CType();
    CType(const CType&) = delete;
    CType& operator=(const CType&) = delete;

    // The defaults of a new type, without document or ID; both flags False.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    // True for the span of the editor and of reverse engineering: a rename
    // then leaves the schema explorer alone.
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Binds to the document with the ID and marks the type changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t typeID);
    int32_t lngTypeID() const { return m_lngTypeID; }
    QString strTypeName() const { return m_properties.strRootName; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }

    ::udtTypeProperties udtTypeProperties() const { return m_properties; }
    // Repairs and validates the record, stores it and handles a rename.
    bool setUdtTypeProperties(const ::udtTypeProperties& properties);

    void ValidatePhysicalStorageProperties(const ::udtTypeProperties& old, ::udtTypeProperties& properties);
    void ValidatePhysicalStorageTypeName(const ::udtTypeProperties& old, ::udtTypeProperties& properties);
    void ValidatePhysicalStorageTypeSize(::udtTypeProperties& properties);
    void ValidateRule(::udtTypeProperties& properties);

    QString RepairInvalidTypeName(const QString& name);
    bool IsValidTypeName(const QString& name);
    QString RepairDuplicateTypeName(const QString& name);

    // This type made a copy of the source, bound to the document: same ID,
    // record and flags; no repair, nothing reported.
    void CopyType(const CType& source, CDatabaseSchema* document);

    // The type editor (a values dialog) on this type; True on OK.
    bool AddType();
    bool EditType();

    // The Type element (CTypeElement.cpp).
    bool SaveType(pugi::xml_node parent, const QString& indentation);
    bool SaveTypeProperties(pugi::xml_node element, const QString& indentation);
    bool LoadTypeFromXMLNode(const pugi::xml_node& element);
    // Reads the children into the record; a document's element also finds
    // its bound rule by name, a pasted one keeps the name for PasteType.
    // False when a number or a flag cannot be read.
    bool GetTypePropertiesFromXMLNode(const pugi::xml_node& element, ::udtTypeProperties& properties,
                                      bool pasted);
    // The ID of the document's rule of that name (letter case ignored), 0
    // for an empty name or, reported, when there is none.
    int32_t GetTypeRuleID(const QString& ruleName, const QString& typeName);
    bool LoadPastedTypeFromXMLNode(const pugi::xml_node& element);
    // This type made a copy of a pasted type in the target document, with a
    // fresh ID, its rule found there by name and its name repaired there.
    bool PasteType(const CType* source, CDatabaseSchema* target);
    // Stores a type read from a server's catalog (rule bound by name).
    bool ReverseEngineerType(::udtTypeProperties properties, const QString& ruleName);

    // EXEC sp_addtype name, 'storage(size)', 'NULL'|'NOT NULL'[, 'owner'] and,
    // with a bound rule, CR LF and EXEC sp_bindrule 'rule', 'name'[,
    // 'FutureOnly']. Names through the identifier writer; a rule owned by
    // another owner than dbo is named with its owner. A type that cannot be
    // created as an alias type (IsValidAliasType) gives no text: the log
    // says that it was left out and why.
    QString GenerateSQL() const;
    // Whether the server can create the record as an alias type; when not,
    // reason holds why, one line for each fault (" - Length MAX is not
    // valid for a user-defined type."), otherwise it is empty.
    bool IsValidAliasType(QString& reason) const;
    // The same test of a record (the type editor's input before it is stored).
    static bool IsValidAliasType(const ::udtTypeProperties& properties, QString& reason);
    // The storage type with its size as sp_addtype takes it ("nVarChar(MAX)",
    // "Decimal(9,2)"): what a column of a type that cannot be created is
    // written with in its place.
    QString StorageTypeSQL() const;

    // The storage type lists (modDataTypes.h), letter case ignored.
    static bool IsValidPhysicalStorageType(const QString& name);
    static bool IsValidNoSizePhysicalStorageType(const QString& name);
    static bool IsValidUseLengthPhysicalStorageType(const QString& name);
    static bool IsValidUsePrecisionScalePhysicalStorageType(const QString& name);
    // Fills the list with the 25 storage types in list order (item data the
    // position from 1) and selects the one equal to selectedName, letter
    // case ignored (none when no name matches).
    static void LoadComboBoxWithPhysicalStorageTypes(IDataTypeListTarget* target, const QString& selectedName);

private:
    bool RunTypeEditor(bool add);
    bool IsNameTaken(const QString& name) const;
    QString BoundRuleName() const
    {
        QString owner;
        return BoundRuleName(owner);
    }
    QString BoundRuleName(QString& owner) const;

    CDatabaseSchema* m_dbsParent = nullptr;
    int32_t m_lngTypeID = 0;
    ::udtTypeProperties m_properties;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
};
