// The shared Appearance page: loading, font and colour edits, Reset.
#include "CAppearancePage.h"
#include "ui_CAppearancePage.h"

#include "ICommonDialogControl.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modGraphicsValues.h"
#include "modWriteLogUtilities.h"

#include <QCheckBox>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QScopeGuard>

namespace {

// Edits four appearance records, owned elsewhere, through one page of controls. A kind number
// selects both the controls and the record, so loading and the edit handlers are written once for
// all kinds. SetRecords has to come before loading, because a kind without a record is skipped.
// Loading copies records into controls with m_loading set; a user's edit changes control and
// record together and then runs the edited callback. Reset only asks its question and hands over
// to the reset callback.
enum AppearanceKind { AppearanceComment = 0, AppearanceForeignKey = 1, AppearanceTable = 2, AppearanceView = 3 };

// What differs between the two dialogs' pages.
struct AppearanceVariantTexts {
    // Prefix of the procedure name in failure reports.
    const char* formName;
    // Object names given to the four shared frames, so that each dialog's page has its own.
    const char* comments;
    const char* tables;
    const char* views;
    const char* foreignKeys;
    const char* resetName;
    const char* resetTip;
    const char* resetQuestion;
    const char* resetTitle;
    const char* columnDataTip;
};

// The order is fixed: VariantTexts takes the first entry for SchemaProperties and the second for
// any other variant. The texts are matched to the struct's fields by position, so a new field
// needs its text at the same place in both entries.
const AppearanceVariantTexts kAppearanceVariants[] = {
    {"frmAddEditDatabaseSchema", "fraComments", "fraTables", "fraViews", "fraForeignKeys", "btnResetAppearanceTab",
     "Reset all appearance values to application default", "Are you sure you want reset the Appearance Properties?",
     "Reset Appearance Properties", "Display the columns Nullability and wheter it is an Identity or Unique column"},
    {"frmManageDatabaseSchemaDefaults", "fraAppearanceComments", "fraAppearanceTables", "fraAppearanceViews",
     "fraAppearanceForeignKeys", "btnResetAppearance", "Reset all appearance values to application defaults",
     "Are you sure you want to reset the Appearance Settings?", "Reset Appearance Settings?",
     "Display the columns Data Type, Nullability and wheter it is an Identity or Unique column"},
};

const AppearanceVariantTexts& VariantTexts(CAppearancePage::Variant variant)
{
    return kAppearanceVariants[variant == CAppearancePage::Variant::SchemaProperties ? 0 : 1];
}

} // namespace

// Keeps the number as a property beside the palette colour, so that SwatchColor gives back exactly
// what was set without converting it from a QColor.
void SetSwatchColor(QFrame* swatch, int32_t color)
{
    if (!swatch)
        return;
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ColorFromRGB(color));
    swatch->setPalette(palette);
    // A plain child widget does not paint its Window colour by itself.
    swatch->setAutoFillBackground(true);
    swatch->setProperty("tw_color", color);
}

int32_t SwatchColor(const QFrame* swatch)
{
    if (!swatch)
        return 0;
    const QVariant stored = swatch->property("tw_color");
    // The palette answers only for a swatch that SetSwatchColor has not yet coloured.
    return stored.isValid() ? stored.toInt() : RGBFromColor(swatch->palette().color(QPalette::Window));
}

