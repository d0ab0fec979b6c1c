// A table column: its record, names, SQL text and its "Column" element.
#include "CColumn.h"

#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CType.h"
#include "modDataTypes.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using textconstants::CRLF;

// The children of a column element.
enum class ColumnElementChild { Other, Name, DataType, Default, ComputedValue, PrimaryKey, Nullable, Size, Identity };

// Which child a node is, by its upper-cased name.
ColumnElementChild ColumnElementChildOf(const pugi::xml_node& child)
{
    struct Spelling {
        const char* upper;
        ColumnElementChild kind;
    };
    // IsNodeNameUpper is given these spellings as they stand, so a new entry has to be in upper
    // case. A name without an entry becomes Other, which the loader reports as unknown.
    static constexpr Spelling spellings[] = {
        {"STRCOLUMNNAME", ColumnElementChild::Name},
        {"STRDATATYPE", ColumnElementChild::DataType},
        {"STRSIZE", ColumnElementChild::Size},
        {"BLNPRIMARYKEY", ColumnElementChild::PrimaryKey},
        {"BLNNULLABLE", ColumnElementChild::Nullable},
        {"STRDEFAULT", ColumnElementChild::Default},
        {"STRCOMPUTEDVALUE", ColumnElementChild::ComputedValue},
        {"IDENTITY", ColumnElementChild::Identity},
    };
    for (const Spelling& spelling : spellings) {
        if (IsNodeNameUpper(child, spelling.upper))
            return spelling.kind;
    }
    return ColumnElementChild::Other;
}

} // namespace

// ---- Construction and binding -----------------------------------------------

// What Clear leaves, named NewColumn: a fresh record is the cleared one.
CColumn::CColumn() : m_record(new ColumnRecord)
{
    m_record->values.strColumnName = QStringLiteral("NewColumn");
}

// Shares the source's record instead of copying its values. The new column has its own table ID
// and document, but no holder is set here, so no table is told of its name.
CColumn::CColumn(const CColumn& source, CDatabaseSchema* document, int32_t tableID)
    : m_lngTableID(tableID), m_dbsParent(document), m_record(source.m_record)
{
}

// Starts from a default record, without the name NewColumn that the default constructor gives,
// because the values are still to be read.
CColumn::CColumn(CDatabaseSchema* document, int32_t tableID, ForReading)
    : m_lngTableID(tableID), m_dbsParent(document), m_record(new ColumnRecord)
{
}

// A column going away tells no table and leaves a shared record to its
// other holders.
CColumn::~CColumn() = default;

// The counter is raised while the document is still known; once m_dbsParent is null,
// RaiseChangeCounter does nothing. The holder is told of an empty new name, and that has to happen
// before the record with the old name is replaced.
void CColumn::Clear()
{
    RaiseChangeCounter();
    m_dbsParent = nullptr;
    m_lngTableID = 0;
    if (m_tblHolder && !Record().strColumnName.isEmpty())
        m_tblHolder->NoteColumnRenamed(Record().strColumnName, QString());
    ReplaceRecord(::udtColumnProperties());
}

// Columns have no counter of their own: a changed column counts as a change to the document's
// tables. A column without a document raises nothing.
void CColumn::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectTable);
}

// A record held by this column alone is overwritten in place. A shared one is left to its other
// holders and this column gets a new one, otherwise the edit would show up in every column that
// shares it.
void CColumn::ReplaceRecord(const ::udtColumnProperties& record)
{
    RaiseChangeCounter();
    if (m_record->ref.loadRelaxed() == 1)
        m_record->values = record;
    else
        m_record.reset(new ColumnRecord(record));
}

// The same rule as for the copying form, but the caller's record is emptied into this one and must
// not be read afterwards.
void CColumn::ReplaceRecord(::udtColumnProperties&& record)
{
    RaiseChangeCounter();
    if (m_record->ref.loadRelaxed() == 1)
        m_record->values = std::move(record);
    else
        m_record.reset(new ColumnRecord(std::move(record)));
}

// Tells the holder of a new name before the record is replaced, because the old name can only be
// read until then. The comparison is exact, so a change of case alone is also passed on.
void CColumn::StoreProperties(const ::udtColumnProperties& record)
{
    if (m_tblHolder && record.strColumnName != Record().strColumnName)
        m_tblHolder->NoteColumnRenamed(Record().strColumnName, record.strColumnName);
    ReplaceRecord(record);
}

void CColumn::StoreProperties(::udtColumnProperties&& record)
{
    // The new name has to be compared and passed on before the move below empties the caller's
    // record.
    if (m_tblHolder && record.strColumnName != Record().strColumnName)
        m_tblHolder->NoteColumnRenamed(Record().strColumnName, record.strColumnName);
    ReplaceRecord(std::move(record));
}

// Stores the name without any test and leaves the other values alone. The loader uses it for names
// that serve messages or that were repaired beforehand; edits go through WriteValidatedProperties.
void CColumn::StoreColumnName(const QString& name)
{
    if (m_tblHolder && name != Record().strColumnName)
        m_tblHolder->NoteColumnRenamed(Record().strColumnName, name);
    WritableRecord().strColumnName = name;
}

