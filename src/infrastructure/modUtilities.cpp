// Text and pattern helpers of modUtilities.

#include "modUtilities.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QHash>

namespace {

constexpr int32_t kRegExpSyntaxError = 5017;

// White space as the pattern class "\s" knows it, plus NUL.
bool IsTrimmedCharacter(QChar c)
{
    switch (c.unicode()) {
    case 0: case 9: case 10: case 11: case 12: case 13: case 32:
        return true;
    default:
        return false;
    }
}

// The program's patterns treat "$" without multi-line as the very end of the
// text; the engine would also match before a final line feed, so a bare "$"
// outside a character class becomes "\z" there.
QString AdaptPatternToEngine(const QString& pattern, bool multiLine)
{
    if (multiLine || !pattern.contains(QLatin1Char('$')))
        return pattern;
    QString adapted;
    adapted.reserve(pattern.size() + 4);
    bool inClass = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < n) {
            adapted += c;
            adapted += pattern.at(++i);
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            adapted += c;
            continue;
        }
        if (c == QLatin1Char('[')) {
            inClass = true;
            adapted += c;
            // "^" and a "]" right after the opening bracket belong to the class.
            if (i + 1 < n && pattern.at(i + 1) == QLatin1Char('^'))
                adapted += pattern.at(++i);
            if (i + 1 < n && pattern.at(i + 1) == QLatin1Char(']'))
                adapted += pattern.at(++i);
            continue;
        }
        if (c == QLatin1Char('$'))
            adapted += QStringLiteral("\\z");
        else
            adapted += c;
    }
    return adapted;
}

// Ignoring case, the engine lets the Kelvin sign match "k" and the long s
// match "s", so a class such as [^a-zA-Z_0-9] would keep them. The program's
// patterns fold ASCII letters only: both are matched as characters of their
// own, in the pattern and in the text alike (one character for one, so
// positions do not move).
QString MaskNonAsciiFolds(const QString& text)
{
    constexpr char16_t kKelvinSign = 0x212A;
    constexpr char16_t kLongS = 0x017F;
    if (!text.contains(QChar(kKelvinSign)) && !text.contains(QChar(kLongS)))
        return text;
    QString masked = text;
    for (QChar& c : masked) {
        if (c.unicode() == kKelvinSign)
            c = QChar(0xE000);
        else if (c.unicode() == kLongS)
            c = QChar(0xE001);
    }
    return masked;
}

void RequireValid(const QRegularExpression& expression)
{
    if (!expression.isValid())
        RaiseError(kRegExpSyntaxError, QStringLiteral("Syntax error in regular expression"));
}

template <typename Number>
bool RangeCheckImpl(Number& value, int32_t minimum, int32_t maximum, bool clampToMinimum,
                    bool clampToMaximum, bool beep)
{
    bool clamped = false;
    try {
        if (clampToMaximum && static_cast<int64_t>(value) > maximum) {
            value = static_cast<Number>(maximum);
            clamped = true;
        }
        if (clampToMinimum && static_cast<int64_t>(value) < minimum) {
            value = static_cast<Number>(minimum);
            clamped = true;
        }
        const bool inRange = static_cast<int64_t>(value) >= minimum
            && static_cast<int64_t>(value) <= maximum;
        if (clamped && beep)
            UserInterface().Beep();
        return inRange;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::RangeCheck"));
        return false;
    }
}

} // namespace

int32_t CompareAsciiIgnoringCase(QStringView text1, QStringView text2)
{
    const QChar* a = text1.data();
    const QChar* b = text2.data();
    const qsizetype size = text1.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return -1;
        // Everything before is ASCII, lower-cased one to one: the lower-cased
        // texts differ here whatever follows.
        if (x != y && LowerASCII(x) != LowerASCII(y))
            return 0;
    }
    return 1;
}