CAppearancePage::CAppearancePage(Variant variant, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CAppearancePage>()), m_variant(variant)
{
    m_ui->setupUi(this);
    const AppearanceVariantTexts& texts = VariantTexts(variant);
    // Renamed only after setupUi has created the widgets. The m_ui pointers stay valid; only a
    // lookup by object name sees the new names.
    m_ui->fraComments->setObjectName(QString::fromLatin1(texts.comments));
    m_ui->fraTables->setObjectName(QString::fromLatin1(texts.tables));
    m_ui->fraViews->setObjectName(QString::fromLatin1(texts.views));
    m_ui->fraForeignKeys->setObjectName(QString::fromLatin1(texts.foreignKeys));
    m_ui->btnResetAppearance->setObjectName(QString::fromLatin1(texts.resetName));
    m_ui->btnResetAppearance->setToolTip(QString::fromLatin1(texts.resetTip));
    m_ui->chkDisplayTableColumnData->setToolTip(QString::fromLatin1(texts.columnDataTip));
    // Until loaded: black text swatches, back swatches in the window colour.
    const int32_t window = RGBFromColor(palette().color(QPalette::Base));
    for (int kind : {AppearanceComment, AppearanceTable, AppearanceView}) {
        SetSwatchColor(Controls(kind).fontColor, 0);
        SetSwatchColor(Controls(kind).backColor, window);
    }
    // The foreign key has this one swatch and no font controls, so it stays out of the loop above.
    SetSwatchColor(m_ui->picForeignKeyColor, window);

    Ui::CAppearancePage& ui = *m_ui;
    connect(ui.btnEditCommentFont, &QPushButton::clicked, this, [this] { EditFont(AppearanceComment); });
    connect(ui.btnEditTableFont, &QPushButton::clicked, this, [this] { EditFont(AppearanceTable); });
    connect(ui.btnEditViewFont, &QPushButton::clicked, this, [this] { EditFont(AppearanceView); });
    connect(ui.btnEditCommentBackColor, &QPushButton::clicked, this, [this] { EditBackColor(AppearanceComment); });
    connect(ui.btnEditForeignKeyColor, &QPushButton::clicked, this, [this] { EditBackColor(AppearanceForeignKey); });
    connect(ui.btnEditTableBackColor, &QPushButton::clicked, this, [this] { EditBackColor(AppearanceTable); });
    connect(ui.btnEditViewBackColor, &QPushButton::clicked, this, [this] { EditBackColor(AppearanceView); });
    // Connects one check box to one switch of a record: blnDisplayOptional when optional is true,
    // otherwise blnDisplayIcon. The record is looked up at each toggle, so records set later
    // through SetRecords are the ones changed.
    const auto flag = [this](QCheckBox* box, int kind, bool optional) {
        connect(box, &QCheckBox::toggled, this, [this, kind, optional](bool on) {
            // LoadKind sets the boxes as well, which also fires toggled; without this test,
            // loading would count as an edit.
            if (m_loading)
                return;
            if (udtObjectAppearance* record = Record(kind)) {
                (optional ? record->blnDisplayOptional : record->blnDisplayIcon) = on;
                Edited();
            }
        });
    };
    flag(ui.chkDisplayCommentIcon, AppearanceComment, false);
    flag(ui.chkDisplayTableIcon, AppearanceTable, false);
    flag(ui.chkDisplayViewIcon, AppearanceView, false);
    flag(ui.chkDisplayTableColumnData, AppearanceTable, true);
    connect(ui.btnResetAppearance, &QPushButton::clicked, this, [this] { btnReset_Click(); });
}

// Defined here because deleting m_ui needs the complete Ui::CAppearancePage, which the header only
// declares.
CAppearancePage::~CAppearancePage() = default;

// Either handler may be empty; both are tested before they are called.
void CAppearancePage::SetHandlers(std::function<void()> edited, std::function<void()> reset)
{
    m_edited = std::move(edited);
    m_reset = std::move(reset);
}

QPushButton* CAppearancePage::ResetButton() const
{
    return m_ui->btnResetAppearance;
}

void CAppearancePage::BuiltInAppearances(udtObjectAppearance& comment, udtObjectAppearance& foreignKey,
                                         udtObjectAppearance& table, udtObjectAppearance& view)
{
    // Cleared first, so a field that the builder does not set holds its initial value and not one
    // left from before.
    comment = foreignKey = table = view = udtObjectAppearance();
    BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view);
}

QString CAppearancePage::FontSizeText(float size)
{
    // For example 8.25 gives 8.25 and 10 gives 10, with the decimal sign of the default locale.
    // EditFont reads the text back through the same locale, so the two must change together.
    return QLocale().toString(double(size), 'g', 7);
}

