#include "CNamingConvention.h"

#include "App.h"
#include "IDataTypeListTarget.h"
#include "INamingConventionDialogs.h"
#include "ISaveAsDialog.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");
const QString kExtension = QStringLiteral(".xnc");
const QString kDefaultName = QStringLiteral("Default Naming Convention");
const QString kDefaultFileName = QStringLiteral("Default Naming Convention.xnc");
const QString kRootName = QStringLiteral("NamingConvention");
const QString kFormat = QStringLiteral("1.0");

bool IsNumberOperatorKind(const QString& kind)
{
    return kind == QLatin1String("ForeignKeyConstraint") || kind == QLatin1String("Trigger")
           || kind == QLatin1String("CheckConstraint");
}

// A first-match, case-insensitive pattern taken as written.
std::unique_ptr<CRegExp> MakePattern(const QString& pattern)
{
    std::unique_ptr<CRegExp> regExp;
    InitializeRegularExpression(regExp, pattern, false, true, false, true, false);
    if (!regExp || !regExp->expression.isValid())
        RaiseError(5017, QStringLiteral("Syntax error in regular expression"));
    return regExp;
}

// Replaces the first match of the pattern by the captured group 1 (when
// asked) followed by the replacement text.
QString ReplaceFirst(const QString& text, const QString& pattern, const QString& replacement,
                     bool keepCapture)
{
    const std::unique_ptr<CRegExp> regExp = MakePattern(pattern);
    const QRegularExpressionMatch match = regExp->expression.match(text);
    if (!match.hasMatch())
        return text;
    QString middle = replacement;
    if (keepCapture)
        middle.prepend(match.captured(1));
    return text.left(match.capturedStart()) + middle + text.mid(match.capturedEnd());
}

bool IsLineBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The numeric value of the number at the start of a text (blanks skipped;
// sign, digits, fraction and exponent), 0 when the text begins with none.
double LeadingValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsLineBlank(text.at(i)))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).unicode() < 128 && text.at(i).isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        qsizetype exponentDigits = 0;
        while (j < n && text.at(j).unicode() < 128 && text.at(j).isDigit()) {
            ++j;
            ++exponentDigits;
        }
        if (exponentDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

// The length repair: "MAX" exactly, else the plain digits of a leading
// positive whole number, else "1".
QString RepairedLength(const QString& length)
{
    if (length == QLatin1String("MAX"))
        return length;
    qsizetype i = 0;
    const qsizetype n = length.size();
    while (i < n && IsLineBlank(length.at(i)))
        ++i;
    if (i < n && length.at(i) == QLatin1Char('+'))
        ++i;
    QString digits;
    while (i < n && length.at(i).unicode() < 128 && length.at(i).isDigit())
        digits += length.at(i++);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("1") : digits;
}

bool IsPositiveLength(const QString& length)
{
    return length == QLatin1String("MAX") || LeadingValue(length) > 0.0;
}

void AppendLine(QString& message, const QString& line)
{
    message += line + kCrLf;
}

// The report of a kind or data type that the convention has no item for.
void ReportUnknownDataType(const char* procedure, const QString& kind)
{
    WriteLog(QStringLiteral("CNamingConvention::") + QLatin1String(procedure) + QStringLiteral("().  Error.") + kCrLf
                 + QStringLiteral("Unknown Data Type: ") + kind,
             true);
}

udtNamingConventionItem MakeItem(const QString& strType, const QString& strPrefix, const QString& strSuffix,
                                 int32_t enuSize, const QString& lngLength, int32_t lngPrecision, int32_t lngScale,
                                 bool blnNullable, bool blnIdentity, int32_t lngSeed, int32_t lngIncrement)
{
    udtNamingConventionItem item;
    item.strType = strType;
    item.strPrefix = strPrefix;
    item.strSuffix = strSuffix;
    item.enuSize = enuSize;
    item.lngLength = lngLength;
    item.lngPrecision = lngPrecision;
    item.lngScale = lngScale;
    item.blnNullable = blnNullable;
    item.blnIdentity = blnIdentity;
    item.lngSeed = lngSeed;
    item.lngIncrement = lngIncrement;
    return item;
}

// A text that cleaning with the pattern would change (blanks at either end
// count as a change).
bool IsChangedByCleaning(const QString& text, const QString& pattern)
{
    return !IsSameText(CleanString(text, pattern), text, 0);
}

// The 10-character limit of prefixes and suffixes; part is "Prefix" or
// "Suffix".
bool ValidateAffixLength(const QString& text, const QString& part, QString& message)
{
    if (text.size() <= 10)
        return true;
    AppendLine(message, QStringLiteral(" - ") + part + QStringLiteral(" must not be longer than 10 characters."));
    return false;
}

// Where the number operator "#" may stand in an object item's prefix or
// suffix: only for the number-operator kinds, once, and in a prefix never as
// its first character.
bool ValidateNumberOperator(const QString& text, const QString& kind, const QString& part, QString& message)
{
    const qsizetype first = text.indexOf(QLatin1Char('#'));
    if (first < 0)
        return true;
    if (!IsNumberOperatorKind(kind)) {
        AppendLine(message, QStringLiteral(" - Only Foreign Key Constraints, Triggers, ")
                                + QStringLiteral("and Check Constraints can use the # operator in the ") + part
                                + QStringLiteral("."));
        return false;
    }
    bool valid = true;
    if (first == 0 && part == QLatin1String("Prefix")) {
        AppendLine(message, QStringLiteral(" - The # operator cannot be the ")
                                + QStringLiteral("first character in the Prefix."));
        valid = false;
    }
    if (text.indexOf(QLatin1Char('#'), first + 1) >= 0) {
        AppendLine(message, QStringLiteral(" - There can be only one # operator in the ") + part
                                + QStringLiteral("."));
        valid = false;
    }
    return valid;
}

// Writes the bytes to the path so that the file is either replaced whole or
// left as it was.
void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        RaiseError(75, QStringLiteral("Path/File access error: ") + path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        RaiseError(61, QStringLiteral("Disk full: ") + path);
    }
    if (!file.commit())
        RaiseError(75, QStringLiteral("Path/File access error: ") + path);
}

