// A foreign key read back from a database.

#include "CForeignKey.h"
#include "CForeignKeyInternal.h"

#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "modElementValues.h"
#include "modKeyUtilities.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <algorithm>

using textconstants::CRLF;
using objectnames::NamePattern;

// Rebuilds a foreign key from catalog data: it finds the two tables by name, resolves the
// referenced key, appends and sorts the column pairs, and only then stores the properties and sets
// up the drawing. The order matters, because the constraint search reads the parent table ID and
// the column sort depends on which key was resolved. The helpers return false to stop the sequence
// and add their reason to a shared errorText, which is reported once at the end. The name update
// runs last, after the being-edited flag is down again.
bool CForeignKey::ReverseEngineerForeignKey(const QString& childTableName, const QString& parentTableName,
                                            ::udtForeignKeyProperties& properties, ForeignKeyColumnList& columns,
                                            const QString& referencedKeyName)
{
    bool result = false;
    // Kept for the error report, so the message carries the name as it came in, whatever later
    // steps do to properties.
    const QString catalogName = properties.strRootName;
    QString errorText;
    {
        m_blnBeingEdited = true;
        // The guard lowers the flag on every way out of the block, exceptions included. The block
        // closes before UpdateForeignKeyName is called, so that call runs with the flag already
        // false.
        const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
        try {
            if (!m_dbsParent)
                RaiseObjectNotSet();
            CTable* child = m_dbsParent->GetTableFromName(childTableName, true, 0);
            // The parent is looked up only when the child was found, so if both are missing the
            // message names the child alone.
            CTable* parent = child ? m_dbsParent->GetTableFromName(parentTableName, true, 0) : nullptr;
            if (!child) {
                errorText = QStringLiteral("Child Table not found: ") + childTableName;
            } else if (!parent) {
                errorText = QStringLiteral("Parent Table not found: ") + parentTableName;
            } else {
                // Must come before the reference count and the constraint search, which both read
                // the IDs set here.
                SetTableIDs(parent->lngTableID(), child->lngTableID());
                // This and the reference count are written into the caller's own record, which
                // therefore comes back changed.
                properties.blnUseCustomName = true;
                properties.lngReferenceCount =
                    m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
                // The constraint goes first because the column step sorts by the key it finds. The
                // && also keeps columns from being appended when the key cannot be resolved.
                if (ReverseEngineerForeignKeyConstraint(referencedKeyName, errorText)
                    && ReverseEngineerForeignKeyColumns(columns, errorText)) {
                    setUdtForeignKeyProperties(properties);
                    if (!m_clsForeignKeyDrawing)
                        m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
                    // An existing drawing is reused, so Initialize runs each time to tie it to the
                    // current schema and key ID before its display properties are set up.
                    m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID);
                    m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
                    result = true;
                }
            }
            // The text can be empty although the load failed, for instance when
            // ValidateLoadedForeignKeyColumns returns false. Nothing is reported from here in that
            // case.
            if (!errorText.isEmpty())
                ReportReverseEngineeringErrors(QStringLiteral("CForeignKey::ReverseEngineerForeignKey"),
                                                        catalogName, errorText);
        } catch (...) {
            ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKey"));
            result = false;
        }
    }
    // A catalog name gets the same repair as a typed one once the operation is over.
    if (result)
        UpdateForeignKeyName(false);
    return result;
}

