#pragma once
// One column of one table: its properties record, validated and repaired on
// every write, its element in the document file and its SQL text.

#include "enuSize.h"
#include "modUtilities.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QHash>
#include <QString>
#include <cstdint>
#include <new>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

class CDatabaseSchema;
class CTable;
class CType;

// References to the characters of one text block, taken from the block's
// count a batch at a time and handed out one by one: a reader that makes
// many texts over one block (the names of a column list, a data type every
// column shares) pays one atomic step per batch instead of one per text.
// The stock holds one block at a time; what it has not handed out goes back
// to the block's count when it moves to another block or goes away. Every
// text it hands out holds a reference of its own, exactly as a copy would.
class TextReferenceStock {
public:
    TextReferenceStock() = default;
    TextReferenceStock(const TextReferenceStock&) = delete;
    TextReferenceStock& operator=(const TextReferenceStock&) = delete;
    TextReferenceStock(TextReferenceStock&& other) noexcept;
    TextReferenceStock& operator=(TextReferenceStock&&) = delete;
    ~TextReferenceStock() { Release(); }

    // Makes target a text of size characters from begin, which lie within
    // the block of the text block (a text holding its block; a null block
    // gives a plain copy of the range). The stock moves to that block when it
    // held another. A target holding no block (a null text) is written in
    // place.
    void ShareInto(QString& target, const QString& block, const char16_t* begin, qsizetype size)
    {
        QTypedArrayData<char16_t>* data = BlockOf(block);
        if (!data || data != m_block || m_spare == 0 || BlockOf(target)) {
            target = ShareAfterRestocking(block, begin, size);
            return;
        }
        --m_spare;
        // The target holds no reference, so there is nothing to release.
        new (&target.data_ptr()) QString::DataPointer(data, const_cast<char16_t*>(begin), size);
    }
    // Makes target a copy of text: a reference from the stock when text's
    // characters lie in the block held, otherwise an ordinary copy.
    void CopyInto(QString& target, const QString& text)
    {
        QTypedArrayData<char16_t>* data = BlockOf(text);
        if (!data || data != m_block) {
            target = text;
            return;
        }
        ShareInto(target, text, CharactersOf(text), text.size());
    }
    // The same, the stock moving to text's block first (for a text copied
    // over and over, such as a data type every column shares).
    void CopyHeldInto(QString& target, const QString& text)
    {
        if (!BlockOf(text)) {
            target = text;
            return;
        }
        ShareInto(target, text, CharactersOf(text), text.size());
    }
    // Gives every reference not handed out back to the block's count.
    void Release();

private:
    // The block a text's characters lie in; null for a null text or raw
    // characters. Only read: asking for the pointer detaches nothing.
    static QTypedArrayData<char16_t>* BlockOf(const QString& text)
    {
        return const_cast<QString&>(text).data_ptr().d_ptr();
    }
    static const char16_t* CharactersOf(const QString& text) { return const_cast<QString&>(text).data_ptr().data(); }
    QString ShareAfterRestocking(const QString& block, const char16_t* begin, qsizetype size);

    static constexpr int Batch = 128;
    QTypedArrayData<char16_t>* m_block = nullptr;
    int m_spare = 0;
};