void CColumn::SetTable(CDatabaseSchema* document, int32_t tableID)
{
    m_dbsParent = document;
    m_lngTableID = tableID;
    // Raised after the assignment, so it is the new document whose counter moves.
    RaiseChangeCounter();
}

void CColumn::Copy(const CColumn& source, CDatabaseSchema* document, int32_t tableID)
{
    try {
        SetTable(document, tableID);
        // The source's record is taken over, shared until either writes.
        if (m_tblHolder && source.Record().strColumnName != Record().strColumnName)
            m_tblHolder->NoteColumnRenamed(Record().strColumnName, source.Record().strColumnName);
        // Only after the holder was told, since this replaces the old name. From here both columns
        // share one record, and ReplaceRecord gives the column that is written a new one.
        m_record = source.m_record;
        // Taking over the pointer goes round ReplaceRecord, which would have raised the counter.
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::Copy"));
    }
}

// ---- The record ----------------------------------------------------------------

::udtColumnProperties CColumn::udtColumnProperties() const
{
    // Hands out a copy: changes to it reach the column only through setUdtColumnProperties.
    return Record();
}

// The record comes back with the corrections the validation made, so the caller can see what was
// really stored. It is copied and stays usable.
void CColumn::setUdtColumnProperties(::udtColumnProperties& record)
{
    WriteValidatedProperties(record, false);
}

// The validation compares the new values with those the column still holds and falls back on them,
// so it has to run before the record is stored. With takeRecord the caller's record is moved and
// must not be read again.
void CColumn::WriteValidatedProperties(::udtColumnProperties& record, bool takeRecord)
{
    try {
        // Storing the record moves no table, so the table the checks found is
        // still the parent; without one it is asked for (and reported) here.
        CTable* table = ValidateColumnProperties(record);
        if (takeRecord)
            StoreProperties(std::move(record));
        else
            StoreProperties(record);
        if (!table)
            table = tblParentTable();
        // The table carries the dirty flag for its columns.
        if (table)
            table->setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::udtColumnProperties::Let"));
    }
}

QString CColumn::strColumnName() const
{
    return Record().strColumnName;
}

bool CColumn::IsNamed(const QString& name) const
{
    return IsSameText(Record().strColumnName, name, 1);
}

QString CColumn::strDataType() const
{
    return Record().strDataType;
}

bool CColumn::blnPrimaryKey() const
{
    return Record().blnPrimaryKey;
}

QString CColumn::strLengthPrecision() const
{
    try {
        const ::udtColumnProperties& record = Record();
        return LengthPrecisionText(record.strDataType, record.enuSize, record.lngLength, record.lngPrecision,
                                   record.lngScale);
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::strLengthPrecision::Get"));
        return QString();
    }
}

// Gives the size as it follows the type name: length 50 gives "(50)", length MAX "(MAX)", a
// decimal with precision 10 and scale 2 "(10,2)". A size that is neither of the two kinds gives an
// empty text.
QString CColumn::LengthPrecisionText(const QString& dataType, int32_t size, const QString& length,
                                     int32_t precision, int32_t scale)
{
    switch (size) {
    case UseLength:
        return QStringLiteral("(") + length + QStringLiteral(")");
    case UsePrecision:
        // A float takes one number in SQL Server, so its scale is left out: precision 53 gives
        // "(53)".
        if (dataType.toUpper() == QStringLiteral("FLOAT"))
            return QStringLiteral("(") + QString::number(precision) + QStringLiteral(")");
        return QStringLiteral("(") + QString::number(precision) + QStringLiteral(",") + QString::number(scale)
               + QStringLiteral(")");
    default:
        return QString();
    }
}

bool CColumn::IsSizeChangedSinceEdit() const
{
    try {
        const ::udtColumnProperties& record = Record();
        // Equal values need no texts built. When they differ, the sizes are compared as SQL text
        // below.
        if (record.enuSize == record.enuSizeBeforeEdit && record.lngPrecision == record.lngPrecisionBeforeEdit
            && record.lngScale == record.lngScaleBeforeEdit
            && objectnames::EqualTexts(record.lngLength, record.lngLengthBeforeEdit))
            return false;
        // Only what the data type writes counts (a float's scale does not).
        return strLengthPrecision()
               != LengthPrecisionText(record.strDataType, record.enuSizeBeforeEdit, record.lngLengthBeforeEdit,
                                      record.lngPrecisionBeforeEdit, record.lngScaleBeforeEdit);
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::IsSizeChangedSinceEdit"));
        return false;
    }
}

