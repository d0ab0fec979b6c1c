#pragma once
// A naming convention: a name, a description, a version, the name of its
// ".xnc" file, a changed flag and at most 100 items. Items 1 to 12 are the
// reserved object items (one per object kind, in alphabetical order of the
// kind names) whose prefix and suffix build object names from root names;
// the items from 13 on are data-type items that tie a lower-case column-name
// prefix to a data type with its default size, nullability and identity.
//
// Items are numbered from 1. Every item that enters the convention is
// repaired first (EnsureItemIsValid); validation (ValidateDatatypeItem,
// ValidateDefaultObjectItem) reports problems as message lines and changes
// nothing.

#include "CVersion.h"
#include "modXMLUtilities.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class IDataTypeListTarget;

struct udtNamingConventionItem {
    QString strType;          // object kind, or the data type ("VarChar", "Integer")
    QString strPrefix;
    QString strSuffix;        // always empty in a data-type item
    int32_t enuSize = 0;      // 0 NotApplicable, 1 UseLength, 2 UsePrecision; others are refused by the repair
    QString lngLength;        // decimal digits or "MAX"; "0" when not used
    int32_t lngPrecision = 0;
    int32_t lngScale = 0;
    bool blnNullable = false;
    bool blnIdentity = false;
    int32_t lngSeed = 0;
    int32_t lngIncrement = 0;

    bool operator==(const udtNamingConventionItem&) const = default;
};

class CNamingConvention {
public:
    static constexpr int32_t MaximumItems = 100;
    static constexpr int32_t ReservedItemCount = 12;

    // A new convention holds the built-in items and reports itself changed.
    CNamingConvention();
    // What CNamingConvention() and Copy(source) give, without building the
    // built-in items first.
    struct CopyOf {};
    CNamingConvention(const CNamingConvention& source, CopyOf);
    ~CNamingConvention();
    CNamingConvention(const CNamingConvention&) = delete;
    CNamingConvention& operator=(const CNamingConvention&) = delete;

    // The twelve reserved object kinds in item order (positions 1 to 12).
    static const QStringList& ReservedItemNames();

    // ---- Model ---------------------------------------------------------

    // Takes every field and item of the source, its changed flag included.
    void Copy(const CNamingConvention& source);
    int32_t lngNamingConventionItemsCount() const;
    // A copy of the item; an empty record for an index outside the list.
    udtNamingConventionItem udtNamingConventionItems(int32_t index) const;
    // Repairs the record and stores it at the index; a reserved item keeps
    // its kind. The record receives the repaired values. Leaves blnDirty.
    bool UpdateNamingConventionItem(udtNamingConventionItem& item, int32_t index);
    // Refuses reserved items (with a message box); asks first when told to.
    // Leaves blnDirty.
    bool DeleteNamingConventionItem(int32_t index, bool askFirst);
    QString strDescription() const;
    void setStrDescription(const QString& value);
    // Run the naming-convention editor on this convention (add or edit) and
    // take back what it holds when it ends with OK.
    bool AddNamingConvention();
    bool EditNamingConvention();
    // Appends a repaired item; its index, or 0 when the list is full or the
    // item cannot be repaired. Duplicates are not refused.
    int32_t AddItem(const QString& type, const QString& prefix, const QString& suffix,
                    int32_t size, const QString& length, int32_t precision, int32_t scale,
                    bool nullable, bool identity, int32_t seed, int32_t increment);
    // Silent repair: the object-item repair for a reserved kind, the
    // data-type repair otherwise. False only for an unknown size kind.
    bool EnsureItemIsValid(udtNamingConventionItem& item) const;
    // Reported validation: appends one " - ..." line with CR LF per problem.
    bool ValidateDatatypeItem(const udtNamingConventionItem& item, QString& message) const;
    bool ValidateDefaultObjectItem(const udtNamingConventionItem& item, QString& message) const;
    // "Integer", "TinyInt", "SmallInt" or "BigInt", any case, white space
    // and NUL characters around it ignored.
    bool IsIntegerDatatype(const QString& name) const;
    // The reserved item of a kind, or the first data-type item (from 13) of
    // that data type, case ignored.
    bool FindDataType(const QString& name, int32_t& index) const;
    // The data-type item FindDataType finds past the reserved ones (the
    // first from 13 of that type, case ignored), read in place until the
    // items change; null when it finds none there, a reserved kind's name
    // included.
    const udtNamingConventionItem* FindDataTypeItem(const QString& name) const;
    // The first data-type item with exactly this prefix; a blank prefix
    // finds nothing.
    bool FindPrefixDataType(const QString& prefix, int32_t& index) const;
    // The leading run of lower-case letters a-z of a name; empty when the
    // name is empty or consists of lower-case letters only.
    QString ParseNameForPrefix(const QString& name) const;
    bool blnDirty() const;
    void setBlnDirty(bool value);
    // A number that changes whenever an item is added, changed or removed;
    // two conventions share one only while they hold the same items (a copy
    // takes the source's): caches of names built through a convention
    // compare it.
    uint64_t lngItemsStamp() const { return m_lngItemsStamp; }
    // The convention's own version object.
    CVersion& clsVersion();
    const CVersion& clsVersion() const;
    // The file name without folder; set through ValidateFilename with
    // ".xnc" (a refused name becomes empty), marks the convention changed
    // when the stored name changes.
    QString strFilename() const;
    void setStrFilename(const QString& value);
    QString strNamingConventionName() const;
    void setStrNamingConventionName(const QString& value);
    // Fills the list with "Type - prefix" entries of the data-type items,
    // each carrying its item index, and selects the last entry of the data
    // type (with a prefix given: of that data type and prefix).
    void LoadComboBoxWithDataTypes(IDataTypeListTarget* target, const QString& dataType,
                                   const QString& prefix) const;

