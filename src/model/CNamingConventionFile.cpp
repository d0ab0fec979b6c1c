// The naming convention file (.xnc): reading, saving and the default file.

#include "CNamingConvention.h"
#include "CNamingConventionInternal.h"

#include "App.h"
#include "ICommonDialogs.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <string_view>

using textconstants::CRLF;
using conventiondetail::kExtension;
using conventiondetail::MakeItem;

namespace {

using textconstants::TAB;
// Serves both as the file's name in the folder and as the name stored in its strFilename
// attribute, so the two agree. It has to be a name setStrFilename accepts, because a refused name
// becomes empty.
const QString kDefaultFileName = QStringLiteral("Default Naming Convention.xnc");
// Names the root element of a convention file and the element embedded in a document alike, which
// is why LoadNamingConventionFromXdoc can read both.
const QString kRootName = QStringLiteral("NamingConvention");
// Written as strFormat when saving and demanded by IsRootNodeOK when loading. Changing it makes
// files saved with the earlier value unreadable unless that check accepts both.
const QString kFormat = QStringLiteral("1.0");

// True when the file at the path holds exactly these bytes.
bool FileHoldsExactly(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The size is compared first because it rules out most changed files without opening them. A
    // missing file has size 0, so when there are no bytes to compare it is the failed open that
    // gives false.
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray held = file.readAll();
    // A read error counts as a difference, so in doubt the file is written again.
    return file.error() == QFileDevice::NoError && held == bytes;
}

// Writes the bytes to the path so that the file is either replaced whole or
// left as it was. A file that already holds them is left alone: a document
// saves its convention's file every time, and rewriting (and syncing) the
// same bytes costs the disk a flush for nothing.
void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (FileHoldsExactly(path, bytes))
        return;
    // This function returns nothing, so a failed write reaches the caller only as the raised
    // error. Both callers turn it into false in their catch block.
    QString reason;
    if (!SaveFileAtomically(path, bytes, &reason))
        RaiseError(75, QStringLiteral("Path/File access error: ") + path + QStringLiteral(" (") + reason
                           + QLatin1Char(')'));
}

// The canonical path a file of the folder would have; empty when the
// folder does not exist.
QString CanonicalFolder(const QString& folder)
{
    // QDir takes an empty path as the current working directory, so without this test a missing
    // folder setting would resolve to wherever the program runs.
    if (folder.isEmpty())
        return QString();
    // Links and relative parts are resolved here, so two spellings of one folder compare equal. A
    // folder that does not exist gives empty text, which callers must test before comparing.
    return QDir(folder).canonicalPath();
}

// The attributes of a reserved kind's item and of a DataType item, each
// element's found in one walk (AttributeValues).
enum ReservedItemAttribute : size_t { ReservedItemPrefix, ReservedItemSuffix, ReservedItemAttributeCount };
// The names stand in the order of the enumerators above, since the enumerators index the values
// found for them.
constexpr std::string_view ReservedItemAttributeNames[ReservedItemAttributeCount] = {"strPrefix", "strSuffix"};
// These enumerators index both DataTypeAttributeNames and the array of values filled from it. A
// new one goes before DataTypeAttributeCount, with its name at the same place in the list below.
enum DataTypeAttribute : size_t {
    DataTypeType,
    DataTypePrefix,
    DataTypeSize,
    DataTypeLength,
    DataTypePrecision,
    DataTypeScale,
    DataTypeNullable,
    DataTypeIdentity,
    DataTypeSeed,
    DataTypeIncrement,
    DataTypeAttributeCount
};
// The array's size comes from the enum: one name too many does not compile, but a forgotten name
// leaves an empty entry at the end without a compile error.
constexpr std::string_view DataTypeAttributeNames[DataTypeAttributeCount] = {
    "strType", "strPrefix", "enuSize", "lngLength", "lngPrecision",
    "lngScale", "blnNullable", "blnIdentity", "lngSeed", "lngIncrement"};

