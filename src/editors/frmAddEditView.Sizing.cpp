// The Add / Edit View dialog: its size, the two sizing bars (the split
// between the column and from-object frames, and between the generated
// statement and the user SQL), the layout on resize, the hover tips of the
// trees and the list, and the event filter over them.
#include "frmAddEditView.h"
#include "ui_frmAddEditView.h"

#include "CToolTip.h"
#include "CTreeView.h"
#include "IUserInterface.h"
#include "ctlSQLTextBox.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modWindows32API.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStatusBar>

namespace ve = vieweditor;

namespace {

// These sizes are in twips, 1440 to the inch, and are converted when used. At 15 twips per pixel,
// 2490 becomes 166 pixels.
constexpr int32_t kViewMinimumHeightTwips = 8000;
constexpr int32_t kViewMinimumWidthTwips = 6000;
constexpr int32_t kLeastSelectTwips = 2100;
constexpr int32_t kLeastSQLTwips = 1300;
constexpr int32_t kFromDesignTwips = 2490;
constexpr int32_t kUserSQLDesignTwips = 1300;

// Uses the vertical ratio for every length, including the widths passed in here.
int Px(int32_t twips)
{
    return TwipsToPixels(twips, TwipsPerPixelY());
}

// One sizing bar's surroundings in pixels, in page coordinates, so the same arithmetic serves both
// bars. The space between the boxes includes the bar itself.
struct BarGeometry {
    int pageHeight;
    int upperTop;
    int between;
    int below;
    int leastUpper;
    int leastLower;
    int gapAbove;   // from the upper box's bottom to the bar's top
};

} // namespace

void frmAddEditView::WireSizingBars()
{
    // The drag lines are children of the pages, not of the bars, so they can be placed anywhere on
    // the page in the same coordinates as the pointer.
    picWizardDragLine = new QWidget(m_ui->fraEditView_0);
    picSQLDragLine = new QWidget(m_ui->fraEditView_1);
    for (QWidget* line : {picWizardDragLine, picSQLDragLine}) {
        line->setObjectName(line == picWizardDragLine ? QStringLiteral("picWizardDragLine")
                                                      : QStringLiteral("picSQLDragLine"));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
        line->setPalette(palette);
        line->setFixedHeight(std::max(2, Px(45)));
        line->hide();
    }
    for (QWidget* bar : {picWizardSizingBar, picSQLSizingBar}) {
        bar->setCursor(Qt::SplitVCursor);
        bar->installEventFilter(this);
    }
    // The splits start at the design heights and must be applied before the minimum size is taken
    // from the layout below.
    m_fromHeight = Px(kFromDesignTwips);
    m_userSQLHeight = Px(kUserSQLDesignTwips);
    HandleGetMinMaxInfoEvent(this, kViewMinimumHeightTwips, kViewMinimumWidthTwips);
    ApplySplits();
    // Never smaller than the pages' controls need with the design splits,
    // and wide enough for the SQL boxes' status bars.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    if (QStatusBar* status = rtbSQL->sbrStatus()) {
        const int around = minimumSizeHint().width() - rtbSQL->minimumSizeHint().width();
        setMinimumWidth(std::max(minimumWidth(), status->sizeHint().width() + around));
    }
    resize(std::max(minimumWidth(), Px(6765)), std::max(minimumHeight(), Px(8055)));
}

// Only the lower boxes get a fixed height; the layout gives the upper ones what is left. The floor
// of 1 keeps a box from being fixed at zero or a negative height.
void frmAddEditView::ApplySplits()
{
    m_ui->fraFrom->setFixedHeight(std::max(1, m_fromHeight));
    rtbUserSQL->setFixedHeight(std::max(1, m_userSQLHeight));
}

