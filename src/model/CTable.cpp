// A table's state, copy and restore, names, box, and column checks and counts.

#include "CTable.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "modApplicationSettings.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <algorithm>

using objectnames::NamePattern;

namespace {

// The naming-convention kind of tables.
const QString kTableKind = QStringLiteral("Table");

// Stores the value unless the target holds an equal one already: a restore
// from a snapshot sharing its texts then writes nothing.
template <typename T>
void StoreTableValueIfDifferent(T& target, const T& value)
{
    if (!(target == value))
        target = value;
}

// Everything a table's full names are built from besides the root: the
// convention's items (by their stamp), the naming switch, the references
// prefix and the custom item. Two tables with the same text build the same
// full name from every root.
QString TableNameContext(const CNamingConvention* convention, bool useNamingConvention,
                         const QString& referencesPrefix, const udtNamingConventionItem& customItem)
{
    // A fixed text stands in here, as there is no stamp to tell one set of items from another.
    if (!convention)
        return QStringLiteral("no convention");
    QString context = kTableKind;
    objectnames::AppendFamilyPart(context, QString::number(convention->lngItemsStamp()));
    objectnames::AppendFamilyPart(context, useNamingConvention ? QStringLiteral("1") : QStringLiteral("0"));
    objectnames::AppendFamilyPart(context, referencesPrefix);
    // The custom item shapes the name only when the naming switch is off. With the switch on it is
    // left out, so two tables that differ just in an unused custom item still share one context.
    if (!useNamingConvention) {
        for (const QString& part : {customItem.strType, customItem.strPrefix, customItem.strSuffix,
                                    QString::number(customItem.enuSize), customItem.lngLength,
                                    QString::number(customItem.lngPrecision), QString::number(customItem.lngScale),
                                    QString::number(int(customItem.blnNullable)),
                                    QString::number(int(customItem.blnIdentity)), QString::number(customItem.lngSeed),
                                    QString::number(customItem.lngIncrement)})
            objectnames::AppendFamilyPart(context, part);
    }
    return context;
}

// True when both lists hold as many constraints and each constraint has the
// same column names, in order and letter for letter, as its counterpart.
bool HaveSameColumnNames(TableUniqueConstraints first, TableUniqueConstraints second)
{
    // Also keeps second[i] within range in the loop below.
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i) {
        // Constraints are paired by position. The same constraints in another order therefore
        // count as different, which only costs the caller its column by column comparison.
        if (!first[i]->HasSameColumnNamesAs(*second[i]))
            return false;
    }
    return true;
}

} // namespace

// ---- Construction and clearing ---------------------------------------------------

CTable::CTable()
{
    Clear();
    // Set after Clear, which empties the root name and resets the dirty flag.
    m_properties.strRootName = QStringLiteral("NewTable");
    m_blnDirty = true;
}

CTable::~CTable()
{
    // Clear raises the change counter of the bound document, so a table must not outlive the
    // document it is still bound to.
    Clear();
}

void CTable::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectTable);
}

void CTable::Clear()
{
    try {
        // Runs while m_dbsParent is still set, because ClearAllColumns raises the document's
        // change counter itself.
        ClearAllColumns();
        m_lngTableID = 0;
        m_properties = ::udtTableProperties();
        m_properties.blnDisplay = true;
        // The global setting says "custom names" and the table's switch says "use the convention",
        // hence the negation. Both switches are starting values: SetDatabaseSchema replaces them
        // with the document's when asked to apply its options.
        m_properties.blnUseNamingConvention = !blnGlobalUseCustomNames();
        m_properties.blnUsePrimaryKeyReferencesPrefix = blnGlobalUsePrimaryKeyPrefix();
        m_strPrimaryKeyReferencesPrefix.clear();
        m_strDuplicateSuffix.clear();
        m_blnSelected = false;
        setBlnBeingEdited(false);
        m_blnUpdatingTableName = false;
        m_blnLoading = false;
        // Has to come before the pointer is dropped on the next line, or the document would not
        // learn of the change.
        RaiseChangeCounter();
        m_dbsParent = nullptr;
        m_blnDirty = false;
        DeleteDisplayBuffer();
        TerminateDrag();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::Clear"));
    }
}

void CTable::ClearAllColumns()
{
    try {
        RaiseChangeCounter();
        // A column going away leaves its shared record to its other holders.
        m_columnList.clear();
        // The counts describe the columns just removed, so list and counts are emptied together;
        // CopyTable likewise carries the two over together.
        m_columnNameCounts.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ClearAllColumns"));
    }
}

