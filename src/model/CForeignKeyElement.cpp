// The "ForeignKey" element of the document file and of clipboard texts.

#include "CForeignKey.h"
#include "CForeignKeyInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "modApplicationSettings.h"
#include "modKeyUtilities.h"
#include "modObjectNames.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QVarLengthArray>

using fkdetail::kForeignKeyConstraint;
using textconstants::CRLF;

namespace {


// The attributes of a "Column" element, found in one walk.
constexpr std::string_view KeyColumnAttributeNames[] = {"strChildTableColumnName",
                                                     "strParentTableColumnName"};

} // namespace

// ---- document element -------------------------------------------------------

bool CForeignKey::LoadForeignKeyFromXMLNode(pugi::xml_node element)
{
    // The return value tells the caller whether to keep the key. It turns true only when both the
    // attributes and the child elements were accepted; an exception in between is reported and
    // counts as a refusal.
    bool result = false;
    try {
        // The root name is stored before anything else because LoadForeignKeyAttributes uses it as
        // the default for a custom name and builds its log messages from strForeignKeyName() while
        // the tables are still being resolved.
        m_udtProperties.strRootName = GetAttribute(element, QStringLiteral("strRootName"), QString(), true);
        if (LoadForeignKeyAttributes(element))
            result = LoadForeignKeyProperties(element);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadForeignKeyFromXMLNode"));
        result = false;
    }
    // Loading runs through the ordinary setters, so the flag is cleared last, after success and
    // failure alike; clearing it earlier would let the load itself mark the key as changed.
    m_blnDirty = false;
    return result;
}

// Resolves the tables and the constraint first, then fills a copy of the properties and hands it
// to the setter at the end. A refused flag therefore leaves most of the old properties in place,
// but the table and constraint ids and the custom-name flag may already have changed. A caller
// that gets false should drop the key instead of using it further.
bool CForeignKey::LoadForeignKeyAttributes(const pugi::xml_node& element)
{
    // A lambda and not a ready string, so the name in a message is the one the key has at the
    // moment of the failure.
    const auto opening = [this] {
        return QStringLiteral("CForeignKey::LoadForeignKeyAttributes(") + strForeignKeyName() + QStringLiteral(" ).  ");
    };
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        QString errorText;
        // A false result with an empty errorText means that an exception was caught and reported
        // further down, so the "will be dropped" message is written only when there is a reason to
        // show.
        if (!LoadTablesAndConstraintReference(element, errorText)) {
            if (!errorText.isEmpty())
                WriteLog(QStringLiteral("CForeignKey::LoadForeignKeyAttributes(") + strForeignKeyName()
                             + QStringLiteral(").") + CRLF + QStringLiteral("The following errors have occured: ") + CRLF
                             + errorText + CRLF + QStringLiteral("This Foreign Key will be dropped."),
                         true);
            return false;
        }
        ::udtForeignKeyProperties record = m_udtProperties;
        // Without the attribute, a document key follows the global custom-name setting. The paste
        // reader uses a fixed "False" for the same attribute, so the two paths can treat one
        // element differently.
        if (!ReadFlagAttribute(element, QStringLiteral("blnUseCustomName"), FlagText(blnGlobalUseCustomNames()),
                               record.blnUseCustomName)) {
            ReportRefusedFlag(opening());
            return false;
        }
        // A custom name is taken from the element piece by piece: prefix, root and suffix. The
        // type is not read but set to the foreign-key constant.
        if (record.blnUseCustomName) {
            record.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            record.strRootName = GetAttribute(element, QStringLiteral("strRootName"), m_udtProperties.strRootName, true);
            record.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
            record.udtNamingItem.strType = kForeignKeyConstraint;
            m_udtProperties.blnUseCustomName = true;
        } else {
            CTable* child = tblChild();
            CTable* parent = tblParent();
            if (!child || !parent)
                RaiseObjectNotSet();
            // Without a custom name the stored root name is ignored and rebuilt from the current
            // table names: child Orders and parent Customers give "Orders_Customers". This is why
            // both tables must have been resolved by now.
            record.strRootName = child->strTableName() + QStringLiteral("_") + parent->strTableName();
        }
        // The count depends on both table ids and is itself an input of the length limit below, so
        // the order is tables, count, shortening.
        record.lngReferenceCount =
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
        record.strRootName = LimitForeignKeyRootNameLength(record.strRootName, record.blnUseCustomName,
                                                           record.udtNamingItem, record.lngReferenceCount);
        // The || stops at the first refused flag, so one message is reported even when both
        // cascade attributes are unreadable.
        if (!ReadFlagAttribute(element, QStringLiteral("blnUpdateCascade"), QStringLiteral("False"), record.blnUpdateCascade)
            || !ReadFlagAttribute(element, QStringLiteral("blnDeleteCascade"), QStringLiteral("False"),
                                  record.blnDeleteCascade)) {
            ReportRefusedFlag(opening());
            return false;
        }
        m_udtProperties.strRootName.clear();
        setUdtForeignKeyProperties(ScrubProperties(record));
        return true;
    } catch (...) {
        ReportFailureLine(opening());
        return false;
    }
}