// ReadStrictInt32 of an item attribute's text, trimmed (the default text
// when the attribute is missing); raises as it does.
int32_t ReadItemNumber(const char* value, const QString& defaultText)
{
    // The default text goes through the same conversion as a real value, so it must itself be a
    // number written as text, such as "0" or "1".
    return ReadStrictInt32(AttributeText(value, defaultText, false).trimmed());
}


} // namespace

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
        // A canonical file path exists only for an existing file. For a file yet to be created,
        // the folder is resolved instead and the name is put behind it, so a first save can be
        // checked the same way as an overwrite.
        const QString resolved = info.exists() ? info.canonicalFilePath()
                                               : QDir(info.absolutePath()).canonicalPath() + QLatin1Char('/')
                                                     + info.fileName();
        const QFileInfo resolvedInfo(resolved);
        // The folder that holds the resolved file must be the conventions folder itself. If a.xnc
        // in /data/conv is a link to /other/a.xnc, the resolved folder is /other, which differs
        // from /data/conv, and the result is empty. A target in a subfolder is refused as well.
        if (QDir(resolvedInfo.absolutePath()).canonicalPath() != canonicalFolder)
            return QString();
        // The path is returned as joined, not as resolved; the resolved form serves just for the
        // comparison.
        return path;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::NamingConventionFilePath"));
        return QString();
    }
}

// The flag reading is true just while a failure would leave old contents behind that have to be
// replaced. It decides whether the catch block makes the convention fresh.
bool CNamingConvention::LoadNamingConventionFromFile(const QString& fileName)
{
    // An existing file leaves a fresh convention behind when it cannot be
    // read. Reading its element starts from a fresh convention by itself, so
    // the convention is made fresh here only when the file fails.
    bool reading = false;
    try {
        const QString path = NamingConventionFilePath(fileName);
        // This return comes before anything is reset, so a refused name, a missing file or a
        // folder of that name leaves the convention as it was.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        reading = true;
        XMLDocument document;
        if (!document.Load(path)) {
            // The convention is made fresh before the parse error is reported. Clearing the flag
            // afterwards keeps a failure in the reporting from starting the same work again.
            Class_Initialize();
            reading = false;
            ReportParseError(QStringLiteral("CNamingConvention::LoadNamingConventionFromFile"), document.parseError());
            return false;
        }
        reading = false;
        // The element is a handle into the local document, which lives until this call has
        // returned. A document without a root element hands over a null node, which IsRootNodeOK
        // refuses.
        return LoadNamingConventionFromXdoc(document.doc().document_element());
    } catch (...) {
        if (reading) {
            // The inner try swallows a second failure so that the first one is still reported
            // below. Once the inner handler is left, the original exception is the current one
            // again.
            try {
                Class_Initialize();
            } catch (...) {
            }
        }
        ReportFailure(QStringLiteral("CNamingConvention::LoadNamingConventionFromFile"));
        return false;
    }
}

