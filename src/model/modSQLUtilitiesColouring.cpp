// SQL colouring: rich-text header and body, and colours onto a text document.

#include "modSQLUtilities.h"

#include "modSQLColouring.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QFont>
#include <QFontInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

using textconstants::CRLF;

namespace {

// "\", "{" and "}" as rich text writes them.
QString EscapeRichText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    escaped.replace(QStringLiteral("{"), QStringLiteral("\\{"));
    escaped.replace(QStringLiteral("}"), QStringLiteral("\\}"));
    return escaped;
}

// A piece of escaped text with every character beyond ASCII written as a
// Unicode escape ("\u" and the signed 16-bit code, "?" for readers without
// Unicode), so the body holds ASCII only whatever the code page.
QString UnicodeEscaped(const QString& escaped)
{
    QString result;
    result.reserve(escaped.size());
    for (const QChar c : escaped) {
        if (c.unicode() < 0x80) {
            result.append(c);
        } else {
            result += QStringLiteral("\\u") + QString::number(static_cast<int16_t>(c.unicode()))
                + QLatin1Char('?');
        }
    }
    return result;
}

// "{\colortbl ;" and the ten colours "\redR\greenG\blueB;", then "}".
QString ColourTable()
{
    QString table = QStringLiteral("{\\colortbl ;");
    for (int32_t index = 1; index <= 10; ++index) {
        const QColor colour = SQLColourTableEntry(index);
        table += QStringLiteral("\\red") + QString::number(colour.red()) + QStringLiteral("\\green")
            + QString::number(colour.green()) + QStringLiteral("\\blue") + QString::number(colour.blue())
            + QLatin1Char(';');
    }
    return table + QLatin1Char('}');
}

// The font's size in points as the header counts it: to four decimals.
double PointSize(const QFont& font)
{
    double points = font.pointSizeF();
    if (points <= 0)
        points = QFontInfo(font).pointSizeF();
    return std::round(points * 10000.0) / 10000.0;
}

// Formats applied to a document outside its undo history, in one edit
// block; the history switch is put back however the work ends.
class CFormatEdit {
public:
    explicit CFormatEdit(QTextDocument& document)
        : m_document(document), m_undoRedo(document.isUndoRedoEnabled()), m_cursor(&document)
    {
        // Recolouring replaces the formats the way a new text would: it is no
        // step of the document's own undo history, which it ends.
        m_document.setUndoRedoEnabled(false);
        m_cursor.beginEditBlock();
    }
    ~CFormatEdit()
    {
        m_cursor.endEditBlock();
        m_document.setUndoRedoEnabled(m_undoRedo);
    }
    CFormatEdit(const CFormatEdit&) = delete;
    CFormatEdit& operator=(const CFormatEdit&) = delete;
    QTextCursor& cursor() { return m_cursor; }

private:
    QTextDocument& m_document;
    bool m_undoRedo;
    QTextCursor m_cursor;
};

} // namespace

QString FormatSQL(const QString& sqlText)
{
    QString body;
    try {
        body = EscapeRichText(sqlText);
        const std::vector<udtSQLColourRun> runs = ColourSQL(sqlText);
        if (runs.empty())
            return body;   // nothing to colour, or the tokenizer failed and reported it
        QString coloured;
        coloured.reserve(body.size() + static_cast<qsizetype>(runs.size()) * 6);
        int32_t colour = SQLColourDefault;
        for (const udtSQLColourRun& run : runs) {
            if (run.lngColourIndex != colour) {
                colour = run.lngColourIndex;
                coloured += QStringLiteral("\\cf") + QString::number(colour) + QLatin1Char(' ');
            }
            coloured += UnicodeEscaped(EscapeRichText(sqlText.mid(run.lngStart, run.lngLength)));
        }
        coloured.replace(CRLF, QStringLiteral("\\line "));
        body = coloured;
        return body;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FormatSQL"));
        return body;
    }
}

QString BuildSQLRichTextHeader(const QFont& font)
{
    QString header = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252");
    try {
        header += QStringLiteral("\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 ");
        header += font.family();
        header += QStringLiteral(";}}") + CRLF;
        header += ColourTable() + CRLF;
        header += QStringLiteral("\\Viewkind4\\uc1\\pard\\f0");
        // Half points, a half going to the even neighbour (9.75 pt: 20).
        header += QStringLiteral("\\fs") + QString::number(static_cast<qint64>(std::nearbyint(2.0 * PointSize(font))));
        if (font.bold())
            header += QStringLiteral("\\b");
        if (font.italic())
            header += QStringLiteral("\\i");
        if (font.strikeOut())
            header += QStringLiteral("\\strike");
        if (font.underline())
            header += QStringLiteral("\\ul");
        header += QLatin1Char(' ');
        return header;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::BuildSQLRichTextHeader"));
        return header;
    }
}

void FormatSQLText(QTextDocument& document)
{
    try {
        const QString text = document.toPlainText();
        const std::vector<udtSQLColourRun> runs = ColourSQL(text);
        const QFont font = document.defaultFont();
        CFormatEdit edit(document);
        QTextCursor& cursor = edit.cursor();
        for (const udtSQLColourRun& run : runs) {
            QTextCharFormat format;
            format.setFont(font);
            const QColor colour = SQLColourTableEntry(run.lngColourIndex);
            if (colour.isValid())
                format.setForeground(colour);
            cursor.setPosition(run.lngStart);
            cursor.setPosition(run.lngStart + run.lngLength, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FormatSQLText"));
    }
}
