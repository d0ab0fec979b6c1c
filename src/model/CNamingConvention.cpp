// The naming convention itself: construction, the built-in items, item look-ups, copies and the editors.

#include "CNamingConvention.h"
#include "CNamingConventionInternal.h"

#include "App.h"
#include "CVersion.h"
#include "IDataTypeListTarget.h"
#include "INamingConventionDialogs.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using textconstants::CRLF;
using conventiondetail::kExtension;
using conventiondetail::MakeItem;

namespace conventiondetail {

// Holds the list of naming rules, one item per object kind or data type, and answers which item
// applies to a name or prefix. The reserved kinds are added first and the data types after them,
// and the look-ups by name rely on that order. Positions handed out are 1-based, with 0 meaning
// none, while m_items itself is 0-based. Changes to m_items go together with a new stamp, which
// tells the cached look-up maps that they are out of date. Most methods catch their own
// exceptions, report them and return a neutral value.
udtNamingConventionItem MakeItem(const QString& type, const QString& prefix, const QString& suffix,
                                 int32_t size, const QString& length, int32_t precision, int32_t scale,
                                 bool nullable, bool identity, int32_t seed, int32_t increment)
{
    udtNamingConventionItem item;
    item.strType = type;
    item.strPrefix = prefix;
    item.strSuffix = suffix;
    item.enuSize = size;
    item.lngLength = length;
    item.lngPrecision = precision;
    item.lngScale = scale;
    item.blnNullable = nullable;
    item.blnIdentity = identity;
    item.lngSeed = seed;
    item.lngIncrement = increment;
    return item;
}

} // namespace conventiondetail

namespace {

const QString kDefaultName = QStringLiteral("Default Naming Convention");

} // namespace

// ---- Construction ----------------------------------------------------------

CNamingConvention::CNamingConvention()
{
    try {
        Class_Initialize();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Class_Initialize"));
    }
}

CNamingConvention::CNamingConvention(const CNamingConvention& source, CopyOf)
{
    try {
        // Copy takes every field the built-in items and names would have
        // set; the copy starts from the cleared state Class_Initialize
        // leaves before them.
        Copy(source);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Copy"));
    }
}

CNamingConvention::~CNamingConvention()
{
    Class_Terminate();
}

// The order is part of the contract: SetDefaults pairs each name with the prefix and suffix row at
// the same place, and IsReservedItemName answers with the place plus one. Moving a name means
// moving its row in SetDefaults as well.
const QStringList& CNamingConvention::ReservedItemNames()
{
    static const QStringList names = {
        QStringLiteral("CheckConstraint"),      QStringLiteral("ClusteredIndex"),
        QStringLiteral("ForeignKeyConstraint"), QStringLiteral("Function"),
        QStringLiteral("NonClusteredIndex"),    QStringLiteral("NotNullConstraint"),
        QStringLiteral("PrimaryKeyConstraint"), QStringLiteral("StoredProcedure"),
        QStringLiteral("Table"),                QStringLiteral("Trigger"),
        QStringLiteral("UniqueConstraint"),     QStringLiteral("View"),
    };
    return names;
}

// The counter is shared by all conventions, so two objects hold the same stamp only when one took
// it from the other in Copy, together with the items. Call this after each direct change to
// m_items; otherwise DataTypeItemPosition goes on answering from maps built for the old list.
void CNamingConvention::MarkItemsChanged()
{
    static std::atomic<uint64_t> lastStamp{0};
    m_lngItemsStamp = ++lastStamp;
}

