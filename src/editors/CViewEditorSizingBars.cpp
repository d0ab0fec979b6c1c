// The view editor's sizing bars: the drag lines, the bands they move in, the splits they set, and the least size.
#include "CViewEditorSizingBars.h"

#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modWindows32API.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kViewMinimumHeightTwips = 8000;
constexpr int32_t kViewMinimumWidthTwips = 6000;
constexpr int32_t kLeastSelectTwips = 2100;
constexpr int32_t kLeastSQLTwips = 1300;
constexpr int32_t kFromDesignTwips = 2490;
constexpr int32_t kUserSQLDesignTwips = 1300;

int Px(int32_t twips)
{
    return TwipsToPixels(twips, TwipsPerPixelY());
}

// The band the top of a bar moves in: the two boxes share their heights,
// each keeping its least height (the upper one when there is no room).
std::pair<int, int> Band(const udtViewSizingBar& s, int32_t leastTwips)
{
    const int least = Px(leastTwips);
    const int top = s.upper->y() + least;
    return {top, std::max(top, s.upper->y() + s.upper->height() + s.lower->height() - least)};
}

} // namespace

CViewEditorSizingBars::CViewEditorSizingBars(IViewEditorFrame& frame, udtViewSizingBar wizard, udtViewSizingBar sql)
    : m_frame(frame), m_bars{{std::move(wizard), kLeastSelectTwips, Px(kFromDesignTwips)},
                             {std::move(sql), kLeastSQLTwips, Px(kUserSQLDesignTwips)}}
{
    CDialogForm& dialog = *m_frame.dialog;
    for (Bar& bar : m_bars) {
        QWidget* line = new QWidget(bar.shape.page);
        line->setObjectName(bar.shape.dragLineName);
        line->setAutoFillBackground(true);
        line->setBackgroundRole(QPalette::Dark);
        line->setFixedHeight(std::max(2, Px(45)));
        line->hide();
        bar.dragLine = line;
        bar.shape.bar->installEventFilter(this);
    }
    dialog.installEventFilter(this);
    HandleGetMinMaxInfoEvent(&dialog, kViewMinimumHeightTwips, kViewMinimumWidthTwips);
    ApplySplits();
    // Never smaller than the pages' controls need with the design splits.
    dialog.setMinimumSize(dialog.minimumSize().expandedTo(dialog.layout()->minimumSize()));
}

void CViewEditorSizingBars::ApplySplits()
{
    for (const Bar& bar : m_bars)
        bar.shape.lower->setFixedHeight(std::max(1, bar.lowerHeight));
}

bool CViewEditorSizingBars::EndSizing()
{
    if (!blnSQLSizing() && !blnWizardSizing())
        return false;
    for (Bar& bar : m_bars) {
        bar.sizing = false;
        bar.dragLine->hide();
    }
    UnClipMouseCursor();
    return true;
}

void CViewEditorSizingBars::SizingBarPress(bool sqlBar, Qt::MouseButton button, int y)
{
    Bar& bar = m_bars[sqlBar ? 1 : 0];
    if (button != Qt::LeftButton || m_frame.manualEdit() || bar.sizing)
        return;
    bar.sizing = true;
    bar.dragLine->resize(bar.shape.page->width(), bar.dragLine->height());
    bar.dragLine->raise();
    bar.dragLine->show();
    SizingBarMove(sqlBar, y);
}

void CViewEditorSizingBars::SizingBarMove(bool sqlBar, int y)
{
    Bar& bar = m_bars[sqlBar ? 1 : 0];
    if (!bar.sizing)
        return;
    if (m_frame.manualEdit())
        return SizingBarRelease(sqlBar, y);
    // The line stays inside the band, as the pointer is held there.
    const auto [top, bottom] = Band(bar.shape, bar.leastTwips);
    bar.dragLine->move(0, std::clamp(y, top, bottom));
}

void CViewEditorSizingBars::SizingBarRelease(bool sqlBar, int y)
{
    Bar& bar = m_bars[sqlBar ? 1 : 0];
    UnClipMouseCursor();
    bar.dragLine->hide();
    // The drag ends whatever happens below.
    if (!std::exchange(bar.sizing, false) || m_frame.manualEdit())
        return;
    // The bar's top goes where the line was dropped, inside the band (with a
    // beep when the band moved it); the lower box takes the rest.
    const udtViewSizingBar& s = bar.shape;
    const auto [top, bottom] = Band(bar.shape, bar.leastTwips);
    const int dropped = s.upper->y() + s.upper->height() + y - s.bar->y();
    const int placed = std::max(top, std::min(dropped, bottom));
    if (placed != dropped)
        UserInterface().Beep();
    bar.lowerHeight = std::max(Px(bar.leastTwips), s.upper->height() + s.lower->height() + s.upper->y() - placed);
    ApplySplits();
}

bool CViewEditorSizingBars::eventFilter(QObject* watched, QEvent* event)
{
    // The layout has placed the pages when the dialog's resize gets here. The lower boxes keep
    // their splits; the upper ones take the rest, so a split is trimmed only when the page leaves
    // no room for it.
    if (watched == m_frame.dialog && event->type() == QEvent::Resize) {
        for (Bar& bar : m_bars) {
            const QWidget* page = bar.shape.page;
            if (page->height() <= 0 || !page->isVisible())
                continue;
            int room = page->height();
            for (const QWidget* row : bar.shape.otherRows)
                room -= row->height();
            room -= bar.shape.bar->height() + Px(bar.leastTwips) + Px(360);
            bar.lowerHeight = std::max(Px(bar.leastTwips), std::min(bar.lowerHeight, room));
        }
        ApplySplits();
    }
    const bool sqlBar = watched == m_bars[1].shape.bar;
    if (!sqlBar && watched != m_bars[0].shape.bar)
        return QObject::eventFilter(watched, event);
    return m_frame.dialog->TrappedValue("eventFilter", false, [&] {
        auto* bar = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint) {
            QPainter painter(bar);
            const QPixmap grip = IconRegistryIcon(QStringLiteral("HorizontalSize")).pixmap(16, 6);
            painter.drawPixmap((bar->width() - 16) / 2, (bar->height() - 6) / 2, grip);
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int y = bar->mapToParent(mouse->position().toPoint()).y();
        if (type == QEvent::MouseButtonPress)
            SizingBarPress(sqlBar, mouse->button(), y);
        else if (type == QEvent::MouseMove)
            SizingBarMove(sqlBar, y);
        else
            SizingBarRelease(sqlBar, y);
        return true;
    });
}
