#pragma once
// One column of one table: its properties record, validated and repaired on
// every write, its element in the document file and its SQL text.
//
// The record is implicitly shared with the column's copies: it is read
// through Record() and written only through WritableRecord() or
// ReplaceRecord(), which leave a shared record to its other holders. A name
// change goes through StoreProperties or StoreColumnName, which tell the
// table holding the column.

#include "enuSize.h"
#include "modUtilities.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

class CDatabaseSchema;
class CTable;
class CType;

struct udtColumnProperties {
    QString strColumnName;
    QString strDataType;
    bool blnPrimaryKey = false;
    int32_t enuSize = 0;            // an enuSize code: 0 NotApplicable, 1 UseLength, 2 UsePrecision
    QString lngLength;              // a whole number or "MAX", as text
    int32_t lngPrecision = 0;
    int32_t lngScale = 0;
    bool blnNullable = false;
    bool blnIdentity = false;
    int32_t lngSeed = 0;
    int32_t lngIncrement = 0;
    QString strDefault;
    QString strComputedValue;
    // Edit snapshot and cached reference count: they travel with the record.
    QString strColumnNameBeforeEdit;
    bool blnPrimaryKeyBeforeEdit = false;
    int32_t lngColumnReferenceCount = 0;
    QString strDataTypeBeforeEdit;
    // The size as it stood before the edit (enuSize, lngLength,
    // lngPrecision, lngScale), beside the three above.
    int32_t enuSizeBeforeEdit = 0;
    QString lngLengthBeforeEdit;
    int32_t lngPrecisionBeforeEdit = 0;
    int32_t lngScaleBeforeEdit = 0;

    bool operator==(const udtColumnProperties&) const = default;
};

class CColumn {
public:
    CColumn();
    ~CColumn();
    CColumn(const CColumn&) = delete;
    CColumn& operator=(const CColumn&) = delete;

    void Clear();
    // Binds to the source's record, whole and unvalidated, under this document and table ID.
    void Copy(const CColumn& source, CDatabaseSchema* document, int32_t tableID);
    void SetTable(CDatabaseSchema* document, int32_t tableID);

    // A copy of the whole record.
    ::udtColumnProperties udtColumnProperties() const;
    // Validates and repairs the record in place, stores it and marks the table changed.
    void setUdtColumnProperties(::udtColumnProperties& record);