// Finds the table through the document by ID on each call, so no table pointer is kept that could
// go stale. Positions count from 1, and an ID the document does not know gives null. A missing
// document is reported and gives null too, so callers have to test the result.
CTable* CColumn::tblParentTable() const
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const int32_t position = m_dbsParent->GetTableIndexFromID(m_lngTableID);
        if (position > 0)
            return m_dbsParent->clsTable(position);
        return nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CColumn::tblParentTable::Get(") + Record().strColumnName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

// Run before an edit: keeps the present values for later comparison, as IsSizeChangedSinceEdit
// does, and takes a fresh reference count from the document.
void CColumn::PrepareColumnForEdit()
{
    try {
        KeepValuesBeforeEdit();
        ResetReferenceCount();
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::PrepareColumnForEdit"));
    }
}

void CColumn::KeepValuesBeforeEdit()
{
    // A record that holds them already is left as it is (and shared).
    const ::udtColumnProperties& record = Record();
    // The seven values compared here are the seven that are copied below. A further value to be
    // kept has to be added in both places, or a change in it alone would be skipped.
    if (objectnames::EqualTexts(record.strColumnNameBeforeEdit, record.strColumnName)
        && record.blnPrimaryKeyBeforeEdit == record.blnPrimaryKey
        && objectnames::EqualTexts(record.strDataTypeBeforeEdit, record.strDataType)
        && record.enuSizeBeforeEdit == record.enuSize && record.lngPrecisionBeforeEdit == record.lngPrecision
        && record.lngScaleBeforeEdit == record.lngScale
        && objectnames::EqualTexts(record.lngLengthBeforeEdit, record.lngLength))
        return;
    ::udtColumnProperties& written = WritableRecord();
    // Both sides are read from the writable record, because the reference taken above may still
    // belong to the record that other columns share.
    written.strColumnNameBeforeEdit = written.strColumnName;
    written.blnPrimaryKeyBeforeEdit = written.blnPrimaryKey;
    written.strDataTypeBeforeEdit = written.strDataType;
    written.enuSizeBeforeEdit = written.enuSize;
    written.lngLengthBeforeEdit = written.lngLength;
    written.lngPrecisionBeforeEdit = written.lngPrecision;
    written.lngScaleBeforeEdit = written.lngScale;
}

// Counts by the column's stored name, so it has to run after a new name has been stored.
void CColumn::ResetReferenceCount()
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        SetReferenceCount(m_dbsParent->GetColumnReferenceCount(m_lngTableID, Record().strColumnName));
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ResetReferenceCount"));
    }
}

// Takes the counts from a table prepared by the caller instead of asking the document for each
// column. Its keys have to be made with SameTextLookupKey, as the lookup here does. A name that is
// not in it counts 0, and an empty table gives 0 without building a key.
void CColumn::ResetReferenceCount(const QHash<QString, int32_t>& counts)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (counts.isEmpty()) {
            SetReferenceCount(0);
            return;
        }
        SetReferenceCount(counts.value(SameTextLookupKey(Record().strColumnName).key(), 0));
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ResetReferenceCount"));
    }
}

// ---- Validation ---------------------------------------------------------------------

CTable* CColumn::ValidateColumnProperties(::udtColumnProperties& record)
{
    CTable* table = nullptr;
    try {
        // The type and name go first because the tests of the primary key and the identity look up
        // the storage type of record.strDataType, which has to be a valid type by then.
        const bool nameFree = ValidateColumnPropertiesDatatypeAndName(record, table);
        // The precision counts all digits and the scale those after the point, so the precision
        // cannot be the smaller one: precision 2 with scale 4 becomes precision 4.
        if (record.lngPrecision < record.lngScale)
            record.lngPrecision = record.lngScale;
        // The order of these steps counts. Primary key and identity may lose their flags, the
        // nullable test reads what is left of them, and the computed test reads size, identity and
        // nullable in their final form. Each step catches its own failures, so the later ones
        // still run.
        ValidateColumnPropertiesPrimaryKey(record);
        ValidateColumnPropertiesIdentity(record);
        ValidateColumnPropertiesNullable(record);
        ValidateColumnPropertiesComputed(record);
        ValidateColumnPropertiesDefault(record);
        // Only a name that differs from the column's own is repaired. The table holds the own name
        // already, so testing it would find a duplicate.
        if (!IsSameText(record.strColumnName, Record().strColumnName, 1))
            record.strColumnName = RepairInvalidColumnName(record.strColumnName, nameFree);
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnProperties"));
    }
    return table;
}

// Replaces a type or name that cannot be used by the one the column has now, without a message.
// The table found here is handed back so that WriteValidatedProperties need not look for it again,
// and the result says whether the name is free in it.
bool CColumn::ValidateColumnPropertiesDatatypeAndName(::udtColumnProperties& record, CTable*& table)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (!m_dbsParent->IsValidDatatype(record.strDataType)) {
            record.strDataType = Record().strDataType;
            // The key was asked for together with a type that is now dropped, so it is not carried
            // over to the old type.
            record.blnPrimaryKey = false;
        }
        if (objectnames::BeginsWithDigit(record.strColumnName))
            record.strColumnName = Record().strColumnName;
        table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        const bool held = table->HasColumnNamed(record.strColumnName);
        // The name is in the table but is not this column's own, so another column has it.
        if (held && !IsSameText(record.strColumnName, Record().strColumnName, 1))
            record.strColumnName = Record().strColumnName;
        if (IsBlankText(record.strColumnName))
            record.strColumnName = Record().strColumnName;
        // A name other than the column's own is here one the table does not
        // hold.
        return !held;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesDatatypeAndName"));
        // After a failure the name counts as not known to be free, and IsValidColumnName asks the
        // table itself.
        return false;
    }
}