// The canonical path a file of the folder would have; empty when the
// folder does not exist.
QString CanonicalFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    return QDir(folder).canonicalPath();
}

// The nested freeze of a list target, released on every way out.
class ListUpdateGuard {
public:
    explicit ListUpdateGuard(IDataTypeListTarget* target) : m_target(target) { m_target->BeginUpdate(); }
    ~ListUpdateGuard()
    {
        try {
            m_target->EndUpdate();
        } catch (...) {
            ReportFailure(QStringLiteral("CNamingConvention::LoadComboBoxWithDataTypes"));
        }
    }
    ListUpdateGuard(const ListUpdateGuard&) = delete;
    ListUpdateGuard& operator=(const ListUpdateGuard&) = delete;

private:
    IDataTypeListTarget* m_target;
};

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

CNamingConvention::~CNamingConvention()
{
    Class_Terminate();
}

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

void CNamingConvention::Class_Initialize()
{
    m_strFilename.clear();
    m_clsVersion = CVersion();
    m_items.clear();
    SetDefaults();
}

void CNamingConvention::Class_Terminate()
{
    m_items.clear();
    m_strNamingConventionName.clear();
    m_strFilename.clear();
    m_strDescription.clear();
    m_blnDirty = false;
}

void CNamingConvention::SetDefaults()
{
    try {
        m_strNamingConventionName = kDefaultName;
        m_strDescription = kDefaultName;
        struct Reserved {
            const char* prefix;
            const char* suffix;
        };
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
        if (&source == this)
            return;
        setStrFilename(source.m_strFilename);
        setStrNamingConventionName(source.m_strNamingConventionName);
        m_strDescription = source.m_strDescription;
        m_clsVersion.CopyVersion(source.m_clsVersion);
        m_blnDirty = source.m_blnDirty;
        m_items = source.m_items;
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
        if (index < 1 || index > lngNamingConventionItemsCount())
            RaiseError(9, QStringLiteral("Subscript out of range"));
        return m_items[static_cast<size_t>(index - 1)];
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::udtNamingConventionItems::Get"));
        return udtNamingConventionItem();
    }
}

bool CNamingConvention::UpdateNamingConventionItem(udtNamingConventionItem& item, int32_t index)
{
    try {
        if (index < 1 || index > lngNamingConventionItemsCount())
            return false;
        const udtNamingConventionItem& stored = m_items[static_cast<size_t>(index - 1)];
        if (IsReservedItemName(stored.strType)) {
            item.strType = stored.strType;
            item.blnNullable = false;
            item.enuSize = 0;
            item.blnIdentity = false;
        }
        if (!EnsureItemIsValid(item))
            return false;
        m_items[static_cast<size_t>(index - 1)] = item;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::UpdateNamingConventionItem"));
        return false;
    }
}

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
            const int answer = MsgBox(QStringLiteral("Delete: \"") + type + QStringLiteral("\"") + kCrLf
                                          + QStringLiteral("Are you sure?"),
                                      vbYesNo | vbDefaultButton2, QStringLiteral("Delete Naming Convention Item?"));
            if (answer != vbYes)
                return false;
        }
        m_items.erase(m_items.begin() + (index - 1));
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

