// The "UniqueConstraint" element of the document file and of clipboard texts.

#include "CUniqueConstraint.h"
#include "CUniqueConstraintInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modApplicationSettings.h"
#include "modKeyUtilities.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using ucdetail::kUniqueConstraint;
using textconstants::CRLF;

// Reads a unique constraint from its XML element and writes it back. Loading takes the attributes
// first, because they bind the parent table in which LoadColumn then looks up the column names,
// and a false from either step drops the constraint. The columns sit in m_udtColumns from index 1
// in document order, and saving writes them in that same order. Saving also lays out the text by
// hand, adding line breaks and tabs around the nodes. Exceptions are caught and logged within
// these methods.
bool CUniqueConstraint::LoadUniqueConstraintFromXMLNode(pugi::xml_node element)
{
    // A constraint dropped part way through its element may have filed its
    // name already: the name is left free for the constraints read after it.
    const auto dropped = [this] {
        // The parent can be null here: LoadUniqueConstraintAttributes then fails on its own check,
        // and that failure also ends in this cleanup.
        if (m_dbsParent)
            m_dbsParent->DeleteNameLookupObject(m_lngUniqueConstraintID);
        return false;
    };
    try {
        if (!LoadUniqueConstraintAttributes(element))
            return dropped();
        if (!LoadUniqueConstraintProperties(element))
            return dropped();
        // Cleared before the name update, so if that update marks the constraint as changed, the
        // mark stays.
        m_blnDirty = false;
        UpdateUniqueConstraintName(false);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintFromXMLNode(")
                          + strUniqueConstraintName() + QStringLiteral(").  "));
        return dropped();
    }
}

// Binds the constraint to its table and fills the properties record. Apart from the root name, the
// new values are gathered in a working copy, which goes to setUdtUniqueConstraintProperties once
// the name and the index type are known. A false result drops the constraint.
bool CUniqueConstraint::LoadUniqueConstraintAttributes(const pugi::xml_node& element)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The root name goes straight into the member, ahead of the table lookup, because
        // LoadUniqueConstraintName falls back on it and LoadColumn puts it into its log entries.
        // The current name is passed as the fallback for a missing attribute.
        m_udtProperties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
        const QString tableRootName = GetAttribute(element, QStringLiteral("strParentTableRootName"), QString(), true);
        CTable* table = m_dbsParent->GetTableFromName(tableRootName, false, 0);
        if (!table) {
            WriteLog(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintAttributes( ") + strUniqueConstraintName()
                         + QStringLiteral(" ).  ") + CRLF + QStringLiteral("TABLE Not Found: ") + tableRootName + CRLF
                         + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        // Has to come before the columns are read, since LoadColumn reaches the table through
        // tblParentTable. The working copy is taken after it, so it also carries whatever this
        // call changes in the properties.
        SetParentTableID(table->lngTableID());
        ::udtUniqueConstraintProperties work = m_udtProperties;
        if (!LoadUniqueConstraintName(element, work))
            return false;
        // Starts as 1, nonclustered, which is what remains for a text other than "Clustered". A
        // missing attribute counts as "Clustered", because that is the fallback.
        work.enuIndexType = 1;
        const QString indexType = GetAttribute(element, QStringLiteral("strIndexType"), QStringLiteral("Clustered"), true);
        if (IsSameText(indexType, QStringLiteral("Clustered"), 1)) {
            SetIndexType(0, false, true);
            // Takes over what SetIndexType left in the member instead of assuming 0. Otherwise
            // storing the working copy below could overwrite the outcome of that call. If the
            // member still holds 1 after the call, the copy holds 1 too.
            work.enuIndexType = m_udtProperties.enuIndexType;
        }
        setUdtUniqueConstraintProperties(work);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintAttributes(")
                          + strUniqueConstraintName() + QStringLiteral(" ).  "));
        return false;
    }
}

// Fills the naming part of the caller's record and leaves the member record alone. A custom name
// flag that cannot be read returns false, which makes the caller drop the constraint.
bool CUniqueConstraint::LoadUniqueConstraintName(const pugi::xml_node& element,
                                                 ::udtUniqueConstraintProperties& properties)
{
    // Builds the start of a log entry on demand, so a load without trouble does not pay for the
    // text.
    const auto opening = [this] {
        return QStringLiteral("CUniqueConstraint::LoadUniqueConstraintName(") + strUniqueConstraintName()
               + QStringLiteral(" ).  ");
    };
    try {
        bool useCustomName = false;
        // A missing attribute takes the global custom name setting, passed as text so that it goes
        // through the same reading as a stored flag.
        if (!ReadFlagAttribute(element, QStringLiteral("blnUseCustomName"), FlagText(blnGlobalUseCustomNames()),
                               useCustomName)) {
            ReportRefusedFlag(opening());
            return false;
        }
        properties.blnUseCustomName = useCustomName;
        // The prefix and suffix are read for custom names alone, matching
        // SaveUniqueConstraintAttributes, which writes them under the same condition. Without a
        // custom name the record keeps the naming item it came with.
        if (useCustomName) {
            properties.udtNamingItem.strType = kUniqueConstraint;
            properties.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            properties.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
        }
        properties.strRootName = GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
        return true;
    } catch (...) {
        ReportFailureLine(opening());
        return false;
    }
}

// Walks the children of the element and hands "Columns" to LoadAllColumns. The result starts as
// true, so an element without that child still counts as loaded.
bool CUniqueConstraint::LoadUniqueConstraintProperties(const pugi::xml_node& element)
{
    bool result = true;
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Columns"))) {
                result = LoadAllColumns(child);
            } else {
                // An unknown child is reported and passed over; it leaves the result as it was, so
                // the constraint is not dropped for it.
                ReportUnknownNode(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintFromXMLNode"), strUniqueConstraintName(), child);
            }
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailureLine(QStringLiteral("CUniqueConstraint::LoadUniqueConstraintProperties(")
                          + strUniqueConstraintName() + QStringLiteral(").  "));
    }
    return result;
}