// Gives the 1-based position of the first data type item whose name has the same key as the type,
// or 0 if there is none. The maps are built on the first call and again after the items have
// changed, so this const method can write to the object's caches.
int32_t CNamingConvention::DataTypeItemPosition(const QString& type) const
{
    // The flag covers the first call, when no maps exist yet; the stamp covers later changes to
    // the items.
    if (!m_blnDataTypePositionsBuilt || m_lngDataTypePositionsStamp != m_lngItemsStamp) {
        m_dataTypePositions.clear();
        m_dataTypePositionsOfName.clear();
        // Starts behind the block of reserved items that SetDefaults puts at the front of the
        // list.
        for (int32_t i = ReservedItemCount + 1; i <= lngNamingConventionItemsCount(); ++i) {
            const QString& type = m_items[static_cast<size_t>(i - 1)].strType;
            // An item past the reserved ones that bears a reserved kind is no
            // data type, and FindDataType answers the reserved item first for
            // every name of its SameTextKey (lower-casing moves no blank, so
            // the key also fixes the trimmed name IsReservedItemName reads):
            // a name found here is never reserved.
            if (IsReservedItemName(type))
                continue;
            const QString key = SameTextKey(type);
            // The first item of a type wins. With all the defaults in place, Float stands at 20
            // with prefix sng and at 21 with prefix dbl, and the map keeps 20.
            if (!m_dataTypePositions.contains(key))
                m_dataTypePositions.insert(key, i);
            // Takes the position from the key map and not i, so that both maps agree: the second
            // Float item at 21 also leads to 20, as does another spelling with the same key.
            m_dataTypePositionsOfName.insert(type, m_dataTypePositions.value(key));
        }
        m_lngDataTypePositionsStamp = m_lngItemsStamp;
        m_blnDataTypePositionsBuilt = true;
    }
    // A type written as an item writes it has that item's key: its answer
    // is found without building the key. Holds the open budget (250 ms):
    // with this and the reserved names' map below, the capacity open does
    // 4 % fewer instructions (1,446 M to 1,386 M).
    if (const auto found = m_dataTypePositionsOfName.constFind(type); found != m_dataTypePositionsOfName.constEnd())
        return found.value();
    // For spellings that no item uses exactly; the default of 0 is the answer for an unknown type.
    return m_dataTypePositions.value(SameTextLookupKey(type).key(), 0);
}

// Brings the object to the default convention. Since AddItem sets the dirty flag for each item it
// accepts and nothing here clears it afterwards, a newly constructed convention counts as changed.
void CNamingConvention::Class_Initialize()
{
    m_strFilename.clear();
    m_clsVersion = CVersion();
    m_items.clear();
    MarkItemsChanged();
    SetDefaults();
}

void CNamingConvention::Class_Terminate()
{
    m_items.clear();
    MarkItemsChanged();
    m_strNamingConventionName.clear();
    m_strFilename.clear();
    m_strDescription.clear();
    m_blnDirty = false;
}

// Appends the reserved items and then the data types, without emptying the list first;
// Class_Initialize does that before the call. The reserved items have to come first, because
// DataTypeItemPosition skips a fixed number of items at the front.
void CNamingConvention::SetDefaults()
{
    try {
        m_strNamingConventionName = kDefaultName;
        m_strDescription = kDefaultName;
        struct Reserved {
            const char* prefix;
            const char* suffix;
        };
        // Row i belongs to name i of ReservedItemNames: the first row gives CheckConstraint the
        // suffix _CK#, and the fourth gives Function the prefix udf.
        static const Reserved reserved[ReservedItemCount] = {
            {"", "_CK#"}, {"", "_CI"}, {"", "_FK#"}, {"udf", ""}, {"", "_NI"}, {"", "_NN"},
            {"", "_PK"},  {"usp", ""}, {"T", "%s"},  {"", "_TR#"}, {"", "_UN"}, {"V", "%s"},
        };
        for (int32_t i = 0; i < ReservedItemCount; ++i) {
            AddItem(ReservedItemNames().at(i), QString::fromLatin1(reserved[i].prefix),
                    QString::fromLatin1(reserved[i].suffix), 0, QStringLiteral("0"), 0, 0, false, false, 1, 1);
        }
        SetDataTypeDefaults();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SetDefaults"));
    }
}

