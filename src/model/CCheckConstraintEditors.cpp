// How a check constraint is filled: through the check-constraint editor (add
// and edit), without a dialog, from a constraint read out of a live database
// (reverse engineering) and from a constraint of another document (paste).

#include "CCheckConstraint.h"
#include "CCheckConstraintInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CType.h"
#include "IObjectDialogs.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <QSet>

using checkconstraintdetail::CheckConstraintKind;
using textconstants::CRLF;
using textconstants::TAB;

bool CCheckConstraint::RunCheckConstraintEditor(bool add)
{
    RaiseChangeCounter();
    if (RunLiveEditor(AvailableDialog(ObjectDialogs().NewAddEditCheckConstraint(), "frmAddEditCheckConstraint"), add, m_dbsParent, m_lngCheckConstraintID) != 1)
        return false;
    m_blnDirty = true;
    return true;
}

bool CCheckConstraint::AddCheckConstraint(int32_t tableID)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // Written straight into the record: the editor names the constraint.
        if (tableID <= 0) {
            m_lngParentTableID = 0;
        } else if (m_dbsParent->IsValidTableID(tableID)) {
            m_lngParentTableID = tableID;
            m_properties.strRootName = m_dbsParent->clsTable(m_dbsParent->GetTableIndexFromID(tableID))->strTableName();
            m_properties.lngReferenceCount = m_dbsParent->GetCheckConstraintReferenceCount(tableID) - 1;
        }
        m_properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        return RunCheckConstraintEditor(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::AddCheckConstraint"));
        return false;
    }
}

bool CCheckConstraint::EditCheckConstraint()
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // A cancelled editor leaves its changes here; the document puts its
        // copy back.
        return RunCheckConstraintEditor(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::EditCheckConstraint"));
        return false;
    }
}

namespace {

// The storage types whose values the server cannot compare with the number 0.
bool IsStorageTypeComparableWithZero(const QString& storageType)
{
    static const QSet<QString> refused = [] {
        QSet<QString> keys;
        for (const char* name : {"text", "ntext", "image", "uniqueidentifier", "xml", "sql_variant", "timestamp",
                                 "rowversion", "binary", "varbinary", "char", "varchar", "nchar", "nvarchar"})
            keys.insert(QString::fromLatin1(name));
        return keys;
    }();
    return !refused.contains(TrimBlanks(storageType).toLower());
}

} // namespace

bool CCheckConstraint::IsComparableWithZero(const CColumn& column)
{
    // A user-defined type counts by its storage type.
    const CType* type = column.UserDefinedType();
    return IsStorageTypeComparableWithZero(type ? type->udtTypeProperties().strPhysicalStorageType
                                                : column.strDataType());
}

bool CCheckConstraint::AddCheckConstraintSilently(int32_t tableID)
{
    RaiseChangeCounter();
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent || !m_dbsParent->IsValidTableID(tableID))
            return false;
        const CTable* table = m_dbsParent->clsTable(m_dbsParent->GetTableIndexFromID(tableID));
        // One term per column that the server can compare with 0, in column
        // order, each name through the identifier writer. A table without
        // such a column gets no constraint: an empty condition is no valid
        // CHECK, and the constraint is left as it was.
        QString condition;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            const CColumn* column = table->clsColumn(i);
            if (!IsComparableWithZero(*column))
                continue;
            if (!condition.isEmpty())
                condition += CRLF + TAB + QStringLiteral("AND ");
            condition += SQLIdentifier(column->strColumnName()) + QStringLiteral(" <> 0");
        }
        if (condition.isEmpty())
            return false;
        m_lngParentTableID = tableID;
        m_properties.strRootName = table->strTableName();
        m_properties.blnUseCustomName = false;
        m_properties.lngReferenceCount = m_dbsParent->GetCheckConstraintReferenceCount(tableID) - 1;
        m_properties.strCheckConstraintSQL = condition;
        UpdateCheckConstraintName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::AddCheckConstraintSilently"));
        return false;
    }
}

bool CCheckConstraint::ReverseEngineerCheckConstraint(int32_t tableID, ::udtCheckConstraintProperties& record)
{
    RaiseChangeCounter();
    bool done = false;
    {
        m_blnBeingEdited = true;
        const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
        try {
            const QString rootName = record.strRootName;
            QString error;
            if (m_dbsParent && m_dbsParent->IsValidTableID(tableID)) {
                m_lngParentTableID = tableID;
                record.lngReferenceCount = m_dbsParent->GetCheckConstraintReferenceCount(tableID) - 1;
                if (record.strCheckConstraintSQL.isEmpty()) {
                    error = QStringLiteral("No Check SQL found.");
                } else {
                    record.blnUseCustomName = true;
                    ::udtCheckConstraintProperties written = record;
                    setUdtCheckConstraintProperties(written);
                    done = true;
                }
            } else {
                error = QStringLiteral("Table ID not found: ") + QString::number(tableID);
            }
            if (!error.isEmpty())
                ReportReverseEngineeringErrors(QStringLiteral("CCheckConstraint::ReverseEngineerCheckConstraint"),
                                               rootName, error);
        } catch (...) {
            ReportFailure(QStringLiteral("CCheckConstraint::ReverseEngineerCheckConstraint"));
            done = false;
        }
    }
    // A database name passes the same repair as a typed one once the
    // constraint is no longer being edited.
    if (done)
        UpdateCheckConstraintName(false);
    return done;
}

bool CCheckConstraint::PasteCheckConstraint(const CCheckConstraint* source, CDatabaseSchema* target, int32_t tableID)
{
    try {
        if (!source || !target || tableID <= 0 || !target->IsValidTableID(tableID))
            return false;
        SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        m_lngParentTableID = tableID;
        // The source's record as it is (the document renames afterwards),
        // only its name parts held to the characters a name may hold.
        m_properties = source->udtCheckConstraintProperties();
        m_properties.strRootName = CleanString(m_properties.strRootName, objectnames::NamePattern());
        m_properties.udtNamingItem.strType = CheckConstraintKind;
        if (CNamingConvention* convention = NamingConvention())
            convention->EnsureItemIsValid(m_properties.udtNamingItem);
        m_properties.lngReferenceCount = target->GetCheckConstraintReferenceCount(tableID) - 1;
        m_blnBeingEdited = false;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::PasteCheckConstraint"));
        return false;
    }
}