    // ---- Names ---------------------------------------------------------

    // Prefix + root + suffix of the kind's item, plural operator "%s" and
    // number operator "#" resolved. An unknown kind is reported and gives
    // the root name.
    QString Namize(const QString& kind, const QString& rootName, int32_t sequence) const;
    QString CustomNamize(const QString& rootName, const udtNamingConventionItem& item, int32_t sequence) const;
    // The root name taken back out of a full name.
    QString DeNamize(const QString& kind, const QString& fullName) const;
    QString Pluralize(const QString& name) const;
    QString Pluralize_EndsWithVowel(const QString& name) const;
    QString DePluralize(const QString& word) const;
    QString GetPrefix(const QString& kind) const;
    QString GetSuffix(const QString& kind) const;
    // The data-type item selected by the column name's prefix, copied into
    // the record; an unknown prefix shows "Invalid Prefix" and gives false.
    bool GetDataTypeDefaultsFromPrefix(const QString& columnName, udtNamingConventionItem& item) const;

    // ---- Files and document element -------------------------------------

    // The full path of a convention file in the conventions folder, the name
    // completed by ValidateFilename with ".xnc"; empty when the name is
    // refused or the path does not resolve inside the folder.
    static QString NamingConventionFilePath(const QString& fileName);
    // Reads the named file of the conventions folder. False, with nothing
    // read or changed, for a missing file or a refused name.
    bool LoadNamingConventionFromFile(const QString& fileName);
    // Reads a "NamingConvention" element (a file's root or a document's
    // element) into this convention, starting from the built-in items.
    bool LoadNamingConventionFromXdoc(pugi::xml_node element);
    bool IsRootNodeOK(const pugi::xml_node& element) const;
    // Saves to the conventions folder; asks for a name when there is none,
    // when told to, or when the file is read-only. A cancelled dialog keeps
    // the previous name and gives false.
    bool SaveNamingConvention(bool saveAs);
    // The Save As dialog restricted to the conventions folder and to valid
    // file names; the chosen file name without folder, or empty text.
    QString SaveAsDialog(const QString& fileName);
    // Writes the file (atomically), or with the temporary flag a private
    // temporary copy whose path goes to temporaryPath (the caller removes
    // it). Both clear blnDirty.
    bool SaveNamingConventionToFile(bool temporary, QString& temporaryPath);
    // The bytes of the ".xnc" file this convention writes, without writing
    // anything. False when the document cannot be built.
    bool GetNamingConventionFileBytes(QByteArray& bytes) const;
    // Appends the embedded "NamingConvention" element to a document element
    // at the given indentation.
    bool SaveNamingConventionToDocument(pugi::xml_node parent, const QString& indentation) const;

