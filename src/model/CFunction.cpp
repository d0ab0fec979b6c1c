// The function's state, its record and names, and its element.

#include "CFunction.h"

#include "enuSchemaObjectType.h"
#include "modCodeObjectText.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

using codeobjecttext::CodeObjectParts;
using codeobjecttext::udtCodeObjectKind;
using codeobjecttext::udtCodeObjectText;

// Holds one function's record and identity, and hands the naming, validation, loading and saving
// to the shared codeobjecttext routines. Those routines learn what sort of object they serve from
// Kind and reach this object's state through Parts. The class itself keeps the change counter and
// the dirty flag up to date around these calls. The counter belongs to the schema, so a function
// counts changes only while it is attached to one.
const udtCodeObjectKind& CFunction::Kind()
{
    // Built on the first call and shared by all functions afterwards. The values are matched by
    // position, so their order has to follow the members of udtCodeObjectKind.
    static const udtCodeObjectKind kind{
        QStringLiteral("CFunction"),
        QStringLiteral("Function"),
        QStringLiteral("Function"),
        QStringLiteral("Function"),
        CreateSQLFunction,
        enuSchemaObjectFunction,
        QStringLiteral("Function"),
        QStringLiteral("strFunctionSQL"),
        // The reader's messages keep the name they have always carried.
        QStringLiteral("CDatabaseSchema::LoadFunctionProperties"),
        false,
        false,
        &SyncronizeCreateFunctionSQLName,
        &SyncronizeCreateFunctionSQLOwner,
    };
    return kind;
}

CFunction::CFunction()
{
    Clear();
    // Clear does not touch the dirty flag, so a new function has to be marked here.
    m_blnDirty = true;
}

CFunction::~CFunction()
{
    // If a schema is still attached, Clear calls its change counter from here, so the schema must
    // still be usable when the function is destroyed.
    Clear();
}

CodeObjectParts CFunction::Parts()
{
    // The values are positional here too. Several neighbours have the same type, such as the three
    // texts and the three flags, so a swapped pair would still compile.
    return CodeObjectParts{Kind(),
                           m_dbsParent,
                           m_lngFunctionID,
                           m_properties.strRootName,
                           m_properties.strOwner,
                           m_properties.strFunctionSQL,
                           m_blnDirty,
                           m_blnBeingEdited,
                           m_blnUpdatingName};
}

void CFunction::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectFunction);
}

void CFunction::Clear()
{
    // Has to run before the pointer is reset; afterwards RaiseChangeCounter would find no schema
    // and do nothing.
    RaiseChangeCounter();
    m_dbsParent = nullptr;
    m_lngFunctionID = 0;
    m_properties = ::udtFunctionProperties();
    m_blnUpdatingName = false;
}

void CFunction::SetDatabaseSchema(CDatabaseSchema* document, int32_t functionID)
{
    // The pointer is set first so that the counter raised on the next line is that of the schema
    // being joined.
    m_dbsParent = document;
    RaiseChangeCounter();
    m_lngFunctionID = functionID;
    m_blnDirty = true;
}

QString CFunction::strFunctionNameWithOwner() const
{
    try {
        // Without an owner the dot is left out as well: owner dbo and root name Total give
        // dbo.Total, an empty owner gives just Total.
        if (m_properties.strOwner.isEmpty())
            return m_properties.strRootName;
        return m_properties.strOwner + QLatin1Char('.') + m_properties.strRootName;
    } catch (...) {
        ReportFailure(QStringLiteral("CFunction::strFunctionNameWithOwner::Get"));
        return QString();
    }
}

void CFunction::CopyFunction(const CFunction& source, CDatabaseSchema* document)
{
    try {
        // The copy joins the schema passed in, not the source's, and it is that schema's counter
        // that goes up.
        m_dbsParent = document;
        RaiseChangeCounter();
        m_lngFunctionID = source.m_lngFunctionID;
        m_properties = source.m_properties;
        m_blnBeingEdited = source.m_blnBeingEdited;
        // Takes over the source's state rather than marking the copy as changed, so a copy of an
        // unchanged function also counts as unchanged.
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CFunction::CopyFunction"));
    }
}

bool CFunction::setUdtFunctionProperties(const ::udtFunctionProperties& properties)
{
    // Raised before the record is written and whatever WriteRecord returns, so a refused write
    // also moves the counter.
    RaiseChangeCounter();
    return codeobjecttext::WriteRecord(
        Parts(), udtCodeObjectText{properties.strRootName, properties.strOwner, properties.strFunctionSQL});
}

// ---- Names ---------------------------------------------------------------------------------------

void CFunction::UpdateFunctionName()
{
    RaiseChangeCounter();
    codeobjecttext::UpdateName(Parts());
}

QString CFunction::SyncronizeCreateSQLName(const QString& newName, const QString& createSQL)
{
    bool rewritten = false;
    const QString text = codeobjecttext::SyncronizeCreateSQLName(Kind(), m_dbsParent, newName, createSQL, &rewritten);
    // The flag is only ever raised here: a call that rewrites nothing leaves an earlier change
    // marked. The new text is returned to the caller and not stored in the record by this method.
    if (rewritten)
        m_blnDirty = true;
    return text;
}

QString CFunction::RepairInvalidFunctionRootName(const QString& rootName)
{
    return codeobjecttext::RepairInvalidRootName(Kind(), m_dbsParent, m_lngFunctionID, rootName);
}

bool CFunction::IsValidFunctionRootName(const QString& rootName)
{
    return codeobjecttext::IsValidRootName(Kind(), m_dbsParent, m_lngFunctionID, rootName);
}

QString CFunction::RepairDuplicateFunctionRootName(const QString& rootName)
{
    return codeobjecttext::RepairDuplicateRootName(Kind(), m_dbsParent, m_lngFunctionID, rootName);
}

QString CFunction::LimitFunctionRootNameLength(const QString& rootName)
{
    // Neither the function's ID nor its stored name goes in, so the result depends on the schema
    // and the given name alone.
    return codeobjecttext::LimitRootNameLength(Kind(), m_dbsParent, rootName);
}

// ---- Element -------------------------------------------------------------------------------------

bool CFunction::LoadFunctionFromXMLNode(const pugi::xml_node& element)
{
    return codeobjecttext::LoadElement(Parts(), element);
}

bool CFunction::ValidateLoadedProperties(::udtFunctionProperties& properties, QString& problems)
{
    // The check works on the record passed in, which may differ from the stored one; Parts
    // supplies the function it is checked for.
    udtCodeObjectText record{properties.strRootName, properties.strOwner, properties.strFunctionSQL};
    const bool valid = codeobjecttext::ValidateLoadedProperties(Parts(), record, problems);
    // Copied back even when valid is false, so any change the check made to the record reaches the
    // caller either way.
    properties = ::udtFunctionProperties{record.strRootName, record.strOwner, record.strSQL};
    return valid;
}

bool CFunction::SaveFunction(pugi::xml_node parent, const QString& indentation)
{
    // A pugi node is a light handle, so passing it by value still adds to the caller's document.
    // This method takes the parent node, while SaveFunctionAttributes takes the element itself.
    return codeobjecttext::SaveElement(Parts(), parent, indentation);
}

bool CFunction::SaveFunctionAttributes(pugi::xml_node element, const QString& indentation)
{
    return codeobjecttext::SaveAttributes(Parts(), element, indentation);
}
