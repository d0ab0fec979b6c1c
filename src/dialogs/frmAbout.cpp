// The About box: product, version, makers and the project's web address.
#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "App.h"
#include "modIconRegistry.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QDate>
#include <QMouseEvent>

#ifndef TABLEWRIGHT_HOME_PAGE
#define TABLEWRIGHT_HOME_PAGE ""
#endif

frmAbout::frmAbout(QWidget* parent) : CDialogForm(QStringLiteral("frmAbout"), parent), m_ui(std::make_unique<Ui::frmAbout>())
{
    Ui::frmAbout& ui = *m_ui;
    ui.setupUi(this);
    // No close box: only Close, Enter and Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // There is no OK or Cancel button to hand over; btnClose gets its own connection below.
    WireOKCancel(nullptr, nullptr);
    SetDialogKeys(true);
    connect(ui.btnClose, &QPushButton::clicked, this, [this] { HideForm(); });
    // A failure while filling the labels is only logged. The window flags, keys and Close are set
    // up before this point, so the box can still be closed.
    try {
        ui.imgBanner->setPixmap(ApplicationIcon().pixmap(256, 96));
        const QPixmap icon = ApplicationIcon().pixmap(32, 32);
        ui.imgIcon_0->setPixmap(icon);
        ui.imgIcon_1->setPixmap(icon);
        QFont title = ui.lblAbout_0->font();
        title.setBold(true);
        // Scales the form's own font size: 10 points become 15.
        title.setPointSizeF(title.pointSizeF() * 1.5);
        ui.lblAbout_0->setFont(title);
        ui.lblAbout_0->setText(TitleText());
        ui.lblCopyright->setText(QStringLiteral("Copyright ") + QString::number(QDate::currentDate().year()) +
                                 QStringLiteral(" The Tablewright developers"));
        ui.lblCopyright->setForegroundRole(QPalette::PlaceholderText);
        const QString address = HomePage();
        ui.lblVisitUs_0->setVisible(!address.isEmpty());
        ui.lblVisitUs_1->setVisible(!address.isEmpty());
        if (!address.isEmpty()) {
            ui.lblVisitUs_1->setText(address);
            QFont link = ui.lblVisitUs_1->font();
            link.setUnderline(true);
            ui.lblVisitUs_1->setFont(link);
            QPalette blue = ui.lblVisitUs_1->palette();
            blue.setColor(QPalette::WindowText, Qt::blue);
            ui.lblVisitUs_1->setPalette(blue);
            for (QLabel* label : {ui.imgBanner, ui.lblVisitUs_1}) {
                label->setCursor(Qt::PointingHandCursor);
                label->setToolTip(QStringLiteral("Visit the Tablewright project: ") + address);
                label->installEventFilter(this);
            }
        }
    } catch (...) {
        LogFailure(QStringLiteral("Form_Load"));
    }
}

// Defined here because unique_ptr needs the complete Ui::frmAbout to delete it, and the header
// only declares that class.
frmAbout::~frmAbout() = default;

QString frmAbout::HomePage()
{
    return QStringLiteral(TABLEWRIGHT_HOME_PAGE).trimmed();
}

QString frmAbout::TitleText()
{
    return QStringLiteral("Tablewright v%1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision());
}

void frmAbout::ShowModal()
{
    // No SetFormValues exists here, so the call is made just before showing.
    NoteFormValuesGiven();
    ShowDialogModal();
}

void frmAbout::OpenHomePage()
{
    // Tested again because the method is public and can be called without a click.
    if (!HomePage().isEmpty())
        BrowseURL(this, HomePage());
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the banner or the link label (not on the lead-in) opens the address.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == m_ui->imgBanner || watched == m_ui->lblVisitUs_1)) {
        // Acts on the release of the button and consumes it; other events go on to the base class.
        OpenHomePage();
        return true;
    }
    return CDialogForm::eventFilter(watched, event);
}