namespace {

// Mode 1 of IsSameText for two texts of equal length: their lower-cased
// texts are equal. Texts of ASCII characters only are compared in place
// (lower-casing changes only A to Z there); any other character takes the
// full lower-casing.
// Holds the open budget (250 ms): lower-casing both texts took it to 312-318 ms.
bool IsSameTextIgnoringCase(QStringView text1, QStringView text2)
{
    const int32_t compared = CompareAsciiIgnoringCase(text1, text2);
    return compared < 0 ? text1.toString().toLower() == text2.toString().toLower() : compared == 1;
}

} // namespace

bool IsSameText(const QString& text1, const QString& text2, int32_t mode)
{
    return IsSameText(QStringView(text1), QStringView(text2), mode);
}

bool IsSameText(QStringView text1, QStringView text2, int32_t mode)
{
    try {
        if (text1.size() != text2.size())
            return false;
        switch (mode) {
        case 0:
            return text1.isEmpty() || text1 == text2;
        case 1:
            return IsSameTextIgnoringCase(text1, text2);
        case 2:
            return text1.compare(text2, Qt::CaseInsensitive) == 0;
        default:
            return false;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::IsSameText"));
        return false;
    }
}

namespace {

// SameTextKey of a text holding a character beyond ASCII.
QString FullSameTextKey(const QString& text)
{
    // Mode 1 compares the lower-cased texts of two texts of equal length.
    // Lower-casing may change the length, so the text's own length follows
    // the lower-cased text in two fixed characters: two keys are equal only
    // when both parts are.
    QString key = text.toLower();
    const auto size = uint32_t(text.size());
    key.append(QChar(char16_t(size & 0xFFFFu)));
    key.append(QChar(char16_t(size >> 16)));
    return key;
}

} // namespace

namespace {

// The SameTextKey of size characters into out (size + 2 of room), written
// in one pass while they are ASCII; false when one is not (out then holds
// no key).
bool WriteASCIIKey(const QChar* data, qsizetype size, char16_t* out)
{
    char16_t bits = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        bits |= c;
        out[i] = LowerASCII(c);
    }
    if (bits >= 0x80)
        return false;
    out[size] = char16_t(uint32_t(size) & 0xFFFFu);
    out[size + 1] = char16_t(uint32_t(size) >> 16);
    return true;
}

} // namespace

QString SameTextKey(const QString& text)
{
    try {
        // Lower-casing an ASCII text changes A to Z alone, one for one. Holds
        // the open budget (250 ms): lower-casing every key took it to 342-344 ms.
        const qsizetype size = text.size();
        QString key(size + 2, Qt::Uninitialized);
        if (!WriteASCIIKey(text.constData(), size, reinterpret_cast<char16_t*>(key.data())))
            key = FullSameTextKey(text);
        return key;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SameTextKey"));
        return text;
    }
}

SameTextLookupKey::SameTextLookupKey(const QString& text)
{
    try {
        const qsizetype size = text.size();
        m_room.resize(size + 2);
        if (WriteASCIIKey(text.constData(), size, m_room.data()))
            m_key = QString::fromRawData(reinterpret_cast<const QChar*>(m_room.constData()), size + 2);
        else
            m_key = FullSameTextKey(text);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SameTextLookupKey"));
        m_key = text;
    }
}