void CTable::SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool applyDocumentOptions)
{
    try {
        // Bound before the counter is raised, so the new document counts the change.
        m_dbsParent = document;
        m_lngTableID = id;
        RaiseChangeCounter();
        if (applyDocumentOptions && document) {
            // The document's option has the opposite sense of the table's switch: custom names on
            // means the naming convention off.
            m_properties.blnUseNamingConvention = !document->blnSchemaUseCustomNames();
            m_properties.blnUsePrimaryKeyReferencesPrefix = document->blnSchemaUsePrimaryKeyPrefix();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SetDatabaseSchema"));
    }
}

// ---- Copy, restore and compare -----------------------------------------------------

void CTable::CopyTable(const CTable& source, CDatabaseSchema* document)
{
    // Copying a table onto itself would empty the column list that is about to be read.
    if (&source == this)
        return;
    try {
        // The table counts as being edited for the length of the copy, which keeps an unforced
        // UpdateTableName from repairing a half-copied name. The source's own state is set at the
        // end, and the catch block releases the flag after a failure.
        setBlnBeingEdited(true);
        SetDatabaseSchema(document, source.m_lngTableID, true);
        m_strPrimaryKeyReferencesPrefix = source.m_strPrimaryKeyReferencesPrefix;
        // The source's record brings its own two naming switches, which replace the document's
        // options applied by SetDatabaseSchema above.
        m_properties = source.m_properties;
        ClearAllColumns();
        // The columns share the source's records until either side writes one.
        m_columnList.reserve(source.m_columnList.size());
        for (const auto& from : source.m_columnList) {
            std::unique_ptr<CColumn> column(new CColumn(*from, m_dbsParent, m_lngTableID));
            // The constructor receives the document and the table ID but not the table, so the
            // link to the holder is set here.
            column->m_tblHolder = this;
            m_columnList.push_back(std::move(column));
        }
        m_columnNameCounts = source.m_columnNameCounts;
        m_strDuplicateSuffix = source.m_strDuplicateSuffix;
        m_blnDirty = source.m_blnDirty;
        setBlnBeingEdited(source.m_blnBeingEdited);
        // Any box drawn so far shows the former contents; dropping it leaves the next request to
        // draw a new one.
        DeleteDisplayBuffer();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::CopyTable"));
        m_blnBeingEdited = false;
    }
}

void CTable::RestoreTable(const CTable& snapshot, CDatabaseSchema* snapshotDocument)
{
    try {
        // Each list comes from its own document and under its own table ID. Both calls walk a
        // document's whole constraint collection; a caller restoring many tables can build two
        // UniqueConstraintsByTable once and use the other overload.
        const auto mine = UniqueConstraintsOfTable(m_dbsParent, m_lngTableID);
        const auto theirs = UniqueConstraintsOfTable(snapshotDocument, snapshot.m_lngTableID);
        RestoreTableWith(snapshot, snapshotDocument, mine, theirs);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RestoreTable"));
    }
}

void CTable::RestoreTable(const CTable& snapshot, CDatabaseSchema* snapshotDocument,
                          const UniqueConstraintsByTable& ownConstraints,
                          const UniqueConstraintsByTable& snapshotConstraints)
{
    try {
        // The indexes must describe the same two documents that the tables belong to, as only the
        // table IDs are looked up in them.
        RestoreTableWith(snapshot, snapshotDocument, ownConstraints.Of(m_lngTableID),
                         snapshotConstraints.Of(snapshot.m_lngTableID));
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RestoreTable"));
    }
}

void CTable::RestoreTableWith(const CTable& snapshot, CDatabaseSchema* snapshotDocument,
                              TableUniqueConstraints ownConstraints, TableUniqueConstraints snapshotConstraints)
{
    RaiseChangeCounter();
    // A table that compares equal keeps its column objects and takes over just its own record,
    // prefix, suffix and flags. Otherwise the whole table is copied, columns included.
    if (CompareTableAppearanceProperties(snapshot, snapshotDocument, ownConstraints, snapshotConstraints)) {
        // Mostly the snapshot holds what the table holds (often the same
        // texts): only what differs is written.
        StoreTableValueIfDifferent(m_properties, snapshot.m_properties);
        StoreTableValueIfDifferent(m_strPrimaryKeyReferencesPrefix, snapshot.m_strPrimaryKeyReferencesPrefix);
        StoreTableValueIfDifferent(m_strDuplicateSuffix, snapshot.m_strDuplicateSuffix);
        m_blnDirty = snapshot.m_blnDirty;
        setBlnBeingEdited(snapshot.m_blnBeingEdited);
    } else {
        // Passes this table's own document and not the snapshot's, so the restored table stays
        // where it is while taking the snapshot's ID.
        CopyTable(snapshot, m_dbsParent);
    }
}

UniqueConstraintsByTable::UniqueConstraintsByTable(const CDatabaseSchema& document)
{
    // Fills two parallel lists, table IDs and constraints, where equal positions belong together.
    // Of searches the IDs by halving, so the constructor must leave them in ascending order.
    const size_t count = size_t(document.UniqueConstraints().Count());
    m_tableIDs.reserve(count);
    m_constraints.reserve(count);
    bool ascending = true;
    for (const CUniqueConstraint* constraint : document.UniqueConstraints()) {
        const int32_t tableID = constraint->lngParentTableID();
        // Notes whether the order holds while the lists are filled: IDs 1, 1, 3 stay ascending, 1,
        // 3, 2 do not. The test for an empty list protects the call of back() for the first
        // constraint.
        ascending = ascending && (m_tableIDs.empty() || m_tableIDs.back() <= tableID);
        m_tableIDs.push_back(tableID);
        m_constraints.push_back(constraint);
    }
    // Constraints are mostly added table by table; otherwise they are put in
    // table order, each table's keeping its collection order.
    if (ascending)
        return;
    // Positions are sorted and not the IDs, because both lists need the same rearrangement. IDs 3,
    // 1, 3 give the order 1, 0, 2 and so the IDs 1, 3, 3; the stable sort keeps the two
    // constraints of table 3 in their former order.
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t first, size_t second) { return m_tableIDs[first] < m_tableIDs[second]; });
    std::vector<int32_t> tableIDs(count);
    std::vector<const CUniqueConstraint*> constraints(count);
    for (size_t i = 0; i < count; ++i) {
        tableIDs[i] = m_tableIDs[order[i]];
        constraints[i] = m_constraints[order[i]];
    }
    m_tableIDs = std::move(tableIDs);
    m_constraints = std::move(constraints);
}

TableUniqueConstraints UniqueConstraintsByTable::Of(int32_t tableID) const
{
    // A table has few constraints: its run is walked, not searched for.
    const auto first = std::lower_bound(m_tableIDs.begin(), m_tableIDs.end(), tableID);
    auto last = first;
    while (last != m_tableIDs.end() && *last == tableID)
        ++last;
    // With IDs 1, 3, 3, 7 and table 3, first stands at index 1 and last at index 3, which gives
    // two constraints starting at index 1. For a table without constraints both are equal and the
    // result is empty.
    return TableUniqueConstraints(m_constraints.data() + (first - m_tableIDs.begin()), size_t(last - first));
}

