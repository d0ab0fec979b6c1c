// The stored procedure's state, its record and names, and its element.

#include "CStoredProcedure.h"

#include "enuSchemaObjectType.h"
#include "modCodeObjectText.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

using codeobjecttext::CodeObjectParts;
using codeobjecttext::udtCodeObjectKind;
using codeobjecttext::udtCodeObjectText;

// Keeps one procedure's record, owned by a raw-pointer link to its document, and hands the name,
// text and element work to the shared codeobjecttext functions. Kind tells those functions which
// sort of object they serve, and Parts gives them this object's document, ID, record fields and
// flags. Writes go through setUdtStoredProcedureProperties, which passes name, owner and text on
// together; CopyStoredProcedure instead assigns the members directly. Changes are announced
// through RaiseChangeCounter, which needs the document pointer to be set at that moment, so the
// order of pointer and counter matters below.
const udtCodeObjectKind& CStoredProcedure::Kind()
{
    // Built on the first call and shared by every later one. The entries are matched by position,
    // and several neighbours have the same type, so two swapped strings or flags would still
    // compile.
    static const udtCodeObjectKind kind{
        QStringLiteral("CStoredProcedure"),
        QStringLiteral("StoredProcedure"),
        QStringLiteral("StoredProcedure"),
        QStringLiteral("Stored Procedure"),
        CreateSQLProcedure,
        enuSchemaObjectStoredProcedure,
        QStringLiteral("StoredProcedure"),
        QStringLiteral("strStoredProcedureSQL"),
        QStringLiteral("CStoredProcedure::LoadStoredProcedureFromXMLNode"),
        true,
        true,
        &SyncronizeCreateStoredProcedureSQLName,
        &SyncronizeCreateStoredProcedureSQLOwner,
    };
    return kind;
}

CStoredProcedure::CStoredProcedure()
{
    Clear();
    // Set after Clear, which leaves the flag as it was; a new procedure therefore starts as
    // changed.
    m_blnDirty = true;
}

CStoredProcedure::~CStoredProcedure()
{
    // Clear still calls the bound document, so that document has to be alive when a bound
    // procedure is destroyed.
    Clear();
}

CodeObjectParts CStoredProcedure::Parts()
{
    // Matched by position as well: the three flags at the end are all bool and must keep this
    // order.
    return CodeObjectParts{Kind(),
                           m_dbsParent,
                           m_lngStoredProcedureID,
                           m_properties.strRootName,
                           m_properties.strOwner,
                           m_properties.strStoredProcedureSQL,
                           m_blnDirty,
                           m_blnBeingEdited,
                           m_blnUpdatingName};
}

void CStoredProcedure::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectStoredProcedure);
}

void CStoredProcedure::Clear()
{
    // Raised while the pointer is still set; after the next line the document could no longer be
    // told.
    RaiseChangeCounter();
    m_dbsParent = nullptr;
    m_lngStoredProcedureID = 0;
    m_properties = ::udtStoredProcedureProperties();
    m_blnUpdatingName = false;
}

void CStoredProcedure::SetDatabaseSchema(CDatabaseSchema* document, int32_t storedProcedureID)
{
    // The pointer comes first here, so it is the newly bound document that counts the change.
    m_dbsParent = document;
    RaiseChangeCounter();
    m_lngStoredProcedureID = storedProcedureID;
    m_blnDirty = true;
}

QString CStoredProcedure::strStoredProcedureNameWithOwner() const
{
    try {
        // Without this test a procedure without an owner would get a leading dot: owner dbo and
        // name GetOrders give dbo.GetOrders, an empty owner gives GetOrders.
        if (m_properties.strOwner.isEmpty())
            return m_properties.strRootName;
        return m_properties.strOwner + QLatin1Char('.') + m_properties.strRootName;
    } catch (...) {
        ReportFailure(QStringLiteral("CStoredProcedure::strStoredProcedureNameWithOwner::Get"));
        return QString();
    }
}

void CStoredProcedure::CopyStoredProcedure(const CStoredProcedure& source, CDatabaseSchema* document)
{
    try {
        m_dbsParent = document;
        RaiseChangeCounter();
        m_lngStoredProcedureID = source.m_lngStoredProcedureID;
        // Assigned directly and not through setUdtStoredProcedureProperties, so the copy keeps its
        // source's name even where the document already has it.
        m_properties = source.m_properties;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CStoredProcedure::CopyStoredProcedure"));
    }
}

bool CStoredProcedure::setUdtStoredProcedureProperties(const ::udtStoredProcedureProperties& properties)
{
    RaiseChangeCounter();
    return codeobjecttext::WriteRecord(
        Parts(), udtCodeObjectText{properties.strRootName, properties.strOwner, properties.strStoredProcedureSQL});
}

// ---- Names ---------------------------------------------------------------------------------------

void CStoredProcedure::UpdateStoredProcedureName()
{
    // Raised on every call, also when the name turns out to need no change.
    RaiseChangeCounter();
    codeobjecttext::UpdateName(Parts());
}

QString CStoredProcedure::SyncronizeCreateSQLName(const QString& newName, const QString& createSQL)
{
    // Works on the text passed in and returns the result; the record's own text is not handed
    // over.
    return codeobjecttext::SyncronizeCreateSQLName(Kind(), m_dbsParent, newName, createSQL);
}

QString CStoredProcedure::RepairInvalidStoredProcedureRootName(const QString& rootName)
{
    // The repaired name is only returned; storing it is left to the caller.
    return codeobjecttext::RepairInvalidRootName(Kind(), m_dbsParent, m_lngStoredProcedureID, rootName);
}

bool CStoredProcedure::IsValidStoredProcedureRootName(const QString& rootName)
{
    return codeobjecttext::IsValidRootName(Kind(), m_dbsParent, m_lngStoredProcedureID, rootName);
}

QString CStoredProcedure::RepairDuplicateStoredProcedureRootName(const QString& rootName)
{
    return codeobjecttext::RepairDuplicateRootName(Kind(), m_dbsParent, m_lngStoredProcedureID, rootName);
}

QString CStoredProcedure::LimitStoredProcedureRootNameLength(const QString& rootName)
{
    return codeobjecttext::LimitRootNameLength(Kind(), m_dbsParent, rootName);
}

// ---- Element -------------------------------------------------------------------------------------

bool CStoredProcedure::LoadStoredProcedureFromXMLNode(const pugi::xml_node& element)
{
    return codeobjecttext::LoadElement(Parts(), element);
}

bool CStoredProcedure::ValidateLoadedProperties(::udtStoredProcedureProperties& properties, QString& problems)
{
    udtCodeObjectText record{properties.strRootName, properties.strOwner, properties.strStoredProcedureSQL};
    const bool valid = codeobjecttext::ValidateLoadedProperties(Parts(), record, problems);
    // Copied back whether or not the record is valid, so the caller also sees what the shared
    // check changed in a rejected one.
    properties = ::udtStoredProcedureProperties{record.strRootName, record.strOwner, record.strSQL};
    return valid;
}

bool CStoredProcedure::SaveStoredProcedure(pugi::xml_node parent, const QString& indentation)
{
    return codeobjecttext::SaveElement(Parts(), parent, indentation);
}

bool CStoredProcedure::SaveStoredProcedureAttributes(pugi::xml_node element, const QString& indentation)
{
    return codeobjecttext::SaveAttributes(Parts(), element, indentation);
}