// Gathers the controls of one kind. For the foreign key all but backColor are null, and for an
// unknown kind all four are, so a caller must test a pointer or know the kind before using it.
CAppearancePage::KindControls CAppearancePage::Controls(int kind) const
{
    const Ui::CAppearancePage& ui = *m_ui;
    switch (kind) {
    case AppearanceComment:
        return {ui.txtCommentFontName, ui.txtCommentFontSize, ui.picCommentFontColor, ui.picCommentBackColor};
    case AppearanceForeignKey:
        return {nullptr, nullptr, nullptr, ui.picForeignKeyColor};
    case AppearanceTable:
        return {ui.txtTableFontName, ui.txtTableFontSize, ui.picTableFontColor, ui.picTableBackColor};
    case AppearanceView:
        return {ui.txtViewFontName, ui.txtViewFontSize, ui.picViewFontColor, ui.picViewBackColor};
    default:
        return {};
    }
}

// Null for an unknown kind and also for a kind whose record has not been set, so callers test the
// result.
udtObjectAppearance* CAppearancePage::Record(int kind) const
{
    switch (kind) {
    case AppearanceComment:
        return m_records.comment;
    case AppearanceForeignKey:
        return m_records.foreignKey;
    case AppearanceTable:
        return m_records.table;
    case AppearanceView:
        return m_records.view;
    default:
        return nullptr;
    }
}

namespace {

// The name box shows the name in its face, at the box's own size.
void ShowFontName(QLineEdit* box, const QString& name)
{
    box->setText(name);
    QFont face = box->font();
    // Only the family is taken over and the styles are cleared; the size stays, so the box keeps
    // its look whatever size the record holds.
    face.setFamily(name);
    face.setBold(false);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    box->setFont(face);
    // Brings the start of a long name into view.
    box->setCursorPosition(0);
}

} // namespace

// Copies one record into its controls and leaves them unchanged when there is no record. Setting
// the check boxes fires their toggled signals, so m_loading must be set by the caller.
void CAppearancePage::LoadKind(int kind)
{
    const udtObjectAppearance* record = Record(kind);
    if (!record)
        return;
    const KindControls controls = Controls(kind);
    const Ui::CAppearancePage& ui = *m_ui;
    // Has to return here, because the name, size and font colour pointers used below are null for
    // this kind.
    if (kind == AppearanceForeignKey) {
        SetSwatchColor(controls.backColor, record->lngBackColor);
        return;
    }
    ShowFontName(controls.name, record->strFontName);
    controls.size->setText(FontSizeText(record->sngFontSize));
    SetSwatchColor(controls.fontColor, record->lngFontColor);
    SetSwatchColor(controls.backColor, record->lngBackColor);
    // The last choice can only be the view, as the foreign key has already returned.
    QCheckBox* icon = kind == AppearanceComment ? ui.chkDisplayCommentIcon
                      : kind == AppearanceTable ? ui.chkDisplayTableIcon
                                                : ui.chkDisplayViewIcon;
    icon->setChecked(record->blnDisplayIcon);
    if (kind == AppearanceTable)
        ui.chkDisplayTableColumnData->setChecked(record->blnDisplayOptional);
}