bool RunNamingConventionEditor(CNamingConvention& convention, bool add, const QString& procedure)
{
    try {
        std::unique_ptr<IAddEditNamingConventionDialog> dialog = CreateAddEditNamingConventionDialog();
        if (!dialog)
            return false;
        dialog->SetFormValues(&convention, add);
        dialog->ShowModal();
        if (dialog->GetResult() != 1)
            return false;
        CNamingConvention* held = dialog->GetFormValues();
        if (!held)
            return false;
        convention.Copy(*held);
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

int32_t CNamingConvention::AddItem(const QString& strType, const QString& strPrefix, const QString& strSuffix,
                                   int32_t enuSize, const QString& lngLength, int32_t lngPrecision,
                                   int32_t lngScale, bool blnNullable, bool blnIdentity, int32_t lngSeed,
                                   int32_t lngIncrement)
{
    try {
        QString message;
        if (!CanIAddAnotherItem(message)) {
            WriteLog(QStringLiteral("CNamingConvention::AddItem().") + kCrLf + message, true);
            return 0;
        }
        udtNamingConventionItem item = MakeItem(strType, strPrefix, strSuffix, enuSize, lngLength, lngPrecision,
                                                lngScale, blnNullable, blnIdentity, lngSeed, lngIncrement);
        if (!EnsureItemIsValid(item))
            return 0;
        m_items.push_back(item);
        m_blnDirty = true;
        return lngNamingConventionItemsCount();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::AddItem"));
        return 0;
    }
}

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

bool CNamingConvention::IsReservedItemName(const QString& name, int32_t& index) const
{
    try {
        const QString trimmed = TrimBlanks(name);
        const QStringList& names = ReservedItemNames();
        for (int32_t i = 0; i < names.size(); ++i) {
            if (IsSameText(trimmed, names.at(i), 1)) {
                index = i + 1;
                return true;
            }
        }
        return false;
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

bool CNamingConvention::FindDataType(const QString& name, int32_t& index) const
{
    try {
        if (IsReservedItemName(name, index))
            return true;
        for (int32_t i = ReservedItemCount + 1; i <= lngNamingConventionItemsCount(); ++i) {
            if (IsSameText(name, m_items[static_cast<size_t>(i - 1)].strType, 1)) {
                index = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::FindDataType"));
        return false;
    }
}

bool CNamingConvention::FindPrefixDataType(const QString& prefix, int32_t& index) const
{
    try {
        if (TrimBlanks(prefix).isEmpty())
            return false;
        for (int32_t i = 1; i <= lngNamingConventionItemsCount(); ++i) {
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(i - 1)];
            if (IsReservedItemName(item.strType))
                continue;
            if (IsSameText(prefix, item.strPrefix, 0)) {
                index = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::FindPrefixDataType"));
        return false;
    }
}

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
        ListUpdateGuard freeze(target);
        target->Clear();
        int32_t entries = 0;
        for (int32_t i = 1; i <= lngNamingConventionItemsCount(); ++i) {
            const udtNamingConventionItem& item = m_items[static_cast<size_t>(i - 1)];
            if (!IsReservedItemName(item.strType)) {
                target->AddEntry(item.strType + QStringLiteral(" - ") + item.strPrefix, i);
                if (IsSameText(item.strType, dataType, 1)
                    && (prefix.isEmpty() || IsSameText(item.strPrefix, prefix, 1)))
                    target->Select(entries);
                ++entries;
            }
            CatchUp(i, 25);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadComboBoxWithDataTypes"));
    }
}

// ---- Repair ----------------------------------------------------------------

bool CNamingConvention::EnsureItemIsValid(udtNamingConventionItem& item) const
{
    try {
        item.strType = CleanString(item.strType, QStringLiteral("[^a-zA-Z_0-9]"));
        if (IsReservedItemName(item.strType))
            return EnsureDefaultObjectItemIsValid(item);
        return EnsureDatatypeItemIsValid(item);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureDefaultObjectItemIsValid(udtNamingConventionItem& item) const
{
    try {
        if (!IsNumberOperatorKind(item.strType)) {
            item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z_]"));
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("[^a-zA-Z_0-9%]"));
        } else {
            item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z_#]"));
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("[^a-zA-Z_0-9#%]"));
            while (item.strPrefix.startsWith(QLatin1Char('#')))
                item.strPrefix = CleanString(item.strPrefix, QStringLiteral("^#"));
            item.strPrefix = StripDuplicatePoundOperator(item.strPrefix);
            item.strSuffix = StripDuplicatePoundOperator(item.strSuffix);
        }
        if (item.strSuffix.contains(QLatin1Char('%')) && !IsSameText(item.strSuffix, QStringLiteral("%s"), 1))
            item.strSuffix = CleanString(item.strSuffix, QStringLiteral("%"));
        item.enuSize = 0;
        item.lngLength = QStringLiteral("0");
        item.lngPrecision = 0;
        item.lngScale = 0;
        item.blnIdentity = false;
        item.lngSeed = 0;
        item.lngIncrement = 0;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureDefaultObjectItemIsValid"));
        return false;
    }
}

QString CNamingConvention::StripDuplicatePoundOperator(const QString& text) const
{
    QString result = text;
    try {
        const qsizetype first = result.indexOf(QLatin1Char('#'));
        if (first < 0)
            return result;
        qsizetype next = result.indexOf(QLatin1Char('#'), first + 1);
        while (next >= 0) {
            result.remove(next, 1);
            next = result.indexOf(QLatin1Char('#'), next);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::StripDuplicatePoundOperator"));
        return result;
    }
}

bool CNamingConvention::EnsureDatatypeItemIsValid(udtNamingConventionItem& item) const
{
    try {
        item.strPrefix = CleanString(item.strPrefix, QStringLiteral("[^a-zA-Z]")).toLower();
        item.strSuffix.clear();
        if (!EnsureItemSizeIsValid(item))
            return false;
        return EnsureItemIdentityIsValid(item);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureDatatypeItemIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureItemSizeIsValid(udtNamingConventionItem& item) const
{
    try {
        switch (item.enuSize) {
        case 0:
            item.lngLength = QStringLiteral("0");
            item.lngPrecision = 0;
            item.lngScale = 0;
            return true;
        case 1:
            item.lngPrecision = 0;
            item.lngScale = 0;
            item.lngLength = RepairedLength(item.lngLength);
            return true;
        case 2:
            item.lngLength = QStringLiteral("0");
            if (item.lngPrecision <= 0)
                item.lngPrecision = 1;
            if (item.lngScale >= item.lngPrecision)
                item.lngScale = item.lngPrecision - 1;
            return true;
        default:
            WriteLog(QStringLiteral("CNamingConvention::EnsureItemSizeIsValid().  Unknown Size:")
                         + QString::number(item.enuSize),
                     true);
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemSizeIsValid"));
        return false;
    }
}

bool CNamingConvention::EnsureItemIdentityIsValid(udtNamingConventionItem& item) const
{
    try {
        if (item.blnIdentity && !IsIntegerDatatype(item.strType)) {
            const bool decimalType = IsSameText(item.strType, QStringLiteral("Decimal"), 1)
                                     || IsSameText(item.strType, QStringLiteral("Numeric"), 1);
            if (!(decimalType && item.lngScale == 0))
                item.blnIdentity = false;
        }
        if (item.blnIdentity) {
            RangeCheck(item.lngSeed, 0, std::numeric_limits<int32_t>::max(), true, false, false);
            RangeCheck(item.lngIncrement, 1, std::numeric_limits<int32_t>::max(), true, false, false);
        } else {
            item.lngSeed = 0;
            item.lngIncrement = 1;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::EnsureItemIdentityIsValid"));
        return false;
    }
}

// ---- Validation ------------------------------------------------------------

bool CNamingConvention::ValidateDatatypeItem(const udtNamingConventionItem& item, QString& message) const
{
    try {
        bool valid = ValidateDatatypeName(item.strType, message, false);
        valid = ValidateDatatypeItemPrefix(item, message) && valid;
        valid = ValidateDatatypeItemSize(item, message) && valid;
        valid = ValidateDatatypeItemIdentity(item, message) && valid;
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItem"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItem(const udtNamingConventionItem& item, QString& message) const
{
    try {
        bool valid = ValidateDatatypeName(item.strType, message, true);
        valid = ValidateDefaultObjectItemPrefix(item, message) && valid;
        valid = ValidateDefaultObjectItemSuffix(item, message) && valid;
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItem"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeName(const QString& name, QString& message, bool skipReservedTest) const
{
    try {
        if (name.isEmpty()) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be blank."));
            return false;
        }
        bool valid = true;
        if (name.size() > 50) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be longer than 50 characters."));
            valid = false;
        }
        if (IsChangedByCleaning(name, QStringLiteral("[^a-zA-Z_0-9]"))) {
            AppendLine(message, QStringLiteral(" - The Datatype must contain Alpha-Numeric ")
                                    + QStringLiteral("characters and the Underscore only.  (A-Z0-9_)"));
            valid = false;
        }
        if (!skipReservedTest && IsReservedItemName(name)) {
            AppendLine(message, QStringLiteral(" - The Datatype cannot be a reserved ")
                                    + QStringLiteral("Object/Constraint name."));
            valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeName"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemPrefix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& prefix = item.strPrefix;
        if (prefix.isEmpty()) {
            AppendLine(message, QStringLiteral(" - Prefix cannot be blank."));
            return false;
        }
        bool valid = ValidateAffixLength(prefix, QStringLiteral("Prefix"), message);
        for (const QChar c : prefix) {
            if (c < QLatin1Char('a') || c > QLatin1Char('z')) {
                AppendLine(message, QStringLiteral(" - Prefix must contain lower case letters only."));
                valid = false;
                break;
            }
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemPrefix"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemSize(const udtNamingConventionItem& item, QString& message) const
{
    try {
        bool valid = true;
        if (item.enuSize == 1) {
            if (!IsPositiveLength(item.lngLength)) {
                AppendLine(message, QStringLiteral(" - The Length must be larger than zero."));
                valid = false;
            }
        } else if (item.enuSize == 2) {
            if (item.lngPrecision <= 0) {
                AppendLine(message, QStringLiteral(" - The Precision must be larger than zero."));
                valid = false;
            }
            if (item.lngScale >= item.lngPrecision) {
                AppendLine(message, QStringLiteral(" - The Precision must be larger than Scale."));
                valid = false;
            }
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemSize"));
        return false;
    }
}

bool CNamingConvention::ValidateDatatypeItemIdentity(const udtNamingConventionItem& item, QString& message) const
{
    try {
        if (!item.blnIdentity)
            return true;
        bool valid = true;
        const bool integerType = IsIntegerDatatype(item.strType);
        const bool decimalType = IsSameText(item.strType, QStringLiteral("Decimal"), 1)
                                 || IsSameText(item.strType, QStringLiteral("Numeric"), 1);
        if (!integerType && !decimalType) {
            AppendLine(message, QStringLiteral(" - Only Decimal, Numeric, and ")
                                    + QStringLiteral("Integer derived Datatypes can use Identity."));
            valid = false;
        } else if (!integerType && item.lngScale != 0) {
            AppendLine(message, QStringLiteral(" - Decimal and Numeric Datatypes ")
                                    + QStringLiteral("can use Identity only with a Scale of zero."));
            valid = false;
        }
        if (item.lngSeed < 0) {
            AppendLine(message, QStringLiteral(" - The Seed must be at least zero."));
            valid = false;
        }
        if (item.lngIncrement < 1) {
            AppendLine(message, QStringLiteral(" - The Increment must be at least 1."));
            valid = false;
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDatatypeItemIdentity"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItemPrefix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& prefix = item.strPrefix;
        if (prefix.isEmpty())
            return true;
        bool valid = ValidateAffixLength(prefix, QStringLiteral("Prefix"), message);
        if (IsChangedByCleaning(prefix, QStringLiteral("[^a-zA-Z_#]"))) {
            AppendLine(message, QStringLiteral(" - Prefix must contain Letters, ")
                                    + QStringLiteral("Underscore, and # characters only.  (A-Z_#)"));
            valid = false;
        }
        return ValidateNumberOperator(prefix, item.strType, QStringLiteral("Prefix"), message) && valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItemPrefix"));
        return false;
    }
}

bool CNamingConvention::ValidateDefaultObjectItemSuffix(const udtNamingConventionItem& item, QString& message) const
{
    try {
        const QString& suffix = item.strSuffix;
        if (suffix.isEmpty())
            return true;
        bool valid = ValidateAffixLength(suffix, QStringLiteral("Suffix"), message);
        if (IsChangedByCleaning(suffix, QStringLiteral("[^a-zA-Z_0-9#%]"))) {
            AppendLine(message, QStringLiteral(" - Suffix must contain Alpha-Numeric, ")
                                    + QStringLiteral("Underscore, #, and % characters only.  (A-Z0-9_#%)"));
            valid = false;
        }
        if (suffix.contains(QLatin1Char('%')) && !IsSameText(suffix, QStringLiteral("%s"), 1)) {
            AppendLine(message, QStringLiteral(" - The Suffix must be '%s' only when using the % operator."));
            valid = false;
        }
        return ValidateNumberOperator(suffix, item.strType, QStringLiteral("Suffix"), message) && valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ValidateDefaultObjectItemSuffix"));
        return false;
    }
}

// ---- Names -----------------------------------------------------------------

QString CNamingConvention::ParseNameForPrefix(const QString& name) const
{
    QString prefix;
    try {
        for (const QChar c : name) {
            if (c < QLatin1Char('a') || c > QLatin1Char('z'))
                break;
            prefix += c;
        }
        if (prefix.size() == name.size())
            return QString();
        return prefix;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::ParseNameForPrefix"));
        return prefix;
    }
}

QString CNamingConvention::Namize(const QString& kind, const QString& rootName, int32_t sequence) const
{
    QString result = rootName;
    try {
        int32_t index = 0;
        if (FindDataType(kind, index)) {
            result = CustomNamize(rootName, m_items[static_cast<size_t>(index - 1)], sequence);
        } else {
            ReportUnknownDataType("Namize", kind);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Namize"));
        return result;
    }
}

QString CNamingConvention::CustomNamize(const QString& rootName, const udtNamingConventionItem& item,
                                        int32_t sequence) const
{
    QString result;
    try {
        udtNamingConventionItem repaired = item;
        EnsureItemIsValid(repaired);
        result = repaired.strPrefix + rootName + repaired.strSuffix;
        result = Pluralize(result);
        if (result.contains(QLatin1Char('#')))
            result.replace(QLatin1Char('#'), QString::number(sequence));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::CustomNamize"));
        return result;
    }
}

QString CNamingConvention::Pluralize(const QString& name) const
{
    QString result = name;
    try {
        if (result.size() < 2 || !IsSameText(result.right(2), QStringLiteral("%s"), 1))
            return result;
        if (MakePattern(QStringLiteral("[AEIOUY]%s$"))->expression.match(result).hasMatch()) {
            result = Pluralize_EndsWithVowel(result);
        } else {
            result = ReplaceFirst(result, QStringLiteral("h%s$"), QStringLiteral("hes"), false);
            result = ReplaceFirst(result, QStringLiteral("s%s$"), QStringLiteral("ses"), false);
        }
        result = ReplaceFirst(result, QStringLiteral("%s$"), QStringLiteral("s"), false);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Pluralize"));
        return result;
    }
}

QString CNamingConvention::Pluralize_EndsWithVowel(const QString& name) const
{
    QString result = name;
    try {
        result = ReplaceFirst(result, QStringLiteral("([AEIOU])%s$"), QStringLiteral("s"), true);
        result = ReplaceFirst(result, QStringLiteral("([^AEIOUY])y%s"), QStringLiteral("ies"), true);
        result = ReplaceFirst(result, QStringLiteral("([AEIOUY])y%s"), QStringLiteral("ys"), true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::Pluralize_EndsWithVowel"));
        return result;
    }
}

QString CNamingConvention::DePluralize(const QString& word) const
{
    try {
        const auto endsWith = [&word](const char* ending) {
            return word.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
        };
        if (endsWith("eys"))
            return word.left(word.size() - 3) + QStringLiteral("ey");
        if (endsWith("hes"))
            return word.left(word.size() - 3) + QStringLiteral("h");
        if (endsWith("ies"))
            return word.left(word.size() - 3) + QStringLiteral("y");
        if (endsWith("ses"))
            return word.left(word.size() - 3) + QStringLiteral("s");
        if (endsWith("s"))
            return word.left(word.size() - 1);
        return word;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::DePluralize"));
        return word;
    }
}

QString CNamingConvention::DeNamize(const QString& kind, const QString& fullName) const
{
    QString result = fullName;
    try {
        int32_t index = 0;
        if (!FindDataType(kind, index)) {
            ReportUnknownDataType("DeNamize", kind);
            return fullName;
        }
        const udtNamingConventionItem& item = m_items[static_cast<size_t>(index - 1)];
        if (!item.strPrefix.isEmpty() && IsSameText(result.left(item.strPrefix.size()), item.strPrefix, 1))
            result = result.mid(item.strPrefix.size());
        if (!item.strSuffix.isEmpty()) {
            if (item.strSuffix == QLatin1String("%s")) {
                result = DePluralize(result);
            } else {
                QString suffix = item.strSuffix;
                if (suffix.contains(QLatin1Char('#')))
                    suffix.replace(QLatin1Char('#'), QStringLiteral("\\d+"));
                const std::unique_ptr<CRegExp> regExp
                    = MakePattern(QStringLiteral("(") + suffix + QStringLiteral("\\b)"));
                const QRegularExpressionMatch match = regExp->expression.match(result);
                if (match.hasMatch())
                    result = result.left(match.capturedStart());
            }
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::DeNamize"));
        return result;
    }
}

QString CNamingConvention::GetPrefix(const QString& kind) const
{
    try {
        int32_t index = 0;
        if (FindDataType(kind, index))
            return m_items[static_cast<size_t>(index - 1)].strPrefix;
        ReportUnknownDataType("GetPrefix", kind);
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetPrefix"));
        return QString();
    }
}

QString CNamingConvention::GetSuffix(const QString& kind) const
{
    try {
        int32_t index = 0;
        if (FindDataType(kind, index))
            return m_items[static_cast<size_t>(index - 1)].strSuffix;
        ReportUnknownDataType("GetSuffix", kind);
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetSuffix"));
        return QString();
    }
}

bool CNamingConvention::GetDataTypeDefaultsFromPrefix(const QString& columnName,
                                                      udtNamingConventionItem& item) const
{
    try {
        const QString prefix = ParseNameForPrefix(columnName);
        int32_t index = 0;
        if (FindPrefixDataType(prefix, index)) {
            item = m_items[static_cast<size_t>(index - 1)];
            return true;
        }
        MsgBox(QStringLiteral("Unknown Data Type Prefix: '") + prefix + QStringLiteral("'") + kCrLf
                   + QStringLiteral("Cannot get new Data Type defaults for this column: ") + columnName,
               vbInformation | vbOKOnly, QStringLiteral("Invalid Prefix"));
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetDataTypeDefaultsFromPrefix"));
        return false;
    }
}

// ---- Reading ---------------------------------------------------------------

QString CNamingConvention::NamingConventionFilePath(const QString& fileName)
{
    try {
        const QString name = ValidateFilename(fileName, kExtension);
        if (name.isEmpty())
            return QString();
        const QString folder = GetNamingConventionDirectory();
        const QString canonicalFolder = CanonicalFolder(folder);
        if (canonicalFolder.isEmpty())
            return QString();
        const QString path = App::JoinPath(folder, name);
        const QFileInfo info(path);
        const QString resolved = info.exists() ? info.canonicalFilePath()
                                               : QDir(info.absolutePath()).canonicalPath() + QLatin1Char('/')
                                                     + info.fileName();
        const QFileInfo resolvedInfo(resolved);
        if (QDir(resolvedInfo.absolutePath()).canonicalPath() != canonicalFolder)
            return QString();
        return path;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::NamingConventionFilePath"));
        return QString();
    }
}

bool CNamingConvention::LoadNamingConventionFromFile(const QString& fileName)
{
    try {
        const QString path = NamingConventionFilePath(fileName);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        Class_Initialize();
        XMLDocument document;
        if (!document.Load(path)) {
            ReportParseError(QStringLiteral("CNamingConvention::LoadNamingConventionFromFile"), document.parseError());
            return false;
        }
        return LoadNamingConventionFromXdoc(document.doc().document_element());
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadNamingConventionFromFile"));
        return false;
    }
}

bool CNamingConvention::LoadNamingConventionFromXdoc(const pugi::xml_node& element)
{
    try {
        Class_Initialize();
        if (!IsRootNodeOK(element)) {
            m_blnDirty = false;
            return false;
        }
        setStrFilename(GetAttribute(element, QStringLiteral("strFilename"), QString(), false));
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeName(child);
            if (IsSameText(name, QStringLiteral("NamingConventionProperties"), 1)) {
                LoadNamingConventionProperties(child);
            } else if (IsSameText(name, QStringLiteral("NamingConventionItems"), 1)) {
                LoadNamingConventionItems(child);
            } else {
                WriteLog(QStringLiteral("CNamingConvention::LoadNamingConventionFromXdoc()") + kCrLf
                             + QStringLiteral("Error.  Unknown Node Type: ") + name,
                         true);
            }
        }
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadNamingConventionFromXdoc"));
        return false;
    }
}

bool CNamingConvention::IsRootNodeOK(const pugi::xml_node& element) const
{
    try {
        const QString name = NodeName(element);
        if (element.type() != pugi::node_element || !IsSameText(name, kRootName, 1)) {
            WriteLog(QStringLiteral("CNamingConvention::IsRootNodeOK( ).  Error. Invalid/Missing NamingConvention Node: ")
                         + name,
                     true);
            return false;
        }
        if (IsSameText(GetAttribute(element, QStringLiteral("strFormat"), QString(), false), kFormat, 1))
            return true;
        WriteLog(QStringLiteral("CNamingConvention::IsRootNodeOK( ).  Error. Invalid Format: ")
                     + GetAttribute(element, QStringLiteral("strFormat"), QString(), true),
                 true);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::IsRootNodeOK"));
        return false;
    }
}

void CNamingConvention::LoadNamingConventionProperties(const pugi::xml_node& element)
{
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeName(child);
            if (IsSameText(name, QStringLiteral("Name"), 1)) {
                m_strNamingConventionName = NodeText(child);
            } else if (IsSameText(name, QStringLiteral("Description"), 1)) {
                m_strDescription = NodeText(child);
            } else if (IsSameText(name, QStringLiteral("Version"), 1)) {
                m_clsVersion.LoadFromString(NodeText(child), true);
            } else {
                WriteLog(QStringLiteral("CNamingConvention::LoadNamingConventionProperties( ).") + kCrLf
                             + QStringLiteral("Error.  Unknown Node Type: ") + name,
                         true);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadNamingConventionProperties"));
    }
}

void CNamingConvention::LoadNamingConventionItems(const pugi::xml_node& element)
{
    // A value that cannot be converted ends the section here; the items read
    // before it stay.
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeName(child);
            const QString upper = name.toUpper();
            bool reserved = false;
            for (const QString& kind : ReservedItemNames()) {
                if (kind.toUpper() == upper) {
                    reserved = true;
                    break;
                }
            }
            if (reserved) {
                LoadReservedItem(name, GetAttribute(child, QStringLiteral("strPrefix"), QString(), false),
                                 GetAttribute(child, QStringLiteral("strSuffix"), QString(), false));
            } else if (upper == QLatin1String("DATATYPE")) {
                const auto number = [&child](const char* attribute, const char* defaultText) {
                    return ReadStrictInt32(GetAttribute(child, QString::fromLatin1(attribute),
                                                          QString::fromLatin1(defaultText), false)
                                                 .trimmed());
                };
                const auto flag = [&child](const char* attribute) {
                    return ConvertToFlag(
                        GetAttribute(child, QString::fromLatin1(attribute), QStringLiteral("False"), true));
                };
                const QString strType = GetAttribute(child, QStringLiteral("strType"), QString(), true);
                const QString strPrefix = GetAttribute(child, QStringLiteral("strPrefix"), QString(), true);
                const int32_t size = number("enuSize", "0");
                const QString length
                    = GetAttribute(child, QStringLiteral("lngLength"), QStringLiteral("0"), false).trimmed();
                const int32_t precision = number("lngPrecision", "0");
                const int32_t scale = number("lngScale", "0");
                const bool nullable = flag("blnNullable");
                const bool identity = flag("blnIdentity");
                const int32_t seed = number("lngSeed", "0");
                const int32_t increment = number("lngIncrement", "1");
                LoadDataTypeItem(strType, strPrefix, size, length, precision, scale, nullable, identity, seed,
                                 increment);
            } else {
                WriteLog(QStringLiteral("CNamingConvention::LoadNamingConventionItems( ).") + kCrLf
                             + QStringLiteral("Error.  Unknown Node Type: ") + name,
                         true);
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadNamingConventionItems"));
    }
}

void CNamingConvention::LoadReservedItem(const QString& kind, const QString& prefix, const QString& suffix)
{
    try {
        int32_t index = 0;
        if (!FindDataType(kind, index))
            return;
        udtNamingConventionItem item = m_items[static_cast<size_t>(index - 1)];
        item.strPrefix = prefix;
        item.strSuffix = suffix;
        UpdateNamingConventionItem(item, index);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadReservedItem"));
    }
}

void CNamingConvention::LoadDataTypeItem(const QString& strType, const QString& strPrefix, int32_t enuSize,
                                         const QString& lngLength, int32_t lngPrecision, int32_t lngScale,
                                         bool blnNullable, bool blnIdentity, int32_t lngSeed, int32_t lngIncrement)
{
    try {
        int32_t index = 0;
        if (FindPrefixDataType(strPrefix, index)) {
            udtNamingConventionItem item = MakeItem(strType, strPrefix, QString(), enuSize, lngLength, lngPrecision,
                                                    lngScale, blnNullable, blnIdentity, lngSeed, lngIncrement);
            UpdateNamingConventionItem(item, index);
        } else {
            AddItem(strType, strPrefix, QString(), enuSize, lngLength, lngPrecision, lngScale, blnNullable,
                    blnIdentity, lngSeed, lngIncrement);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadDataTypeItem"));
    }
}

// ---- Saving ----------------------------------------------------------------

bool CNamingConvention::SaveNamingConvention(bool saveAs)
{
    try {
        QString chosen;
        bool ask = false;
        QString offer = m_strFilename;
        if (m_strFilename.isEmpty()) {
            ask = true;
            offer = m_strNamingConventionName;
        } else if (saveAs) {
            ask = true;
        } else {
            const QString path = App::JoinPath(GetNamingConventionDirectory(), m_strFilename);
            if (QFileInfo::exists(path) && IsReadOnly(path, true, QString(), QStringLiteral("Save Error")))
                ask = true;
        }
        if (ask) {
            chosen = SaveAsDialog(offer);
            // A cancelled dialog keeps the name the convention had.
            if (chosen.isEmpty())
                return false;
            setStrFilename(chosen);
            if (m_strFilename.isEmpty())
                return false;
        }
        QString temporaryPath;
        return SaveNamingConventionToFile(false, temporaryPath);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConvention"));
        return false;
    }
}

QString CNamingConvention::SaveAsDialog(const QString& fileName)
{
    try {
        const QString folder = GetNamingConventionDirectory();
        for (;;) {
            const QString answer = ShowSaveAsDialog(QString(), folder, fileName, kExtension,
                                                    QStringLiteral("Naming Convention Items"), true);
            if (answer.trimmed().isEmpty())
                return QString();
            const QString canonicalFolder = CanonicalFolder(folder);
            const QString answerFolder = QDir(QFileInfo(answer).absolutePath()).canonicalPath();
            if (canonicalFolder.isEmpty() || answerFolder != canonicalFolder) {
                MakeNamingConventionDirectory(false);
                MsgBox(QStringLiteral("You must save all Naming Conventions in the the 'NamingConventions'") + kCrLf
                           + QStringLiteral("folder located in this applications path."),
                       vbInformation | vbOKOnly, QStringLiteral("Invalid Naming Conventions Path"));
                continue;
            }
            const QString name = GetFileName(answer, false);
            if (ValidateFilename(name, kExtension).isEmpty()) {
                MsgBox(QStringLiteral("A Naming Convention file name may contain only letters, digits, blanks and "
                                      "underscores."),
                       vbInformation | vbOKOnly, QStringLiteral("Invalid File Name"));
                continue;
            }
            return name;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveAsDialog"));
        return QString();
    }
}

bool CNamingConvention::SaveNamingConventionToFile(bool temporary, QString& temporaryPath)
{
    try {
        temporaryPath.clear();
        if (m_strFilename.isEmpty())
            return false;
        QByteArray bytes;
        if (!GetNamingConventionFileBytes(bytes))
            return false;
        if (!temporary) {
            const QString folder = GetNamingConventionDirectory();
            if (folder.isEmpty())
                RaiseError(76, QStringLiteral("Path not found"));
            const QString path = App::JoinPath(folder, m_strFilename);
            // A read-only file is never replaced behind the user's back.
            if (IsReadOnly(path, false))
                RaiseError(75, QStringLiteral("Path/File access error: ") + path);
            WriteFileAtomically(path, bytes);
        } else {
            QString name = m_strFilename;
            name.replace(kExtension, QStringLiteral(".tmp"));
            if (name.endsWith(QLatin1String(".tmp")))
                name.insert(name.size() - 4, QStringLiteral(".XXXXXX"));
            else
                name += QStringLiteral(".XXXXXX");
            QTemporaryFile file(App::JoinPath(QDir::tempPath(), name));
            file.setAutoRemove(false);
            if (!file.open())
                RaiseError(75, QStringLiteral("Path/File access error: ") + file.fileTemplate());
            const QString path = file.fileName();
            if (file.write(bytes) != bytes.size() || !file.flush()) {
                file.close();
                QFile::remove(path);
                RaiseError(61, QStringLiteral("Disk full: ") + path);
            }
            file.close();
            temporaryPath = path;
        }
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"));
        return false;
    }
}

bool CNamingConvention::GetNamingConventionFileBytes(QByteArray& bytes) const
{
    try {
        XMLDocument document;
        if (!BuildNamingConventionFile(document))
            return false;
        if (!IsValidXMLDocument(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"), document))
            return false;
        bytes = document.ToBytes();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetNamingConventionFileBytes"));
        return false;
    }
}

bool CNamingConvention::BuildNamingConventionFile(XMLDocument& document) const
{
    pugi::xml_node top = document.doc();
    AppendXMLDeclaration(document);
    AppendText(top, kCrLf);
    AppendCommentNode(top, QStringLiteral("Tablewright Naming Convention File"), QString());
    pugi::xml_node root = top.append_child(ToUtf8(kRootName).c_str());
    if (!root)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    SetAttribute(root, QStringLiteral("strFormat"), kFormat);
    SetAttribute(root, QStringLiteral("strFilename"), m_strFilename);
    AppendText(root, kCrLf + kCrLf);
    SaveNamingConventionProperties(root, QString());
    SaveNamingConventionItems(root, QString());
    AppendText(top, kCrLf);
    return true;
}

void CNamingConvention::SaveNamingConventionToDocument(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString inner = indentation + kTab;
        pugi::xml_node element = AppendNode(parent, kRootName, QString(), inner, true);
        if (!element)
            RaiseError(91, QStringLiteral("Object variable or With block variable not set"));
        SetAttribute(element, QStringLiteral("strFormat"), kFormat);
        SetAttribute(element, QStringLiteral("strFilename"), m_strFilename);
        AppendText(element, kCrLf);
        SaveNamingConventionProperties(element, inner);
        SaveNamingConventionItems(element, inner);
        AppendText(element, inner);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToDocument"));
    }
}

void CNamingConvention::SaveNamingConventionProperties(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString b1 = indentation + kTab;
        const QString b2 = b1 + kTab;
        SetAttribute(parent, QStringLiteral("strFormat"), kFormat);
        pugi::xml_node section = AppendNode(parent, QStringLiteral("NamingConventionProperties"), QString(), b1, true);
        AppendText(section, b2 + kCrLf);
        const std::pair<QString, QString> properties[] = {
            {QStringLiteral("Name"), m_strNamingConventionName},
            {QStringLiteral("Description"), m_strDescription},
            {QStringLiteral("Version"), m_clsVersion.GetVersionString()},
        };
        for (const auto& [name, text] : properties) {
            AppendNode(section, name, text, b2, false);
            AppendText(section, b2 + kCrLf);
        }
        AppendText(section, b1);
        AppendText(parent, b1 + kCrLf);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionProperties"));
    }
}

void CNamingConvention::SaveNamingConventionItems(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString b1 = indentation + kTab;
        const QString b2 = b1 + kTab;
        pugi::xml_node section = AppendNode(parent, QStringLiteral("NamingConventionItems"), QString(), b1, true);
        AppendText(section, b2 + kCrLf);
        for (const udtNamingConventionItem& item : m_items) {
            if (IsReservedItemName(item.strType)) {
                pugi::xml_node element = AppendNode(section, item.strType, QString(), b2, false);
                if (!item.strPrefix.isEmpty())
                    SetAttribute(element, QStringLiteral("strPrefix"), item.strPrefix);
                if (!item.strSuffix.isEmpty())
                    SetAttribute(element, QStringLiteral("strSuffix"), item.strSuffix);
            } else {
                pugi::xml_node element = AppendNode(section, QStringLiteral("DataType"), QString(), b2, false);
                SetAttribute(element, QStringLiteral("strPrefix"), item.strPrefix);
                SetAttribute(element, QStringLiteral("strType"), item.strType);
                if (item.enuSize == 1) {
                    SetAttribute(element, QStringLiteral("enuSize"), QStringLiteral("1"));
                    SetAttribute(element, QStringLiteral("lngLength"), item.lngLength);
                } else if (item.enuSize == 2) {
                    SetAttribute(element, QStringLiteral("enuSize"), QStringLiteral("2"));
                    SetAttribute(element, QStringLiteral("lngPrecision"), QString::number(item.lngPrecision));
                    SetAttribute(element, QStringLiteral("lngScale"), QString::number(item.lngScale));
                }
                if (item.blnNullable)
                    SetAttribute(element, QStringLiteral("blnNullable"), QStringLiteral("True"));
                if (item.blnIdentity) {
                    SetAttribute(element, QStringLiteral("blnIdentity"), QStringLiteral("True"));
                    SetAttribute(element, QStringLiteral("lngSeed"), QString::number(item.lngSeed));
                    SetAttribute(element, QStringLiteral("lngIncrement"), QString::number(item.lngIncrement));
                }
            }
            AppendText(section, b2 + kCrLf);
        }
        AppendText(section, b1);
        AppendText(parent, b1 + kCrLf);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionItems"));
    }
}

// ---- Default file ----------------------------------------------------------

bool WriteDefaultNamingConvention(const QString& folder)
{
    try {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
        const QString path = App::JoinPath(folder, kDefaultFileName);
        if (QFileInfo::exists(path))
            return true;
        CNamingConvention convention;
        convention.setStrFilename(kDefaultFileName);
        QByteArray bytes;
        if (!convention.GetNamingConventionFileBytes(bytes))
            return false;
        WriteFileAtomically(path, bytes);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::WriteDefaultNamingConvention"));
        return false;
    }
}
