// Reading and writing INI files with the platform's private profile semantics.
#include "modINIProfile.h"

#include "modUtilities.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// One parsed line of an INI file. `raw` is the line's bytes without its LF
// (a CR before the LF stays in `raw` so the line is written back as read).
struct IniLine {
    enum Kind { Other, Section, Key };
    QByteArray raw;
    Kind kind = Other;
    QString name;   // section name or key name, trimmed
    QString value;  // key value, trimmed
};

struct IniFile {
    QList<IniLine> lines;
    bool crlf = false;          // the file's lines end in CR LF
    bool finalNewline = true;   // the last line ends with a line break
};

// The open batch: the file it gathers for, its text and whether it changed.
struct ProfileBatch {
    QString fileName;
    IniFile ini;
    QByteArray original;   // the file's bytes when the batch opened
    bool exists = false;
};
std::optional<ProfileBatch> g_batch;
int32_t g_fileWrites = 0;
// Why the last write of a file failed (the system's reason); empty when it did not.
QString g_writeFailureReason;

bool IsBatched(const QString& fileName)
{
    return g_batch && g_batch->fileName == fileName;
}

bool IsBlankChar(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

IniLine ParseLine(const QByteArray& raw, bool firstLine)
{
    IniLine line;
    line.raw = raw;
    QByteArray bytes = raw;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (firstLine && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = TrimBlanksAndTabs(QString::fromUtf8(bytes));
    if (text.isEmpty())
        return line;
    const QChar first = text.at(0);
    if (first == QLatin1Char(';') || first == QLatin1Char('#'))
        return line;
    if (first == QLatin1Char('[')) {
        qsizetype close = text.indexOf(QLatin1Char(']'));
        line.kind = IniLine::Section;
        line.name = TrimBlanksAndTabs(text.mid(1, close < 0 ? -1 : close - 1));
        return line;
    }
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return line;
    line.kind = IniLine::Key;
    line.name = TrimBlanksAndTabs(text.left(equals));
    line.value = TrimBlanksAndTabs(text.mid(equals + 1));
    if (line.name.isEmpty())
        line.kind = IniLine::Other;
    return line;
}

// Reads the file. A missing file is an empty file; a file that exists but
// cannot be read gives false.
bool ReadIniFileFromDisk(const QString& fileName, IniFile& ini)
{
    ini = IniFile();
    const QFileInfo info(fileName);
    if (!info.exists())
        return true;
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (bytes.isEmpty())
        return true;
    QList<QByteArray> parts = bytes.split('\n');
    ini.finalNewline = bytes.endsWith('\n');
    if (ini.finalNewline)
        parts.removeLast();
    ini.crlf = !parts.isEmpty() && parts.first().endsWith('\r');
    ini.lines.reserve(parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i)
        ini.lines.append(ParseLine(parts.at(i), i == 0));
    return true;
}

// Reads the file, or the open batch's text of it.
// The file's text as the profile functions see it: the open batch's own text
// (changed in place), or the file read into `local`. Null when the file exists
// but cannot be read.
IniFile* IniFileText(const QString& fileName, IniFile& local)
{
    if (IsBatched(fileName))
        return &g_batch->ini;
    return ReadIniFileFromDisk(fileName, local) ? &local : nullptr;
}

QByteArray IniFileBytes(const IniFile& ini)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        bytes += ini.lines.at(i).raw;
        if (i + 1 < ini.lines.size() || ini.finalNewline)
            bytes += '\n';
    }
    return bytes;
}

bool WriteIniFileToDisk(const QString& fileName, const IniFile& ini)
{
    ++g_fileWrites;
    return SaveFileAtomically(fileName, IniFileBytes(ini), &g_writeFailureReason);
}

// Writes the file, or keeps the text in the open batch.
bool WriteIniFile(const QString& fileName, const IniFile& ini)
{
    if (IsBatched(fileName)) {
        if (&g_batch->ini != &ini)
            g_batch->ini = ini;
        return true;
    }
    return WriteIniFileToDisk(fileName, ini);
}

