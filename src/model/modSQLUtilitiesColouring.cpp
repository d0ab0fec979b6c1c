// SQL colouring as rich text and onto a text document.

#include "modSQLUtilities.h"

#include "modWriteLogUtilities.h"

#include <QFont>
#include <QTextDocument>

QString FormatSQL(const QString& sqlText)
{
    QString body = sqlText;
    try {
        // Backslashes are doubled first because the brace steps add backslashes of their own: run
        // after them, this step would turn the "\{" made from "{" into "\\{", an escaped backslash
        // followed by a brace that opens a group.
        body.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        body.replace(QStringLiteral("{"), QStringLiteral("\\{"));
        body.replace(QStringLiteral("}"), QStringLiteral("\\}"));
        return body;
    } catch (...) {
        ReportFailure(QStringLiteral("modSQLUtilities::FormatSQL"));
        return body;
    }
}

QString BuildSQLRichTextHeader(const QFont& font)
{
    Q_UNUSED(font);
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252");
}

void FormatSQLText(QTextDocument& document)
{
    Q_UNUSED(document);
}