namespace {

// The members of a negated class of ASCII characters and ranges, or
// nothing for another pattern form.
std::optional<std::array<bool, 128>> NegatedClassMembers(const QString& pattern)
{
    const qsizetype length = pattern.size();
    if (length < 4 || pattern.at(0) != QLatin1Char('[') || pattern.at(1) != QLatin1Char('^')
        || pattern.at(length - 1) != QLatin1Char(']'))
        return std::nullopt;
    std::array<bool, 128> member = {};
    for (qsizetype i = 2; i < length - 1; ++i) {
        const char16_t first = pattern.at(i).unicode();
        if (first >= 0x80 || first == u'\\' || first == u'[' || first == u']' || first == u'^' || first == u'-')
            return std::nullopt;
        char16_t last = first;
        if (i + 2 < length - 1 && pattern.at(i + 1) == QLatin1Char('-')) {
            last = pattern.at(i + 2).unicode();
            if (last >= 0x80 || last < first || last == u'\\' || last == u'[' || last == u']')
                return std::nullopt;
            i += 2;
        }
        for (char16_t c = first; c <= last; ++c)
            member[c] = true;
    }
    return member;
}

// The text less every character that a negated class of ASCII characters
// and ranges alone ("[^a-zA-Z_0-9]") matches ignoring case, as the engine
// ignores it (ASCII letters alone fold). Nothing for another pattern form or
// a text holding a non-ASCII character: the engine decides those.
std::optional<QString> RemovedByNegatedClass(const QString& text, const QString& pattern)
{
    const std::optional<std::array<bool, 128>> members = NegatedClassMembers(pattern);
    if (!members)
        return std::nullopt;
    std::array<bool, 128> kept = *members;
    for (char16_t lower = u'a'; lower <= u'z'; ++lower) {
        const char16_t upper = char16_t(lower - 32);
        kept[lower] = kept[upper] = kept[lower] || kept[upper];
    }
    const qsizetype size = text.size();
    qsizetype first = 0;
    for (; first < size; ++first) {
        const char16_t c = text.at(first).unicode();
        if (c >= 0x80)
            return std::nullopt;
        if (!kept[c])
            break;
    }
    // Clean text, as every stored name is, comes back as it is.
    if (first == size)
        return text;
    QString cleaned;
    cleaned.reserve(size);
    cleaned.append(text.constData(), first);
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return std::nullopt;
        if (kept[c])
            cleaned.append(QChar(c));
    }
    return cleaned;
}

} // namespace

QString CleanString(const QString& text, const QString& pattern)
{
    QString trimmed;
    try {
        trimmed = TrimBlanks(text);
        // Holds the open budget (250 ms): the engine for every clean name and attribute took it to 3,457 ms.
        if (std::optional<QString> cleaned = RemovedByNegatedClass(trimmed, pattern))
            return *std::move(cleaned);
        std::unique_ptr<CRegExp> regExp;
        InitializeRegularExpression(regExp, pattern, true, true, false, true, false);
        return regExp->Replace(trimmed, QString());
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CleanString"));
        return trimmed;
    }
}

QString SuperTrim(const QString& text)
{
    try {
        qsizetype start = 0;
        qsizetype end = text.size();
        while (start < end && IsTrimmedCharacter(text.at(start)))
            ++start;
        while (end > start && IsTrimmedCharacter(text.at(end - 1)))
            --end;
        return text.mid(start, end - start);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SuperTrim"));
        return text;
    }
}

QString RemoveControlCharacters(const QString& text)
{
    QString result;
    try {
        result.reserve(text.size());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
                continue;
            result.append(c);
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::RemoveControlCharacters"));
        return result;
    }
}

QString TrimLeadingNumbers(const QString& text)
{
    QString result = text;
    try {
        qsizetype digits = 0;
        while (digits < result.size() && result.at(digits) >= QLatin1Char('0')
               && result.at(digits) <= QLatin1Char('9'))
            ++digits;
        result.remove(0, digits);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::TrimLeadingNumbers"));
        return result;
    }
}

QString RepairSingleLineFeedCharacters(const QString& text)
{
    try {
        if (text.isEmpty())
            return text;
        // A text in which every LF already follows a CR (the writers' line
        // ends) is its own answer: the pattern engine is left out.
        const QChar* characters = text.constData();
        bool bareLineFeed = false;
        for (qsizetype i = 0; i < text.size() && !bareLineFeed; ++i)
            bareLineFeed = characters[i] == u'\n' && (i == 0 || characters[i - 1] != u'\r');
        if (!bareLineFeed)
            return text;
        std::unique_ptr<CRegExp> regExp;
        InitializeRegularExpression(regExp, QStringLiteral("[\\f\\r]?\\n"), true, true, true,
                                    true, false);
        return regExp->Replace(text, textconstants::CRLF);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::RepairSingleLineFeedCharacters"));
        return text;
    }
}

QString RepairLoneCarriageReturns(const QString& text)
{
    QString repaired;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\r' || (i + 1 < text.size() && text.at(i + 1) == u'\n'))
            continue;
        if (repaired.isNull())
            repaired.reserve(text.size() + 16);
        repaired.append(QStringView(text).mid(kept, i + 1 - kept));
        repaired.append(u'\n');
        kept = i + 1;
    }
    if (kept == 0)
        return text;
    repaired.append(QStringView(text).mid(kept));
    return repaired;
}

