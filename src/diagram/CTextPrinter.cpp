// The text printer: lines printed at a moving current position, and texts measured in its font.
#include "CTextPrinter.h"

#include <QFontMetricsF>
#include <QPainter>

// Keeps its own font and measures texts with it, so TextWidth and TextHeight work without a
// painter. SetBold and SetUnderline change that font and pass it through SetFont, which keeps an
// attached painter in step.
CTextPrinter::CTextPrinter(QPainter* painter) : m_painter(painter) {}

void CTextPrinter::SetFont(const QFont& font)
{
    m_font = font;
    if (m_painter)
        m_painter->setFont(m_font);
}

void CTextPrinter::SetBold(bool bold)
{
    m_font.setBold(bold);
    SetFont(m_font);
}

void CTextPrinter::SetUnderline(bool underline)
{
    m_font.setUnderline(underline);
    SetFont(m_font);
}

float CTextPrinter::TextWidth(const QString& text) const
{
    return float(QFontMetrics(m_font).horizontalAdvance(text));
}

float CTextPrinter::TextHeight() const
{
    return float(QFontMetrics(m_font).lineSpacing());
}

void CTextPrinter::Print(const QString& text)
{
    if (m_painter && m_painter->isActive()) {
        const QFontMetrics metrics(m_font);
        // drawText expects a baseline; adding the ascent makes CurrentY the top of the line.
        m_painter->drawText(QPointF(CurrentX, CurrentY + metrics.ascent()), text);
    }
    // The position moves on even when nothing could be drawn.
    CurrentY += TextHeight();
    CurrentX = 0;
}