bool CNamingConvention::LoadNamingConventionFromXdoc(pugi::xml_node element)
{
    try {
        // The built-in items must be in place before the items are read, because LoadReservedItem
        // changes an item that already exists and LoadDataTypeItem looks for one with the same
        // prefix. A built-in item the element does not mention therefore stays.
        Class_Initialize();
        if (!IsRootNodeOK(element)) {
            // A refused element leaves a fresh convention behind, not the former one, and that
            // counts as unchanged.
            m_blnDirty = false;
            return false;
        }
        // The setter validates the stored name, so a refused one becomes empty and the next
        // SaveNamingConvention asks for a name. The setter can also mark the convention changed,
        // which is undone at the end.
        setStrFilename(GetAttribute(element, QStringLiteral("strFilename"), QString(), false));
        // The sections may come in either order. An unknown element is reported and passed over,
        // and the loading goes on.
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeName(child);
            if (IsSameText(name, QStringLiteral("NamingConventionProperties"), 1)) {
                LoadNamingConventionProperties(child);
            } else if (IsSameText(name, QStringLiteral("NamingConventionItems"), 1)) {
                LoadNamingConventionItems(child);
            } else {
                ReportUnknownNode(QStringLiteral("CNamingConvention::LoadNamingConventionFromXdoc()"), child);
            }
        }
        // The flag is cleared after the sections are read, since filling in the values may have
        // set it and a convention just loaded has nothing to save.
        m_blnDirty = false;
        // The section readers report their own failures and return nothing, so true means that the
        // root element was accepted, not that each value in it could be read.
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
        // A null node is caught here too, because its type is node_null and not node_element.
        if (element.type() != pugi::node_element || !IsSameText(name, kRootName, 1)) {
            WriteLog(QStringLiteral("CNamingConvention::IsRootNodeOK( ).  Error. Invalid/Missing NamingConvention Node: ")
                         + name,
                     true);
            return false;
        }
        // The default for a missing strFormat is empty text, which does not equal "1.0", so an
        // element without a format is refused like one with another format.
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
        // The name and description go straight into the fields and not through their setters. An
        // element that is absent leaves the value set by Class_Initialize, and of two elements
        // with the same name the later one counts.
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
                ReportUnknownNode(QStringLiteral("CNamingConvention::LoadNamingConventionProperties( )."), child);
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
            // Reserved items are stored under their kind as the element name, whereas data-type
            // items share the name DataType. Both are compared in upper case, so "datatype" and
            // "DataType" are the same.
            const QString upper = name.toUpper();
            bool reserved = false;
            for (const QString& kind : ReservedItemNames())
                reserved = reserved || kind.toUpper() == upper;
            const bool dataType = upper == QLatin1String("DATATYPE");
            if (reserved) {
                const char* values[ReservedItemAttributeCount];
                AttributeValues(child, ReservedItemAttributeNames, values, ReservedItemAttributeCount);
                // A missing attribute is passed on as empty text. SaveNamingConventionItems leaves
                // out an empty prefix or suffix, so absence has to read back as empty.
                LoadReservedItem(name, AttributeText(values[ReservedItemPrefix], QString(), false),
                                 AttributeText(values[ReservedItemSuffix], QString(), false));
            } else if (dataType) {
                // Every attribute is found in one walk, then read in the
                // order the item's values are taken.
                const char* values[DataTypeAttributeCount];
                AttributeValues(child, DataTypeAttributeNames, values, DataTypeAttributeCount);
                const QString zero = QStringLiteral("0");
                const auto flag = [&values](size_t attribute) {
                    // The saved form writes a flag just when it is set, so a missing attribute
                    // must mean False.
                    return ConvertToFlag(AttributeText(values[attribute], QStringLiteral("False"), true));
                };
                const QString strType = AttributeText(values[DataTypeType], QString(), true);
                const QString strPrefix = AttributeText(values[DataTypePrefix], QString(), true);
                // This and the following conversions raise on text that is no number, which ends
                // the whole section. They run before LoadDataTypeItem is called, so an element
                // with a bad value stores no half-filled item.
                const int32_t size = ReadItemNumber(values[DataTypeSize], zero);
                // The length stays text because it may be "MAX" as well as digits; it must not go
                // through ReadItemNumber.
                const QString length = AttributeText(values[DataTypeLength], zero, false).trimmed();
                const int32_t precision = ReadItemNumber(values[DataTypePrecision], zero);
                const int32_t scale = ReadItemNumber(values[DataTypeScale], zero);
                const bool nullable = flag(DataTypeNullable);
                const bool identity = flag(DataTypeIdentity);
                const int32_t seed = ReadItemNumber(values[DataTypeSeed], zero);
                // The increment defaults to 1 while the other numbers default to 0. Saving writes
                // it for identity items alone, so an item without identity comes back with
                // increment 1 before the repair sees it.
                const int32_t increment = ReadItemNumber(values[DataTypeIncrement], QStringLiteral("1"));
                LoadDataTypeItem(strType, strPrefix, size, length, precision, scale, nullable, identity, seed,
                                 increment);
            } else {
                ReportUnknownNode(QStringLiteral("CNamingConvention::LoadNamingConventionItems( )."), child);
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
        // For a reserved kind the search gives its position among the first twelve items, whatever
        // the case of the element name.
        if (!FindDataType(kind, index))
            return;
        // Items are numbered from 1, so item 3 is at position 2 of the vector. A copy is changed
        // and then handed to UpdateNamingConventionItem, so the list receives the values after
        // their repair, and the fields not set here keep what they had.
        udtNamingConventionItem item = m_items[static_cast<size_t>(index - 1)];
        item.strPrefix = prefix;
        item.strSuffix = suffix;
        UpdateNamingConventionItem(item, index);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::LoadReservedItem"));
    }
}