// Sets m_lngConstraintID from the constraint's name. LoadTables empties errorText on entry, so any
// text present at the end was added here, and its absence is the success result. When the name
// can't be resolved, the id keeps its former value.
bool CForeignKey::LoadTablesAndConstraintReference(const pugi::xml_node& element, QString& errorText)
{
    try {
        if (!LoadTables(element, errorText, false))
            return false;
        const QString constraint =
            GetAttribute(element, QStringLiteral("strConstraint"), PrimaryKeyConstraint, true);
        // The name is remembered before the lookup, so it is kept even if no constraint of that
        // name is found.
        m_strLastConstraintRootName = constraint;
        if (IsSameText(constraint, PrimaryKeyConstraint, 0)) {
            CTable* parent = tblParent();
            if (parent && parent->HasPrimaryKeyColumns()) {
                // -1 stands for the parent's primary key, while a unique constraint is stored by
                // its positive id. SaveForeignKeyAttributes relies on this with its test for an id
                // above 0.
                m_lngConstraintID = -1;
            } else {
                errorText = QStringLiteral(" - Parent Table has no Primary Key columns") + CRLF;
            }
        } else {
            // Only a constraint of the parent table can be referenced.
            int32_t found = 0;
            // Constraints are numbered from 1, and the first match ends the loop through the test
            // on found. The parent table's id is compared as well as the name, so an equally named
            // constraint of another table is passed over.
            for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount() && found == 0; ++i) {
                CUniqueConstraint* candidate = m_dbsParent->clsUniqueConstraint(i);
                if (candidate && candidate->lngParentTableID() == m_lngParentTableID
                    && IsSameText(candidate->udtUniqueConstraintProperties().strRootName, constraint, 1))
                    found = candidate->lngUniqueConstraintID();
            }
            if (found > 0) {
                m_lngConstraintID = found;
            } else {
                errorText = QStringLiteral(" - Invalid Unique Constraint reference: ") + constraint + CRLF;
            }
        }
        return errorText.isEmpty();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadTablesAndConstraintReference"));
        return false;
    }
}

// Looks up both tables by root name and stores their ids. SetTableIDs takes the pair, so each call
// passes the other id through unchanged. A document key needs both tables; a pasted key may lack
// its parent, but not its child, because its columns are checked against the child table.
bool CForeignKey::LoadTables(const pugi::xml_node& element, QString& errorText, bool parentMayBeMissing)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        errorText.clear();
        const QString parentName = GetAttribute(element, QStringLiteral("strParentTableRootName"), QString(), true);
        CTable* parent = m_dbsParent->GetTableFromName(parentName, false, 0);
        // Kept even when the lookup failed, since for a pasted key without a parent table the name
        // is all that remains of the reference.
        m_strLastParentTableRootName = parentName;
        if (!parent) {
            if (!parentMayBeMissing) {
                errorText = QStringLiteral(" - Parent Table not found: ") + parentName + CRLF;
                return false;
            }
            // Id 0 marks the parent as absent. Leaving the old id would tie the key to whatever
            // table it pointed to before.
            SetTableIDs(0, m_lngChildTableID);
        } else {
            SetTableIDs(parent->lngTableID(), m_lngChildTableID);
        }
        const QString childName = GetAttribute(element, QStringLiteral("strChildTableRootName"), QString(), true);
        CTable* child = m_dbsParent->GetTableFromName(childName, false, 0);
        // By this point the parent id is already stored, so a failure here leaves the key with a
        // new parent and its former child.
        if (!child) {
            errorText = QStringLiteral(" - Child Table not found: ") + childName + CRLF;
            return false;
        }
        SetTableIDs(m_lngParentTableID, child->lngTableID());
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadTables"));
        return false;
    }
}