void CColumn::ValidateColumnPropertiesPrimaryKey(::udtColumnProperties& record)
{
    try {
        // Only a key that is being switched on is tested. A column already in the key, or one that
        // is not to be in it, passes through.
        if (Record().blnPrimaryKey || !record.blnPrimaryKey)
            return;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // A user-defined type is judged by the type it is stored as.
        const QString storageType = m_dbsParent->GetDataTypePhysicalStorageType(record.strDataType);
        QString message;
        // Two tests in turn: the type must be allowed in an index, and the naming convention must
        // accept it as well. Failing either one clears the flag; the message is not passed on.
        if (!CIndex::IsValidIndexColumnDatatype(storageType, message)) {
            record.blnPrimaryKey = false;
        } else {
            CNamingConvention* convention = m_dbsParent->clsNamingConvention();
            if (!convention)
                RaiseObjectNotSet();
            if (!convention->IsValidDataType(storageType))
                record.blnPrimaryKey = false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesPrimaryKey"));
    }
}

void CColumn::ValidateColumnPropertiesIdentity(::udtColumnProperties& record)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // A record without identity, seed or increment stays as it is
        // whatever its type allows.
        if (!record.blnIdentity && record.lngSeed == 0 && record.lngIncrement == 0)
            return;
        // The storage type upper-cased.
        const QString upper = m_dbsParent->GetDataTypePhysicalStorageType(record.strDataType).toUpper();
        const auto is = [&](QLatin1String name) { return upper == name; };
        // The exact numeric types may carry an identity only without decimals: decimal(10,0)
        // passes, decimal(10,2) does not.
        const bool exact = is(QLatin1String("DECIMAL")) || is(QLatin1String("NUMERIC"));
        bool allowed = exact || is(QLatin1String("INTEGER")) || is(QLatin1String("INT")) || is(QLatin1String("TINYINT"))
                       || is(QLatin1String("SMALLINT")) || is(QLatin1String("BIGINT"));
        if (exact && record.lngScale != 0)
            allowed = false;
        if (allowed) {
            CTable* table = tblParentTable();
            if (!table)
                RaiseObjectNotSet();
            // The table is searched by the stored name, because a new name in the record is not in
            // the table yet.
            const int32_t position = table->IsColumnInTable(Record().strColumnName);
            if (m_dbsParent->DoesTableHaveIdentityColumn(m_lngTableID, position))
                allowed = false;
        }
        // The three values go together, so no seed or increment is left behind without an
        // identity.
        if (!allowed) {
            record.blnIdentity = false;
            record.lngSeed = 0;
            record.lngIncrement = 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesIdentity"));
    }
}

void CColumn::ValidateColumnPropertiesNullable(::udtColumnProperties& record)
{
    try {
        // SQL Server accepts NULL neither in a primary key nor in an identity column, so both
        // flags win over nullable.
        if (record.blnPrimaryKey)
            record.blnNullable = false;
        if (record.blnIdentity)
            record.blnNullable = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesNullable"));
    }
}

void CColumn::ValidateColumnPropertiesComputed(::udtColumnProperties& record)
{
    try {
        // A computed value stays only on a column with no size, no identity, no default and not
        // nullable; in every other case the other property wins. A computed value of "Price * Qty"
        // on a column with a length is therefore cleared.
        if (record.enuSize != NotApplicable || record.blnIdentity || record.blnNullable
            || !IsBlankText(record.strDefault))
            record.strComputedValue.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesComputed"));
    }
}

// A default whose clause would hold a comment is never stored: the column
// keeps its own. The editors and readers refuse it first, with a message.
void CColumn::ValidateColumnPropertiesDefault(::udtColumnProperties& record)
{
    try {
        // The column's own default is tested too before it is used as the fallback; if it holds a
        // comment as well, the default becomes empty.
        if (IsDefaultWithComment(record.strDefault))
            record.strDefault = IsDefaultWithComment(Record().strDefault) ? QString() : Record().strDefault;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::ValidateColumnPropertiesDefault"));
    }
}

// Tests the rules for the text first and asks the table only afterwards. With knownFree the caller
// vouches that the table does not hold the name, and that search is left out. A failure counts as
// an invalid name.
bool CColumn::IsValidColumnName(const QString& name, bool knownFree)
{
    try {
        // A column's full name is its name, and nothing stands before it.
        if (name.isEmpty())
            return false;
        // Nothing stands before a column's name, so the answer to whether a prefix is in use is
        // no.
        if (!objectnames::PassesNameRules(name, name, objectnames::MaximumNameLength, [] { return false; }))
            return false;
        if (knownFree)
            return true;
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        return !table->IsDuplicateColumnName(name, 0);
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::IsValidColumnName"));
        return false;
    }
}

