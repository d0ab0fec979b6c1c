#include "CVersion.h"
#include "modUtilities.h"

#include "modWriteLogUtilities.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Whole-text match: the pattern must cover the text from its first to its
// last character (a line break at the end does not count as the end).
bool MatchesWhole(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

const QString kMajorOrMinorPart = QStringLiteral("([0-9|a-z|A-Z]{1,3})");
const QString kRevisionPart = QStringLiteral("([0-9|a-z|A-Z]{1,2})");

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
        return MatchesWhole(text, kMajorOrMinorPart);
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::ValidMajorOrMinor"));
        return false;
    }
}

bool CVersion::ValidRevision(const QString& text) const
{
    try {
        return MatchesWhole(text, kRevisionPart);
    } catch (...) {
        ReportFailure(QStringLiteral("CVersion::ValidRevision"));
        return false;
    }
}

bool CVersion::ValidVersion(const QString& text) const
{
    try {
        return MatchesWhole(text, kMajorOrMinorPart + QStringLiteral("\\.") + kMajorOrMinorPart
                                      + QStringLiteral("\\.") + kRevisionPart);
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
