// SQL colouring: the tokenizer's coloured runs, the rich-text body and
// header, and recolouring a text document in place.

#include "TestSupport.h"
#include "modSQLColouring.h"
#include "modSQLUtilities.h"

#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Checks the colouring at three levels that must agree: the tokenizer's runs, the rich text built
// with the same colour numbers, and the colours set in a live document. The UiTest base records
// message boxes, which lets the document tests show that none came up.
class SQLColouring : public UiTest {};

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The runs written as colour index and text: "1{SELECT}0{ a}".
QString RunsText(const QString& sqlText)
{
    QString result;
    // Where the next run has to start. Runs must come in order, without gap or overlap, and end
    // with the text; an empty text has no runs and passes with 0.
    qsizetype next = 0;
    for (const udtSQLColourRun& run : ColourSQL(sqlText)) {
        EXPECT_EQ(run.lngStart, next) << "gap or overlap in " << sqlText.toStdString();
        next = run.lngStart + run.lngLength;
        result += QString::number(run.lngColourIndex) + QLatin1Char('{') + sqlText.mid(run.lngStart, run.lngLength)
            + QLatin1Char('}');
    }
    EXPECT_EQ(next, sqlText.size()) << "runs do not cover " << sqlText.toStdString();
    return result;
}

// The empty entry before the first semicolon is colour 0, the default, so run index 1 is the first
// blue, 6 the red and 9 the green.
const char kColourTable[] =
    "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue255;\\red255\\green0\\blue255;\\red0\\green0\\blue255;"
    "\\red125\\green125\\blue125;\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red125\\green125\\blue125;"
    "\\red0\\green255\\blue0;\\red0\\green0\\blue0;}";

QFont FontOf(const char* family, double points)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    return font;
}

// The colour a character shows: its foreground, or an invalid colour for
// the default.
QColor ColourAt(QTextDocument& document, int position)
{
    QTextCursor cursor(&document);
    // A cursor reports the format of the character before it, so it has to stand one past the
    // character asked about.
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    // Tells text with no colour set from text that was explicitly coloured.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

} // namespace

