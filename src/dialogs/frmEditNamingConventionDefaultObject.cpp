// The default-object item dialog: loading, key filter, checks, OK and Cancel.
#include "frmEditNamingConventionDefaultObject.h"
#include "ui_frmEditNamingConventionDefaultObject.h"

#include "CNamingConvention.h"
#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modNamingConventionEditorRules.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>

using namespace namingconventioneditor;

frmEditNamingConventionDefaultObject::frmEditNamingConventionDefaultObject(QWidget* parent)
    : CDialogForm(QStringLiteral("frmEditNamingConventionDefaultObject"), parent),
      m_ui(std::make_unique<Ui::frmEditNamingConventionDefaultObject>()),
      m_item(std::make_unique<udtNamingConventionItem>())
{
    m_ui->setupUi(this);
    SetFrame(Frame::FixedLayout);
    Ui::frmEditNamingConventionDefaultObject& ui = *m_ui;
    WireOKCancel(ui.btnOK, ui.btnCancel);
    SetDialogKeys(true);
    setBlnDirty(true);
    ui.lblNameValue->setTextFormat(Qt::PlainText);
    auto* focus = new CFocusTracker(this);
    for (QLineEdit* box : {ui.txtPrefix, ui.txtSuffix}) {
        focus->SelectAllOnFocus(box);
        box->installEventFilter(this);
        CTypingLimit::Apply(box, 10);
        connect(box, &QLineEdit::textChanged, this, [this] { setBlnDirty(true); });
    }
}

frmEditNamingConventionDefaultObject::~frmEditNamingConventionDefaultObject() = default;

void frmEditNamingConventionDefaultObject::SetFormValues(const udtNamingConventionItem& item)
{
    NoteFormValuesGiven();
    *m_item = udtNamingConventionItem();
    m_item->strType = item.strType.trimmed();
    m_item->strPrefix = item.strPrefix.trimmed();
    m_item->strSuffix = item.strSuffix.trimmed();
}

udtNamingConventionItem frmEditNamingConventionDefaultObject::GetFormValues() const
{
    return *m_item;
}

void frmEditNamingConventionDefaultObject::Form_Activate()
{
    try {
        repaint();
        if (blnControlsLoaded())
            return;
        Ui::frmEditNamingConventionDefaultObject& ui = *m_ui;
        ui.lblNameValue->setText(m_item->strType);
        ui.txtPrefix->setText(m_item->strPrefix);
        ui.txtSuffix->setText(m_item->strSuffix);
        SetResult(2);
        setBlnDirty(false);
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

bool frmEditNamingConventionDefaultObject::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const Ui::frmEditNamingConventionDefaultObject& ui = *m_ui;
        if (watched == ui.txtPrefix || watched == ui.txtSuffix) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
                !DefaultObjectBoxTakes(watched == ui.txtSuffix, ui.lblNameValue->text(), int16_t(text.at(0).unicode())))
                return true;
        }
    }
    return CDialogForm::eventFilter(watched, event);
}

bool frmEditNamingConventionDefaultObject::ValidData()
{
    try {
        TrimAllFormTextBoxes(this);
        const Ui::frmEditNamingConventionDefaultObject& ui = *m_ui;
        udtNamingConventionItem item;
        item.strType = ui.lblNameValue->text();
        item.strPrefix = ui.txtPrefix->text();
        item.strSuffix = ui.txtSuffix->text();
        QString problems;
        const CNamingConvention checker;
        return PassOrShowCorrections(checker.ValidateDefaultObjectItem(item, problems), problems);
    } catch (...) {
        LogFailure(QStringLiteral("ValidData"));
        return false;
    }
}

void frmEditNamingConventionDefaultObject::btnOK_Click()
{
    try {
        if (!ValidData())
            return;
        m_item->strPrefix = m_ui->txtPrefix->text();
        m_item->strSuffix = m_ui->txtSuffix->text();
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
