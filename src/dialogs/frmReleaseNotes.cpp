// The release notes window: the stored release history, read only.
#include "frmReleaseNotes.h"
#include "ui_frmReleaseNotes.h"

#include "modGraphicsValues.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScrollBar>

// Outside any namespace: the resource initialiser is a global function.
static void InitializeDialogResources()
{
    Q_INIT_RESOURCE(dialogs);
}

namespace frmReleaseNotes_ {

// Every character as wide as the next (QFontInfo cannot always tell).
bool IsFixedPitch(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

} // namespace frmReleaseNotes_

frmReleaseNotes::frmReleaseNotes(QWidget* parent)
    : CDialogForm(QStringLiteral("frmReleaseNotes"), parent), m_ui(std::make_unique<Ui::frmReleaseNotes>())
{
    Ui::frmReleaseNotes& ui = *m_ui;
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    WireOKCancel(nullptr, nullptr);
    SetDialogKeys(true);
    connect(ui.btnClose, &QPushButton::clicked, this, [this] { HideForm(); });
    try {
        // "Courier New" at 10 points, else the system's fixed-pitch face.
        QFont font(QStringLiteral("Courier New"), 10);
        font.setStyleHint(QFont::TypeWriter);
        if (!frmReleaseNotes_::IsFixedPitch(font)) {
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setPointSize(10);
        }
        if (!frmReleaseNotes_::IsFixedPitch(font)) {
            font = QFont(QStringLiteral("monospace"), 10);
            font.setStyleHint(QFont::Monospace);
            font.setFixedPitch(true);
        }
        ui.rtbReleaseNotes->setFont(font);
        ui.rtbReleaseNotes->setPlainText(ReleaseNotesText());
        HandleGetMinMaxInfoEvent(this, 5010, 6000);
        resize(sizeHint());
    } catch (...) {
        LogFailure(QStringLiteral("Form_Load"));
    }
}

frmReleaseNotes::~frmReleaseNotes() = default;

QSize frmReleaseNotes::sizeHint() const
{
    // Wide enough for the notes' longest line in the box's font, at least
    // the designed client area of 9030 x 4560 twips.
    const QPlainTextEdit* box = m_ui->rtbReleaseNotes;
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width() + 24;
    const int width = std::max(TwipsToPixels(9030, TwipsPerPixelX()), widest + frame);
    const int height = TwipsToPixels(4560, TwipsPerPixelY());
    return QSize(width, height).expandedTo(minimumSize());
}

QString frmReleaseNotes::ReleaseNotesText()
{
    static const bool initialized = [] {
        InitializeDialogResources();
        return true;
    }();
    (void)initialized;
    QFile file(QStringLiteral(":/dialogs/ReleaseNotes.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void frmReleaseNotes::ShowModal()
{
    NoteFormValuesGiven();
    ShowDialogModal();
}
