#pragma once
// Colours the SQL of a text document line by line with the project's
// tokenizer (modSQLColouring.h): each line from the state the line before it
// ended in, so an edit recolours its own lines and every later line whose
// starting state changed, and the colours equal those of the whole text.
// Colour 0 keeps the palette's text colour; the formats carry colours only,
// never fonts, and live in the document's layout, not in its text: undo
// points, Copy and the plain text stay plain.

#include <QSyntaxHighlighter>

class QTextDocument;

class CSQLSyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit CSQLSyntaxHighlighter(QObject* parent = nullptr);

    // Off applies no format (the line states are still kept); a switch takes
    // effect at the next recolouring.
    bool Colouring() const { return m_colouring; }
    void SetColouring(bool on) { m_colouring = on; }

protected:
    void highlightBlock(const QString& text) override;

private:
    bool m_colouring = true;
};
