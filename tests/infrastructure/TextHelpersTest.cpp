// Text and pattern helpers.

#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include "TestSupport.h"

#include <QHash>
#include <QString>
#include <string>
#include <vector>

namespace {

// Pins down the text helpers: comparing and keying text without regard to case, trimming and
// cleaning, line end repair, key filtering, the regular expression wrapper, range checks and
// strict reads of numbers and flags. Most tests run a table of inputs and expected results through
// one helper and print the failing input. Beeps and message boxes are counted in the shared ui()
// object, so tables that check beeps reset the counter before each call. The helper below builds a
// text from an explicit length, because NULs inside the test data must not end it early.
QString S(const char16_t* text, qsizetype size)
{
    return QString(reinterpret_cast<const QChar*>(text), size);
}

class TextHelpers : public UiTest {};

TEST_F(TextHelpers, IsSameTextComparesByMode)
{
    // Mode 0 compares exactly, while 1 and 2 ignore case in these rows. An unknown mode is never a
    // match, not even for identical texts: "abc" against "abc" with mode 7 gives false.
    struct Case { const char* a; const char* b; int32_t mode; bool same; };
    const Case cases[] = {
        {"abc", "ABC", 1, true},
        {"abc", "ABC", 0, false},
        {"abc", "abc", 0, true},
        {"abc", "abcd", 1, false},       // different length never the same
        {"abcd", "abc", 0, false},
        {"", "", 0, true},
        {"", "", 1, true},
        {"abc", "ABC", 2, true},
        {"abc", "abd", 2, false},
        {"abc", "abc", 7, false},        // unknown mode
        {"Order", "order", 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameText(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.mode), c.same)
            << c.a << " / " << c.b << " mode " << c.mode;
}

// Texts whose same-text keys are compared: letter case, lengths that
// lower-casing changes (the dotted capital I becomes two characters, so equal
// lower-cased texts are not enough), characters beyond ASCII, NULs.
std::vector<QString> SameTextCases()
{
    const QString dottedI = QString(QChar(0x0130));
    const QString iWithDot = QStringLiteral("i") + QChar(0x0307);
    return {
        QString(), QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("abcd"), QStringLiteral("Order"),
        QStringLiteral("order "), dottedI, iWithDot, QStringLiteral("I"), QStringLiteral("i"),
        QString(QChar(0x212A)), QStringLiteral("k"), QStringLiteral("\u00DF"), QStringLiteral("SS"),
        QStringLiteral("ss"), QString(QChar(0x03A3)), QString(QChar(0x03C2)), QString(QChar(0x03C3)),
        QString(2, QChar(0)), QString(QChar(1)), QStringLiteral("xA") + dottedI, QStringLiteral("Xa") + dottedI,
        QStringLiteral("xK"), QStringLiteral("xk"), QStringLiteral("x") + QChar(0x212A), QStringLiteral("Column_12"),
    };
}

TEST_F(TextHelpers, SameTextKeysAreEqualExactlyWhenModeOneFindsTheTextsTheSame)
{
    // Every text is paired with every other and with itself, 26 by 26, so the keys are tested in
    // both directions: no two same texts may get different keys, and no two different texts may
    // share one.
    const std::vector<QString> texts = SameTextCases();
    for (const QString& a : texts) {
        for (const QString& b : texts)
            EXPECT_EQ(SameTextKey(a) == SameTextKey(b), IsSameText(a, b, 1))
                << a.toStdString() << " / " << b.toStdString();
    }
}

TEST_F(TextHelpers, LookUpKeysFindWhatSameTextKeysFiled)
{
    // Names longer than the look-up key's own room are looked up too.
    std::vector<QString> texts = SameTextCases();
    texts.push_back(QString(100, QLatin1Char('N')));
    // A text of 100 characters whose lower-cased form has 101, so the long look-up path also meets
    // the case where lower-casing changes the length.
    texts.push_back(QString(99, QLatin1Char('n')) + QChar(0x0130));
    QHash<QString, int> filed;
    // Texts with equal keys overwrite each other here: "abc" is filed under index 1, then "ABC"
    // replaces it with index 2. The check below therefore asks whether the text found is the same
    // text, not whether it has the same index.
    for (size_t i = 0; i < texts.size(); ++i)
        filed.insert(SameTextKey(texts[i]), int(i));
    for (const QString& text : texts) {
        const SameTextLookupKey lookUp(text);
        // The look-up key must equal the filing key exactly, since QHash finds an entry by hash
        // and equality; a key that differs in any character would miss what SameTextKey filed.
        EXPECT_EQ(lookUp.key(), SameTextKey(text)) << text.toStdString();
        ASSERT_TRUE(filed.contains(lookUp.key())) << text.toStdString();
        EXPECT_TRUE(IsSameText(texts[size_t(filed.value(lookUp.key()))], text, 1)) << text.toStdString();
    }
    // One character longer than the filed run of 100, so this must miss; a look-up key cut off at
    // some fixed length could match wrongly.
    EXPECT_FALSE(filed.contains(SameTextLookupKey(QString(101, QLatin1Char('n'))).key()));
}

TEST_F(TextHelpers, CleanStringTrimsBlanksAndRemovesEveryMatchIgnoringCase)
{
    struct Case { const char* text; const char* pattern; const char* expected; };
    // The pattern names what to remove, so the negated classes list what is kept. For "  keep
    // inner blank " the class allows the blank, which shows that the outer blanks go by trimming
    // and not by the pattern; in "  Order Details  " the inner blank is removed by the pattern.
    const Case cases[] = {
        {"  Order Details  ", "[^a-zA-Z_0-9]", "OrderDetails"},
        {"Ab1", "[^a-z]", "Ab"},                       // ignore case keeps capitals
        {"\tTab-Name", "[^a-zA-Z_0-9]", "TabName"},
        {"a b#c%", "[^a-zA-Z_#%]", "ab#c%"},
        {"  keep inner blank ", "[^a-zA-Z ]", "keep inner blank"},
        {"123abc", "[^0-9]", "123"},
        {"", "[^a-z]", ""},
        // Only ASCII letters fold: the Kelvin sign and the long s are removed.
        {"Ke\u212Alvin\u017F", "[^a-zA-Z_0-9]", "Kelvin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanString(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST_F(TextHelpers, IgnoringCaseFoldsAsciiLettersOnly)
{
    struct Case { const char* pattern; const char* text; bool matches; };
    const Case cases[] = {
        {"k", "\u212A", false},          // Kelvin sign is not "k"
        {"K", "\u212A", false},
        {"s", "\u017F", false},          // long s is not "s"
        {"[a-z]", "\u212A\u017F", false},
        {"\u212A", "a\u212Ab", true},   // but each still matches itself
        {"\u017F", "\u017F", true},
        {"k", "K", true},
        {"\u00e9", "\u00c9", true},     // other letters keep their case pairs
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRegExp> regExp;
        // The three flags after the pattern are global, ignore case and multi-line. The last two,
        // given here as true and false, make the text a real expression; given as false and true
        // they escape it and match it as a whole word.
        InitializeRegularExpression(regExp, QString::fromUtf8(c.pattern), true, true, false, true, false);
        EXPECT_EQ(regExp->Test(QString::fromUtf8(c.text)), c.matches) << c.pattern << " in " << c.text;
    }

    // Matches and replacements hand back the text's own characters.
    std::unique_ptr<CRegExp> regExp;
    // The negated class leaves out "x" in either case. In the four-character text it matches at
    // the zero-based positions 1 and 3, and the values must be the Kelvin sign and the long s
    // themselves, not "k" and "s".
    InitializeRegularExpression(regExp, QStringLiteral("[^x]"), true, true, false, true, false);
    const QString text = QString::fromUtf8("x\u212Ax\u017F");
    const std::vector<CRegExpMatch> matches = regExp->Execute(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].value, QString::fromUtf8("\u212A"));
    EXPECT_EQ(matches[1].position, 3);
    EXPECT_EQ(matches[1].value, QString::fromUtf8("\u017F"));
    InitializeRegularExpression(regExp, QStringLiteral("x"), true, true, false, true, false);
    EXPECT_EQ(regExp->Replace(text, QStringLiteral("-")), QString::fromUtf8("-\u212A-\u017F"));
}

TEST_F(TextHelpers, CleanStringWithABrokenPatternReportsAndKeepsTheTrimmedText)
{
    // The class is never closed, so the pattern cannot be compiled. The error is reported in a
    // message box instead of reaching the caller, and the result is the text with its outer blanks
    // already trimmed.
    EXPECT_EQ(CleanString(QStringLiteral("  a-b "), QStringLiteral("[a-")), QStringLiteral("a-b"));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    // Only the start of the prompt is compared, which fixes the reporting function and the error
    // number but leaves the wording after them free.
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::CleanString().  Error#5017: ")));
}

TEST_F(TextHelpers, SuperTrimRemovesWhiteSpaceAndNulRunsAtBothEnds)
{
    const char16_t mixed[] = u" \ta b\0\0 ";
    const char16_t nulAround[] = u"\0 x \0";
    const char16_t onlyJunk[] = u" \0 \0\t\r\n";
    const char16_t innerNul[] = u"\va\0b\f";
    struct Case { QString text; QString expected; };
    // The sizes passed to S count the embedded NULs but not the literal's own terminator: mixed is
    // blank, tab, a, blank, b, two NULs and a blank, which makes 8. A NUL between other characters
    // stays, as the row for innerNul shows.
    const Case cases[] = {
        {S(mixed, 8), QStringLiteral("a b")},
        {S(nulAround, 5), QStringLiteral("x")},
        {S(onlyJunk, 7), QString()},
        {S(innerNul, 5), S(u"a\0b", 3)},
        {QString(), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("\r\nline\r\n"), QStringLiteral("line")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuperTrim(c.text), c.expected) << c.text.toStdString();
}

TEST_F(TextHelpers, TrimLeadingNumbersDropsOnlyLeadingDigits)
{
    EXPECT_EQ(TrimLeadingNumbers(QStringLiteral("123abc")), QStringLiteral("abc"));
    // A text made of digits alone ends up empty, so a caller that needs a name must be ready for
    // an empty result.
    EXPECT_EQ(TrimLeadingNumbers(QStringLiteral("123")), QString());
    EXPECT_EQ(TrimLeadingNumbers(QStringLiteral("a1")), QStringLiteral("a1"));
    EXPECT_EQ(TrimLeadingNumbers(QString()), QString());
}

TEST_F(TextHelpers, RepairSingleLineFeedCharactersMakesEveryLineBreakCrLf)
{
    // Only an LF without a CR directly before it gains one. The lone CR between c and d stays as
    // it is, so the result can still hold line ends that are not CR LF.
    EXPECT_EQ(RepairSingleLineFeedCharacters(QStringLiteral("a\nb\r\nc\rd")),
              QStringLiteral("a\r\nb\r\nc\rd"));
    // A form feed directly before an LF is replaced by the CR, so that FF LF becomes CR LF. The
    // form feed at the end has no LF after it and is kept.
    EXPECT_EQ(RepairSingleLineFeedCharacters(QStringLiteral("x\f\ny\f")),
              QStringLiteral("x\r\ny\f"));
    // The second LF follows another LF, not a CR, so each of the two gets its own CR and the empty
    // line between them survives.
    EXPECT_EQ(RepairSingleLineFeedCharacters(QStringLiteral("\n\n")), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(RepairSingleLineFeedCharacters(QString()), QString());
}

// Texts whose every LF already follows a CR come back as they are without the
// pattern engine; every other form of line end is repaired by it.
TEST_F(TextHelpers, RepairSingleLineFeedCharactersAnswersEveryLineEndForm)
{
    const struct {
        QString text;
        QString repaired;
    } cases[] = {
        {QStringLiteral("no line ends"), QStringLiteral("no line ends")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("last\r\n"), QStringLiteral("last\r\n")},
        {QStringLiteral("a\r\r\nb"), QStringLiteral("a\r\r\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("\nfirst"), QStringLiteral("\r\nfirst")},
        {QStringLiteral("last\n"), QStringLiteral("last\r\n")},
        {QStringLiteral("a\f\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\r\nb\nc\r\n"), QStringLiteral("a\r\nb\r\nc\r\n")},
        {QStringLiteral("\r\n\n"), QStringLiteral("\r\n\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(RepairSingleLineFeedCharacters(c.text), c.repaired);
    }
}

TEST_F(TextHelpers, IsWhiteSpaceKnowsItsSixBytes)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        // Vertical tab (11) and form feed (12) are not in this set although SuperTrim strips both,
        // so the two helpers cannot stand in for each other. Backspace (8) and the Latin-1
        // no-break space (160) do count.
        const bool expected = byte == 8 || byte == 9 || byte == 10 || byte == 13 || byte == 32
            || byte == 160;
        EXPECT_EQ(IsWhiteSpace(static_cast<uint8_t>(byte)), expected) << byte;
    }
}

TEST_F(TextHelpers, IsValidKeyFiltersAndBeepsOnRefusal)
{
    struct Case { int16_t key; bool letters; bool digits; bool editing; int16_t result; };
    // A result of 0 means the key was refused; otherwise the key comes back unchanged. The
    // underscore goes with the letters, so '_' passes with letters on and is refused when only
    // digits and editing keys are allowed. Backspace (8) needs the editing flag.
    const Case cases[] = {
        {27, false, false, false, 27},   // Escape always passes
        {'A', false, true, true, 0},
        {'A', true, false, true, 'A'},
        {'z', true, false, false, 'z'},
        {'_', true, false, false, '_'},
        {'_', false, true, true, 0},
        {'5', false, true, false, '5'},
        {'5', true, false, true, 0},
        {8, false, false, true, 8},
        {22, true, true, false, 0},      // Ctrl+V only with editing keys
        {' ', true, true, true, 0},
        {'-', true, true, true, 0},
    };
    for (const Case& c : cases) {
        // Reset for each row, so that the count below belongs to one call: one beep for a refused
        // key, none for an accepted one.
        ui().beepCount = 0;
        EXPECT_EQ(IsValidKey(c.key, c.letters, c.digits, c.editing), c.result) << c.key;
        EXPECT_EQ(ui().beepCount, c.result == 0 ? 1 : 0) << c.key;
    }
}

TEST_F(TextHelpers, CreateTabString)
{
    EXPECT_EQ(CreateTabString(0), QString());
    // A negative count gives an empty text, just as zero does, so a caller may pass a computed
    // depth that has dropped below zero.
    EXPECT_EQ(CreateTabString(-2), QString());
    EXPECT_EQ(CreateTabString(3), QStringLiteral("\t\t\t"));
}

TEST_F(TextHelpers, EscapeRegularExpressionSequencesEscapesEachMetacharacterOnce)
{
    struct Case { const char* text; const char* expected; };
    // Backslashes added by the escaping must not be escaped again. The two characters backslash
    // and dot become four: the backslash is doubled and the dot gets one of its own. A hyphen is
    // left alone, so the result is not prepared for use inside a character class.
    const Case cases[] = {
        {"a.b.c", "a\\.b\\.c"},
        {"f(x(y", "f\\(x\\(y"},
        {"\\", "\\\\"},
        {"^$*+?.()|[]{}", "\\^\\$\\*\\+\\?\\.\\(\\)\\|\\[\\]\\{\\}"},
        {"\\.", "\\\\\\."},
        {"plain-text", "plain-text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeRegularExpressionSequences(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST_F(TextHelpers, InitializeRegularExpressionBuildsPatternAndSwitches)
{
    std::unique_ptr<CRegExp> regExp;
    InitializeRegularExpression(regExp, QStringLiteral("a.b"), false, false, false, false, true);
    ASSERT_TRUE(regExp);
    EXPECT_EQ(regExp->pattern, QStringLiteral("\\ba\\.b\\b"));
    // Three characters of text, one backslash for the dot and a two-character \b at each end add
    // up to 8.
    EXPECT_EQ(regExp->pattern.size(), 8);
    EXPECT_TRUE(regExp->Test(QStringLiteral("x a.b y")));
    EXPECT_FALSE(regExp->Test(QStringLiteral("axb")));     // the dot is literal
    EXPECT_FALSE(regExp->Test(QStringLiteral("ca.b")));    // whole word
    EXPECT_FALSE(regExp->Test(QStringLiteral("A.B")));     // case counts

    // The same object is reused and reconfigured.
    CRegExp* const same = regExp.get();
    // Nothing of the earlier set-up may linger: with whole word or case matching still in force,
    // "fOo" would not become "f00".
    InitializeRegularExpression(regExp, QStringLiteral("o"), true, true, false, true, false);
    // The object held by the pointer is kept and only its settings change, so a raw pointer taken
    // before the call still refers to the live expression.
    EXPECT_EQ(regExp.get(), same);
    EXPECT_TRUE(regExp->global);
    EXPECT_EQ(regExp->Replace(QStringLiteral("fOo"), QStringLiteral("0")), QStringLiteral("f00"));
    const auto matches = regExp->Execute(QStringLiteral("foo"));
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].position, 2);
    EXPECT_EQ(matches[1].length, 1);

    // Without the global flag both Replace and Execute stop after the first match: "foo" becomes
    // "f0o" and yields one match instead of two.
    InitializeRegularExpression(regExp, QStringLiteral("o"), false, true, false, true, false);
    EXPECT_EQ(regExp->Replace(QStringLiteral("foo"), QStringLiteral("0")), QStringLiteral("f0o"));
    EXPECT_EQ(regExp->Execute(QStringLiteral("foo")).size(), 1u);
}

TEST_F(TextHelpers, RegularExpressionReplacementIsTakenLiterally)
{
    std::unique_ptr<CRegExp> regExp;
    InitializeRegularExpression(regExp, QStringLiteral("(b)"), true, false, false, true, false);
    // The pattern has a capture group, so a replacement that expanded references would put "b" in
    // place of \1 and $1. The four characters are inserted as written, which lets callers pass any
    // text without escaping it.
    EXPECT_EQ(regExp->Replace(QStringLiteral("abc"), QStringLiteral("\\1$1")),
              QStringLiteral("a\\1$1c"));
}

TEST_F(TextHelpers, MatchesCarryTheirNumberedCaptureGroups)
{
    // Positions are zero-based and count from the start of the whole text, not from the start of
    // the match; position -1 marks a group that took no part.
    struct Group { int32_t position; int32_t length; const char* value; };
    struct Case {
        const char* pattern;
        bool global;
        const char* text;
        std::vector<std::vector<Group>> matches;   // per match, groups 1..n
    };
    // In " dbo.t" the match starts at 1: group 1 is "dbo." at 1, group 2 "dbo" inside it, and
    // group 3 "t" at 5. In "  t" the optional part is skipped, yet groups 1 and 2 keep their
    // places in the list, so the table name is group 3 either way.
    const Case cases[] = {
        // Numbered by opening parenthesis; an optional group that did not
        // take part is -1 / 0 / empty, and so is every group of it.
        {"((\\w+)\\.)?(\\w+)", false, " dbo.t",
         {{{1, 4, "dbo."}, {1, 3, "dbo"}, {5, 1, "t"}}}},
        {"((\\w+)\\.)?(\\w+)", false, "  t",
         {{{-1, 0, ""}, {-1, 0, ""}, {2, 1, "t"}}}},
        // Every match of a global expression has its own groups.
        {"(a)|(b)", true, "ab",
         {{{0, 1, "a"}, {-1, 0, ""}}, {{-1, 0, ""}, {1, 1, "b"}}}},
        // A group that matched nothing is there, empty, at its position.
        {"x(y*)z", false, "xz", {{{1, 0, ""}}}},
        // Alternatives of a branch reset share one number.
        {"(?|\\[([^\\]]+)\\]|(\\w+))(!)", true, "[a b]! c!",
         {{{1, 3, "a b"}, {5, 1, "!"}}, {{7, 1, "c"}, {8, 1, "!"}}}},
        // "\w" is ASCII only.
        {"(\\w+)", true, "ab\u00e9c", {{{0, 2, "ab"}}, {{3, 1, "c"}}}},
        // Without groups the list is empty.
        {"b", false, "abc", {{}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRegExp> regExp;
        InitializeRegularExpression(regExp, QString::fromUtf8(c.pattern), c.global, true, false, true, false);
        const std::vector<CRegExpMatch> matches = regExp->Execute(QString::fromUtf8(c.text));
        // The counts are asserted before any element is read, here and for the groups below,
        // because the loops index the expected and the actual lists side by side.
        ASSERT_EQ(matches.size(), c.matches.size()) << c.pattern;
        for (size_t m = 0; m < matches.size(); ++m) {
            ASSERT_EQ(matches[m].subMatches.size(), c.matches[m].size()) << c.pattern;
            for (size_t g = 0; g < c.matches[m].size(); ++g) {
                const CRegExpSubMatch& got = matches[m].subMatches[g];
                const Group& want = c.matches[m][g];
                // The list is indexed from 0 but groups are numbered from 1, hence the g + 1 in
                // the message.
                EXPECT_EQ(got.position, want.position) << c.pattern << " match " << m << " group " << g + 1;
                EXPECT_EQ(got.length, want.length) << c.pattern << " match " << m << " group " << g + 1;
                EXPECT_EQ(got.value, QString::fromUtf8(want.value)) << c.pattern << " match " << m << " group " << g + 1;
            }
        }
    }

    // Ignoring case, group values are the text's own characters.
    std::unique_ptr<CRegExp> regExp;
    // The leading Kelvin sign does not match "K", so the match starts at the "k" in position 1.
    // Group 1 gives that small letter as it stands in the text, not the capital from the pattern,
    // and group 2 takes the Kelvin sign after it.
    InitializeRegularExpression(regExp, QStringLiteral("(K)(.)"), false, true, false, true, false);
    const std::vector<CRegExpMatch> matches = regExp->Execute(QString::fromUtf8("\u212Ak\u212A"));
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].subMatches[0].value, QStringLiteral("k"));
    EXPECT_EQ(matches[0].subMatches[1].value, QString::fromUtf8("\u212A"));
}

TEST_F(TextHelpers, EndAnchorMatchesAtLineBreaksOnlyInMultiLine)
{
    std::unique_ptr<CRegExp> regExp;
    InitializeRegularExpression(regExp, QStringLiteral("^abc$"), false, false, false, true, false);
    EXPECT_TRUE(regExp->Test(QStringLiteral("abc")));
    // A plain PCRE "$" also matches just before a final line break. Here it must mean the very end
    // of the text, so "abc" followed by LF is refused.
    EXPECT_FALSE(regExp->Test(QStringLiteral("abc\n")));
    // A "$" inside a class or escaped stays literal.
    InitializeRegularExpression(regExp, QStringLiteral("[$]\\$"), false, false, false, true, false);
    // Both dollars in this pattern stand for the character itself, so the stricter meaning given
    // to the end anchor must not reach a "$" in a class or after a backslash.
    EXPECT_TRUE(regExp->Test(QStringLiteral("$$")));
    InitializeRegularExpression(regExp, QStringLiteral("^abc$"), false, false, true, true, false);
    // With multi-line on, the anchors match at each line, so the middle line of three is enough
    // for a match.
    EXPECT_TRUE(regExp->Test(QStringLiteral("x\nabc\ny")));
}

TEST_F(TextHelpers, RangeCheckClampsAndReports)
{
    struct Case {
        int32_t value; int32_t min; int32_t max; bool clampMin; bool clampMax; bool beep;
        int32_t after; bool result; int beeps;
    };
    // The result tells whether the value ends up in range, not whether it was changed: 300 with no
    // clamping stays 300 and gives false. A beep needs both an actual clamp and the beep flag.
    // With minimum 10 above maximum 3, the value 5 is raised to 10, is not lowered to 3
    // afterwards, and the result is false.
    const Case cases[] = {
        {300, 0, 255, true, true, true, 255, true, 1},
        {300, 0, 255, false, false, true, 300, false, 0},
        {-4, 0, 255, true, true, true, 0, true, 1},
        {-4, 0, 255, true, true, false, 0, true, 0},
        {5, 10, 3, true, true, false, 10, false, 0},   // minimum above maximum
        {100, 0, 255, true, true, true, 100, true, 0},
        {0, 0, 0, true, true, true, 0, true, 0},
        {300, 0, 255, true, false, false, 300, false, 0},
    };
    for (const Case& c : cases) {
        ui().beepCount = 0;
        int32_t value = c.value;
        EXPECT_EQ(RangeCheck(value, c.min, c.max, c.clampMin, c.clampMax, c.beep), c.result)
            << c.value;
        EXPECT_EQ(value, c.after) << c.value;
        EXPECT_EQ(ui().beepCount, c.beeps) << c.value;
    }
    // The check also takes a 16-bit variable and writes the clamped value back into it, here 400
    // down to 255.
    int16_t small = 400;
    EXPECT_TRUE(RangeCheck(small, 0, 255, true, true, false));
    EXPECT_EQ(small, 255);
}

// The strict reads of document elements: a failure carries the number the
// reader's log line shows, and the non-raising flag read refuses exactly
// what the raising one raises on.
TEST_F(TextHelpers, StrictNumberAndFlagReadsAcceptTheirFormsAndNameEachFailure)
{
    struct NumberCase { const char* text; int32_t value; int32_t failure; };
    // Failure 6 marks a number outside the 32-bit range and 13 a text that is not a whole number.
    // Both ends of the range are accepted, and 2147483648, one above the maximum, gives 6. Blanks
    // around the number are allowed but a tab is not, and the leading zero of "050" does not make
    // it octal.
    const NumberCase numbers[] = {
        {"050", 50, 0}, {" -7 ", -7, 0}, {"+3", 3, 0}, {"-2147483648", INT32_MIN, 0}, {"2147483647", INT32_MAX, 0},
        {"2147483648", 0, 6}, {"99999999999", 0, 6}, {"", 0, 13}, {"-", 0, 13}, {"1.5", 0, 13}, {"\t1", 0, 13},
    };
    for (const NumberCase& c : numbers) {
        int32_t failure = 0;
        int32_t value = 0;
        try {
            // When the read throws, the assignment never happens and value keeps its 0, which is
            // why every failing row expects 0.
            value = ReadStrictInt32(QString::fromLatin1(c.text));
        } catch (const TwError& error) {
            failure = error.number();
        }
        EXPECT_EQ(failure, c.failure) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    struct FlagCase { const char* text; bool value; int32_t failure; };
    // The words are accepted in any letter case, and a whole number is true unless it is zero, so
    // "-1" and " 12 " are both true. Unlike the number read, this one tolerates a tab at the end.
    // A number too large fails with 6, not with 13.
    const FlagCase flags[] = {
        {"True", true, 0}, {" fALSE\t", false, 0}, {"TRUE", true, 0}, {"0", false, 0}, {"-1", true, 0},
        {" 12 ", true, 0}, {"Yes", false, 13}, {"2.5", false, 13}, {"", false, 13}, {"99999999999", false, 6},
    };
    for (const FlagCase& c : flags) {
        const QString text = QString::fromLatin1(c.text);
        int32_t failure = 0;
        bool value = false;
        try {
            value = ReadElementFlag(text);
        } catch (const TwError& error) {
            failure = error.number();
        }
        EXPECT_EQ(failure, c.failure) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // Starts as the opposite of the expected value so that both outcomes show: a successful
        // read has to flip it, while a refused one has to leave it untouched. For "Yes" it starts
        // as true and must still be true afterwards.
        bool held = !c.value;
        EXPECT_EQ(TryReadElementFlag(text, held), c.failure == 0) << c.text;
        EXPECT_EQ(held, c.failure == 0 ? c.value : !c.value) << c.text;
    }
}

TEST_F(TextHelpers, FlagTextWritesTheLetterCaseItIsAskedFor)
{
    EXPECT_EQ(FlagText(true), QStringLiteral("True"));
    EXPECT_EQ(FlagText(false), QStringLiteral("False"));
    EXPECT_EQ(FlagText(true, FlagLetterCase::Upper), QStringLiteral("TRUE"));
    EXPECT_EQ(FlagText(false, FlagLetterCase::Upper), QStringLiteral("FALSE"));
    // Whatever FlagText writes, in either letter case, ReadElementFlag must read back as the same
    // value; a new letter case has to keep to this for saved flags to stay readable.
    for (bool value : {true, false})
        for (FlagLetterCase letterCase : {FlagLetterCase::Capitalized, FlagLetterCase::Upper})
            EXPECT_EQ(ReadElementFlag(FlagText(value, letterCase)), value);
}

} // namespace