    bool IsValidDataType(const QString& name) const;
    // The name, trimmed, is one of the reserved kinds (case ignored); its
    // position 1 to 12 goes to index.
    bool IsReservedItemName(const QString& name, int32_t& index) const;
    bool IsReservedItemName(const QString& name) const;
    // A data-type item other than skipIndex with this prefix, case ignored.
    bool IsDuplicatePrefix(const QString& prefix, int32_t skipIndex, int32_t& index) const;
    bool CanIAddAnotherItem(QString& message) const;

private:
    void Class_Initialize();
    void Class_Terminate();
    void SetDefaults();
    void SetDataTypeDefaults();

    bool EnsureDefaultObjectItemIsValid(udtNamingConventionItem& item) const;
    QString StripDuplicatePoundOperator(const QString& text) const;
    bool EnsureDatatypeItemIsValid(udtNamingConventionItem& item) const;
    bool EnsureItemSizeIsValid(udtNamingConventionItem& item) const;
    bool EnsureItemIdentityIsValid(udtNamingConventionItem& item) const;
    bool ValidateDatatypeName(const QString& name, QString& message, bool skipReservedTest) const;
    bool ValidateDatatypeItemPrefix(const udtNamingConventionItem& item, QString& message) const;
    bool ValidateDatatypeItemSize(const udtNamingConventionItem& item, QString& message) const;
    bool ValidateDatatypeItemIdentity(const udtNamingConventionItem& item, QString& message) const;
    bool ValidateDefaultObjectItemPrefix(const udtNamingConventionItem& item, QString& message) const;
    bool ValidateDefaultObjectItemSuffix(const udtNamingConventionItem& item, QString& message) const;

    void LoadNamingConventionProperties(const pugi::xml_node& element);
    void LoadNamingConventionItems(const pugi::xml_node& element);
    void LoadReservedItem(const QString& kind, const QString& prefix, const QString& suffix);
    void LoadDataTypeItem(const QString& type, const QString& prefix, int32_t size,
                          const QString& length, int32_t precision, int32_t scale,
                          bool nullable, bool identity, int32_t seed, int32_t increment);
    bool SaveNamingConventionProperties(pugi::xml_node parent, const QString& indentation) const;
    bool SaveNamingConventionItems(pugi::xml_node parent, const QString& indentation) const;
    bool BuildNamingConventionFile(XMLDocument& document) const;

    bool m_blnDirty = false;
    QString m_strFilename;
    QString m_strNamingConventionName;
    QString m_strDescription;
    CVersion m_clsVersion;
    std::vector<udtNamingConventionItem> m_items;   // item n at m_items[n - 1]
    uint64_t m_lngItemsStamp = 0;
    void MarkItemsChanged();
    // The position of the first data-type item (after the reserved ones, an
    // item bearing a reserved kind left out) of each type, by SameTextKey;
    // built again once the items' stamp moves.
    int32_t DataTypeItemPosition(const QString& type) const;
    mutable QHash<QString, int32_t> m_dataTypePositions;
    // The same answers by each such item's type as it is written.
    mutable QHash<QString, int32_t> m_dataTypePositionsOfName;
    mutable uint64_t m_lngDataTypePositionsStamp = 0;
    mutable bool m_blnDataTypePositionsBuilt = false;

    // Prefix + root + suffix in one text of its final length, then the
    // plural operator and the number operator resolved.
    QString ComposeName(const QString& prefix, const QString& rootName, const QString& suffix,
                        int32_t sequence) const;
};

// Writes a new convention with the built-in items as "Default Naming
// Convention.xnc" into the folder, unless that file exists. The application
// installs it with SetDefaultNamingConventionWriter.
bool WriteDefaultNamingConvention(const QString& folder);
