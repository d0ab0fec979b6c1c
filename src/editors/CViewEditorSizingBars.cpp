#include "CViewEditorSizingBars.h"
#include "ui_frmAddEditView.h"

#include "IUserInterface.h"
#include "IViewEditorFrame.h"
#include "ctlSQLTextBox.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modViewEditorRules.h"
#include "modWindows32API.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>

#include <algorithm>

namespace ve = vieweditor;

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

CViewEditorSizingBars::CViewEditorSizingBars(IViewEditorFrame& frame)
    : m_frame(frame), m_ui(frame.Controls()), m_rtbSQL(&frame.SQLBox()), m_rtbUserSQL(&frame.UserSQLBox())
{
}

void CViewEditorSizingBars::Wire()
{
    CDialogForm& dialog = m_frame.Dialog();
    m_picWizardDragLine = new QWidget(m_ui.fraEditView_0);
    m_picSQLDragLine = new QWidget(m_ui.fraEditView_1);
    for (QWidget* line : {m_picWizardDragLine, m_picSQLDragLine}) {
        line->setObjectName(line == m_picWizardDragLine ? QStringLiteral("picWizardDragLine")
                                                        : QStringLiteral("picSQLDragLine"));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
        line->setPalette(palette);
        line->setFixedHeight(std::max(2, Px(45)));
        line->hide();
    }
    for (QWidget* bar : {m_ui.picWizardSizingBar, m_ui.picSQLSizingBar}) {
        bar->setCursor(Qt::SplitVCursor);
        bar->installEventFilter(&dialog);
    }
    m_fromHeight = Px(kFromDesignTwips);
    m_userSQLHeight = Px(kUserSQLDesignTwips);
    HandleGetMinMaxInfoEvent(&dialog, kViewMinimumHeightTwips, kViewMinimumWidthTwips);
    ApplySplits();
    // Never smaller than the pages' controls need with the design splits,
    // and wide enough for the SQL boxes' status bars.
    dialog.setMinimumSize(dialog.minimumSize().expandedTo(dialog.layout()->minimumSize()));
    if (QStatusBar* status = m_rtbSQL->sbrStatus()) {
        const int around = dialog.minimumSizeHint().width() - m_rtbSQL->minimumSizeHint().width();
        dialog.setMinimumWidth(std::max(dialog.minimumWidth(), status->sizeHint().width() + around));
    }
    dialog.resize(std::max(dialog.minimumWidth(), Px(6765)), std::max(dialog.minimumHeight(), Px(8055)));
}

void CViewEditorSizingBars::ApplySplits()
{
    m_ui.fraFrom->setFixedHeight(std::max(1, m_fromHeight));
    m_rtbUserSQL->setFixedHeight(std::max(1, m_userSQLHeight));
}

void CViewEditorSizingBars::Resized()
{
    // The lower boxes keep their splits; the upper ones take the rest, so a
    // split is trimmed only when the page leaves no room for it.
    auto trim = [](int split, int room, int least) { return std::max(least, std::min(split, room)); };
    const int wizardRoom = m_ui.fraEditView_0->height() - m_ui.fraName->height() - m_ui.picWizardSizingBar->height() -
                           Px(kLeastSelectTwips) - Px(360);
    const int sqlRoom = m_ui.fraEditView_1->height() - m_ui.chkEditSQL->height() - m_ui.picSQLSizingBar->height() -
                        m_ui.lblUserSQL->height() - m_ui.btnValidateSyntax->height() - Px(kLeastSQLTwips) - Px(360);
    if (m_ui.fraEditView_0->height() > 0 && m_ui.fraEditView_0->isVisible())
        m_fromHeight = trim(m_fromHeight, wizardRoom, Px(kLeastSelectTwips));
    if (m_ui.fraEditView_1->height() > 0 && m_ui.fraEditView_1->isVisible())
        m_userSQLHeight = trim(m_userSQLHeight, sqlRoom, Px(kLeastSQLTwips));
    ApplySplits();
}

void CViewEditorSizingBars::EndSizing()
{
    m_blnSQLSizing = false;
    m_blnWizardSizing = false;
    m_picSQLDragLine->hide();
    m_picWizardDragLine->hide();
    UnClipMouseCursor();
}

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

void CViewEditorSizingBars::SizingBarPress(bool sqlBar, Qt::MouseButton button, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    if (button != Qt::LeftButton || m_ui.chkEditSQL->isChecked() || flag)
        return;
    flag = true;
    const BarGeometry g = SizingGeometry(m_ui, sqlBar, m_rtbSQL, m_rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* page = sqlBar ? m_ui.fraEditView_1 : m_ui.fraEditView_0;
    QWidget* line = sqlBar ? m_picSQLDragLine : m_picWizardDragLine;
    line->setGeometry(0, std::clamp(y, bounds.clipTop, bounds.clipBottom), page->width(), line->height());
    line->raise();
    line->show();
}

void CViewEditorSizingBars::SizingBarMove(bool sqlBar, int y)
{
    const bool flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    if (!flag)
        return;
    if (m_ui.chkEditSQL->isChecked()) {
        SizingBarRelease(sqlBar, y);
        return;
    }
    const BarGeometry g = SizingGeometry(m_ui, sqlBar, m_rtbSQL, m_rtbUserSQL);
    const ve::SizingBarBounds bounds = ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
    QWidget* line = sqlBar ? m_picSQLDragLine : m_picWizardDragLine;
    // The line stays inside the band, as the pointer is held there.
    line->move(0, std::clamp(y, bounds.clipTop, bounds.clipBottom));
}

void CViewEditorSizingBars::SizingBarRelease(bool sqlBar, int y)
{
    bool& flag = sqlBar ? m_blnSQLSizing : m_blnWizardSizing;
    // The drag ends whatever happens below.
    const auto ended = qScopeGuard([&flag] { flag = false; });
    UnClipMouseCursor();
    QWidget* line = sqlBar ? m_picSQLDragLine : m_picWizardDragLine;
    line->hide();
    if (!m_ui.chkEditSQL->isChecked() && flag) {
        const BarGeometry g = SizingGeometry(m_ui, sqlBar, m_rtbSQL, m_rtbUserSQL);
        const ve::SizingBarBounds bounds =
            ve::SizingBounds(g.pageHeight, g.upperTop, g.between, g.below, g.leastUpper, g.leastLower);
        bool clamped = false;
        // The bar's top goes where the line was dropped.
        const int upper = ve::DroppedUpperHeight(bounds, g.upperTop, y - g.gapAbove, clamped);
        if (clamped)
            UserInterface().Beep();
        const int lower = ve::LowerHeightFor(g.pageHeight, g.upperTop, g.between, g.below, upper);
        (sqlBar ? m_userSQLHeight : m_fromHeight) = std::max(g.leastLower, lower);
        ApplySplits();
    }
}

bool CViewEditorSizingBars::BarEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_ui.picWizardSizingBar || watched == m_ui.picSQLSizingBar) {
        const bool sqlBar = watched == m_ui.picSQLSizingBar;
        auto* bar = static_cast<QWidget*>(watched);
        if (type == QEvent::Paint) {
            QPainter painter(bar);
            const QPixmap grip = IconRegistryIcon(QStringLiteral("HorizontalSize")).pixmap(16, 6);
            painter.drawPixmap((bar->width() - 16) / 2, (bar->height() - 6) / 2, grip);
            return true;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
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
    return false;
}