// The column's own name is in the table, so IsValidColumnName would refuse it as a duplicate. It
// is tested for its characters alone.
bool CColumn::TakesColumnName(const QString& name)
{
    if (IsSameText(name, Record().strColumnName, 1))
        return !name.isEmpty() && objectnames::IsCleanName(name);
    return IsValidColumnName(name);
}

// Cleans, cuts and then numbers a name that is not valid, in that order, because cleaning and
// cutting can turn it into one the table already has. knownFree speaks for the name as passed in
// only, so the repaired one is checked against the table in any case.
QString CColumn::RepairInvalidColumnName(const QString& name, bool knownFree)
{
    QString repaired = name;
    try {
        if (IsValidColumnName(name, knownFree))
            return name;
        repaired = objectnames::CleanRootName(repaired, true);
        // Nothing usable is left: the column keeps the name it has.
        if (repaired.isEmpty())
            return Record().strColumnName;
        // The overhead is 0 because the full name of a column is its name and may use the whole
        // length.
        repaired = objectnames::CutRootToLimit(repaired, 0, objectnames::MaximumNameLength).value_or(repaired);
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        repaired = table->RepairDuplicateColumnName(repaired, 0);
        return repaired;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::RepairInvalidColumnName"));
        return repaired;
    }
}

// ---- SQL text -----------------------------------------------------------------------