void CNamingConvention::SetDataTypeDefaults()
{
    try {
        struct DataType {
            const char* type;
            const char* prefix;
            int32_t size;
            const char* length;
            int32_t precision;
            int32_t scale;
            bool nullable;
            bool identity;
        };
        // Row order matters where a type occurs twice, since a look-up by type finds the earlier
        // row: Integer leads to the int row and not to the identity row id at the end. Rows of
        // size 1 carry a length, rows of size 2 a precision, and rows of size 0 neither.
        static const DataType dataTypes[] = {
            {"Bit", "bln", 0, "0", 0, 0, false, false},
            {"TinyInt", "byt", 0, "0", 0, 0, false, false},
            {"SmallInt", "sht", 0, "0", 0, 0, false, false},
            {"Integer", "int", 0, "0", 0, 0, false, false},
            {"BigInt", "lng", 0, "0", 0, 0, false, false},
            {"Decimal", "dec", 2, "0", 38, 0, false, false},
            {"Numeric", "num", 2, "0", 38, 0, false, false},
            {"Float", "sng", 2, "0", 8, 0, false, false},
            {"Float", "dbl", 2, "0", 53, 0, false, false},
            {"Money", "cur", 0, "0", 0, 0, false, false},
            {"Money", "mon", 0, "0", 0, 0, false, false},
            {"DateTime", "dtm", 0, "0", 0, 0, false, false},
            {"Char", "chr", 1, "50", 0, 0, false, false},
            {"VarChar", "str", 1, "50", 0, 0, false, false},
            {"Text", "txt", 0, "0", 0, 0, false, false},
            {"Timestamp", "tmp", 0, "0", 0, 0, false, false},
            {"Timestamp", "tsp", 0, "0", 0, 0, false, false},
            {"nChar", "nchr", 1, "50", 0, 0, false, false},
            {"nVarChar", "nstr", 1, "50", 0, 0, false, false},
            {"nText", "ntxt", 0, "0", 0, 0, true, false},
            {"Image", "img", 0, "0", 0, 0, true, false},
            {"Binary", "bin", 1, "8000", 0, 0, true, false},
            {"VarBinary", "vbin", 1, "8000", 0, 0, true, false},
            {"Integer", "id", 0, "0", 0, 0, false, true},
        };
        for (const DataType& d : dataTypes) {
            AddItem(QString::fromLatin1(d.type), QString::fromLatin1(d.prefix), QString(), d.size,
                    QString::fromLatin1(d.length), d.precision, d.scale, d.nullable, d.identity, 1, 1);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SetDataTypeDefaults"));
    }
}

// ---- Model -----------------------------------------------------------------

void CNamingConvention::Copy(const CNamingConvention& source)
{
    try {
        // More than a shortcut: the name setter below sets the dirty flag before the source's flag
        // is read, so copying an unchanged convention onto itself would mark it as changed.
        if (&source == this)
            return;
        // Every stored file name is what ValidateFilename gave (or none), and
        // ValidateFilename gives such a name back unchanged: the source's
        // name is taken as setStrFilename would store it, without the
        // patterns.
        if (!IsSameText(source.m_strFilename, m_strFilename, 0)) {
            m_strFilename = source.m_strFilename.isEmpty() ? QString() : source.m_strFilename;
            m_blnDirty = true;
        }
        setStrNamingConventionName(source.m_strNamingConventionName);
        m_strDescription = source.m_strDescription;
        m_clsVersion.CopyVersion(source.m_clsVersion);
        // Has to come after the name setter, which sets the flag, so that the copy ends with the
        // source's state.
        m_blnDirty = source.m_blnDirty;
        // The same items: the same stamp, so names built through the source
        // stay good for the copy.
        m_items = source.m_items;
        m_lngItemsStamp = source.m_lngItemsStamp;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Copy"));
    }
}

int32_t CNamingConvention::lngNamingConventionItemsCount() const
{
    return static_cast<int32_t>(m_items.size());
}

udtNamingConventionItem CNamingConvention::udtNamingConventionItems(int32_t index) const
{
    try {
        // Valid positions run from 1 to the count, position 1 being m_items[0]. An index outside
        // them gives a default-constructed item, so the caller can't tell a bad index from the
        // returned value being empty.
        if (!IsSubscriptInRange(index, 1, lngNamingConventionItemsCount(),
                                QStringLiteral("CNamingConvention::udtNamingConventionItems::Get")))
            return udtNamingConventionItem();
        return m_items[static_cast<size_t>(index - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::udtNamingConventionItems::Get"));
        return udtNamingConventionItem();
    }
}

// Replaces the item at a 1-based position. The item is passed by reference and may come back
// altered: for a reserved kind, the type, size and two flags are overwritten. False means that the
// stored item is as it was.
bool CNamingConvention::UpdateNamingConventionItem(udtNamingConventionItem& item, int32_t index)
{
    try {
        if (index < 1 || index > lngNamingConventionItemsCount())
            return false;
        const udtNamingConventionItem& stored = m_items[static_cast<size_t>(index - 1)];
        // The stored type decides, not the one passed in, so a reserved item can't be renamed. Its
        // prefix, suffix and other fields may still change.
        if (IsReservedItemName(stored.strType)) {
            item.strType = stored.strType;
            item.blnNullable = false;
            item.enuSize = 0;
            item.blnIdentity = false;
        }
        // Checked after the reserved fields are forced, so the check sees the very values that are
        // about to be stored.
        if (!EnsureItemIsValid(item))
            return false;
        m_items[static_cast<size_t>(index - 1)] = item;
        MarkItemsChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::UpdateNamingConventionItem"));
        return false;
    }
}

// Removes one item; reserved kinds are refused, which keeps their block at the front whole. Later
// items move up by one, so deleting position 20 turns the old 21 into 20, and positions a caller
// noted beyond the deleted one must be looked up again.
bool CNamingConvention::DeleteNamingConventionItem(int32_t index, bool askFirst)
{
    try {
        if (index < 1 || index > lngNamingConventionItemsCount())
            return false;
        const QString type = m_items[static_cast<size_t>(index - 1)].strType;
        if (IsReservedItemName(type)) {
            MsgBox(QStringLiteral("Cannot delete default object: ") + type, vbOKOnly, App::Title());
            return false;
        }
        if (askFirst) {
            // The second button, No, is the default, so pressing Enter at once deletes nothing.
            const int answer = MsgBox(QStringLiteral("Delete: \"") + type + QStringLiteral("\"") + CRLF
                                          + QStringLiteral("Are you sure?"),
                                      vbYesNo | vbDefaultButton2, QStringLiteral("Delete Naming Convention Item?"));
            if (answer != vbYes)
                return false;
        }
        m_items.erase(m_items.begin() + (index - 1));
        MarkItemsChanged();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::DeleteNamingConventionItem"));
        return false;
    }
}

QString CNamingConvention::strDescription() const
{
    return m_strDescription;
}

void CNamingConvention::setStrDescription(const QString& value)
{
    try {
        m_strDescription = TrimBlanks(value);
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::strDescription::Let"));
    }
}

namespace {

// Runs the dialog for both adding and editing; the add flag tells it which. The convention takes
// over the dialog's values only when the result is 1 and the dialog hands back an object, and in
// that case alone true is returned.
bool RunNamingConventionEditor(CNamingConvention& convention, bool add, const QString& procedure)
{
    try {
        std::unique_ptr<IAddEditNamingConventionDialog> dialog = AvailableDialog(NamingConventionDialogs().NewAddEditNamingConvention(), "frmAddEditNamingConvention");
        if (!dialog)
            return false;
        dialog->SetFormValues(&convention, add);
        dialog->ShowModal();
        if (dialog->GetResult() != 1)
            return false;
        // Used only while the dialog is alive, as the unique_ptr destroys it on return; what is
        // needed is copied out first.
        CNamingConvention* held = dialog->GetFormValues();
        if (!held)
            return false;
        convention.Copy(*held);
        // Must follow Copy, which takes over the flag of the dialog's object. It also marks the
        // change when that object is this same convention, for which Copy returns at once.
        convention.setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

} // namespace

bool CNamingConvention::AddNamingConvention()
{
    return RunNamingConventionEditor(*this, true, QStringLiteral("CNamingConvention::AddNamingConvention"));
}

bool CNamingConvention::EditNamingConvention()
{
    return RunNamingConventionEditor(*this, false, QStringLiteral("CNamingConvention::EditNamingConvention"));
}

// Appends one item and returns its 1-based position, which is the new count. A full list, an item
// that fails validation or an exception gives 0.
int32_t CNamingConvention::AddItem(const QString& type, const QString& prefix, const QString& suffix,
                                   int32_t size, const QString& length, int32_t precision,
                                   int32_t scale, bool nullable, bool identity, int32_t seed,
                                   int32_t increment)
{
    try {
        QString message;
        if (!CanIAddAnotherItem(message)) {
            WriteLog(QStringLiteral("CNamingConvention::AddItem().") + CRLF + message, true);
            return 0;
        }
        udtNamingConventionItem item = MakeItem(type, prefix, suffix, size, length, precision,
                                                scale, nullable, identity, seed, increment);
        if (!EnsureItemIsValid(item))
            return 0;
        m_items.push_back(item);
        MarkItemsChanged();
        m_blnDirty = true;
        return lngNamingConventionItemsCount();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::AddItem"));
        return 0;
    }
}

// Fills message only when the list is full; AddItem writes that text to the log.
bool CNamingConvention::CanIAddAnotherItem(QString& message) const
{
    try {
        if (lngNamingConventionItemsCount() < MaximumItems)
            return true;
        message = QStringLiteral(" - A Naming Conventions can contain a maximum of ")
                  + QLocale::c().toString(MaximumItems) + QStringLiteral(" items.");
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::CanIAddAnotherItem"));
        return false;
    }
}

bool CNamingConvention::IsIntegerDatatype(const QString& name) const
{
    try {
        const QString trimmed = SuperTrim(name);
        // A fixed list, independent of the convention's items: the answer stays the same when one
        // of these types has been deleted from it.
        for (const char* type : {"Integer", "TinyInt", "SmallInt", "BigInt"}) {
            if (IsSameText(trimmed, QString::fromLatin1(type), 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::IsIntegerDatatype"));
        return false;
    }
}

// Writes index only when the name is found, so callers keep their old value on a miss. The answer
// is the place in ReservedItemNames, for example 3 for ForeignKeyConstraint, which is also the
// item's position after SetDefaults has added them all.
bool CNamingConvention::IsReservedItemName(const QString& name, int32_t& index) const
{
    try {
        // The reserved names by SameTextKey, each with its position.
        static const QHash<QString, int32_t> positions = [] {
            QHash<QString, int32_t> byKey;
            const QStringList& names = ReservedItemNames();
            for (int32_t i = 0; i < names.size(); ++i)
                byKey.insert(SameTextKey(names.at(i)), i + 1);
            return byKey;
        }();
        // The same positions by the reserved names as they are written: a
        // name written so needs neither trimming nor a key (the open budget,
        // as in DataTypeItemPosition).
        static const QHash<QString, int32_t> positionsOfName = [] {
            // Reads the map above, so it must be initialised after it. Both are built once and
            // shared by all conventions, which works because the reserved names are the same for
            // each.
            QHash<QString, int32_t> byName;
            for (const QString& reserved : ReservedItemNames())
                byName.insert(reserved, positions.value(SameTextKey(reserved)));
            return byName;
        }();
        if (const auto found = positionsOfName.constFind(name); found != positionsOfName.constEnd()) {
            index = found.value();
            return true;
        }
        // Catches names written otherwise: Table with blanks around it is trimmed, gets the key of
        // Table and gives 9.
        const int32_t position = positions.value(SameTextLookupKey(TrimBlanks(name)).key(), 0);
        if (position == 0)
            return false;
        index = position;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::IsReservedItemName"));
        return false;
    }
}

bool CNamingConvention::IsReservedItemName(const QString& name) const
{
    int32_t index = 0;
    return IsReservedItemName(name, index);
}

// Looks in the reserved kinds first and then in the data types, and leaves index alone when
// neither has the name. FindDataTypeItem is the variant that leaves the reserved kinds out.
bool CNamingConvention::FindDataType(const QString& name, int32_t& index) const
{
    try {
        if (IsReservedItemName(name, index))
            return true;
        const int32_t position = DataTypeItemPosition(name);
        if (position == 0)
            return false;
        index = position;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::FindDataType"));
        return false;
    }
}

// Returns a pointer into m_items, or null for an unknown or reserved name. Adding or deleting an
// item or copying another convention over this one can leave the pointer dangling, so use it
// before any such change.
const udtNamingConventionItem* CNamingConvention::FindDataTypeItem(const QString& name) const
{
    try {
        const int32_t position = DataTypeItemPosition(name);
        return position == 0 ? nullptr : &m_items[static_cast<size_t>(position - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::FindDataTypeItem"));
        return nullptr;
    }
}

// Finds the first data type item with exactly this prefix, upper and lower case being distinct:
// str finds VarChar in the defaults, Str does not. Blank prefixes are turned away first, as items
// may have an empty one.
bool CNamingConvention::FindPrefixDataType(const QString& prefix, int32_t& index) const
{
    try {
        if (IsBlankText(prefix))
            return false;
        for (int32_t i = 1; i <= lngNamingConventionItemsCount(); ++i) {
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(i - 1)];
            // The prefix first: it rarely matches, and asking whether the
            // item is reserved builds a key.
            if (prefix != item.strPrefix)
                continue;
            // Reserved kinds have prefixes too, such as T for Table, and these must not be taken
            // for a data type's.
            if (IsReservedItemName(item.strType))
                continue;
            index = i;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::FindPrefixDataType"));
        return false;
    }
}

// Compares with all items, the reserved kinds included, so in the default set Table is accepted
// just as Money is.
bool CNamingConvention::IsValidDataType(const QString& name) const
{
    try {
        for (const udtNamingConventionItem& item : m_items) {
            if (IsSameText(item.strType, name, 1))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::IsValidDataType"));
        return false;
    }
}

// Looks for another data type item that already uses the prefix. Pass the position of the item
// being edited as skipIndex so that it doesn't collide with itself, or 0 to skip none, since
// positions start at 1. Unlike the other look-ups, this one sets index to 0 on a miss.
bool CNamingConvention::IsDuplicatePrefix(const QString& prefix, int32_t skipIndex, int32_t& index) const
{
    try {
        index = 0;
        for (int32_t i = 1; i <= lngNamingConventionItemsCount(); ++i) {
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(i - 1)];
            if (i == skipIndex || IsReservedItemName(item.strType))
                continue;
            if (IsSameText(prefix, item.strPrefix, 1)) {
                index = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::IsDuplicatePrefix"));
        return false;
    }
}

bool CNamingConvention::blnDirty() const
{
    return m_blnDirty;
}

void CNamingConvention::setBlnDirty(bool value)
{
    m_blnDirty = value;
}

CVersion& CNamingConvention::clsVersion()
{
    return m_clsVersion;
}

const CVersion& CNamingConvention::clsVersion() const
{
    return m_clsVersion;
}

QString CNamingConvention::strFilename() const
{
    return m_strFilename;
}

void CNamingConvention::setStrFilename(const QString& value)
{
    try {
        const QString name = ValidateFilename(value, kExtension);
        // Compares the validated name and not the raw value, so a value that validates to the
        // stored name leaves the dirty flag untouched.
        if (IsSameText(name, m_strFilename, 0))
            return;
        m_strFilename = name;
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::strFilename::Let"));
    }
}

QString CNamingConvention::strNamingConventionName() const
{
    return m_strNamingConventionName;
}

void CNamingConvention::setStrNamingConventionName(const QString& value)
{
    try {
        m_strNamingConventionName = TrimBlanks(value);
        // Set even if the name stays the same, which is why Copy restores the flag after calling
        // this setter.
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::strNamingConventionName::Let"));
    }
}

void CNamingConvention::LoadComboBoxWithDataTypes(IDataTypeListTarget* target, const QString& dataType,
                                                  const QString& prefix) const
{
    try {
        if (!target)
            return;
        // The nested freeze of the list, released on every way out.
        target->BeginUpdate();
        const auto freeze = qScopeGuard([target] {
            // An exception leaving the guard's destructor would end the program, so it is caught
            // and reported here.
            try {
                target->EndUpdate();
            } catch (...) {
                ReportFailure(QStringLiteral("CNamingConvention::LoadComboBoxWithDataTypes"));
            }
        });
        target->Clear();
        // Counts list rows from 0, whereas i counts items from 1. Reserved items get no row, so
        // with the defaults Bit is item 13 but row 0; each entry carries i, which leads back to
        // the item.
        int32_t entries = 0;
        for (int32_t i = 1; i <= lngNamingConventionItemsCount(); ++i) {
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(i - 1)];
            if (!IsReservedItemName(item.strType)) {
                target->AddEntry(item.strType + QStringLiteral(" - ") + item.strPrefix, i);
                // An empty prefix matches on the type alone. With the defaults, Money and no
                // prefix calls Select for rows 9 and 10; Money with cur calls it for row 9 only.
                if (IsSameText(item.strType, dataType, 1)
                    && (prefix.isEmpty() || IsSameText(item.strPrefix, prefix, 1)))
                    target->Select(entries);
                // Raised after Select, which needs the row of the entry just added.
                ++entries;
            }
            CatchUp(i, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadComboBoxWithDataTypes"));
    }
}