    QString strColumnName() const;
    // The name read in place, while the column keeps its record unchanged:
    // no copy, so no change to the count of the name's text.
    QStringView ColumnNameView() const { return Record().strColumnName; }
    // True when the column's name is the given one, letter case ignored
    // (IsSameText mode 1), without copying the name.
    bool IsNamed(const QString& name) const;
    bool blnIdentity() const { return Record().blnIdentity; }
    QString strDataType() const;
    QString strLengthPrecision() const;
    // The size as the column's data type writes it ("(10)", "(12,4)", "(53)"
    // for a float, empty without a size) for the given size fields.
    static QString LengthPrecisionText(const QString& dataType, int32_t size, const QString& length,
                                       int32_t precision, int32_t scale);
    // True when the size the data type writes differs from the one written
    // before the edit (the edit snapshot of PrepareColumnForEdit): a new
    // length, precision or scale, or a size given or taken away.
    bool IsSizeChangedSinceEdit() const;
    bool blnPrimaryKey() const;
    int32_t lngTableID() const { return m_lngTableID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    // The column's table, found through the document; nullptr when none.
    CTable* tblParentTable() const;

    void PrepareColumnForEdit();
    void ResetReferenceCount();
    // The same with the counts of the column's table already gathered (by
    // SameTextKey of the column name; see GetColumnReferenceCounts).
    void ResetReferenceCount(const QHash<QString, int32_t>& counts);

    // Document element (the "Column" element of a table). A read that ends
    // gives nameAsRead the name as the element holds it: its last
    // strColumnName child trimmed, else its strColumnName attribute as it
    // stands; a read that fails leaves it unset.
    bool LoadColumnFromXMLNode(pugi::xml_node element, std::optional<QString>* nameAsRead = nullptr);
    bool SaveColumn(pugi::xml_node parent, const QString& indentation) const;

    // SQL text. The column's line of CREATE TABLE, ending in "," and CR LF;
    // a line that ends inside an inline comment (a computed value "ID -- x")
    // has CR LF before its comma.
    QString GenerateSQL(int32_t& nameWidth, int32_t& dataTypeWidth) const;
    QString GenerateColumnNameAndDatatypeSQL(const QString& separator, int32_t& nameWidth,
                                             int32_t& dataTypeWidth, bool dataTypeFlag) const;
    // The data type as the column line writes it: a user-defined type of the
    // document through the identifier writer, or, when the server cannot
    // create that type, the type's storage type and size in its place.
    QString GenerateDatatypeSQL(bool dataTypeFlag) const;
    // The document's user-defined type the data type names (letter case
    // ignored); none for a storage type or an unknown name.
    const CType* UserDefinedType() const;

    // The DEFAULT clause for a default text ("DEFAULT(...)").
    static QString BuildDefaultClause(const QString& defaultText);
    // True when the clause BuildDefaultClause writes for the text holds a
    // comment ("--" or "/*" outside string literals and bracketed names, as
    // FindSQLCommentStart reads it): the comment would take the rest of the
    // column's line, or of the statement, with it. A text the clause writes
    // as a literal ("abc -- x" gives DEFAULT('abc -- x')) holds none. Such a
    // default is refused by the editors, dropped on load and on reverse
    // engineering (with a report), and never stored.
    static bool IsDefaultWithComment(const QString& defaultText);
    // Why such a default is refused, for the messages.
    static QString DefaultCommentRefusal();

    // Whether an update would keep the name as given: its own name in
    // another letter case, or a valid name no column of the table holds.
    bool TakesColumnName(const QString& name);

private:
    QString UserDefinedTypeSQL(const CType& type) const;
    // The edit snapshot of PrepareColumnForEdit, without the reference count.
    void KeepValuesBeforeEdit();
    void SetReferenceCount(int32_t count)
    {
        if (Record().lngColumnReferenceCount != count)
            WritableRecord().lngColumnReferenceCount = count;
    }
    // SaveColumn with the element's indentation (i3) and its children's
    // (i4) worked out by the caller, once for all columns of a table.
    bool SaveColumnIndented(pugi::xml_node parent, const QString& i3, const QString& i4) const;
    // setUdtColumnProperties; with takeRecord the record is moved into the
    // column, left empty for the caller.
    void WriteValidatedProperties(::udtColumnProperties& record, bool takeRecord);
    // Answers the parent table the checks found (null when they found none).
    CTable* ValidateColumnProperties(::udtColumnProperties& record);
    // knownFree: the table is known not to hold the name.
    QString RepairInvalidColumnName(const QString& name, bool knownFree = false);
    bool IsValidColumnName(const QString& name, bool knownFree = false);
    void RepairNameKeptAfterFailedRead();
    // A size read on a type that takes none is dropped and reported.
    static void DropSizeOfSizelessType(::udtColumnProperties& record, const QString& columnName);
    // True when the table does not hold the record's name as left (checked);
    // table receives the parent table once found.
    bool ValidateColumnPropertiesDatatypeAndName(::udtColumnProperties& record, CTable*& table);
    void ValidateColumnPropertiesIdentity(::udtColumnProperties& record);
    void ValidateColumnPropertiesPrimaryKey(::udtColumnProperties& record);
    void ValidateColumnPropertiesNullable(::udtColumnProperties& record);
    void ValidateColumnPropertiesComputed(::udtColumnProperties& record);
    void ValidateColumnPropertiesDefault(::udtColumnProperties& record);

    // Every change of the stored record goes through these two (Clear tells
    // the holder itself), so that the table holding the column keeps its
    // name counts in step.
    void StoreProperties(const ::udtColumnProperties& record);
    void StoreProperties(::udtColumnProperties&& record);
    void StoreColumnName(const QString& name);

    friend class CTable;   // sets and clears m_tblHolder as it takes and drops the column

    // A column holding the source's record, whole and unvalidated, under
    // this document and table ID, in no table's list yet: what CColumn()
    // and Copy give, built in one step (a table's copy makes one per column).
    CColumn(const CColumn& source, CDatabaseSchema* document, int32_t tableID);
    // A column of the given table with a cleared record and no name, in no
    // table's list yet: what a table's reader makes for each column element
    // (what CColumn(), SetTable and clearing the name give).
    struct ForReading {};
    CColumn(CDatabaseSchema* document, int32_t tableID, ForReading);

    // The record, shared between a column and its copies (a snapshot's
    // columns, a restore's, a before-image's) until one of them writes: every
    // write goes through WritableRecord or ReplaceRecord, which leave a
    // shared record to its other holders. Two columns holding the same
    // record hold equal records.
    struct ColumnRecord : QSharedData {
        ColumnRecord() = default;
        ColumnRecord(const ColumnRecord&) = default;
        explicit ColumnRecord(const ::udtColumnProperties& record) : values(record) {}
        explicit ColumnRecord(::udtColumnProperties&& record) : values(std::move(record)) {}
        ::udtColumnProperties values;
    };
    const ::udtColumnProperties& Record() const { return m_record->values; }
    ::udtColumnProperties& WritableRecord()
    {
        RaiseChangeCounter();
        m_record.detach();
        return m_record->values;
    }
    // Every write of the record and of the column's table raises the
    // document's change counter (a change of a table).
    void RaiseChangeCounter() const;
    void ReplaceRecord(const ::udtColumnProperties& record);
    void ReplaceRecord(::udtColumnProperties&& record);
    bool SharesRecordWith(const CColumn& other) const { return m_record == other.m_record; }

    int32_t m_lngTableID = 0;
    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    CTable* m_tblHolder = nullptr;            // the table whose list holds the column; not owned
    QExplicitlySharedDataPointer<ColumnRecord> m_record;
};