const CType* CColumn::UserDefinedType() const
{
    // Searches the document's types by name, with positions from 1 to the count. Physical storage
    // types return before the search, so null means a built-in type, an unknown one, no document
    // or a failure. IsComparableWithZero and GenerateDatatypeSQL then use the data type as it is
    // written.
    try {
        const QString& dataType = Record().strDataType;
        if (!m_dbsParent || dataType.isEmpty() || IsPhysicalStorageType(dataType))
            return nullptr;
        for (int32_t i = 1; i <= m_dbsParent->lngTypeCount(); ++i) {
            const CType* type = m_dbsParent->clsType(i);
            if (type && IsSameText(type->strTypeName(), dataType, 1))
                return type;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::UserDefinedType"));
    }
    return nullptr;
}

QString CColumn::UserDefinedTypeSQL(const CType& type) const
{
    // A type the server cannot create stands in by its storage type.
    QString reason;
    if (!type.IsValidAliasType(reason))
        return type.StorageTypeSQL();
    // The name of a user-defined type goes through the identifier writer, unlike a built-in type,
    // which GenerateDatatypeSQL writes as it is.
    return SQLIdentifier(Record().strDataType) + strLengthPrecision();
}

// A computed column gives its expression, "AS Price * Qty", unless dataTypeFlag asks for the type
// behind it. Otherwise a user-defined type comes before the plain type name with its size. A
// failure gives the text built so far.
QString CColumn::GenerateDatatypeSQL(bool dataTypeFlag) const
{
    QString text;
    try {
        if (!Record().strComputedValue.isEmpty() && !dataTypeFlag)
            text = QStringLiteral("AS ") + Record().strComputedValue;
        else if (const CType* type = UserDefinedType())
            text = UserDefinedTypeSQL(*type);
        else
            text = Record().strDataType + strLengthPrecision();
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::GenerateDatatypeSQL"));
    }
    return text;
}

// Both widths are in and out values that only grow, so columns line up when the caller passes the
// same variables from one call to the next. With a width of 10 a name of 6 characters gets 4
// blanks; a name of 12 raises the width to 12 and gets none.
QString CColumn::GenerateColumnNameAndDatatypeSQL(const QString& separator, int32_t& nameWidth,
                                                  int32_t& dataTypeWidth, bool dataTypeFlag) const
{
    QString text;
    try {
        const QString name = SQLIdentifier(Record().strColumnName);
        const QString plainType = GenerateDatatypeSQL(false);
        if (nameWidth < name.size())
            nameWidth = static_cast<int32_t>(name.size());
        if (dataTypeWidth < plainType.size())
            dataTypeWidth = static_cast<int32_t>(plainType.size());
        text = name;
        // The count of blanks cannot be negative, because the width was raised to at least this
        // name's length above.
        text += QString(nameWidth - name.size(), QLatin1Char(' '));
        text += separator + separator + separator;
        text += GenerateDatatypeSQL(dataTypeFlag);
        text += QString(dataTypeWidth - plainType.size(), QLatin1Char(' '));
        text += separator;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::GenerateColumnNameAndDatatypeSQL"));
    }
    return text;
}

namespace {

// SQL Server's functions called without parentheses: as a default they are
// written as they are, like a function call.
bool IsNiladicFunction(const QString& text)
{
    static const QString names[] = {
        QStringLiteral("CURRENT_TIMESTAMP"), QStringLiteral("CURRENT_USER"), QStringLiteral("SESSION_USER"),
        QStringLiteral("SYSTEM_USER"),       QStringLiteral("USER"),
    };
    for (const QString& name : names) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// Decides whether a default is an expression or plain text. "-1.5", "NULL", "getdate()" and
// "N'abc'" are written as they are, so -1.5 gives DEFAULT(-1.5), while abc gives DEFAULT('abc').
QString CColumn::BuildDefaultClause(const QString& defaultText)
{
    // Digits are needed on both sides of the point, so "1." and ".5" do not count as numbers and
    // are quoted.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    static const QRegularExpression functionCall(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\s*\\("));
    const QString trimmed = defaultText.trimmed();
    // The tests look at the trimmed text, but the clause takes the default as it was passed in.
    const bool unquoted = trimmed.contains(QLatin1Char('\''))
                          || number.match(trimmed).hasMatch()
                          || trimmed.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0
                          || IsNiladicFunction(trimmed)
                          || trimmed.startsWith(QLatin1Char('('))
                          || functionCall.match(trimmed).hasMatch();
    if (unquoted)
        return QStringLiteral("DEFAULT(") + defaultText + QStringLiteral(")");
    // A text that holds a quote has taken the branch above, so there is none in here that would
    // need doubling.
    return QStringLiteral("DEFAULT('") + defaultText + QStringLiteral("')");
}

// Tests the finished clause and not the bare text, since quoting decides what is a comment. "a--b"
// becomes DEFAULT('a--b') and is fine, because the dashes are inside the literal; "(1)--b" is
// written unquoted and is refused.
bool CColumn::IsDefaultWithComment(const QString& defaultText)
{
    try {
        return !defaultText.isEmpty() && FindSQLCommentStart(BuildDefaultClause(defaultText)) > 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::IsDefaultWithComment"));
        // A text that could not be tested counts as holding a comment, so it is not stored.
        return true;
    }
}

QString CColumn::DefaultCommentRefusal()
{
    return QStringLiteral("A Default value cannot hold a comment (-- or /*) outside a string literal.");
}

// Writes the column's line for a CREATE TABLE statement, trimmed and closed with a comma, the last
// column included. The widths are passed through to GenerateColumnNameAndDatatypeSQL, which may
// raise them.
QString CColumn::GenerateSQL(int32_t& nameWidth, int32_t& dataTypeWidth) const
{
    QString line;
    try {
        const QString separator = QStringLiteral("    ");
        line = GenerateColumnNameAndDatatypeSQL(separator, nameWidth, dataTypeWidth, false);
        // A computed column consists of name and expression only; NOT NULL, identity and default
        // belong to columns that store data.
        if (Record().strComputedValue.isEmpty()) {
            // A nullable column gets no word of its own.
            if (!Record().blnNullable)
                line += QStringLiteral("NOT NULL") + separator;
            if (Record().blnIdentity)
                line += QStringLiteral("IDENTITY(") + QString::number(Record().lngSeed)
                        + QStringLiteral(", ") + QString::number(Record().lngIncrement)
                        + QStringLiteral(")") + separator;
            if (!Record().strDefault.isEmpty())
                line += BuildDefaultClause(Record().strDefault) + separator;
        }
        // A computed value that ends in an inline comment would take the
        // comma with it: the comma goes on a line of its own.
        const QString written = TrimBlanks(line);
        line = written + SQLLineBreakAfterText(written) + QStringLiteral(",") + CRLF;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::GenerateSQL"));
    }
    return line;
}

// ---- Document element ----------------------------------------------------------------

bool CColumn::LoadColumnFromXMLNode(pugi::xml_node element, std::optional<QString>* nameAsRead)
{
    // The column holds the attribute's name for the messages while the
    // element is read and after a read that fails; it is taken when a
    // message first needs it.
    bool nameRead = false;
    const auto holdAttributeName = [&] {
        if (nameRead)
            return;
        StoreColumnName(GetAttribute(element, QStringLiteral("strColumnName"), QString(), true));
        nameRead = true;
    };
    try {
        ::udtColumnProperties record;
        bool nameChild = false;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            switch (ColumnElementChildOf(child)) {
            case ColumnElementChild::Name:
                record.strColumnName = NodeText(child).trimmed();
                // Set even when the node is empty: a name child that is present wins over the
                // attribute, whatever it holds.
                nameChild = true;
                break;
            case ColumnElementChild::DataType:
                record.strDataType = NodeText(child).trimmed();
                break;
            case ColumnElementChild::Default:
                record.strDefault = NodeText(child).trimmed();
                break;
            case ColumnElementChild::ComputedValue:
                record.strComputedValue = NodeText(child).trimmed();
                break;
            case ColumnElementChild::PrimaryKey:
                record.blnPrimaryKey = ReadNodeFlag(child);
                break;
            case ColumnElementChild::Nullable:
                record.blnNullable = ReadNodeFlag(child);
                break;
            case ColumnElementChild::Size: {
                // The forms the writer writes are told from the bytes.
                const char* written = LoneNodeText(child);
                // The node may have no text of its own to compare, so the null test has to come
                // first.
                const auto is = [written](const char* form) { return written && std::strcmp(written, form) == 0; };
                const bool useLength = is("UseLength");
                const bool usePrecision = !useLength && is("UsePrecision");
                const bool asWritten = useLength || usePrecision || is("NotApplicable");
                // The text is fetched only when the bytes match none of the three written forms.
                // Other spellings are then compared through IsSameText.
                const QString text = asWritten ? QString() : NodeText(child);
                if (useLength || (!asWritten && IsSameText(text, QStringLiteral("UseLength"), 1))) {
                    record.enuSize = UseLength;
                    const QString length =
                        GetAttribute(child, QStringLiteral("lngLength"), QStringLiteral("0"), false).trimmed();
                    // MAX is the one length that is not a number, and only this spelling is taken.
                    // Anything else is read as an integer and stored as its digits.
                    if (length == QStringLiteral("MAX"))
                        record.lngLength = length;
                    else
                        record.lngLength = QString::number(ReadStrictInt32(length));
                } else if (usePrecision || (!asWritten && IsSameText(text, QStringLiteral("UsePrecision"), 1))) {
                    record.enuSize = UsePrecision;
                    record.lngPrecision = ReadInt32Attribute(child, QStringLiteral("lngPrecision"), QStringLiteral("0"));
                    record.lngScale = ReadInt32Attribute(child, QStringLiteral("lngScale"), QStringLiteral("0"));
                } else {
                    // A size text that is neither of the two known kinds also ends here and leaves
                    // the column without a size.
                    record.enuSize = NotApplicable;
                }
                break;
            }
            case ColumnElementChild::Identity:
                // The node's presence is the flag. With both attributes missing the seed is 0 and
                // the increment 1.
                record.blnIdentity = true;
                record.lngSeed = ReadInt32Attribute(child, QStringLiteral("lngSeed"), QStringLiteral("0"));
                record.lngIncrement = ReadInt32Attribute(child, QStringLiteral("lngIncrement"), QStringLiteral("1"));
                break;
            case ColumnElementChild::Other:
                // The message below prints the column's name, which is not in the stored record
                // yet.
                holdAttributeName();
                ReportUnknownNode(QStringLiteral("CColumn::LoadColumnFromXMLNode"), Record().strColumnName, child);
                break;
            }
        }
        const QString readName = nameChild ? record.strColumnName
                                           : GetAttribute(element, QStringLiteral("strColumnName"), QString(), false);
        // Has to run before the validating write: ValidateColumnPropertiesComputed clears the
        // computed value of a column that has a size, so a size that is dropped anyway would take
        // the computed value with it.
        DropSizeOfSizelessType(record, readName);
        // The caller gets the name as the file gives it, since the validation may store a
        // different one.
        if (nameAsRead)
            *nameAsRead = readName;
        // The opening of a report on the column, named with its table.
        const auto reportOpening = [&] {
            // A report can be needed without a document or table; it then names the column alone.
            const int32_t position = m_dbsParent ? m_dbsParent->GetTableIndexFromID(m_lngTableID) : 0;
            const QString tableName = position > 0 ? m_dbsParent->clsTable(position)->strTableName() : QString();
            return QStringLiteral("CColumn::LoadColumnFromXMLNode( ")
                   + (tableName.isEmpty() ? readName : tableName + QLatin1Char('.') + readName)
                   + QStringLiteral(" ).") + CRLF;
        };
        if (IsDefaultWithComment(record.strDefault)) {
            // Reported and dropped: the rest of the column is read as it is.
            WriteLog(reportOpening() + QStringLiteral("Error.  Default value dropped: ") + record.strDefault + CRLF
                         + DefaultCommentRefusal(),
                     true);
            record.strDefault.clear();
        }
        // A computed value is the user's SQL: kept as read, and reported
        // when it would comment out the rest of the table's statement.
        if (HoldsUnclosedSQLBlockComment(record.strComputedValue))
            WriteLog(reportOpening() + QStringLiteral("Error.  ")
                         + UnclosedSQLBlockCommentText(QStringLiteral("The Computed Value")) + CRLF
                         + QStringLiteral("Computed Value: ") + record.strComputedValue,
                     true);
        // The validating write from a cleared name, as for any edit; the
        // record read is not needed after it.
        StoreColumnName(QString());
        // With the stored name empty, each name that was read counts as new and is checked in
        // full. A name with a leading digit or one the table already holds falls back to the empty
        // name. The record is moved and not read after this call.
        WriteValidatedProperties(record, true);
        return true;
    } catch (...) {
        // Reading the attribute may fail as well. That second failure is swallowed here, so the
        // first one is still reported and the method still returns false.
        try {
            holdAttributeName();
        } catch (...) {
        }
        ReportFailureLine(QStringLiteral("CColumn::LoadColumnFromXMLNode(") + Record().strColumnName
                          + QStringLiteral(").  "));
        RepairNameKeptAfterFailedRead();
        return false;
    }
}

// SQL Server refuses a size on a type that takes none (SmallInt(8001)): a
// file that holds one loses it, and the load says so.
void CColumn::DropSizeOfSizelessType(::udtColumnProperties& record, const QString& columnName)
{
    if (record.enuSize == NotApplicable || !IsSizelessDataType(record.strDataType))
        return;
    // Shows the size as the file gave it, with precision and scale both, even where
    // LengthPrecisionText would leave the scale out.
    const QString size = record.enuSize == UseLength
                             ? QStringLiteral("(") + record.lngLength + QStringLiteral(")")
                             : QStringLiteral("(") + QString::number(record.lngPrecision) + QStringLiteral(",")
                                   + QString::number(record.lngScale) + QStringLiteral(")");
    WriteLog(QStringLiteral("CColumn::LoadColumnFromXMLNode(") + columnName + QStringLiteral(").  Error.") + CRLF
                 + QStringLiteral("The data type ") + record.strDataType + QStringLiteral(" takes no size. The size ")
                 + size + QStringLiteral(" has been dropped."),
             true);
    // All four values are reset, so the record looks like one that never had a size.
    record.enuSize = NotApplicable;
    record.lngLength.clear();
    record.lngPrecision = 0;
    record.lngScale = 0;
}

// A column whose reading failed keeps the name its attribute gives; that name
// meets the rule of every column name (cleaned, cut to the maximum, unique),
// so the next read of the saved element finds the same name. Names the table
// drops anyway (blank, a leading digit, already taken) stay as read.
void CColumn::RepairNameKeptAfterFailedRead()
{
    try {
        const QString kept = Record().strColumnName;
        if (IsBlankText(kept) || objectnames::BeginsWithDigit(kept))
            return;
        CTable* table = tblParentTable();
        if (!table)
            RaiseObjectNotSet();
        // A name already in the table is left as read; the repair would number it and turn it into
        // a new name.
        if (table->IsColumnInTable(kept) > 0)
            return;
        // Only the name is stored: the other values of the failed read are not taken into the
        // column.
        StoreColumnName(RepairInvalidColumnName(kept));
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::RepairNameKeptAfterFailedRead"));
    }
}

// Works out the two deeper indentations and leaves the writing to SaveColumnIndented, which a
// caller with many columns can use directly with indentations computed once.
bool CColumn::SaveColumn(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString i3 = DeeperIndentation(indentation);
        return SaveColumnIndented(parent, i3, DeeperIndentation(i3));
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::SaveColumn"));
        return false;
    }
}

bool CColumn::SaveColumnIndented(pugi::xml_node parent, const QString& i3, const QString& i4) const
{
    try {
        AppendLine(parent, i3);
        pugi::xml_node column = AppendNode(parent, "Column", QString(), i3, true);
        // Without a node there is nothing to write into, and the caller learns it from the result.
        if (!column)
            return false;
        const ::udtColumnProperties& record = Record();
        const QString name = record.strColumnName.trimmed();
        // The name is written twice. The loader prefers the child below and uses this attribute
        // when the child is missing, and also to name the column when the rest cannot be read.
        SetAttribute(column, "strColumnName", name);
        AppendLine(column, i4);

        auto child = [&](const char* elementName, const QString& value) {
            return AppendNode(column, elementName, value, i4, false);
        };
        child("strColumnName", name);
        AppendLine(column, i4);
        child("strDataType", record.strDataType.trimmed());
        AppendLine(column, i4);
        // Flags are written only when they are set, so a missing node leaves the default of the
        // loader's fresh record.
        if (record.blnPrimaryKey) {
            child("blnPrimaryKey", QStringLiteral("True"));
            AppendLine(column, i4);
        }
        // The size node is written in every case, in exactly the spellings the loader recognises
        // from the bytes. The length goes out as text because it may be MAX.
        if (record.enuSize == UseLength) {
            pugi::xml_node size = child("strSize", QStringLiteral("UseLength"));
            SetAttribute(size, "lngLength", record.lngLength);
        } else if (record.enuSize == UsePrecision) {
            pugi::xml_node size = child("strSize", QStringLiteral("UsePrecision"));
            SetNumberAttribute(size, "lngPrecision", record.lngPrecision);
            SetNumberAttribute(size, "lngScale", record.lngScale);
        } else {
            child("strSize", QStringLiteral("NotApplicable"));
        }
        AppendLine(column, i4);
        if (record.blnNullable) {
            child("blnNullable", QStringLiteral("True"));
            AppendLine(column, i4);
        }
        // Seed and increment are always written out, so the loader's defaults for missing
        // attributes do not come into play for these files.
        if (record.blnIdentity) {
            pugi::xml_node identity = child("Identity", QString());
            SetNumberAttribute(identity, "lngSeed", record.lngSeed);
            SetNumberAttribute(identity, "lngIncrement", record.lngIncrement);
            AppendLine(column, i4);
        }
        // Trimmed before the test, so a default of blanks alone writes no node, and the loader
        // trims the text in the same way.
        const QString defaultValue = record.strDefault.trimmed();
        if (!defaultValue.isEmpty()) {
            child("strDefault", defaultValue);
            AppendLine(column, i4);
        }
        const QString computedValue = record.strComputedValue.trimmed();
        if (!computedValue.isEmpty()) {
            child("strComputedValue", computedValue);
            AppendLine(column, i4);
        }
        // Puts the closing tag at the depth of the opening one; the line break before it comes
        // from the last AppendLine above.
        AppendText(column, i3);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CColumn::SaveColumnIndented"));
        return false;
    }
}