void CNamingConvention::LoadDataTypeItem(const QString& type, const QString& prefix, int32_t size,
                                         const QString& length, int32_t precision, int32_t scale,
                                         bool nullable, bool identity, int32_t seed, int32_t increment)
{
    try {
        // The prefix is looked up as the item repair stores it (cleaned and,
        // for a data type, lower-cased): "Int" finds the item of "int".
        udtNamingConventionItem stored = MakeItem(type, prefix, QString(), size, length, precision,
                                                  scale, nullable, identity, seed, increment);
        // The log count taken before and after the repair tells whether the repair wrote anything
        // to the log.
        const uint64_t logCount = WriteLogCount();
        const bool valid = EnsureItemIsValid(stored);
        // When the repair fails, the record cannot be relied on, so the search falls back to the
        // prefix as it was read.
        const QString storedPrefix = valid ? stored.strPrefix : prefix;
        int32_t index = 0;
        // The prefix is what identifies a data-type item during loading. A second element with the
        // same prefix overwrites the first in place, so the later values win while the item keeps
        // its position.
        if (FindPrefixDataType(storedPrefix, index)) {
            // The item found is no reserved one, so updating it repairs the
            // same values again, against the same items: a repair that
            // reported nothing is stored as it came out.
            if (valid && WriteLogCount() == logCount) {
                // This writes past UpdateNamingConventionItem, so MarkItemsChanged has to follow.
                // Without the new stamp, DataTypeItemPosition would go on answering from positions
                // built for the earlier items.
                m_items[static_cast<size_t>(index - 1)] = std::move(stored);
                MarkItemsChanged();
                return;
            }
            // The record is built again from the values as read, because the repair above has
            // already altered the stored one and the update is to start from the original input.
            udtNamingConventionItem item = MakeItem(type, prefix, QString(), size, length, precision,
                                                    scale, nullable, identity, seed, increment);
            UpdateNamingConventionItem(item, index);
        } else {
            // A new prefix becomes a new item at the end. When the list already holds 100 items,
            // or the item cannot be repaired, AddItem gives 0 and this element adds nothing, while
            // the reading of the others goes on.
            AddItem(type, prefix, QString(), size, length, precision, scale, nullable,
                    identity, seed, increment);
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
        // Without a file name the dialog is needed whatever saveAs says, and the convention's own
        // name is offered as a starting point.
        if (m_strFilename.isEmpty()) {
            ask = true;
            offer = m_strNamingConventionName;
        } else if (saveAs) {
            ask = true;
        } else {
            const QString path = App::JoinPath(GetNamingConventionDirectory(), m_strFilename);
            // A read-only file leads to the dialog, so the user can pick another name instead of
            // the save simply failing. A file that does not exist yet needs no such test.
            if (QFileInfo::exists(path) && IsReadOnly(path, true, QString(), QStringLiteral("Save Error")))
                ask = true;
        }
        if (ask) {
            chosen = SaveAsDialog(offer);
            // A cancelled dialog keeps the name the convention had.
            if (chosen.isEmpty())
                return false;
            // The name is stored before the write because SaveNamingConventionToFile takes it from
            // m_strFilename. The setter validates it again and may leave it empty, hence the test
            // that follows.
            setStrFilename(chosen);
            if (m_strFilename.isEmpty())
                return false;
        }
        // The path is required by the call but stays empty for a permanent save.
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
        // The dialog comes back until the answer is acceptable or the user cancels; each round
        // offers the name passed in, not the refused one.
        for (;;) {
            const QString answer = ShowSaveAsDialog(QString(), folder, fileName, kExtension,
                                                    QStringLiteral("Naming Convention Items"), true);
            if (answer.trimmed().isEmpty())
                return QString();
            // The folder is resolved again in each round, because the refusal below calls
            // MakeNamingConventionDirectory and the folder may exist afterwards.
            const QString canonicalFolder = CanonicalFolder(folder);
            const QString answerFolder = QDir(QFileInfo(answer).absolutePath()).canonicalPath();
            // The test for an empty folder is needed as well: if neither folder exists, both
            // canonical paths are empty and would compare equal.
            if (canonicalFolder.isEmpty() || answerFolder != canonicalFolder) {
                MakeNamingConventionDirectory(false);
                MsgBox(QStringLiteral("You must save all Naming Conventions in the the 'NamingConventions'") + CRLF
                           + QStringLiteral("folder located in this applications path."),
                       vbInformation | vbOKOnly, QStringLiteral("Invalid Naming Conventions Path"));
                continue;
            }
            const QString name = GetFileName(answer, false);
            // The validation serves as a test here and its completed name is not used; the
            // caller's setStrFilename completes the name.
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
        // Clearing the path first keeps a caller from removing or opening a file of an earlier
        // call after a failure.
        temporaryPath.clear();
        if (m_strFilename.isEmpty())
            return false;
        QByteArray bytes;
        // The whole content is built in memory before the disk is touched, so a convention that
        // cannot be turned into a document leaves the existing file as it is.
        if (!GetNamingConventionFileBytes(bytes))
            return false;
        if (!temporary) {
            const QString folder = GetNamingConventionDirectory();
            // NamingConventionFilePath gives empty text both for a missing folder and for a bad
            // name. Testing the folder beforehand lets the report say "Path not found" and not
            // blame the file name.
            if (folder.isEmpty()) {
                ReportExpectedFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"),
                                      76, QStringLiteral("Path not found"));
                return false;
            }
            // Only a file that resolves inside the folder is written (a link
            // in the folder that points elsewhere is refused).
            const QString path = NamingConventionFilePath(m_strFilename);
            if (path.isEmpty()) {
                ReportExpectedFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"),
                                      52, QStringLiteral("Bad file name or number: ") + m_strFilename);
                return false;
            }
            // A read-only file is never replaced behind the user's back.
            if (IsReadOnly(path, false)) {
                ReportExpectedFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"),
                                      75, QStringLiteral("Path/File access error: ") + path);
                return false;
            }
            // A failed write raises an error and jumps to the catch block, so the changed flag
            // stays set and the convention can be saved again.
            WriteFileAtomically(path, bytes);
        } else {
            QString name = m_strFilename;
            name.replace(kExtension, QStringLiteral(".tmp"));
            // QTemporaryFile replaces the six X with characters that make the name unique.
            // "Sales.xnc" becomes "Sales.tmp", which has 9 characters, so the insertion at 9 - 4 =
            // 5 gives "Sales.XXXXXX.tmp". A name that does not end in ".tmp" after the replacement
            // gets the X part at its end.
            if (name.endsWith(QLatin1String(".tmp")))
                name.insert(name.size() - 4, QStringLiteral(".XXXXXX"));
            else
                name += QStringLiteral(".XXXXXX");
            QTemporaryFile file(App::JoinPath(QDir::tempPath(), name));
            // The file object goes out of scope at the end of this block and would delete the
            // file; the caller needs it beyond that. From here on a failure has to remove the file
            // itself.
            file.setAutoRemove(false);
            if (!file.open()) {
                ReportExpectedFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"),
                                      75, QStringLiteral("Path/File access error: ") + file.fileTemplate());
                return false;
            }
            const QString path = file.fileName();
            // The flush belongs to the test because write may merely fill the buffer, and a full
            // disk then shows up when the buffer is emptied.
            if (file.write(bytes) != bytes.size() || !file.flush()) {
                // The reason is read before the file is closed, since closing clears the error
                // text.
                const QString reason = file.errorString();
                file.close();
                QFile::remove(path);
                ReportExpectedFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"),
                                      61, QStringLiteral("Disk full: ") + path + QStringLiteral(" (") + reason
                                              + QLatin1Char(')'));
                return false;
            }
            file.close();
            KeepTemporaryFileUntilExit(path);
            temporaryPath = path;
        }
        // Both branches get here just after the bytes were written; the failures above return or
        // raise first and keep the flag.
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
        // The document is checked and turned into bytes in one step. The bytes are meant for use
        // when the result is true.
        return IsValidXMLDocument(QStringLiteral("CNamingConvention::SaveNamingConventionToFile"), document, bytes);
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::GetNamingConventionFileBytes"));
        return false;
    }
}