bool CForeignKey::ReverseEngineerForeignKeyColumns(ForeignKeyColumnList& columns, QString& errorText)
{
    try {
        // Slot 0 of the list is a placeholder and pairs start at 1. A list of size 3 holds two
        // pairs and gives upper 2; sizes 0 and 1 give -1 and 0, which both count as no columns.
        const int32_t upper = int32_t(columns.size()) - 1;
        if (upper <= 0) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= upper; ++i)
            if (!ReverseEngineerForeignKeyColumn(columns[size_t(i)], errorText))
                return false;
        // The catalog may list the pairs in another order than the referenced
        // key: put them into the key's column order first.
        QStringList keyColumns;
        // A primary key has no column list of its own here, so its order is that of the flagged
        // columns in the parent table. A unique constraint supplies its own order.
        if (IsPrimaryKeyReferenced()) {
            if (CTable* parent = tblParent())
                for (int32_t p = 1; p <= parent->lngColumnCount(); ++p)
                    if (parent->clsColumn(p)->blnPrimaryKey())
                        keyColumns.append(parent->clsColumn(p)->strColumnName());
        } else if (CUniqueConstraint* constraint = clsUniqueConstraint()) {
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i)
                keyColumns.append(constraint->udtUniqueConstraintColumn(i).strColumnName);
        }
        auto keyPosition = [&keyColumns](const QString& name) {
            for (int32_t i = 0; i < keyColumns.size(); ++i)
                if (IsSameText(keyColumns.at(i), name, 1))
                    return i;
            // A name outside the key gets the position after the last one, so its pair sorts to
            // the end. With no key columns at all, every pair gets 0 and the order stays as it
            // was.
            return int32_t(keyColumns.size());
        };
        // Starting at begin() + 1 leaves the placeholder in slot 0. Whole records move, so child
        // and parent names stay paired: with key columns A, B, the pairs y-B, x-A become x-A, y-B.
        std::stable_sort(m_udtColumns.begin() + 1, m_udtColumns.end(),
                         [&keyPosition](const ::udtForeignKeyColumn& a, const ::udtForeignKeyColumn& b) {
                             return keyPosition(a.strParentTableColumnName) < keyPosition(b.strParentTableColumnName);
                         });
        return ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyColumns"));
        return false;
    }
}

bool CForeignKey::ReverseEngineerForeignKeyColumn(::udtForeignKeyColumn& column, QString& errorText)
{
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        if (!child || !parent)
            RaiseObjectNotSet();
        // IsColumnInTable answers with a position counted from 1, so 0 means the column is not
        // there. The parent's position is reused below to fetch the column.
        if (child->IsColumnInTable(column.strChildTableColumnName) == 0) {
            errorText += QStringLiteral(" - Child Column not found: ") + child->strTableName() + QStringLiteral(".")
                         + column.strChildTableColumnName + CRLF;
            return false;
        }
        const int32_t parentPosition = parent->IsColumnInTable(column.strParentTableColumnName);
        if (parentPosition == 0) {
            errorText += QStringLiteral(" - Parent Column not found: ") + parent->strTableName() + QStringLiteral(".")
                         + column.strParentTableColumnName + CRLF;
            return false;
        }
        // The type is taken from the parent column in the schema, replacing whatever the record
        // held. It is set before the append so that the stored copy has it too.
        column.strParentTableColumnDataType = parent->clsColumn(parentPosition)->strDataType();
        m_udtColumns.push_back(column);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyColumn"));
        return false;
    }
}

bool CForeignKey::ReverseEngineerForeignKeyConstraint(const QString& referencedKeyName, QString& errorText)
{
    try {
        CTable* parent = tblParent();
        if (!parent || !m_dbsParent)
            RaiseObjectNotSet();
        if (IsSameText(referencedKeyName, PrimaryKeyConstraint, 1)) {
            int32_t count = 0;
            if (parent->HasPrimaryKeyColumns(count)) {
                // -1 stands for the parent's primary key, where a unique constraint would be
                // recorded by its own ID.
                m_lngConstraintID = -1;
                return true;
            }
            errorText += QStringLiteral(" - Primary Key cannot be found for Table: ") + parent->strTableName();
            return false;
        }
        // Among the parent table's constraints: the full name first, else the
        // root name as the catalog name cleans to.
        const QString cleaned = CleanString(referencedKeyName, NamePattern());
        // Holds the first constraint that matches by root name only, 0 meaning none so far. The
        // loop carries on because a later full-name match wins: a root match with ID 4 gives way
        // to a full match with ID 7.
        int32_t byRoot = 0;
        for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount(); ++i) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(i);
            // Constraints of other tables are passed over, so an equal name elsewhere in the
            // schema cannot be picked.
            if (!constraint || constraint->lngParentTableID() != m_lngParentTableID)
                continue;
            if (IsSameText(constraint->strUniqueConstraintName(), referencedKeyName, 1)) {
                m_lngConstraintID = constraint->lngUniqueConstraintID();
                return true;
            }
            if (byRoot == 0 && IsSameText(constraint->udtUniqueConstraintProperties().strRootName, cleaned, 1))
                byRoot = constraint->lngUniqueConstraintID();
        }
        if (byRoot > 0) {
            m_lngConstraintID = byRoot;
            return true;
        }
        errorText += QStringLiteral(" - Reference Unique Constraint not found: ") + referencedKeyName;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ReverseEngineerForeignKeyConstraint"));
        return false;
    }
}