IniLine MakeLine(const IniFile& ini, const QString& text)
{
    QByteArray raw = text.toUtf8();
    if (ini.crlf)
        raw += '\r';
    return ParseLine(raw, false);
}

bool IsSame(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Index of the first section header with that name, or -1.
qsizetype FindSection(const IniFile& ini, const QString& section)
{
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const IniLine& line = ini.lines.at(i);
        if (line.kind == IniLine::Section && IsSame(line.name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section whose header is at `header`.
qsizetype SectionEnd(const IniFile& ini, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < ini.lines.size() && ini.lines.at(i).kind != IniLine::Section)
        ++i;
    return i;
}

qsizetype FindKey(const IniFile& ini, qsizetype header, const QString& key)
{
    const qsizetype end = SectionEnd(ini, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const IniLine& line = ini.lines.at(i);
        if (line.kind == IniLine::Key && IsSame(line.name, key))
            return i;
    }
    return -1;
}

QString StripQuotes(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The value as a line holds it so that it reads back as itself: a value
// the reader would change (blanks or tabs around it, or a pair of matching
// quotes around it, which the reader takes away) goes inside one pair of
// quotes; any other value is written as it is.
QString StoredValue(const QString& value)
{
    if (value.isEmpty())
        return value;
    const bool padded = IsBlankChar(value.front()) || IsBlankChar(value.back());
    if (!padded && StripQuotes(value).size() == value.size())
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// A line break, a NUL or another control character (a tab is text): the
// file cannot hold it and give it back.
bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\t') || code == 0x7F)
            return true;
    }
    return false;
}

// Puts a list of names into the buffer, each followed by a NUL, then a final
// NUL; a list that does not fit is cut and ends with two NULs.
int32_t CopyNameList(const QStringList& names, QString& buffer, int32_t size)
{
    QString list;
    for (const QString& name : names) {
        list += name;
        list += QChar(0);
    }
    list += QChar(0);
    if (list.size() > size) {
        if (size < 2) {
            buffer[0] = QChar(0);
            return 0;
        }
        list = list.left(size - 2) + QString(2, QChar(0));
        buffer.replace(0, list.size(), list);
        return size - 2;
    }
    buffer.replace(0, list.size(), list);
    return names.isEmpty() ? 0 : int32_t(list.size() - 1);
}

} // namespace

QString TrimBlanksAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlankChar(text.at(start)))
        ++start;
    while (end > start && IsBlankChar(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

int32_t GetPrivateProfileString(const std::optional<QString>& appName,
                                const std::optional<QString>& keyName,
                                const std::optional<QString>& defaultValue,
                                QString& returnedString, int32_t size,
                                const QString& fileName)
{
    g_writeFailureReason.clear();
    try {
        if (size <= 0)
            return 0;
        if (returnedString.size() < size)
            returnedString.append(QString(size - returnedString.size(), QChar(0)));

        IniFile local;
        const IniFile* text = IniFileText(fileName, local);
        const IniFile empty;
        const IniFile& ini = text ? *text : empty;

        if (!appName) {
            QStringList sections;
            for (const IniLine& line : ini.lines)
                if (line.kind == IniLine::Section)
                    sections.append(line.name);
            return CopyNameList(sections, returnedString, size);
        }

        const qsizetype header = FindSection(ini, *appName);
        if (!keyName) {
            QStringList keys;
            if (header >= 0) {
                const qsizetype end = SectionEnd(ini, header);
                for (qsizetype i = header + 1; i < end; ++i)
                    if (ini.lines.at(i).kind == IniLine::Key)
                        keys.append(ini.lines.at(i).name);
            }
            return CopyNameList(keys, returnedString, size);
        }

        QString value;
        const qsizetype keyLine = header >= 0 ? FindKey(ini, header, *keyName) : -1;
        if (keyLine >= 0)
            value = StripQuotes(ini.lines.at(keyLine).value);
        else if (defaultValue)
            value = TrimBlanksAndTabs(*defaultValue);
        const qsizetype count = std::min<qsizetype>(value.size(), size - 1);
        returnedString.replace(0, count, value.left(count));
        returnedString[count] = QChar(0);
        return int32_t(count);
    } catch (...) {
        if (size > 0 && returnedString.size() >= size)
            returnedString[0] = QChar(0);
        return 0;
    }
}

bool WritePrivateProfileString(const QString& appName,
                               const std::optional<QString>& keyName,
                               const std::optional<QString>& value,
                               const QString& fileName)
{
    g_writeFailureReason.clear();
    try {
        const QString section = TrimBlanksAndTabs(appName);
        if (section.isEmpty() || HasControlCharacter(section) || section.contains(QLatin1Char(']')))
            return false;
        QString key;
        if (keyName) {
            key = TrimBlanksAndTabs(*keyName);
            if (key.isEmpty() || HasControlCharacter(key) || key.contains(QLatin1Char('=')))
                return false;
            const QChar first = key.at(0);
            if (first == QLatin1Char('[') || first == QLatin1Char(';') || first == QLatin1Char('#'))
                return false;
        }
        if (value && HasControlCharacter(*value))
            return false;

        IniFile local;
        IniFile* text = IniFileText(fileName, local);
        if (!text)
            return false;
        IniFile& ini = *text;

        const qsizetype header = FindSection(ini, section);
        if (!keyName) {
            if (header < 0)
                return true;
            ini.lines.erase(ini.lines.begin() + header, ini.lines.begin() + SectionEnd(ini, header));
            return WriteIniFile(fileName, ini);
        }

        const qsizetype keyLine = header >= 0 ? FindKey(ini, header, key) : -1;
        if (!value) {
            if (keyLine < 0)
                return true;
            ini.lines.removeAt(keyLine);
            return WriteIniFile(fileName, ini);
        }

        if (keyLine >= 0) {
            // Keep the key's spelling as the file has it.
            const QString existingKey = ini.lines.at(keyLine).name;
            ini.lines[keyLine] = MakeLine(ini, existingKey + QLatin1Char('=') + StoredValue(*value));
        } else if (header >= 0) {
            // After the section's last line that is not blank.
            qsizetype insertAt = SectionEnd(ini, header);
            while (insertAt > header + 1 && ini.lines.at(insertAt - 1).raw.trimmed().isEmpty())
                --insertAt;
            if (insertAt == ini.lines.size())
                ini.finalNewline = true;
            ini.lines.insert(insertAt, MakeLine(ini, key + QLatin1Char('=') + StoredValue(*value)));
        } else {
            if (!ini.lines.isEmpty() && !ini.lines.last().raw.trimmed().isEmpty()) {
                ini.finalNewline = true;
                ini.lines.append(MakeLine(ini, QString()));
            }
            ini.finalNewline = true;
            ini.lines.append(MakeLine(ini, QLatin1Char('[') + section + QLatin1Char(']')));
            ini.lines.append(MakeLine(ini, key + QLatin1Char('=') + StoredValue(*value)));
        }
        return WriteIniFile(fileName, ini);
    } catch (...) {
        return false;
    }
}

CProfileWriteBatch::CProfileWriteBatch(const QString& fileName)
{
    try {
        if (g_batch)
            return;
        ProfileBatch batch;
        batch.fileName = fileName;
        if (!ReadIniFileFromDisk(fileName, batch.ini))
            return;
        batch.exists = QFileInfo::exists(fileName);
        batch.original = IniFileBytes(batch.ini);
        g_batch = std::move(batch);
        m_open = true;
    } catch (...) {
        g_batch.reset();
        m_open = false;
    }
}

CProfileWriteBatch::~CProfileWriteBatch()
{
    Commit();
}

bool CProfileWriteBatch::Commit()
{
    g_writeFailureReason.clear();
    if (!m_open)
        return true;
    m_open = false;
    try {
        ProfileBatch batch = std::move(*g_batch);
        g_batch.reset();
        const bool changed = !batch.exists || IniFileBytes(batch.ini) != batch.original;
        return !changed || WriteIniFileToDisk(batch.fileName, batch.ini);
    } catch (...) {
        g_batch.reset();
        return false;
    }
}

int32_t ProfileFileWrites()
{
    return g_fileWrites;
}

QString ProfileWriteFailureReason()
{
    return g_writeFailureReason;
}