// There is no try block here: an error goes up to GetNamingConventionFileBytes, which reports it
// and gives false.
bool CNamingConvention::BuildNamingConventionFile(XMLDocument& document) const
{
    pugi::xml_node top = document.doc();
    AppendXMLDeclaration(document);
    // The line breaks and tabs of the file are text nodes added by hand, here and in the section
    // writers. Leaving one out changes the bytes, and FileHoldsExactly then sees a changed file.
    AppendText(top, CRLF);
    AppendCommentNode(top, QStringLiteral("Tablewright Naming Convention File"), QString());
    pugi::xml_node root = top.append_child(ToUtf8(kRootName).c_str());
    if (!root)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    SetAttribute(root, QStringLiteral("strFormat"), kFormat);
    SetAttribute(root, QStringLiteral("strFilename"), m_strFilename);
    AppendText(root, CRLF + CRLF);
    SaveNamingConventionProperties(root, QString());
    SaveNamingConventionItems(root, QString());
    AppendText(top, CRLF);
    return true;
}

bool CNamingConvention::SaveNamingConventionToDocument(pugi::xml_node parent, const QString& indentation) const
{
    try {
        // Each level adds one tab. With an indentation of one tab the element stands at two, its
        // sections at three and the entries within them at four.
        const QString inner = indentation + TAB;
        pugi::xml_node element = AppendNode(parent, kRootName, QString(), inner, true);
        if (!element)
            RaiseObjectNotSet();
        SetAttribute(element, QStringLiteral("strFormat"), kFormat);
        SetAttribute(element, QStringLiteral("strFilename"), m_strFilename);
        AppendText(element, CRLF);
        // Both steps run; the element is written whole only when neither failed.
        bool written = SaveNamingConventionProperties(element, inner);
        // The call stands to the left of the && on purpose: the other way round, a failed first
        // section would skip this one.
        written = SaveNamingConventionItems(element, inner) && written;
        // This places the closing tag under the opening one.
        AppendText(element, inner);
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionToDocument"));
        return false;
    }
}

