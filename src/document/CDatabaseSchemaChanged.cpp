// The document's changed flag: its own stored value, combined on reading with
// the changed flags of every kind of object the list of kinds lets count, of
// the naming convention and of the permission templates; writing False
// clears all of them, so that after a save every flag the read consults is
// False.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaPermissions.h"
#include "CNamingConvention.h"
#include "modWriteLogUtilities.h"

bool CDatabaseSchema::blnDirty()
{
    try {
        if (m_blnDirty)
            return true;
        // Stops at the first kind that holds a changed object. What is found
        // is kept: the document reads changed until False is written to it.
        m_blnDirty = SchemaObjectKinds::Any([this](auto kind) {
            if constexpr (ConsultedForChanged<decltype(kind)>)
                return kind.AnyChanged(*this);
            else
                return false;
        });
        if (!m_blnDirty)
            m_blnDirty = m_clsNamingConvention && m_clsNamingConvention->blnDirty();
        if (!m_blnDirty)
            m_blnDirty = m_clsDatabaseSchemaPermissions && m_clsDatabaseSchemaPermissions->blnDirty();
        return m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::blnDirty::Get"));
        return m_blnDirty;
    }
}

void CDatabaseSchema::setBlnDirty(bool value)
{
    try {
        m_blnDirty = value;
        if (value)
            return;
        // Every kind's objects, whether or not the read consults the kind.
        SchemaObjectKinds::ForEach([this](auto kind) { kind.Objects(*this).ClearChanged(); });
        if (m_clsDatabaseSchemaPermissions)
            m_clsDatabaseSchemaPermissions->setBlnDirty(false);
        if (m_clsNamingConvention)
            m_clsNamingConvention->setBlnDirty(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::blnDirty::Let"));
    }
}

bool DocumentSnapshot::AreAnyTablesDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsTables.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyTablesDirty"));
        return true;
    }
}

bool DocumentSnapshot::AreAnyForeignKeysDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsForeignKeys.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyForeignKeysDirty"));
        return true;
    }
}

bool DocumentSnapshot::AreAnyUniqueConstraintsDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsUniqueConstraints.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyUniqueConstraintsDirty"));
        return true;
    }
}

bool DocumentSnapshot::AreAnyIndexesDirty(const CDatabaseSchema& document)
{
    try {
        return document.m_clsIndexes.AnyChanged();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AreAnyIndexesDirty"));
        return true;
    }
}