// LoadAllColumns has validated the pairs if a Columns child was present. The extra call covers the
// case where none were read: it logs "No columns loaded" and returns false.
bool CForeignKey::LoadForeignKeyProperties(const pugi::xml_node& element)
{
    if (!LoadKeyChildren(element, false))
        return false;
    // An element without a readable Columns child gets the same column check
    // as an empty one: a key without pairs is refused, not kept.
    if (lngColumnCount() == 0)
        return ValidateLoadedForeignKeyColumns();
    return true;
}

// The children of a ForeignKey element, in order: Columns to the document or
// paste reader of the pairs, Display to the connector; the walk stops at the
// first reader that fails.
bool CForeignKey::LoadKeyChildren(const pugi::xml_node& element, bool pasted)
{
    // Both readers share this walk, so the name used in the log is chosen by the calling path to
    // keep the messages distinguishable.
    const QString procedure = pasted ? QStringLiteral("CForeignKey::LoadPastedForeignKeyProperties")
                                     : QStringLiteral("CForeignKey::LoadForeignKeyProperties");
    try {
        bool result = true;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            // An element with any other name is only reported and leaves result as it was, so
            // extra elements don't cost the user the key. If Columns occurs twice, the document
            // reader starts its list afresh, while the paste reader adds to the pairs it already
            // has.
            if (IsNodeNamed(child, QStringLiteral("Columns")))
                result = pasted ? LoadAllPastedColumns(child) : LoadAllColumns(child);
            else if (IsNodeNamed(child, QStringLiteral("Display")))
                result = LoadDisplayProperties(child);
            else
                ReportUnknownNode(procedure, strForeignKeyName(), child);
            if (!result)
                break;
        }
        return result;
    } catch (...) {
        if (pasted)
            ReportFailure(procedure);
        else
            ReportFailureLine(procedure + QStringLiteral("( ") + strForeignKeyName() + QStringLiteral(" ).  "));
        return false;
    }
}

// Creates the drawing on first need and reuses an existing one. Initialize comes before the read
// because it gives the drawing its schema and the id of this key. A false result travels up
// through LoadKeyChildren and refuses the whole key, not just its connector.
bool CForeignKey::LoadDisplayProperties(const pugi::xml_node& displayElement)
{
    try {
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        if (!m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
            return false;
        return m_clsForeignKeyDrawing->LoadFromXMLNode(displayElement);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadDisplayProperties"));
        return false;
    }
}

bool CForeignKey::LoadAllColumns(const pugi::xml_node& columnsElement)
{
    try {
        // Slot 0 is a filler so that pairs are addressed from 1 to lngColumnCount(), matching the
        // numbering of table and constraint columns. Resetting the list here also removes pairs
        // from an earlier read.
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                const char* values[2] = {};
                // The results come back in the order of KeyColumnAttributeNames: index 0 is the
                // child column, index 1 the parent column. Reordering that array without changing
                // the two reads below would swap the ends of each pair.
                AttributeValues(child, KeyColumnAttributeNames, values, 2);
                ::udtForeignKeyColumn pair;
                pair.strChildTableColumnName = AttributeText(values[0], QString(), true);
                pair.strParentTableColumnName = AttributeText(values[1], QString(), true);
                m_udtColumns.push_back(std::move(pair));
            } else {
                ReportUnknownNode(QStringLiteral("CForeignKey::LoadAllColumns"), strForeignKeyName(), child);
            }
        }
        // Validation waits until the list is complete, because it compares the number of pairs
        // with the number of referenced columns. It also fills in the parent data types, which the
        // element doesn't carry.
        return ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadAllColumns"));
        return false;
    }
}