// What a table's reader knows while it reads its columns: itself (the table
// tblParentTable() finds), the data types found valid so far by their text
// as read, each with the name CDatabaseSchema::IsValidDatatype gives it (the
// convention does not change while the columns are read), and whether the
// last column was read clean (the table has then filed the SameTextKey of
// its name for that column).
struct ColumnReadContext {
    CTable* table = nullptr;
    // A data type's text as read and its valid name, with the references
    // the columns of that type take their copies of the name from.
    struct KnownDataType {
        QByteArray raw;
        QString name;
        TextReferenceStock references;
    };
    std::vector<KnownDataType> validDataTypes;
    // The entry of validDataTypes the column being read took its data type
    // from; null when it took none.
    KnownDataType* readDataType = nullptr;
    bool lastReadClean = false;
    // ColumnNameCounts::HashOf the key of the last plain name read, made
    // with it.
    uint32_t plainNameHash = 0;
    // The bytes of the last length attribute read and the length they gave.
    bool hasLastLength = false;
    std::string lastLengthBytes;
    QString lastLength;
    TextReferenceStock lengthReferences;
    // The last few default texts read, each with the bytes of the element
    // that held it alone: columns with the same bytes share the text.
    std::vector<std::pair<std::string, QString>> recentDefaults;
    // The blocks plain names and their keys are written into, one after
    // another (the context holds the present one, every text over a block
    // holds it too). The texts over them take their references from
    // nameReferences, declared after the blocks so that it gives its
    // references back first.
    SharedTextBlocks names;
    TextReferenceStock nameReferences;
};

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
    // True when the column's name is the given one, letter case ignored
    // (IsSameText mode 1), without copying the name.
    bool IsNamed(const QString& name) const;
    bool blnIdentity() const { return Record().blnIdentity; }
    QString strDataType() const;
    QString strLengthPrecision() const;
    bool blnPrimaryKey() const;
    int32_t lngTableID() const { return m_lngTableID; }
    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    // The column's table, found through the document; nullptr when none.
    CTable* tblParentTable() const;

    void PrepareColumnForEdit();
    void ResetReferenceCount();
    // The same with the counts of the column's table already gathered (by
    // SameTextKey of the column name; see GetColumnReferenceCounts);
    // key is a buffer the caller lends.
    void ResetReferenceCount(const QHash<QString, int32_t>& counts, QString& key);

    // Document element (the "Column" element of a table).
    bool LoadColumnFromXMLNode(pugi::xml_node element);
    bool SaveColumn(pugi::xml_node parent, const QString& indentation) const;

    // SQL text.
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

private:
    QString UserDefinedTypeSQL(const CType& type) const;
    // The reader with the column's table when the caller knows it: the table
    // tblParentTable() finds. The name the element's attribute gives is then
    // taken only when a message needs it, and a record read clean is stored
    // without the validating write's look-ups.
    bool LoadColumnFromXMLNode(pugi::xml_node element, ColumnReadContext* context);
    // Stores a record just read into a new column of the table (no name yet,
    // in no table's list) when the validating write would store it as it
    // is: a clean name the table does not hold, a known data type, no
    // primary key, identity or computed value, scale within precision.
    // False, nothing stored, when the record needs the validating write.
    // rawDataType: the data type's text as read when the element holds it
    // alone (null otherwise); dataTypeKnown: the record holds the name the
    // context found for it; plainNameKey: the name's SameTextKey when the
    // name is known to be of ASCII letters, digits and "_" alone, else empty.
    bool StoreReadRecord(::udtColumnProperties& record, ColumnReadContext& context, const char* rawDataType,
                         bool dataTypeKnown, QString&& plainNameKey);
    // The checks of StoreReadRecord on the record itself, for a record read
    // straight into the column's own (a column made ForReading): true when
    // it may stay as it is, with its data type made the valid name. True
    // also files the name's key (context.lastNameKey) in the table for the
    // column the table appends next (CTable::FileNextColumnName); the
    // caller appends the column through CTable::AppendFiledColumn.
    bool KeepsReadRecord(::udtColumnProperties& record, ColumnReadContext& context, const char* rawDataType,
                         bool dataTypeKnown, QString&& plainNameKey);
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
    void ValidateColumnProperties(::udtColumnProperties& record);
    QString RepairInvalidColumnName(const QString& name);
    bool IsValidColumnName(const QString& name);
    void RepairNameKeptAfterFailedRead();
    void ValidateColumnPropertiesDatatypeAndName(::udtColumnProperties& record);
    void ValidateColumnPropertiesIdentity(::udtColumnProperties& record);
    void ValidateColumnPropertiesPrimaryKey(::udtColumnProperties& record);
    void ValidateColumnPropertiesNullable(::udtColumnProperties& record);
    void ValidateColumnPropertiesComputed(::udtColumnProperties& record);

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
    // table's list yet: what a table's reader makes for each column element,
    // read straight into its own record (what CColumn(), SetTable and the
    // reader's clearing of the held name give, built in one step).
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
        NoteRecordWritten();
        m_record.detach();
        return m_record->values;
    }
    // Tells the table holding the column that a record of its list changes.
    void NoteRecordWritten();
    void ReplaceRecord(const ::udtColumnProperties& record);
    void ReplaceRecord(::udtColumnProperties&& record);
    bool SharesRecordWith(const CColumn& other) const { return m_record == other.m_record; }

    int32_t m_lngTableID = 0;
    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    CTable* m_tblHolder = nullptr;            // the table whose list holds the column; not owned
    QExplicitlySharedDataPointer<ColumnRecord> m_record;
};