void frmAddEditView::resizeEvent(QResizeEvent* event)
{
    CDialogForm::resizeEvent(event);
    // The lower boxes keep their splits; the upper ones take the rest, so a
    // split is trimmed only when the page leaves no room for it.
    auto trim = [](int split, int room, int least) { return std::max(least, std::min(split, room)); };
    Ui::frmAddEditView& ui = *m_ui;
    // The room is what remains of the page after its fixed parts, the upper box's least height and
    // an allowance for margins.
    const int wizardRoom = ui.fraEditView_0->height() - ui.fraName->height() - picWizardSizingBar->height() -
                           Px(kLeastSelectTwips) - Px(360);
    const int sqlRoom = ui.fraEditView_1->height() - chkEditSQL->height() - picSQLSizingBar->height() -
                        ui.lblUserSQL->height() - btnValidateSyntax->height() - Px(kLeastSQLTwips) - Px(360);
    // A page that is not visible may not have its real height yet, so its split is left alone.
    if (ui.fraEditView_0->height() > 0 && ui.fraEditView_0->isVisible())
        m_fromHeight = trim(m_fromHeight, wizardRoom, Px(kLeastSelectTwips));
    if (ui.fraEditView_1->height() > 0 && ui.fraEditView_1->isVisible())
        m_userSQLHeight = trim(m_userSQLHeight, sqlRoom, Px(kLeastSQLTwips));
    ApplySplits();
}

// Drops a drag without applying it: neither split is changed.
void frmAddEditView::EndSizing()
{
    m_blnSQLSizing = false;
    m_blnWizardSizing = false;
    picSQLDragLine->hide();
    picWizardDragLine->hide();
    UnClipMouseCursor();
}

// Measures the boxes as they are laid out now. With an upper box at 40 and 200 high, a lower box
// at 260 and the bar at 246, the space between is 20 and the gap above the bar 6.
static BarGeometry SizingGeometry(const Ui::frmAddEditView& ui, bool sqlBar, const QWidget* rtbSQL,
                                  const QWidget* rtbUserSQL)
{
    if (sqlBar) {
        const int upperTop = rtbSQL->y();
        const int between = rtbUserSQL->y() - (rtbSQL->y() + rtbSQL->height());
        const int below = ui.fraEditView_1->height() - (rtbUserSQL->y() + rtbUserSQL->height());
        const int gap = ui.picSQLSizingBar->y() - (rtbSQL->y() + rtbSQL->height());
        return {ui.fraEditView_1->height(), upperTop, between, below, Px(kLeastSQLTwips), Px(kLeastSQLTwips), gap};
    }
    const int upperTop = ui.fraSelect->y();
    const int between = ui.fraFrom->y() - (ui.fraSelect->y() + ui.fraSelect->height());
    const int below = ui.fraEditView_0->height() - (ui.fraFrom->y() + ui.fraFrom->height());
    const int gap = ui.picWizardSizingBar->y() - (ui.fraSelect->y() + ui.fraSelect->height());
    return {ui.fraEditView_0->height(), upperTop, between, below, Px(kLeastSelectTwips), Px(kLeastSelectTwips), gap};
}

void frmAddEditView::SizingBarPress(bool sqlBar, Qt::MouseButton button, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    // Another press during a drag is ignored, and in manual mode there is no split to move.
    if (button != Qt::LeftButton || chkEditSQL->isChecked() || flag)
        return;
    flag = true;
    const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* page = sqlBar ? m_ui->fraEditView_1 : m_ui->fraEditView_0;
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    // The line starts at the pointer but inside the allowed band, so it never shows a position
    // that the boxes could not take.
    line->setGeometry(0, std::clamp(y, bounds.clipTop, bounds.clipBottom), page->width(), line->height());
    line->raise();
    line->show();
}

void frmAddEditView::SizingBarMove(bool sqlBar, int y)
{
    const bool flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    if (!flag)
        return;
    // If manual mode came on during the drag, the release code ends it: it hides the line and, as
    // the box is ticked, leaves the split unchanged.
    if (chkEditSQL->isChecked()) {
        SizingBarRelease(sqlBar, y);
        return;
    }
    const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    // The line stays inside the band, as the pointer is held there.
    line->move(0, std::clamp(y, bounds.clipTop, bounds.clipBottom));
}