bool CNamingConvention::SaveNamingConventionProperties(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString b1 = indentation + TAB;
        const QString b2 = b1 + TAB;
        SetAttribute(parent, QStringLiteral("strFormat"), kFormat);
        pugi::xml_node section = AppendNode(parent, QStringLiteral("NamingConventionProperties"), QString(), b1, true);
        AppendText(section, b2 + CRLF);
        // The names are the ones LoadNamingConventionProperties looks for, and the version is
        // written as the text that LoadFromString takes back. An empty name or description still
        // gets its element.
        const std::pair<QString, QString> properties[] = {
            {QStringLiteral("Name"), m_strNamingConventionName},
            {QStringLiteral("Description"), m_strDescription},
            {QStringLiteral("Version"), m_clsVersion.GetVersionString()},
        };
        for (const auto& [name, text] : properties) {
            AppendNode(section, name, text, b2, false);
            AppendText(section, b2 + CRLF);
        }
        AppendText(section, b1);
        AppendText(parent, b1 + CRLF);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionProperties"));
        return false;
    }
}

bool CNamingConvention::SaveNamingConventionItems(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString b1 = indentation + TAB;
        const QString b2 = b1 + TAB;
        pugi::xml_node section = AppendNode(parent, QStringLiteral("NamingConventionItems"), QString(), b1, true);
        AppendText(section, b2 + CRLF);
        // The items are written in list order, and that order carries meaning: FindDataType takes
        // the first data-type item of a type, so another order could select another default after
        // loading.
        for (const udtNamingConventionItem& item : m_items) {
            // The item's type decides which form is written, not its position in the list.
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
                // Just the values that apply to the size kind are written. An item with size 1 and
                // length 50 gets enuSize "1" and lngLength "50"; one with size 0 gets neither, and
                // the defaults of the reader bring back 0.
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
                // Seed and increment have a meaning for identity items alone. For the others the
                // reader supplies 0 and 1.
                if (item.blnIdentity) {
                    SetAttribute(element, QStringLiteral("blnIdentity"), QStringLiteral("True"));
                    SetAttribute(element, QStringLiteral("lngSeed"), QString::number(item.lngSeed));
                    SetAttribute(element, QStringLiteral("lngIncrement"), QString::number(item.lngIncrement));
                }
            }
            AppendText(section, b2 + CRLF);
        }
        AppendText(section, b1);
        AppendText(parent, b1 + CRLF);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::SaveNamingConventionItems"));
        return false;
    }
}

// ---- Default file ----------------------------------------------------------

bool WriteDefaultNamingConvention(const QString& folder)
{
    try {
        // The folder must already exist; it is not created here.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
        const QString path = App::JoinPath(folder, kDefaultFileName);
        // An existing file counts as success whatever it contains, so a default convention the
        // user has changed is not overwritten.
        if (QFileInfo::exists(path))
            return true;
        // The constructor already fills in the built-in items, so the file name is all that has to
        // be set before the bytes are built.
        CNamingConvention convention;
        convention.setStrFilename(kDefaultFileName);
        QByteArray bytes;
        if (!convention.GetNamingConventionFileBytes(bytes))
            return false;
        // A failed write raises an error here, which the catch block reports and turns into false.
        WriteFileAtomically(path, bytes);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CNamingConvention::WriteDefaultNamingConvention"));
        return false;
    }
}