std::vector<const CUniqueConstraint*> CTable::UniqueConstraintsOfTable(const CDatabaseSchema* document,
                                                                       int32_t tableID)
{
    std::vector<const CUniqueConstraint*> constraints;
    // Without a document the list is empty and no error is raised here; the comparison checks for
    // its documents itself.
    if (!document)
        return constraints;
    for (const CUniqueConstraint* constraint : document->UniqueConstraints()) {
        // Keeps the collection order, as UniqueConstraintsByTable does within a table, so both
        // ways of gathering yield lists that can be compared pair by pair.
        if (constraint->lngParentTableID() == tableID)
            constraints.push_back(constraint);
    }
    return constraints;
}

bool CTable::CompareTableAppearanceProperties(const CTable& other, CDatabaseSchema* otherDocument)
{
    try {
        return CompareTableAppearanceProperties(other, otherDocument, UniqueConstraintsOfTable(m_dbsParent, m_lngTableID),
                                                UniqueConstraintsOfTable(otherDocument, other.m_lngTableID));
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::CompareTableAppearanceProperties"));
        // A failed comparison counts as a difference.
        return false;
    }
}

bool CTable::CompareTableAppearanceProperties(const CTable& other, CDatabaseSchema* otherDocument,
                                              TableUniqueConstraints ownConstraints,
                                              TableUniqueConstraints otherConstraints)
{
    try {
        // This table's size is asked for through lngHeight, which may draw the box first to learn
        // it. The other table's size is read as stored, so comparing with a snapshot does not draw
        // the snapshot.
        if (lngHeight() != other.m_properties.lngHeight)
            return false;
        if (lngWidth() != other.m_properties.lngWidth)
            return false;
        if (other.m_properties.blnDisplay != m_properties.blnDisplay)
            return false;
        // Equal records give equal CREATE TABLE texts; only when they differ
        // are the texts built and compared.
        const bool sameRecords = HasSameSQLRecords(other);
        // Records can differ and still give the same text, so a difference alone does not end the
        // comparison. When the texts match, sameRecords stays false and the column check below is
        // not skipped if either side has unique constraints.
        if (!sameRecords) {
            int32_t nameWidth = 0;
            int32_t dataTypeWidth = 0;
            const QString mine = CreateTableText(nameWidth, dataTypeWidth);
            // CreateTableText takes the two widths by reference; they are reset so that both texts
            // start from the same values.
            nameWidth = 0;
            dataTypeWidth = 0;
            if (mine != other.CreateTableText(nameWidth, dataTypeWidth))
                return false;
        }
        // Comes after the cheaper tests, so a difference in size, display or text is answered even
        // without documents. Past this point a null document ends in the catch block and counts as
        // a difference.
        if (!m_dbsParent || !otherDocument)
            RaiseObjectNotSet();
        const int32_t count = lngColumnCount();
        // The loop below reads both tables up to this table's column count, so the other must have
        // at least as many columns.
        if (other.lngColumnCount() < count) {
            ReportSubscriptOutOfRange(QStringLiteral("CTable::CompareTableAppearanceProperties"));
            return false;
        }
        const auto isReferenced = [](TableUniqueConstraints constraints, int32_t tableID,
                                     const QString& columnName) {
            // Receives the column's place within the constraint; only the yes or no answer is used
            // here.
            int32_t position = 0;
            return std::any_of(constraints.begin(), constraints.end(), [&](const CUniqueConstraint* constraint) {
                return constraint->IsTableColumnReferenced(tableID, columnName, position);
            });
        };
        // Without unique constraints on either side no column is referenced;
        // with the same column names and constraints over the same column
        // names on both sides, every column gets the same answer on both.
        const bool answersMayDiffer = (!ownConstraints.empty() || !otherConstraints.empty())
                                      && !(sameRecords && HaveSameColumnNames(ownConstraints, otherConstraints));
        // Otherwise there is nothing to compare column by column (a restore
        // lets pending events run as it goes through the tables).
        if (!answersMayDiffer)
            return true;
        // Positions count from 1 and the column list from 0, hence the subtraction in both
        // lookups.
        for (int32_t position = 1; position <= count; ++position) {
            const bool mineReferenced =
                isReferenced(ownConstraints, m_lngTableID, Columns()[position - 1]->Record().strColumnName);
            const bool otherReferenced = isReferenced(otherConstraints, other.m_lngTableID,
                                                      other.Columns()[position - 1]->Record().strColumnName);
            if (mineReferenced != otherReferenced)
                return false;
            CatchUp(position, 25);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::CompareTableAppearanceProperties"));
        return false;
    }
}

bool CTable::HasSameSQLRecords(const CTable& other) const
{
    const ::udtTableProperties& mine = m_properties;
    const ::udtTableProperties& theirs = other.m_properties;
    // The plain fields are compared first, as they cost least. The column counts belong to this
    // test because the loop below walks both lists with one index. False only means that the
    // records differ: the caller then compares the texts.
    if (mine.strOwner != theirs.strOwner || mine.strCreateOn != theirs.strCreateOn
        || mine.strCreateTextImageOn != theirs.strCreateTextImageOn
        || mine.udtPrimaryKey.enuIndexType != theirs.udtPrimaryKey.enuIndexType
        || mine.udtPrimaryKey.lngFillFactor != theirs.udtPrimaryKey.lngFillFactor
        || m_columnList.size() != other.m_columnList.size())
        return false;
    {
        const auto& columns = Columns();
        const auto& otherColumns = other.Columns();
        for (size_t i = 0; i < columns.size(); ++i) {
            // Columns holding one record (a copy and its source) are equal:
            // their records are not read.
            if (columns[i]->SharesRecordWith(*otherColumns[i]))
                continue;
            const ::udtColumnProperties& a = columns[i]->Record();
            const ::udtColumnProperties& b = otherColumns[i]->Record();
            if (!IsSameString(a.strColumnName, b.strColumnName) || !IsSameString(a.strDataType, b.strDataType)
                || a.blnPrimaryKey != b.blnPrimaryKey || a.enuSize != b.enuSize
                || !IsSameString(a.lngLength, b.lngLength) || a.lngPrecision != b.lngPrecision
                || a.lngScale != b.lngScale || a.blnNullable != b.blnNullable || a.blnIdentity != b.blnIdentity
                || a.lngSeed != b.lngSeed || a.lngIncrement != b.lngIncrement
                || !IsSameString(a.strDefault, b.strDefault) || !IsSameString(a.strComputedValue, b.strComputedValue))
                return false;
        }
    }
    // The names last: they are built through each document's convention,
    // each table name once. Equal records carry equal key flags.
    const bool hasPrimaryKeyColumns = HasPrimaryKeyColumns();
    // Each name is built once and used twice, for the table itself and as the base of its primary
    // key's name.
    const QString mineName = strTableName();
    const QString theirName = other.strTableName();
    return mineName == theirName
           && PrimaryKeyNameOf(mineName, hasPrimaryKeyColumns) == other.PrimaryKeyNameOf(theirName, hasPrimaryKeyColumns);
}

int32_t CTable::CountPrimaryKeyColumns() const
{
    int32_t count = 0;
    for (const auto& column : Columns()) {
        if (column->Record().blnPrimaryKey)
            ++count;
    }
    return count;
}

// ---- Properties ---------------------------------------------------------------------------

CColumn* CTable::clsColumn(int32_t position) const
{
    try {
        // Positions run from 1 to the column count; outside that range the caller gets a null
        // pointer. A table without columns has no valid position at all.
        if (!IsSubscriptInRange(position, 1, lngColumnCount(), QStringLiteral("CTable::clsColumn::Get")))
            return nullptr;
        // The table keeps ownership: the pointer ends with the column, for instance at the next
        // ClearAllColumns or CopyTable.
        return Columns()[position - 1].get();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::clsColumn::Get"));
        return nullptr;
    }
}

::udtTableProperties CTable::udtTableProperties() const
{
    // Returned as a copy, so changes to it count only once they are passed to
    // setUdtTableProperties.
    return m_properties;
}

bool CTable::setUdtTableProperties(::udtTableProperties& record)
{
    try {
        RaiseChangeCounter();
        // The old record and both old names are taken before anything is changed, as
        // ProcessTableNameChange needs them to tell whether the name moved.
        const ::udtTableProperties oldRecord = m_properties;
        const QString oldRootName = strRootName();
        const QString oldTableName = strTableName();
        // Done first because it can be refused. In that case the method returns before any other
        // part of the new record is stored.
        if (!SetPrimaryKeyIndexType(record.udtPrimaryKey.enuIndexType, true, true))
            return false;
        // The cleaned record goes back into the caller's variable, so the caller sees the values
        // that were accepted.
        record = ScrubTableProperties(record);
        m_properties = record;
        // Must follow the assignment: it compares the names built from the new record with the old
        // ones.
        ProcessTableNameChange(oldTableName, oldRootName, oldRecord.blnUsePrimaryKeyReferencesPrefix,
                               oldRecord.strOwner);
        // A table no longer displayed also gives up its selection and its drawn box.
        if (!m_properties.blnDisplay) {
            if (m_dbsParent)
                m_dbsParent->SetSelectedTable(m_lngTableID, false, false, false, false);
            DeleteDisplayBuffer();
        }
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::udtTableProperties::Let"));
        return false;
    }
}

::udtTableProperties CTable::ScrubTableProperties(const ::udtTableProperties& record)
{
    ::udtTableProperties scrubbed = record;
    // The copy is declared outside the try block, so after a failure the caller still gets what
    // was cleaned up to that point.
    try {
        // Keeps the first 1024 characters; a shorter description stays whole.
        scrubbed.strDescription = scrubbed.strDescription.left(1024);
        PrepareCustomNamingConventionForUpdate(scrubbed.blnUseNamingConvention,
                                               scrubbed.udtCustomNamingConventionItem);
        scrubbed.strCreateOn = CleanString(scrubbed.strCreateOn, NamePattern());
        scrubbed.strOwner = CleanString(scrubbed.strOwner, NamePattern());
        scrubbed.strRootName = CleanString(scrubbed.strRootName, NamePattern());
        scrubbed.strCreateTextImageOn = CleanString(scrubbed.strCreateTextImageOn, NamePattern());
        scrubbed.udtPrimaryKey.strFileGroup = CleanString(scrubbed.udtPrimaryKey.strFileGroup, NamePattern());
        RangeCheck(scrubbed.udtPrimaryKey.lngFillFactor, 0, 100, true, true, false);
        // Negative sizes and positions become 0, so a top of -5 is stored as 0. Upper limits are
        // not applied here; setLngTop and setLngLeft hold a table inside the canvas.
        scrubbed.lngHeight = std::max(scrubbed.lngHeight, 0);
        scrubbed.lngWidth = std::max(scrubbed.lngWidth, 0);
        scrubbed.lngTop = std::max(scrubbed.lngTop, 0);
        scrubbed.lngLeft = std::max(scrubbed.lngLeft, 0);
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::ScrubTableProperties.  "));
    }
    return scrubbed;
}

void CTable::PrepareCustomNamingConventionForUpdate(bool useNamingConvention,
                                                    udtNamingConventionItem& customItem)
{
    try {
        RaiseChangeCounter();
        // The item is the table's also when the document has no convention.
        customItem.strType = kTableKind;
        // The condition is true only when this record switches the table from the convention to
        // custom naming. It is compared with m_properties, which still holds the old record
        // because setUdtTableProperties stores the new one after scrubbing.
        objectnames::ScrubNamingItem(NamingConvention(), kTableKind,
                                     useNamingConvention != m_properties.blnUseNamingConvention && !useNamingConvention,
                                     customItem);
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::PrepareCustomNamingConventionForUpdate.  "));
    }
}

void CTable::ProcessTableNameChange(const QString& oldTableName, const QString& oldRootName,
                                    bool oldUsePrimaryKeyReferencesPrefix, const QString& oldOwner)
{
    try {
        RaiseChangeCounter();
        // Three things count: the owner, the full name and the switch for the references prefix.
        // The full name already reflects the root, the prefix and the naming rules, so a change of
        // position or description alone stops at the next test.
        const bool relevant = !IsSameText(m_properties.strOwner, oldOwner, 0)
                              || !IsSameText(strTableName(), oldTableName, 0)
                              || m_properties.blnUsePrimaryKeyReferencesPrefix != oldUsePrimaryKeyReferencesPrefix;
        if (!relevant)
            return;
        // Repaired before the document is told, so whatever the document updates is based on the
        // final name.
        m_properties.strRootName = RepairInvalidTableRootName(m_properties.strRootName);
        DeleteDisplayBuffer();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // By now the table holds its new name, so the old root name has to be passed along.
        m_dbsParent->ProcessTableNameChange(m_lngTableID, oldRootName, true);
        m_dbsParent->UpdateTableReferencesPrefix(m_lngTableID, true);
        DeleteDisplayBuffer();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ProcessTableNameChange"));
    }
}

void CTable::setBlnDirty(bool value)
{
    // While the table is loading, calls are ignored in both directions: they neither set nor clear
    // the flag.
    if (!m_blnLoading)
        m_blnDirty = value;
}

CNamingConvention* CTable::NamingConvention() const
{
    // Without a document or a convention this leaves through RaiseObjectNotSet, so callers use the
    // result without a null test and need a try block of their own or of their caller.
    if (!m_dbsParent)
        RaiseObjectNotSet();
    CNamingConvention* convention = m_dbsParent->clsNamingConvention();
    if (!convention)
        RaiseObjectNotSet();
    return convention;
}

// ---- Names ------------------------------------------------------------------------------------

QString CTable::strRootName() const
{
    // With the prefix Sales and the root Order this gives SalesOrder when the switch is on and
    // Order when it is off.
    if (m_properties.blnUsePrimaryKeyReferencesPrefix)
        return m_strPrimaryKeyReferencesPrefix + m_properties.strRootName;
    return m_properties.strRootName;
}

QString CTable::BuildTableName(const QString& rootName, const QString& referencesPrefix,
                               bool useNamingConvention, const udtNamingConventionItem& customItem) const
{
    try {
        QString fullName;
        // A null item stands for the convention's own rules; with the convention switched off, the
        // table's custom item is passed instead. The references prefix becomes part of the root
        // before either is applied.
        objectnames::BuildFullName(NamingConvention(), kTableKind, referencesPrefix + rootName,
                                   useNamingConvention ? nullptr : &customItem, 1, fullName);
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::BuildTableName"));
        return QString();
    }
}

QString CTable::FullTableNameOf(const QString& rootName) const
{
    return BuildTableName(rootName, m_strPrimaryKeyReferencesPrefix, m_properties.blnUseNamingConvention,
                          m_properties.udtCustomNamingConventionItem);
}

QString CTable::strTableName() const
{
    // Built anew on each call and not stored, so a change of the root, the prefix or the
    // convention shows at once. Callers that need the name several times keep it in a variable.
    return FullTableNameOf(m_properties.strRootName);
}

QString CTable::strTableNameWithOwner() const
{
    // The dot is added only with an owner: dbo and Orders give dbo.Orders.
    if (!m_properties.strOwner.isEmpty())
        return m_properties.strOwner + QStringLiteral(".") + strTableName();
    return strTableName();
}

QString CTable::strTablePrimaryKeyName() const
{
    try {
        if (!HasPrimaryKeyColumns())
            return QString();
        // The key columns were just found, so the answer is passed on and the columns are not
        // walked again.
        return PrimaryKeyNameOf(strTableName(), true);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::strTablePrimaryKeyName::Get"));
        return QString();
    }
}

QString CTable::PrimaryKeyNameOf(const QString& tableName) const
{
    try {
        return PrimaryKeyNameOf(tableName, HasPrimaryKeyColumns());
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::PrimaryKeyNameOf"));
        return QString();
    }
}

QString CTable::PrimaryKeyNameOf(const QString& tableName, bool hasPrimaryKeyColumns) const
{
    try {
        if (!hasPrimaryKeyColumns)
            return QString();
        QString name = NamingConvention()->Namize(QStringLiteral("PrimaryKeyConstraint"), tableName, 1);
        // A convention that adds nothing for keys would give the key its table's name. Orders then
        // becomes Orders_PK, while a result such as PK_Orders is kept as it is.
        if (name == tableName)
            name += QStringLiteral("_PK");
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::PrimaryKeyNameOf"));
        return QString();
    }
}

void CTable::setStrPrimaryKeyReferencesPrefix(QString& prefix)
{
    try {
        RaiseChangeCounter();
        // Only letters, digits and "_" may become part of the table's name.
        prefix = CleanString(prefix, NamePattern()).left(64);
        // Compared after cleaning, so an input that differs only in characters the cleaning
        // removes changes nothing. The cleaned text is already in the caller's variable by then.
        if (prefix == m_strPrimaryKeyReferencesPrefix)
            return;
        // Read before the prefix changes, since the prefix can be part of this name.
        const QString oldRootName = strRootName();
        m_strPrimaryKeyReferencesPrefix = prefix;
        // A new prefix changes the full name, which may now be too long or already taken, so the
        // root is checked again.
        m_properties.strRootName = RepairInvalidTableRootName(m_properties.strRootName);
        DeleteDisplayBuffer();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        m_dbsParent->ProcessTableNameChange(m_lngTableID, oldRootName, false);
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::strPrimaryKeyReferencesPrefix::Let"));
    }
}

void CTable::UpdateTableName(bool force)
{
    RaiseChangeCounter();
    // A call that arrives while a repair is under way, for instance out of the document's own name
    // handling, returns here and does not start a second repair.
    if (m_blnUpdatingTableName)
        return;
    m_blnUpdatingTableName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingTableName = false; });
    try {
        // A table being edited keeps its name as it is unless the caller forces the repair.
        if (!m_blnBeingEdited || force) {
            const QString kept = m_properties.strRootName;
            m_properties.strRootName = RepairInvalidTableRootName(kept);
            // The document is told, and the table marked as changed, only when the repair altered
            // the root.
            if (m_properties.strRootName != kept) {
                if (!m_dbsParent)
                    RaiseObjectNotSet();
                m_dbsParent->ProcessTableNameChange(m_lngTableID, kept, true);
                setBlnDirty(true);
                DeleteDisplayBuffer();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::UpdateTableName"));
    }
}

// ---- Position and size --------------------------------------------------------------------------

void CTable::setLngTop(int32_t value)
{
    try {
        RaiseChangeCounter();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The lowest top edge at which the box still fits. On a canvas 1000 high a box of 300 has
        // the limit 700, so 850 becomes 700. On a canvas 200 high the limit is -100, and the last
        // step brings the result back to 0.
        const int32_t limit = m_dbsParent->lngHeight() - m_properties.lngHeight;
        if (value < 0)
            value = 0;
        if (value > limit)
            value = limit;
        // A box taller than the canvas still starts at its top edge.
        m_properties.lngTop = std::max(value, 0);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::lngTop::Let"));
    }
}

void CTable::setLngLeft(int32_t value)
{
    try {
        RaiseChangeCounter();
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The same rule as in setLngTop, with the widths. The stored width is used and not
        // lngWidth(), so moving a table does not draw it.
        const int32_t limit = m_dbsParent->lngWidth() - m_properties.lngWidth;
        if (value < 0)
            value = 0;
        if (value > limit)
            value = limit;
        m_properties.lngLeft = std::max(value, 0);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::lngLeft::Let"));
    }
}

int32_t CTable::lngHeight()
{
    // Despite its name this call also draws the box when needed, and drawing is what settles the
    // size. Asking for the height or width is therefore more than a plain read.
    IsRenderNeeded(false);
    return m_properties.lngHeight;
}

int32_t CTable::lngWidth()
{
    IsRenderNeeded(false);
    return m_properties.lngWidth;
}

// ---- Drawing surfaces -----------------------------------------------------------------------------

void CTable::DeleteDisplayBuffer()
{
    // The drag image goes together with the box, whereas TerminateDrag drops the drag image alone.
    m_displayBuffer.reset();
    m_dragImage.reset();
}

void CTable::TerminateDrag()
{
    m_dragImage.reset();
}

void CTable::IsRenderNeeded(bool force)
{
    try {
        // The buffer pointer is null after DeleteDisplayBuffer, so dropping the buffer is how
        // other methods ask for a new drawing.
        if (IsBoxRenderNeeded(force, m_displayBuffer.get()))
            RenderTable();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsRenderNeeded"));
    }
}

void CTable::RenderTable()
{
    try {
        // Tables of a copied document and tables not displayed are not drawn; DrawTable uses the
        // same condition, and the two should stay alike.
        const bool skip = (m_dbsParent && m_dbsParent->blnCopy()) || !m_properties.blnDisplay;
        // The record's height and width are passed along, and the renderer takes both by
        // reference, so the size it works out can reach lngHeight and lngWidth.
        RenderBox(skip, true, m_properties.lngHeight, m_properties.lngWidth, m_displayBuffer,
                  [this](int32_t& height, int32_t& width) { return BoxRenderer().RenderTable(*this, height, width); });
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RenderTable"));
    }
}

bool CTable::DrawTable(bool force)
{
    try {
        const bool skip = (m_dbsParent && m_dbsParent->blnCopy()) || !m_properties.blnDisplay;
        // The three callbacks drop the buffer, render it again if needed and draw it, which leaves
        // the order of these steps to DrawBox.
        return DrawBox(
            skip, force, m_displayBuffer, [this] { DeleteDisplayBuffer(); },
            [this](bool renderAgain) { IsRenderNeeded(renderAgain); },
            [this](IBoxSurface& buffer) { return BoxRenderer().DrawTable(*this, buffer); });
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::DrawTable"));
        return false;
    }
}

void CTable::SetTableSize(int32_t height, int32_t width)
{
    RaiseChangeCounter();
    // Negative sizes become 0. Unlike setLngTop, this leaves the dirty flag alone.
    m_properties.lngHeight = std::max(height, 0);
    m_properties.lngWidth = std::max(width, 0);
}

// ---- Root names -----------------------------------------------------------------------------------------

QString CTable::EffectivePrefix() const
{
    const bool custom = !m_properties.blnUseNamingConvention;
    // With custom naming the convention is not fetched, so the prefix can be had even without a
    // document.
    return objectnames::PrefixInUse(custom ? nullptr : NamingConvention(), kTableKind, custom,
                                    m_properties.udtCustomNamingConventionItem);
}

bool CTable::IsValidTableRootName(const QString& rootName) const
{
    try {
        // An empty root is acceptable only when a references prefix can supply the name.
        if (rootName.isEmpty() && m_strPrimaryKeyReferencesPrefix.isEmpty())
            return false;
        const QString fullName = FullTableNameOf(rootName);
        // Passed as a function, so the prefix is worked out only if the name rules ask for it.
        const auto prefixed = [this] { return !EffectivePrefix().isEmpty(); };
        if (!objectnames::PassesNameRules(rootName, fullName, objectnames::MaximumNameLength, prefixed))
            return false;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The table's own ID goes along so that its present name does not count as taken by
        // itself.
        return !m_dbsParent->IsDuplicateObjectName(fullName, m_lngTableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsValidTableRootName"));
        return false;
    }
}

QString CTable::StripDuplicateSuffixFromRootName(const QString& rootName) const
{
    // Only a suffix this table recorded itself is removed. With _2 recorded, Orders_2 becomes
    // Orders and Orders_20 stays; with nothing recorded, an Orders_2 typed by the user stays too.
    if (!m_strDuplicateSuffix.isEmpty() && !rootName.isEmpty()
        && rootName.size() >= m_strDuplicateSuffix.size()
        && rootName.endsWith(m_strDuplicateSuffix, Qt::CaseSensitive))
        return rootName.left(rootName.size() - m_strDuplicateSuffix.size());
    return rootName;
}

QString CTable::RepairInvalidTableRootName(const QString& rootName)
{
    QString repaired = rootName;
    try {
        // The old number comes off first. A table numbered Orders_2 thus returns to Orders once
        // that name is free, and if it is still taken the numbering starts from Orders again and
        // does not produce Orders_2_2.
        repaired = StripDuplicateSuffixFromRootName(rootName);
        if (IsValidTableRootName(repaired)) {
            m_strDuplicateSuffix.clear();
            return repaired;
        }
        // From here on the order matters: cleaning and shortening can each produce a name that is
        // already in use, so the search for duplicates comes last.
        repaired = objectnames::CleanRootName(repaired, EffectivePrefix().isEmpty());
        // A full name over the limit loses the end of its root until it fits.
        repaired = objectnames::FitRootToLimit(repaired, objectnames::MaximumNameLength,
                                               [this](const QString& root) { return FullTableNameOf(root); });
        return RepairDuplicateTableRootName(repaired);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RepairInvalidTableRootName"));
        // Returns the name as far as the steps above had brought it.
        return repaired;
    }
}

QString CTable::RepairDuplicateTableRootName(const QString& rootName)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // An empty root needs a number unless a references prefix stands for it.
        const auto isTaken = [this](const QString& root, const QString& fullName) {
            if (m_dbsParent->IsDuplicateObjectName(fullName, m_lngTableID))
                return true;
            return m_strPrimaryKeyReferencesPrefix.isEmpty() && root.isEmpty();
        };
        // A numbered candidate is never empty: it is taken exactly when the
        // name index says so, and the index's memory of the numbers taken
        // spares a run of tables named alike from trying them all again.
        const QString context = TableNameContext(NamingConvention(), m_properties.blnUseNamingConvention,
                                                 m_strPrimaryKeyReferencesPrefix,
                                                 m_properties.udtCustomNamingConventionItem);
        // Stays 0 when the root is free without a number.
        int32_t number = 0;
        const auto candidate = objectnames::RepairDuplicateRootName(
            rootName, [this](const QString& root) { return FullTableNameOf(root); }, isTaken,
            objectnames::NumberedNameCeiling, &number, context, m_dbsParent->NumberedNames(m_lngTableID));
        // No free name was found up to the ceiling: the failure is reported and the root goes back
        // unchanged, so it can still be a duplicate.
        if (!candidate) {
            ReportExpectedFailure(QStringLiteral("CTable::RepairDuplicateTableRootName"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        // Remembered so that the next repair can take the number off again: 3 is kept as _3.
        if (number > 0)
            m_strDuplicateSuffix = QStringLiteral("_") + QString::number(number);
        return *candidate;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RepairDuplicateTableRootName"));
        return rootName;
    }
}

// ---- Column names, limits and helpers -------------------------------------------------------------------

bool CTable::IsDuplicateColumnName(const QString& columnName, int32_t positionToIgnore) const
{
    try {
        const int32_t count = CountOfColumnName(columnName);
        if (count == 0)
            return false;
        // Without a valid position to leave out, one column of that name is enough for a
        // duplicate. With two or more, at least one remains whichever is left out.
        if (!IsValidColumnIndex(positionToIgnore) || count > 1)
            return true;
        // The one column of that name is the one left out, or another.
        return !Columns()[positionToIgnore - 1]->IsNamed(columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::IsDuplicateColumnName"));
        // After a failure the name counts as taken, so it is not handed out as free.
        return true;
    }
}

QString CTable::RepairDuplicateColumnName(const QString& columnName, int32_t positionToIgnore) const
{
    try {
        // A column's full name is its name; the table's columns are the names taken.
        const auto isTaken = [&](const QString& name, const QString&) {
            return IsDuplicateColumnName(name, positionToIgnore);
        };
        // When no free name is found up to the ceiling, value_or returns the name unchanged.
        return objectnames::RepairDuplicateRootName(columnName, [](const QString& name) { return name; }, isTaken,
                                                    objectnames::NumberedNameCeiling)
            .value_or(columnName);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::RepairDuplicateColumnName"));
        return columnName;
    }
}

void CTable::ResetColumnReferenceCounts()
{
    ResetColumnReferenceCounts(nullptr);
}

void CTable::ResetColumnReferenceCounts(const ColumnUsersByTable* users)
{
    try {
        // The uses of every column are counted in one pass over what may use
        // the table's columns: by position when every column name is its
        // own (each count of the name index is 1), else by name.
        if (m_dbsParent && HasDistinctColumnNames()) {
            std::vector<int32_t> counts;
            m_dbsParent->CountColumnReferencesByPosition(*this, users, counts);
            // The counts are kept by position, which starts at 1: the column at index 0 takes
            // counts[1], so the list needs one entry more than there are columns.
            for (size_t i = 0; i < m_columnList.size(); ++i) {
                CColumn* column = m_columnList[i].get();
                // The shared counts hold for this table in this document only. A column bound to
                // another document or table ID counts its own uses.
                if (column->dbsParent() == m_dbsParent && column->lngTableID() == m_lngTableID)
                    column->SetReferenceCount(counts[i + 1]);
                else
                    column->ResetReferenceCount();
            }
            return;
        }
        // Columns sharing a name cannot be told apart here, so the counts are looked up by name.
        // Without a document the table is empty.
        const QHash<QString, int32_t> counts =
            m_dbsParent ? m_dbsParent->GetColumnReferenceCounts(m_lngTableID) : QHash<QString, int32_t>();
        for (const auto& column : Columns()) {
            if (column->dbsParent() == m_dbsParent && column->lngTableID() == m_lngTableID)
                column->ResetReferenceCount(counts);
            else
                column->ResetReferenceCount();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ResetColumnReferenceCounts"));
    }
}

void CTable::PrepareColumnsForEdit()
{
    try {
        // PrepareColumnForEdit of every column, the reference counts counted
        // for all columns at once.
        for (const auto& column : Columns())
            column->KeepValuesBeforeEdit();
        ResetColumnReferenceCounts();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::PrepareColumnsForEdit"));
    }
}

bool CTable::SetPrimaryKeyIndexType(int32_t indexType, bool ask, bool snapshot)
{
    try {
        RaiseChangeCounter();
        // An unchanged type is accepted at once, before a document is required.
        if (indexType == m_properties.udtPrimaryKey.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (indexType == enuIndexTypeClustered) {
            // A table can have only one clustered index. The key takes the type first and the
            // table's other indexes are then asked to give it up; if that is refused, the key goes
            // back to nonclustered.
            m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeClustered;
            if (m_dbsParent->MakeTableIndexesNonClustered(m_lngTableID, ask, false, false, false, snapshot)) {
                setBlnDirty(true);
                return true;
            }
            m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeNonClustered;
            return false;
        }
        // Reached for every value other than clustered. The new type is stored before the check so
        // that the check sees the key as nonclustered, and it is taken back when the table would
        // have too many such indexes.
        m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeNonClustered;
        if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngTableID, true,
                                                              QStringLiteral("Action Canceled."))) {
            m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeClustered;
            return false;
        }
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SetPrimaryKeyIndexType"));
        return false;
    }
}

bool CTable::CanIAddAnotherColumn(QString& message) const
{
    // Asks about one column more, so a table exactly at the maximum is refused too. The message is
    // written only on refusal.
    if (lngColumnCount() >= MaximumColumns) {
        message = QStringLiteral(" - A Table can contain a maximum of ") + QString::number(MaximumColumns)
                  + QStringLiteral(" columns.");
        return false;
    }
    return true;
}

bool CTable::CanIAddAnotherPrimaryKeyColumn(int32_t positionToLeaveOut, QString& message) const
{
    message.clear();
    // Leaving a position out lets a column that is already in the key be checked without counting
    // against itself.
    if (GetPrimaryKeyColumnCount(positionToLeaveOut) >= MaximumPrimaryKeyColumns) {
        message = QStringLiteral("A Table's Primary Key can contain a maximum of ")
                  + QString::number(MaximumPrimaryKeyColumns) + QStringLiteral(" columns.");
        return false;
    }
    return true;
}

QString CTable::CreateIdentityString(int32_t seed, int32_t increment)
{
    // Seed 1 and increment 1 give ID[1,1].
    return QStringLiteral("ID[") + QString::number(seed) + QStringLiteral(",") + QString::number(increment)
           + QStringLiteral("]");
}

bool CTable::IsValidColumnIndex(int32_t position) const
{
    // With three columns, positions 1 to 3 are valid and 0 and 4 are not.
    return lngColumnCount() > 0 && position > 0 && position <= lngColumnCount();
}

QString CTable::BuildColumnNameWithDatatypeHint(const ::udtColumnProperties& record)
{
    // The name is followed by its size and identity, not by the data type's name. Code with length
    // 50 gives Code(50), and Id with precision 10, scale 0 and identity 1, 1 gives Id(10,0) [1,1].
    // Without an identity the blank after the bracket is trimmed at the end.
    QString text = record.strColumnName;
    if (record.enuSize == UseLength)
        text += QStringLiteral("(") + record.lngLength + QStringLiteral(")");
    else if (record.enuSize == UsePrecision)
        text += QStringLiteral("(") + QString::number(record.lngPrecision) + QStringLiteral(",")
                + QString::number(record.lngScale) + QStringLiteral(") ");
    if (record.blnIdentity)
        text += QStringLiteral("[") + QString::number(record.lngSeed) + QStringLiteral(",")
                + QString::number(record.lngIncrement) + QStringLiteral("]");
    return TrimBlanks(text);
}

bool CTable::HasPrimaryKeyColumns(int32_t& count) const
{
    count = 0;
    try {
        // Needs the full count and so reads every column; the overload without a count stops at
        // the first key column.
        count = CountPrimaryKeyColumns();
        return count > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::HasPrimaryKeyColumns"));
        return false;
    }
}

bool CTable::HasPrimaryKeyColumns() const
{
    try {
        for (const auto& column : Columns()) {
            if (column->blnPrimaryKey())
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::HasPrimaryKeyColumns"));
        return false;
    }
}

int32_t CTable::GetPrimaryKeyColumnCount(int32_t positionToLeaveOut) const
{
    int32_t count = 0;
    try {
        // Positions start at 1, so passing 0 leaves no column out and counts the whole key.
        for (int32_t position = 1; position <= lngColumnCount(); ++position) {
            if (position != positionToLeaveOut && Columns()[position - 1]->blnPrimaryKey())
                ++count;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::GetPrimaryKeyColumnCount"));
    }
    // After a failure this is the count reached so far, not 0.
    return count;
}