void CAppearancePage::LoadCommentForeignKeyTable()
{
    try {
        m_loading = true;
        // Runs on every way out of the block, an exception included. Were m_loading left set,
        // later clicks on the check boxes would be ignored.
        const auto done = qScopeGuard([this] { m_loading = false; });
        LoadKind(AppearanceComment);
        LoadKind(AppearanceForeignKey);
        LoadKind(AppearanceTable);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

void CAppearancePage::LoadView()
{
    try {
        m_loading = true;
        const auto done = qScopeGuard([this] { m_loading = false; });
        LoadKind(AppearanceView);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// Each half catches its own exceptions, so a failure in the first does not keep the view's
// controls from loading.
void CAppearancePage::LoadFormControls()
{
    LoadCommentForeignKeyTable();
    LoadView();
}

void CAppearancePage::Edited()
{
    if (m_edited)
        m_edited();
}

// Reads name, size and colour from the controls, offers the font in the dialog, then writes the
// result to controls and record. The foreign key and unknown kinds have no name box and end at the
// first test.
void CAppearancePage::EditFont(int kind)
{
    const QString procedure = kind == AppearanceComment ? QStringLiteral("btnEditCommentFont_Click")
                              : kind == AppearanceTable ? QStringLiteral("btnEditTableFont_Click")
                                                        : QStringLiteral("btnEditViewFont_Click");
    try {
        udtObjectAppearance* record = Record(kind);
        const KindControls controls = Controls(kind);
        if (!record || !controls.name)
            return;
        // The values as the controls show them, not as the record holds them.
        int32_t color = SwatchColor(controls.fontColor);
        QString name = controls.name->text();
        float size = QLocale().toFloat(controls.size->text());
        // Text that is no number in the user's locale reads as 0, and a font does not accept a
        // point size of 0 or less; it then keeps its default size.
        QFont font(name);
        if (size > 0)
            font.setPointSizeF(size);
        if (CommonDialogControl().ShowFont(font)) {
            name = font.family();
            // pointSizeF is -1 for a font sized in pixels; the size read from the box is kept
            // then.
            if (font.pointSizeF() > 0)
                size = float(font.pointSizeF());
        }
        ShowFontName(controls.name, name);
        controls.size->setText(FontSizeText(size));
        SetSwatchColor(controls.fontColor, color);
        // The font dialog is given no colour, so this is the swatch's own colour stored in the
        // record.
        record->lngFontColor = color;
        record->strFontName = name;
        record->sngFontSize = size;
        Edited();
    } catch (...) {
        LogFailure(procedure);
    }
}

// Serves all four kinds, as each has a back colour swatch. For the foreign key, lngBackColor holds
// the line colour.
void CAppearancePage::EditBackColor(int kind)
{
    const QString procedure = kind == AppearanceComment      ? QStringLiteral("btnEditCommentBackColor_Click")
                              : kind == AppearanceForeignKey ? QStringLiteral("btnEditForeignKeyColor_Click")
                              : kind == AppearanceTable      ? QStringLiteral("btnEditTableBackColor_Click")
                                                             : QStringLiteral("btnEditViewBackColor_Click");
    try {
        udtObjectAppearance* record = Record(kind);
        QFrame* swatch = Controls(kind).backColor;
        if (!record || !swatch)
            return;
        // The dialog starts from the colour shown, not from the record's; what the variable holds
        // afterwards goes to both.
        int32_t color = SwatchColor(swatch);
        CommonDialogControl().ShowColor(color);
        SetSwatchColor(swatch, color);
        record->lngBackColor = color;
        Edited();
    } catch (...) {
        LogFailure(procedure);
    }
}

void CAppearancePage::btnReset_Click()
{
    // The logged name follows the variant, as the Reset button's object name does.
    const QString procedure = m_variant == Variant::SchemaProperties ? QStringLiteral("btnResetAppearanceTab_Click")
                                                                     : QStringLiteral("btnResetAppearance_Click");
    try {
        const AppearanceVariantTexts& texts = VariantTexts(m_variant);
        // Any answer but Yes ends here. This method changes neither records nor controls itself;
        // that is left to the reset callback.
        if (MsgBox(QString::fromLatin1(texts.resetQuestion), vbYesNo | vbQuestion,
                   QString::fromLatin1(texts.resetTitle)) != vbYes)
            return;
        if (m_reset)
            m_reset();
    } catch (...) {
        LogFailure(procedure);
    }
}

// Builds names such as frmAddEditDatabaseSchema::LoadFormControls, so a report tells which dialog
// the shared page was in.
void CAppearancePage::LogFailure(const QString& procedure) const
{
    ReportFailure(QString::fromLatin1(VariantTexts(m_variant).formName) + QStringLiteral("::") + procedure);
}