bool IsWhiteSpace(uint8_t byte)
{
    switch (byte) {
    case 8: case 9: case 10: case 13: case 32: case 160:
        return true;
    default:
        return false;
    }
}

int16_t IsValidKey(int16_t keyCode, bool letters, bool digits, bool editingKeys)
{
    try {
        bool valid = keyCode == 27;
        if (letters && ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= 'a' && keyCode <= 'z')
                        || keyCode == '_'))
            valid = true;
        if (digits && keyCode >= '0' && keyCode <= '9')
            valid = true;
        if (editingKeys && (keyCode == 3 || keyCode == 8 || keyCode == 22 || keyCode == 24
                            || keyCode == 26))
            valid = true;
        if (valid)
            return keyCode;
        UserInterface().Beep();
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::IsValidKey"));
        return keyCode;
    }
}

QString CreateTabString(int32_t count)
{
    QString tabs;
    try {
        if (count > 0)
            tabs.fill(QLatin1Char('\t'), count);
        return tabs;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CreateTabString"));
        return tabs;
    }
}

void CRegExp::Configure(const QString& patternText, bool globalMatch, bool caseInsensitive,
                        bool multiLineAnchors)
{
    pattern = patternText;
    global = globalMatch;
    ignoreCase = caseInsensitive;
    multiLine = multiLineAnchors;
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    if (multiLine)
        options |= QRegularExpression::MultilineOption;
    QString adapted = AdaptPatternToEngine(pattern, multiLine);
    if (ignoreCase)
        adapted = MaskNonAsciiFolds(adapted);
    expression = QRegularExpression(adapted, options);
}

QString CRegExp::Subject(const QString& text) const
{
    return ignoreCase ? MaskNonAsciiFolds(text) : text;
}

bool CRegExp::Test(const QString& text) const
{
    RequireValid(expression);
    return expression.match(Subject(text)).hasMatch();
}

