// The SQL syntax highlighter: a text document coloured line by line with the tokenizer.
#include "CSQLSyntaxHighlighter.h"

#include "modSQLColouring.h"
#include "modWriteLogUtilities.h"

#include <QTextCharFormat>

CSQLSyntaxHighlighter::CSQLSyntaxHighlighter(QObject* parent) : QSyntaxHighlighter(parent) {}

void CSQLSyntaxHighlighter::highlightBlock(const QString& text)
{
    try {
        // Qt reports -1 when there is no previous line or it has no state yet; such a line starts
        // as plain code.
        int32_t state = previousBlockState() < 0 ? SQLLineInCode : previousBlockState();
        const std::vector<udtSQLColourRun> runs = ColourSQLLine(text, state);
        // Stored before the colouring check, because Qt goes on to the next line when this state
        // changes. With colouring off, a comment running over several lines is thus still tracked.
        setCurrentBlockState(state);
        if (!m_colouring)
            return;
        for (const udtSQLColourRun& run : runs) {
            const QColor colour = SQLColourTableEntry(run.lngColourIndex);
            if (!colour.isValid())
                continue;
            QTextCharFormat format;
            format.setForeground(colour);
            setFormat(run.lngStart, run.lngLength, format);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CSQLSyntaxHighlighter::highlightBlock"));
    }
}