TEST_F(SQLColouring, TokenizerColoursEachKindOfText)
{
    struct Case { const char* text; const char* runs; };
    const Case cases[] = {
        {"SELECT a FROM t", "1{SELECT}0{ a }1{FROM}0{ t}"},
        {"select*from t", "1{select}5{*}1{from}0{ t}"},
        // Data-type names before reserved words (int and char are both).
        {"CREATE TABLE t (id int NOT NULL, n VarChar(10))",
         "1{CREATE}0{ }1{TABLE}0{ t }5{(}0{id }4{int}0{ }1{NOT}0{ }1{NULL}5{,}0{ n }4{VarChar}5{(}0{10}5{))}"},
        // Comments: an inline one stops before its line break.
        {"a -- it's\r\nb", "0{a }9{-- it's}0{\r\nb}"},
        {"x /* a 'b'\r\n c */ y", "0{x }9{/* a 'b'\r\n c */}0{ y}"},
        {"/* open", "9{/* open}"},
        {"'--' /* x */--y", "6{'--'}0{ }9{/* x */--y}"},
        // Literals: doubled apostrophes, the N of a Unicode literal, unclosed.
        {"'it''s' + N'x'", "6{'it''s'}0{ }5{+}0{ }6{N'x'}"},
        {"WHERE a = 'open", "1{WHERE}0{ a }5{=}0{ }6{'open}"},
        // Names in brackets or double quotes, variables, temporary tables
        // and numbers are never keywords.
        {"[Order] \"select\" @int #table 1e3", "0{[Order] \"select\" @int #table 1e3}"},
        {"dbo.[User],x;", "0{dbo}5{.}0{[User]}5{,}0{x}5{;}"},
        {"a<>b AND c>=1", "0{a}5{<>}0{b }1{AND}0{ c}5{>=}0{1}"},
        {"Orders_Select CreateDate", "0{Orders_Select CreateDate}"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsText(Q(c.text)), Q(c.runs)) << c.text;
}

TEST_F(SQLColouring, FormatSQLGivesEscapedColouredBodyWithLineBreaks)
{
    struct Case { const char* text; const char* body; };
    // The blank after a colour switch only ends the control word, so a real blank in the SQL shows
    // as a second one. No switch back is written at the end of the text. Escapes hold signed
    // 16-bit numbers: U+FF21 is 65313, and 65313 - 65536 = -223.
    const Case cases[] = {
        {"SELECT '{x}' -- c:\\path\r\nFROM t",
         "\\cf1 SELECT\\cf0  \\cf6 '\\{x\\}'\\cf0  \\cf9 -- c:\\\\path\\cf0 \\line \\cf1 FROM\\cf0  t"},
        // Default-coloured text needs no switch.
        {"a b", "a b"},
        {"a\r\n\r\nb", "a\\line \\line b"},
        // Characters beyond ASCII as Unicode escapes.
        {"'\xc3\xa9\xe2\x82\xac\xef\xbc\xa1'", "\\cf6 '\\u233?\\u8364?\\u-223?'"},
        {"{}\\", "\\{\\}\\\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString body = FormatSQL(Q(c.text));
        EXPECT_EQ(body, Q(c.body)) << c.text;
        // Line breaks must come out as \line alone, so that the body stays one paragraph.
        EXPECT_FALSE(body.contains(QStringLiteral("\\par"))) << c.text;
    }
}

TEST_F(SQLColouring, RichTextHeaderDeclaresTheFontAndTheColourTable)
{
    // Guards the expected table itself against a slip in its long literal.
    ASSERT_EQ(QString::fromLatin1(kColourTable).size(), 235);
    const QFont font = FontOf("Courier New", 10);
    EXPECT_EQ(BuildSQLRichTextHeader(font),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}\r\n")
                  + QString::fromLatin1(kColourTable) + QStringLiteral("\r\n\\Viewkind4\\uc1\\pard\\f0\\fs20 "));

    struct Case { double points; bool bold; bool italic; bool strike; bool underline; const char* ending; };
    // Sizes are written as doubled points, rounded half to even: 9.75 gives 19.5 and so 20, 8.25
    // gives 16.5 and so 16, 10.75 gives 21.5 and so 22. Style switches keep the order b, i,
    // strike, ul.
    const Case cases[] = {
        {10, true, true, false, true, "\\f0\\fs20\\b\\i\\ul "},
        {10, true, true, true, true, "\\f0\\fs20\\b\\i\\strike\\ul "},
        {10, false, false, true, false, "\\f0\\fs20\\strike "},
        // Half points, a half going to the even neighbour.
        {9.75, false, false, false, false, "\\f0\\fs20 "},
        {8.25, false, false, false, false, "\\f0\\fs16 "},
        {10.25, false, false, false, false, "\\f0\\fs20 "},
        {10.75, false, false, false, false, "\\f0\\fs22 "},
        {9, false, false, false, false, "\\f0\\fs18 "},
    };
    for (const Case& c : cases) {
        QFont styled = FontOf("Consolas", c.points);
        styled.setBold(c.bold);
        styled.setItalic(c.italic);
        styled.setStrikeOut(c.strike);
        styled.setUnderline(c.underline);
        const QString header = BuildSQLRichTextHeader(styled);
        // The ending includes the last blank, which keeps the body's first letters from being read
        // as part of the control word.
        EXPECT_TRUE(header.endsWith(Q(c.ending))) << c.points << " gave " << header.right(30).toStdString();
        EXPECT_TRUE(header.contains(QStringLiteral("\\fcharset0 Consolas;}}\r\n"))) << c.points;
    }
}

TEST_F(SQLColouring, FormatSQLTextColoursTheWholeTextAndKeepsIt)
{
    QTextEdit edit;
    const QString line = QStringLiteral("SELECT 'a{b}' FROM [Order] -- note\n");
    QString text;
    // Many lines, so that an offset drifting by even one character per line would show on the last
    // one.
    for (int i = 0; i < 200; ++i)
        text += line;
    // An unclosed comment as the very last text, to see that colouring reaches the final
    // character.
    text += QStringLiteral("/* end");
    edit.setPlainText(text);
    edit.document()->setDefaultFont(FontOf("Courier New", 10));
    // Formats from before are replaced, not added to.
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    all.mergeCharFormat(bold);

    FormatSQLText(*edit.document());

    QTextDocument& document = *edit.document();
    EXPECT_EQ(edit.toPlainText(), text);
    // Start of the 200th line: 199 lines of 35 characters give 6965. A line break takes one
    // position in the document as in the string, so string offsets serve as positions.
    const int last = static_cast<int>((200 - 1) * line.size());
    for (const int offset : {0, last}) {
        EXPECT_EQ(ColourAt(document, offset), QColor(0, 0, 255)) << "SELECT at " << offset;
        EXPECT_EQ(ColourAt(document, offset + 7), QColor(255, 0, 0)) << "literal at " << offset;
        EXPECT_EQ(ColourAt(document, offset + 12), QColor(255, 0, 0)) << "literal end at " << offset;
        EXPECT_EQ(ColourAt(document, offset + 14), QColor(0, 0, 255)) << "FROM at " << offset;
        // Inside [Order]: the brackets keep the reserved word in the default colour, which here
        // means no foreground set at all.
        EXPECT_EQ(ColourAt(document, offset + 20), QColor()) << "name at " << offset;
        EXPECT_EQ(ColourAt(document, offset + 28), QColor(0, 255, 0)) << "comment at " << offset;
    }
    EXPECT_EQ(ColourAt(document, static_cast<int>(text.size()) - 1), QColor(0, 255, 0));
    QTextCursor cursor(&document);
    cursor.setPosition(3);
    // The font comes from the document's default, with the earlier bold gone.
    EXPECT_EQ(cursor.charFormat().font().family(), QStringLiteral("Courier New"));
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // Recolouring is no step of the document's own undo history.
    EXPECT_FALSE(document.isUndoAvailable());
    // Undo has to be on afterwards, so that later edits can be undone.
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(SQLColouring, FormatSQLTextOnAnEmptyDocumentChangesNothing)
{
    // A bare document without an editor around it is enough for the function.
    QTextDocument document;
    FormatSQLText(document);
    EXPECT_TRUE(document.isEmpty());
    EXPECT_TRUE(ui().messageBoxes.empty());
}