// Checks the pairs against the referenced key or constraint and then against the child table,
// collecting messages into one log entry. The parent check must run first: it stores the data type
// of each parent column in the pair, and the child check compares with that type. If the parent
// check fails, the child check is skipped, so the log then shows only the parent's errors.
bool CForeignKey::ValidateLoadedForeignKeyColumns()
{
    try {
        QString errorText;
        if (lngColumnCount() == 0)
            errorText = QStringLiteral(" - No columns loaded") + CRLF;
        else if (ValidateLoadedParentColumns(errorText))
            ValidateLoadedChildColumns(errorText);
        if (!errorText.isEmpty()) {
            const QString name = strForeignKeyName();
            WriteLog(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns(") + name + QStringLiteral(").  Error.")
                         + CRLF + QStringLiteral("The following error(s) have occured: ") + CRLF + errorText + CRLF
                         + name + QStringLiteral(" will be deleted."),
                     true);
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns"));
        return false;
    }
}

// Picks the check that fits the reference. For a unique constraint the column counts are compared
// here, before the names; for a primary key the called method does both.
bool CForeignKey::ValidateLoadedParentColumns(QString& errorText)
{
    try {
        // The primary key's columns are counted and compared in one walk.
        if (IsPrimaryKeyReferenced()) {
            if (!tblParent())
                RaiseObjectNotSet();
            return ValidateLoadedForeignKeyColumns_PrimaryKey(errorText);
        }
        // A missing constraint object is raised as an exception and not added to errorText, since
        // a positive id was stored only after the constraint had been found.
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (!constraint)
            RaiseObjectNotSet();
        if (constraint->lngColumnCount() == lngColumnCount())
            return ValidateLoadedForeignKeyColumns_UniqueConstraint(errorText);
        errorText += QStringLiteral(" - The number of Foreign Key columns does not ")
                     + QStringLiteral("match the number of Unique Constraint Columns in the Parent Table") + CRLF;
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedParentColumns"));
        return false;
    }
}

// Matches pairs with primary-key columns by position, not by searching. For a key on (A, B), the
// pairs must name A and then B; B followed by A gives two errors although both columns belong to
// the key. All mismatches are collected before returning.
bool CForeignKey::ValidateLoadedForeignKeyColumns_PrimaryKey(QString& errorText)
{
    try {
        CTable* parent = tblParent();
        if (!parent)
            RaiseObjectNotSet();
        // The number of the parent's primary-key columns must be the number
        // of pairs; the columns are then taken in order up to the last one
        // (they mostly lead the table).
        int32_t keyCount = 0;
        // This overload returns the number of key columns through its argument. Equal counts are
        // required before the loop below, which uses that number to index m_udtColumns.
        parent->HasPrimaryKeyColumns(keyCount);
        if (keyCount != lngColumnCount()) {
            errorText += QStringLiteral(" - The number of Foreign Key columns does not ")
                         + QStringLiteral("match the number of Primary Key Columns in the Parent Table") + CRLF;
            return false;
        }
        // Up to 16 key columns fit in the array's inline storage without a heap allocation; a
        // larger key still works. The pointers are only borrowed from the parent table for the
        // length of this call.
        QVarLengthArray<CColumn*, 16> keyColumns;
        // The walk ends as soon as all key columns are found. In a table with columns Id, Region
        // and Name and a key on the first two, keyCount is 2 and Name is never looked at.
        for (int32_t p = 1; p <= parent->lngColumnCount() && keyColumns.size() < keyCount; ++p) {
            CColumn* column = parent->clsColumn(p);
            if (column && column->blnPrimaryKey())
                keyColumns.append(column);
        }
        bool result = true;
        // Raised before its first use, so the first key column meets pair 1 and not the filler in
        // slot 0.
        int32_t k = 0;
        for (CColumn* column : keyColumns) {
            ++k;
            ::udtForeignKeyColumn& pair = m_udtColumns[size_t(k)];
            // Only a matching pair receives the type. A mismatch makes the result false, which
            // keeps the child check from comparing against an unset type.
            if (IsSameText(column->strColumnName(), pair.strParentTableColumnName, 1)) {
                pair.strParentTableColumnDataType = column->strDataType();
            } else {
                errorText += QStringLiteral(" - Foreign Key Parent Column '") + pair.strParentTableColumnName
                             + QStringLiteral("' does not match Primary Key Column '") + column->strColumnName()
                             + QStringLiteral("'") + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns_PrimaryKey"));
        return false;
    }
}

// The unique-constraint counterpart of the primary-key check, again by position. Column names and
// types come from the constraint's own column records, so the parent table isn't consulted.
bool CForeignKey::ValidateLoadedForeignKeyColumns_UniqueConstraint(QString& errorText)
{
    try {
        CUniqueConstraint* constraint = clsUniqueConstraint();
        if (!constraint)
            RaiseObjectNotSet();
        bool result = true;
        // The caller has already compared the counts; bounding the index by both lists keeps it
        // within m_udtColumns regardless.
        for (int32_t i = 1; i <= constraint->lngColumnCount() && i <= lngColumnCount(); ++i) {
            const ::udtUniqueConstraintColumn column = constraint->udtUniqueConstraintColumn(i);
            ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            if (IsSameText(column.strColumnName, pair.strParentTableColumnName, 1)) {
                pair.strParentTableColumnDataType = column.strDataType;
            } else {
                errorText += QStringLiteral(" - Foreign Key Parent Column '") + pair.strParentTableColumnName
                             + QStringLiteral("' does not match Unique Constraint Column '") + column.strColumnName
                             + QStringLiteral("'") + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedForeignKeyColumns_UniqueConstraint"));
        return false;
    }
}

// Requires each child column to exist and to have the same data type as its parent column. It
// relies on strParentTableColumnDataType having been filled by the parent check. Errors are
// gathered over all pairs, so one log entry names every bad column.
bool CForeignKey::ValidateLoadedChildColumns(QString& errorText)
{
    try {
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        bool result = true;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            const ::udtForeignKeyColumn& pair = m_udtColumns[size_t(i)];
            // Positions count from 1, and 0 means that the table has no such column.
            const int32_t position = child->IsColumnInTable(pair.strChildTableColumnName);
            if (position == 0) {
                errorText += QStringLiteral(" - The column '") + pair.strChildTableColumnName
                             + QStringLiteral("' does not exist in Table '") + child->strTableName() + QStringLiteral("'")
                             + CRLF;
                result = false;
                // Without a column there is no type to compare, and position 0 must not reach
                // clsColumn().
                continue;
            }
            const QString dataType = child->clsColumn(position)->strDataType();
            if (!IsSameText(dataType, pair.strParentTableColumnDataType, 1)) {
                errorText += QStringLiteral(" - The Child Table's data type '") + dataType
                             + QStringLiteral("' does not match the Parent data type: ")
                             + pair.strParentTableColumnDataType + CRLF;
                result = false;
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ValidateLoadedChildColumns"));
        return false;
    }
}

// The clipboard counterpart of LoadForeignKeyFromXMLNode. It doesn't store the root name
// beforehand, because the attribute reader does that itself, and it doesn't compare the pairs with
// a parent key, because the parent table may be absent.
bool CForeignKey::LoadPastedForeignKeyFromXMLNode(pugi::xml_node element)
{
    bool result = false;
    try {
        if (LoadPastedForeignKeyAttributes(element))
            result = LoadPastedForeignKeyProperties(element);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadPastedForeignKeyFromXMLNode"));
        result = false;
    }
    m_blnDirty = false;
    return result;
}

// Writes straight into m_udtProperties instead of filling a copy first, so a refusal partway
// leaves the values read up to then. As with the document reader, the key is usable only after
// true.
bool CForeignKey::LoadPastedForeignKeyAttributes(const pugi::xml_node& element)
{
    // Declared outside the try block so that the catch branch can still name the key; the name is
    // empty if the failure came before it was read.
    QString rootName;
    const auto opening = [&rootName] {
        return QStringLiteral("CForeignKey::LoadPastedForeignKeyAttributes(") + rootName + QStringLiteral(" ).  ");
    };
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        rootName = GetAttribute(element, QStringLiteral("strRootName"), QString(), true);
        QString errorText;
        if (!LoadTables(element, errorText, true)) {
            WriteLog(QStringLiteral("CForeignKey::LoadPastedForeignKeyAttributes( ") + rootName + QStringLiteral(" ).")
                         + CRLF + QStringLiteral("The following errors have occured: ") + CRLF + errorText,
                     true);
            return false;
        }
        // The constraint is only remembered by name here. Looking it up needs the parent table,
        // which LoadTables was allowed to report as missing.
        m_strLastConstraintRootName =
            GetAttribute(element, QStringLiteral("strConstraint"), PrimaryKeyConstraint, true);
        if (!ReadFlagAttribute(element, QStringLiteral("blnUseCustomName"), QStringLiteral("False"),
                               m_udtProperties.blnUseCustomName)) {
            ReportRefusedFlag(opening());
            return false;
        }
        // Only the stored name is cut to the maximum length; the messages keep using the full
        // rootName.
        m_udtProperties.strRootName = rootName.left(objectnames::MaximumNameLength);
        if (m_udtProperties.blnUseCustomName) {
            // A pasted custom-named key keeps its own prefix and suffix.
            m_udtProperties.udtNamingItem.strType = kForeignKeyConstraint;
            m_udtProperties.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strPrefix"), QString(), false);
            m_udtProperties.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strSuffix"), QString(), false);
            // The check may alter the naming item, so it runs after prefix and suffix have been
            // read. A schema without a naming convention leaves them as pasted.
            if (CNamingConvention* convention = m_dbsParent->clsNamingConvention())
                convention->EnsureItemIsValid(m_udtProperties.udtNamingItem);
        }
        if (!ReadFlagAttribute(element, QStringLiteral("blnUpdateCascade"), QStringLiteral("False"),
                               m_udtProperties.blnUpdateCascade)
            || !ReadFlagAttribute(element, QStringLiteral("blnDeleteCascade"), QStringLiteral("False"),
                                  m_udtProperties.blnDeleteCascade)) {
            ReportRefusedFlag(opening());
            return false;
        }
        // If the parent table wasn't found, m_lngParentTableID is 0 here and the count is taken
        // for that id.
        m_udtProperties.lngReferenceCount =
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0);
        return true;
    } catch (...) {
        ReportFailureLine(opening());
        return false;
    }
}

// Unlike the document path, this adds no check for an empty list of pairs: an element without a
// Columns child is accepted.
bool CForeignKey::LoadPastedForeignKeyProperties(const pugi::xml_node& element)
{
    return LoadKeyChildren(element, true);
}

// Appends to m_udtColumns without resetting it, so the filler in slot 0 must already be there. The
// first column that can't be read ends the walk with false, and the pairs added before it stay in
// the list.
bool CForeignKey::LoadAllPastedColumns(const pugi::xml_node& columnsElement)
{
    try {
        for (pugi::xml_node child = columnsElement.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNamed(child, QStringLiteral("Column"))) {
                if (!LoadPastedColumn(child))
                    return false;
            } else {
                ReportUnknownNode(QStringLiteral("CForeignKey::LoadAllPastedColumns"), strForeignKeyName(), child);
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadAllPastedColumns"));
        return false;
    }
}

// Checks a pair against the child table alone and appends it when the child column exists. The
// parent column's name is taken over unchecked, as its table may not be present.
bool CForeignKey::LoadPastedColumn(const pugi::xml_node& columnElement)
{
    try {
        ::udtForeignKeyColumn pair;
        pair.strChildTableColumnName =
            GetAttribute(columnElement, QStringLiteral("strChildTableColumnName"), QString(), true);
        pair.strParentTableColumnName =
            GetAttribute(columnElement, QStringLiteral("strParentTableColumnName"), QString(), true);
        CTable* child = tblChild();
        if (!child)
            RaiseObjectNotSet();
        const int32_t position = child->IsColumnInTable(pair.strChildTableColumnName);
        if (position == 0) {
            WriteLog(QStringLiteral("CForeignKey::LoadPastedColumn(") + m_udtProperties.strRootName
                         + QStringLiteral("). Error.") + CRLF + QStringLiteral("Column not found in Child TABLE: ")
                         + pair.strChildTableColumnName + CRLF + QStringLiteral("Foreign Key will be dropped."),
                     true);
            return false;
        }
        // The type is borrowed from the child column. In the document path it comes from the
        // parent and the two must be equal, so the child's type stands in for it here.
        pair.strParentTableColumnDataType = child->clsColumn(position)->udtColumnProperties().strDataType;
        m_udtColumns.push_back(pair);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LoadPastedColumn"));
        return false;
    }
}

// Writes a comment with the key's name, then the ForeignKey element with attributes, Columns and,
// if a drawing exists, its display data. The line and indentation texts are nodes too, so the
// order of the append calls is the layout of the saved text.
bool CForeignKey::SaveForeignKey(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString k = indentation + QStringLiteral("\t");
        AppendLine(parent, k);
        AppendCommentNode(parent, strForeignKeyName(), k);
        pugi::xml_node element = AppendNode(parent, "ForeignKey", QString(), k, true);
        if (!element)
            RaiseObjectNotSet();
        // Every step runs; the key is written whole only when none failed.
        bool written = SaveForeignKeyAttributes(element);
        // The call stands to the left of && on purpose: with the operands swapped, an earlier
        // failure would skip the columns altogether.
        written = SaveAllColumns(element, k) && written;
        if (m_clsForeignKeyDrawing)
            written = m_clsForeignKeyDrawing->SaveDisplayProperties(element, k) && written;
        // Puts the closing tag on a line of its own at the depth of the opening one.
        AppendLine(element, k);
        AppendText(element, k);
        m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveForeignKey"));
        return false;
    }
}

// Stores tables and constraint by root name and not by id, which is what LoadTables and
// LoadTablesAndConstraintReference search for.
bool CForeignKey::SaveForeignKeyAttributes(pugi::xml_node element)
{
    try {
        CTable* child = tblChild();
        CTable* parent = tblParent();
        // A missing child leaves an empty name. A missing parent falls back to
        // strParentTableRootName(), so a key pasted without its parent can still write a
        // reference.
        SetAttribute(element, "strChildTableRootName", child ? child->strRootName() : QString());
        SetAttribute(element, "strParentTableRootName",
                     parent ? parent->strRootName() : strParentTableRootName());
        // The primary key is the default, which covers the id -1. Only an id above 0 is replaced
        // by a unique constraint's name, or by strConstraintRootName() if the constraint object
        // can't be obtained.
        QString constraint = PrimaryKeyConstraint;
        if (m_lngConstraintID > 0) {
            CUniqueConstraint* referenced = clsUniqueConstraint();
            constraint = referenced ? referenced->udtUniqueConstraintProperties().strRootName : strConstraintRootName();
        }
        SetAttribute(element, "strConstraint", constraint);
        if (m_udtProperties.blnUseCustomName) {
            SetAttribute(element, "blnUseCustomName", QStringLiteral("True"));
            SetAttribute(element, "strPrefix", m_udtProperties.udtNamingItem.strPrefix);
            SetAttribute(element, "strSuffix", m_udtProperties.udtNamingItem.strSuffix);
        }
        SetAttribute(element, "strRootName", m_udtProperties.strRootName);
        // Cascade flags are written only when set; both readers take a missing one as "False", so
        // leaving it out loses nothing.
        if (m_udtProperties.blnUpdateCascade)
            SetAttribute(element, "blnUpdateCascade", QStringLiteral("True"));
        if (m_udtProperties.blnDeleteCascade)
            SetAttribute(element, "blnDeleteCascade", QStringLiteral("True"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveForeignKeyAttributes"));
        return false;
    }
}

// Saves only the two column names of each pair. The data type is left out because loading takes it
// again from the tables, so it can't go stale in the file.
bool CForeignKey::SaveAllColumns(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString columnsIndent = indentation + QStringLiteral("\t");
        const QString columnIndent = columnsIndent + QStringLiteral("\t");
        AppendLine(element, columnsIndent);
        pugi::xml_node columns = AppendNode(element, "Columns", QString(), columnsIndent, true);
        if (!columns)
            RaiseObjectNotSet();
        // Starts at 1 to leave out the filler in slot 0, which would otherwise be saved as a pair
        // with empty names.
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            AppendLine(columns, columnIndent);
            pugi::xml_node column = AppendNode(columns, "Column", QString(), columnIndent, false);
            SetAttribute(column, "strChildTableColumnName", m_udtColumns[size_t(i)].strChildTableColumnName);
            SetAttribute(column, "strParentTableColumnName",
                         m_udtColumns[size_t(i)].strParentTableColumnName);
        }
        AppendLine(columns, columnsIndent);
        AppendText(columns, columnsIndent);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SaveAllColumns"));
        return false;
    }
}
