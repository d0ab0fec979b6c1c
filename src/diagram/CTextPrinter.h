#pragma once
// A small text printer on a surface, as a picture box prints: it keeps a
// current position that moves down one line with every print, and measures
// the width and the line height of texts in the font in use. The line
// height is the font's line spacing; sizes and positions use that one value.

#include <QFont>
#include <QString>

#include <cstdint>

class QPainter;

class CTextPrinter {
public:
    explicit CTextPrinter(QPainter* painter);
    void SetFont(const QFont& font);
    const QFont& Font() const { return m_font; }
    void SetBold(bool bold);
    void SetUnderline(bool underline);

    float TextWidth(const QString& text) const;
    // The height of one line (of an empty text too).
    float TextHeight() const;

    float CurrentX = 0;
    float CurrentY = 0;
    // Prints the text with its top-left corner at the current position in
    // the font and the painter's pen, then moves the position down one line
    // and back to x 0.
    void Print(const QString& text);

private:
    QPainter* m_painter = nullptr;
    QFont m_font;
};
