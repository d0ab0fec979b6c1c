// A three-part version value: major, minor and revision, written "major.minor.revision".
#include "CVersion.h"
#include "modUtilities.h"

#include "modWriteLogUtilities.h"

#include <QStringList>

namespace {

// One part of a version: one to `longest` characters, each a digit, an ASCII
// letter or '|'. Checked by hand: a version is read with every document and
// convention, and a pattern compiled per check cost more than the read.
bool IsVersionPart(QStringView text, qsizetype longest)
{
    if (text.isEmpty() || text.size() > longest)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                             || u == u'|';
        if (!allowed)
            return false;
    }
    return true;
}

constexpr qsizetype kMajorOrMinorLength = 3;
constexpr qsizetype kRevisionLength = 2;

} // namespace

CVersion::CVersion()
{
    Clear();
}

void CVersion::Clear()
{
    m_blnDirty = false;
    m_strMajor = QStringLiteral("1");
    m_strMinor = QStringLiteral("0");
    m_strRevision = QStringLiteral("0");
}

void CVersion::LetPart(QString& part, const QString& value, bool revision, const char* property)
{
    try {
        const QString text = TrimBlanks(value);
        if (revision ? ValidRevision(text) : ValidMajorOrMinor(text)) {
            part = text;
            m_blnDirty = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::") + QLatin1String(property) + QStringLiteral("::Let"));
    }
}

void CVersion::setStrMajor(const QString& value)
{
    LetPart(m_strMajor, value, false, "strMajor");
}

void CVersion::setStrMinor(const QString& value)
{
    LetPart(m_strMinor, value, false, "strMinor");
}

void CVersion::setStrRevision(const QString& value)
{
    LetPart(m_strRevision, value, true, "strRevision");
}

bool CVersion::ValidMajorOrMinor(const QString& text) const
{
    try {
        return IsVersionPart(text, kMajorOrMinorLength);
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::ValidMajorOrMinor"));
        return false;
    }
}

bool CVersion::ValidRevision(const QString& text) const
{
    try {
        return IsVersionPart(text, kRevisionLength);
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::ValidRevision"));
        return false;
    }
}

bool CVersion::ValidVersion(const QString& text) const
{
    try {
        // Major.minor.revision: no part holds a dot, so the dots split it.
        const qsizetype first = text.indexOf(QLatin1Char('.'));
        if (first < 0)
            return false;
        const qsizetype second = text.indexOf(QLatin1Char('.'), first + 1);
        if (second < 0)
            return false;
        const QStringView whole(text);
        return IsVersionPart(whole.first(first), kMajorOrMinorLength)
               && IsVersionPart(whole.sliced(first + 1, second - first - 1), kMajorOrMinorLength)
               && IsVersionPart(whole.sliced(second + 1), kRevisionLength);
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::ValidVersion"));
        return false;
    }
}

void CVersion::LoadFromString(const QString& text, bool show)
{
    try {
        const QString version = TrimBlanks(text);
        if (!ValidVersion(version)) {
            WriteLog(QStringLiteral("Unknown Version Format: ") + version, show);
            return;
        }
        const QStringList parts = version.split(QLatin1Char('.'));
        Clear();
        setStrMajor(parts.at(0));
        setStrMinor(parts.at(1));
        setStrRevision(parts.at(2));
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::LoadFromString"));
    }
}

QString CVersion::GetVersionString() const
{
    try {
        return m_strMajor + QLatin1Char('.') + m_strMinor + QLatin1Char('.') + m_strRevision;
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::GetVersionString"));
        return QString();
    }
}

void CVersion::CopyVersion(const CVersion& other)
{
    try {
        // The other's parts passed the part rules when they were set, so
        // they are taken as they are rather than read back from their text.
        m_strMajor = other.m_strMajor;
        m_strMinor = other.m_strMinor;
        m_strRevision = other.m_strRevision;
        m_blnDirty = other.blnDirty();
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::CopyVersion"));
    }
}