// Appends the columns in document order until one fails or the limit is reached. A false from
// LoadColumn ends the walk and travels up to drop the whole constraint.
bool CUniqueConstraint::LoadAllColumns(const pugi::xml_node& columnsElement)
{
    bool result = true;
    try {
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                QString message;
                // Asked before each column, because the answer can change with every column
                // appended.
                if (!CanIAddAnotherColumn(message)) {
                    WriteLog(QStringLiteral("CUniqueConstraint::LoadAllColumns( ") + strUniqueConstraintName()
                                 + QStringLiteral(" ).") + CRLF + CRLF + QStringLiteral("Error.  ") + message + CRLF
                                 + QStringLiteral("The rest of this Unique Constraints columns will not be loaded."),
                             true);
                    // Leaves the loop with the result still true: a constraint with too many
                    // columns is kept with those loaded so far, not dropped.
                    break;
                }
                result = LoadColumn(child);
            } else {
                ReportUnknownNode(QStringLiteral("CUniqueConstraint::LoadAllColumns"), strUniqueConstraintName(), child);
            }
            if (!result)
                break;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LoadAllColumns"));
    }
    return result;
}

// Checks one column against the parent table and appends it. An unknown column or an unsuitable
// data type returns false and costs the whole constraint, while a repeated column is skipped and
// returns true. Elements A, B, A therefore load as A, B.
bool CUniqueConstraint::LoadColumn(const pugi::xml_node& columnElement)
{
    bool result = false;
    try {
        const QString columnName = GetAttribute(columnElement, QStringLiteral("strColumnName"), QString(), true);
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        const int32_t position = table->IsColumnInTable(columnName);
        // The opening of a log entry is built only for an entry.
        const auto head = [this] {
            return QStringLiteral("CUniqueConstraint::LoadColumn(") + m_udtProperties.strRootName;
        };
        // Column positions in the table count from 1, so 0 means that the name was not found. The
        // test also protects the clsColumn call below, which needs a real position.
        if (position == 0) {
            WriteLog(head() + QStringLiteral(").  Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + QStringLiteral("Column not found: ") + columnName + CRLF
                         + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        int32_t place = 0;
        if (IsTableColumnReferenced(m_lngParentTableID, columnName, place)) {
            WriteLog(head() + QStringLiteral("). Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + QStringLiteral("Column already loaded: ") + columnName + CRLF
                         + QStringLiteral("Column will be dropped."),
                     true);
            // True although nothing was added, so that LoadAllColumns carries on with the next
            // column.
            return true;
        }
        const QString dataType = table->clsColumn(position)->strDataType();
        QString message;
        if (!IsValidUniqueConstraintColumnDatatype(dataType, message)) {
            WriteLog(head() + QStringLiteral("). Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName() + CRLF
                         + message + CRLF + QStringLiteral("Unique Constraint will be dropped."),
                     true);
            return false;
        }
        ::udtUniqueConstraintColumn column;
        column.strColumnName = columnName;
        // The data type comes from the table, not from the element: SaveAllColumns writes the
        // column name alone, so the type follows the table's current definition.
        column.strDataType = dataType;
        m_udtColumns.push_back(column);
        result = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LoadColumn"));
    }
    return result;
}

// Appends a comment with the constraint's name and then the element itself to the parent node. The
// given indentation is that of the parent, and each nesting level adds one tab: with none given,
// the element gets one tab, "Columns" two and "Column" three.
bool CUniqueConstraint::SaveUniqueConstraint(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString level1 = indentation + QStringLiteral("\t");
        AppendLine(parent, level1);
        AppendCommentNode(parent, strUniqueConstraintName(), level1);
        pugi::xml_node element = AppendNode(parent, "UniqueConstraint", QString(), level1, true);
        // An empty node means the element could not be appended, and there would be nothing to
        // hang attributes or columns on.
        if (!element)
            RaiseObjectNotSet();
        // Every step runs; the constraint is written whole only when none failed.
        bool written = SaveUniqueConstraintAttributes(element);
        // The call stands on the left of && on purpose: with the operands swapped, a failure in
        // the attributes would skip the columns.
        written = SaveAllColumns(element, level1) && written;
        // Whitespace appended after the last child, so it stands in front of the end tag.
        AppendLine(element, level1);
        AppendText(element, level1);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveUniqueConstraint"));
        return false;
    }
}

bool CUniqueConstraint::SaveUniqueConstraintAttributes(pugi::xml_node element)
{
    try {
        CTable* table = tblParentTable();
        SetAttribute(element, "strParentTableRootName", table ? table->strRootName() : QString());
        if (m_udtProperties.blnUseCustomName) {
            SetAttribute(element, "blnUseCustomName", QStringLiteral("True"));
            SetAttribute(element, "strPrefix", m_udtProperties.udtNamingItem.strPrefix);
            SetAttribute(element, "strSuffix", m_udtProperties.udtNamingItem.strSuffix);
        }
        SetAttribute(element, "strRootName", m_udtProperties.strRootName);
        // Mirrors the loader: 1 is written as "NonClustered", which it reads back as 1, and other
        // values as "Clustered", which it passes to SetIndexType as 0.
        SetAttribute(element, "strIndexType",
                     m_udtProperties.enuIndexType == 1 ? QStringLiteral("NonClustered") : QStringLiteral("Clustered"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveUniqueConstraintAttributes"));
        return false;
    }
}

bool CUniqueConstraint::SaveAllColumns(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString level2 = indentation + QStringLiteral("\t");
        const QString level3 = level2 + QStringLiteral("\t");
        AppendLine(element, level2);
        pugi::xml_node columns = AppendNode(element, "Columns", QString(), level2, true);
        if (!columns)
            RaiseObjectNotSet();
        AppendLine(columns, level3);
        // Columns count from 1 and slot 0 holds none, so a count of 2 writes slots 1 and 2. The
        // order written is the order LoadAllColumns will restore.
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            pugi::xml_node column = AppendNode(columns, "Column", QString(), level3, false);
            SetAttribute(column, "strColumnName", m_udtColumns[size_t(i)].strColumnName);
        }
        AppendLine(columns, level2);
        AppendText(columns, level2);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SaveAllColumns"));
        return false;
    }
}