// Turns the drop position into a new height for the lower box. The flag is a reference to the
// member, so the guard clears the real state on every way out, but only after the test below has
// read it.
void frmAddEditView::SizingBarRelease(bool sqlBar, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    // The drag ends whatever happens below.
    const auto ended = qScopeGuard([&flag] { flag = false; });
    UnClipMouseCursor();
    QWidget* line = sqlBar ? picSQLDragLine : picWizardDragLine;
    line->hide();
    if (!chkEditSQL->isChecked() && flag) {
        const BarGeometry g = SizingGeometry(*m_ui, sqlBar, rtbSQL, rtbUserSQL);
        const ve::SizingBarBounds bounds =
            ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
        bool clamped = false;
        // The bar's top goes where the line was dropped.
        const int upper = ve::DroppedUpperHeight(bounds, g.upperTop, y - g.gapAbove, clamped);
        if (clamped)
            UserInterface().Beep();
        // Only the lower height is stored. ApplySplits fixes it, and the layout then gives the
        // upper box the rest.
        const int lower = ve::LowerHeightFor(g.pageHeight, g.upperTop, g.between, g.below, upper);
        (sqlBar ? m_userSQLHeight : m_fromHeight) = std::max(g.leastLower, lower);
        ApplySplits();
    }
}

void frmAddEditView::InitializeToolTips()
{
    auto make = [](QWidget* control, int32_t visible, const QString& title) {
        auto tip = std::make_unique<CToolTip>();
        tip->setLngDelayTime(500);
        tip->setLngVisibleTime(visible);
        tip->setEnuStyle(1);
        tip->setEnuIcon(TTI_INFO);
        tip->setStrTipTitle(title);
        tip->CreateToolTip(control);
        return tip;
    };
    // The column tips start without a title because ShowListTip and ShowColumnTreeTip set title
    // and text at each mouse move.
    m_clsColumnListToolTip = make(lstColumns->viewport(), 7000, QString());
    m_clsColumnTreeToolTip = make(tvwColumns->viewport(), 7000, QString());
    m_clsFromObjectToolTip = make(tvwFromObjects->viewport(), 4000, QStringLiteral("View From Object:"));
}

// Exceptions are stopped here because Qt does not support them passing through its event dispatch.
// After a failure the event counts as not handled and goes on to its target.
bool frmAddEditView::eventFilter(QObject* watched, QEvent* event)
{
    try {
        return SizingBarAndTipEvent(watched, event) || CDialogForm::eventFilter(watched, event);
    } catch (...) {
        LogFailure(QStringLiteral("eventFilter"));
        return false;
    }
}

// Returns true only for events it has dealt with in full, the painting and dragging of the bars.
// Mouse moves over the trees and the list just update the tips and are passed on, so selection and
// scrolling still work.
bool frmAddEditView::SizingBarAndTipEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == picWizardSizingBar || watched == picSQLSizingBar) {
        const bool sqlBar = watched == picSQLSizingBar;
        auto* bar = static_cast<QWidget*>(watched);
        if (type == QEvent::Paint) {
            QPainter painter(bar);
            const QPixmap grip = IconRegistryIcon(QStringLiteral("HorizontalSize")).pixmap(16, 6);
            // Centres the 16 by 6 grip: on a bar 316 wide it starts at 150.
            painter.drawPixmap((bar->width() - 16) / 2, (bar->height() - 6) / 2, grip);
            return true;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The position arrives relative to the bar, while the bounds and the drag line are in
            // the page's coordinates, so it is mapped to the parent first.
            const int y = bar->mapToParent(mouse->position().toPoint()).y();
            if (type == QEvent::MouseButtonPress)
                SizingBarPress(sqlBar, mouse->button(), y);
            else if (type == QEvent::MouseMove)
                SizingBarMove(sqlBar, y);
            else
                SizingBarRelease(sqlBar, y);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == tvwColumns->viewport())
            ShowColumnTreeTip(at);
        else if (watched == tvwFromObjects->viewport())
            ShowFromObjectTip(at);
        else if (watched == lstColumns->viewport())
            ShowListTip(at);
    }
    return false;
}