std::vector<CRegExpMatch> CRegExp::Execute(const QString& text) const
{
    RequireValid(expression);
    std::vector<CRegExpMatch> matches;
    const int groups = std::max(0, expression.captureCount());
    auto it = expression.globalMatch(Subject(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        CRegExpMatch match;
        match.position = static_cast<int32_t>(m.capturedStart());
        match.length = static_cast<int32_t>(m.capturedLength());
        match.value = text.mid(m.capturedStart(), m.capturedLength());
        match.subMatches.resize(static_cast<size_t>(groups));
        for (int group = 1; group <= groups; ++group) {
            // Values come from the text as passed (the subject may differ in
            // masked characters, never in positions).
            const qsizetype start = m.capturedStart(group);
            if (start < 0)
                continue;
            CRegExpSubMatch& subMatch = match.subMatches[static_cast<size_t>(group - 1)];
            subMatch.position = static_cast<int32_t>(start);
            subMatch.length = static_cast<int32_t>(m.capturedLength(group));
            subMatch.value = text.mid(start, m.capturedLength(group));
        }
        matches.push_back(std::move(match));
        if (!global)
            break;
    }
    return matches;
}

QString CRegExp::Replace(const QString& text, const QString& replacement) const
{
    RequireValid(expression);
    QString result;
    qsizetype copied = 0;
    auto it = expression.globalMatch(Subject(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(copied, m.capturedStart() - copied);
        result += replacement;
        copied = m.capturedEnd();
        if (!global)
            break;
    }
    result += QStringView(text).mid(copied);
    return result;
}

void InitializeRegularExpression(std::unique_ptr<CRegExp>& regExp, const QString& pattern,
                                 bool global, bool ignoreCase, bool multiLine, bool raw,
                                 bool wholeWord)
{
    try {
        if (!regExp)
            regExp = std::make_unique<CRegExp>();
        QString text = raw ? pattern : EscapeRegularExpressionSequences(pattern);
        if (wholeWord)
            text = QStringLiteral("\\b") + text + QStringLiteral("\\b");
        regExp->Configure(text, global, ignoreCase, multiLine);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::InitializeRegularExpression"));
    }
}

QString EscapeRegularExpressionSequences(const QString& text)
{
    QString escaped;
    try {
        static const QString metacharacters = QStringLiteral("\\^$*+?.()|[]{}");
        escaped.reserve(text.size() * 2);
        for (const QChar c : text) {
            if (metacharacters.contains(c))
                escaped += QLatin1Char('\\');
            escaped += c;
        }
        return escaped;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::EscapeRegularExpressionSequences"));
        return escaped;
    }
}

bool RangeCheck(int32_t& value, int32_t minimum, int32_t maximum, bool clampToMinimum,
                bool clampToMaximum, bool beep)
{
    return RangeCheckImpl(value, minimum, maximum, clampToMinimum, clampToMaximum, beep);
}

bool RangeCheck(int16_t& value, int32_t minimum, int32_t maximum, bool clampToMinimum,
                bool clampToMaximum, bool beep)
{
    return RangeCheckImpl(value, minimum, maximum, clampToMinimum, clampToMaximum, beep);
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

bool IsBlankText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

namespace {

constexpr int32_t kTypeMismatch = 13;
constexpr int32_t kOverflow = 6;

// Raises the failure a strict read found.
[[noreturn]] void RaiseStrictReadFailure(int32_t number)
{
    RaiseError(number, number == kOverflow ? QStringLiteral("Overflow") : QStringLiteral("Type mismatch"));
}

// The strict read of ReadStrictInt32 without raising: 0 when the text is a
// number (value set), otherwise the number of the failure it is.
int32_t ParseStrictInt32(const QString& text, int32_t& value)
{
    const QString trimmed = TrimBlanks(text);
    qsizetype start = 0;
    bool negative = false;
    if (!trimmed.isEmpty() && (trimmed.at(0) == QLatin1Char('+') || trimmed.at(0) == QLatin1Char('-'))) {
        negative = trimmed.at(0) == QLatin1Char('-');
        start = 1;
    }
    if (start >= trimmed.size())
        return kTypeMismatch;
    int64_t number = 0;
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kTypeMismatch;
        number = number * 10 + (c.unicode() - '0');
        if (number > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return kOverflow;
    }
    if (negative)
        number = -number;
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return kOverflow;
    value = static_cast<int32_t>(number);
    return 0;
}

// The flag read of ReadElementFlag without raising, as ParseStrictInt32.
int32_t ParseElementFlag(const QString& text, bool& value)
{
    // The forms the writers write, answered without trimming or folding.
    if (text == QLatin1String("True") || text == QLatin1String("TRUE")) {
        value = true;
        return 0;
    }
    if (text == QLatin1String("False") || text == QLatin1String("FALSE")) {
        value = false;
        return 0;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return 0;
    }
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return 0;
    }
    int32_t number = 0;
    const int32_t failure = ParseStrictInt32(trimmed, number);
    if (failure == 0)
        value = number != 0;
    return failure;
}

} // namespace

int32_t ReadStrictInt32(const QString& text)
{
    int32_t value = 0;
    if (const int32_t failure = ParseStrictInt32(text, value))
        RaiseStrictReadFailure(failure);
    return value;
}

bool ReadElementFlag(const QString& text)
{
    bool value = false;
    if (const int32_t failure = ParseElementFlag(text, value))
        RaiseStrictReadFailure(failure);
    return value;
}

bool TryReadElementFlag(const QString& text, bool& value)
{
    bool read = false;
    if (ParseElementFlag(text, read) != 0)
        return false;
    value = read;
    return true;
}

QString FlagText(bool value, FlagLetterCase letterCase)
{
    if (letterCase == FlagLetterCase::Upper)
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value ? QStringLiteral("True") : QStringLiteral("False");
}


QString CorrectionBoxText(const QString& problems)
{
    return QStringLiteral("Please correct the following error(s):") + textconstants::CRLF + textconstants::CRLF + problems;
}
