// The go-to dialog: the kinds, the objects or pages of the chosen kind, and the OK check.

#include "frmDatabaseSchemaGoto.h"
#include "ui_frmDatabaseSchemaGoto.h"

#include "CComboBoxObjectListTarget.h"
#include "CDatabaseSchema.h"
#include "CListViewSearchResults.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modGraphicsValues.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QLayout>

// Lets the user choose a kind and then an object or page of that kind, and reports both as
// numbers. SetFormValues stores the starting choice, the first activation fills the two lists from
// it, and GetFormValues reads the answer back from the lists. A change of kind refills the object
// list, but not before the controls-loaded flag is set, so filling the kinds does not trigger
// loads of its own. The document is borrowed and is needed until the form is hidden.
frmDatabaseSchemaGoto::frmDatabaseSchemaGoto(QWidget* parent)
    : CDialogForm(QStringLiteral("frmDatabaseSchemaGoto"), parent), m_ui(std::make_unique<Ui::frmDatabaseSchemaGoto>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmDatabaseSchemaGoto"));
    SetFrame(Frame::Fixed);
    m_ui->cmbObjectType->setEditable(false);
    m_ui->cmbSchemaObjects->setEditable(false);
    // The layout is brought up to date first, so that the minimum size read next is current.
    layout()->activate();
    const QSize minimum = layout()->minimumSize();
    // The larger of the designed size and what the layout needs, so larger fonts do not clip the
    // controls. At 15 twips per pixel, 6120 by 2790 twips is 408 by 186 pixels.
    setFixedSize(std::max(TwipsToPixels(6120, TwipsPerPixelX()), minimum.width()),
                 std::max(TwipsToPixels(2790, TwipsPerPixelY()), minimum.height()));
    m_types = std::make_unique<CComboBoxObjectListTarget>(m_ui->cmbObjectType, true);
    m_objects = std::make_unique<CComboBoxObjectListTarget>(m_ui->cmbSchemaObjects, true);
    WireOKCancel(m_ui->btnOK, m_ui->btnCancel);
    SetDialogKeys(true);
    // The 0 means no object is asked for: after a change of kind the previous object's ID would
    // have no meaning.
    connect(m_ui->cmbObjectType, &QComboBox::currentIndexChanged, this, [this] {
        if (blnControlsLoaded())
            LoadObjectsOfType(0);
    });
    connect(m_ui->cmbSchemaObjects, &QComboBox::currentIndexChanged, this, [this] { UpdateObjectToolTip(); });
    Clear();
}

frmDatabaseSchemaGoto::~frmDatabaseSchemaGoto()
{
    Clear();
}

void frmDatabaseSchemaGoto::Clear()
{
    // Resetting this flag makes the next activation load the lists again; the lists themselves are
    // not emptied here.
    setControlsLoaded(false);
    m_dbsSchema = nullptr;
    m_lngLastKind = 0;
    m_lngLastObject = 0;
    SetResult(2);
}

void frmDatabaseSchemaGoto::SetFormValues(CDatabaseSchema* document, int32_t kind, int32_t objectID)
{
    // Has to come before the assignments, since it resets the same fields.
    Clear();
    NoteFormValuesGiven();
    m_dbsSchema = document;
    m_lngLastKind = kind;
    m_lngLastObject = objectID;
}

void frmDatabaseSchemaGoto::GetFormValues(int32_t& kind, int32_t& objectID) const
{
    kind = m_ui->cmbObjectType->currentIndex() < 0 ? 0 : m_ui->cmbObjectType->currentData().toInt();
    // The "No ... found" entry carries no data, so it reads as 0, just like no selection.
    objectID = m_ui->cmbSchemaObjects->currentIndex() < 0 ? 0 : m_ui->cmbSchemaObjects->currentData().toInt();
}

void frmDatabaseSchemaGoto::Form_Activate()
{
    try {
        if (!m_dbsSchema) {
            SetResult(2);
            HideForm();
            return;
        }
        // A window can be activated repeatedly, for instance after a message box closes. Loading
        // again would throw away what the user has picked.
        if (blnControlsLoaded())
            return;
        repaint();
        SetBusyCursor(this, true);
        SetResult(2);
        if (LoadObjectTypes())
            LoadObjectsOfType(m_lngLastObject);
        // Set after both lists are filled. If an exception gets here first, the flag stays false
        // and the next activation tries again.
        setControlsLoaded(true);
        SetBusyCursor(this, false);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
        SetBusyCursor(this, false);
    }
}

bool frmDatabaseSchemaGoto::LoadObjectTypes()
{
    try {
        m_types->Clear();
        const struct {
            const char* text;
            int32_t kind;
        } kinds[] = {{"Comments", enuSchemaObjectComment},
                     {"Foreign Key Constraints", enuSchemaObjectForeignKey},
                     {"Pages", enuSchemaObjectPage},
                     {"Tables", enuSchemaObjectTable},
                     {"Views", enuSchemaObjectView}};
        for (const auto& kind : kinds)
            m_types->AddEntry(QString::fromLatin1(kind.text), kind.kind);
        // A kind not in the list gives index -1, meaning no selection, and LoadObjectsOfType then
        // leaves the object list empty.
        m_types->Select(m_ui->cmbObjectType->findData(m_lngLastKind));
        return true;
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjectTypes"));
        return false;
    }
}

void frmDatabaseSchemaGoto::LoadObjectsOfType(int32_t given)
{
    try {
        Ui::frmDatabaseSchemaGoto& ui = *m_ui;
        if (ui.cmbObjectType->currentIndex() < 0) {
            m_objects->Clear();
            return;
        }
        switch (ui.cmbObjectType->currentData().toInt()) {
        case enuSchemaObjectPage:
            LoadPageNumbers(given);
            break;
        case enuSchemaObjectComment:
            m_dbsSchema->LoadComboBoxWithComments(m_objects.get(), given, 0, true);
            break;
        case enuSchemaObjectForeignKey:
            m_dbsSchema->LoadComboBoxWithForeignKeys(m_objects.get(), given, 0, true);
            break;
        case enuSchemaObjectTable:
            m_dbsSchema->LoadComboboxWithTables(m_objects.get(), given, 0, true);
            break;
        case enuSchemaObjectView:
            m_dbsSchema->LoadComboBoxWithViews(m_objects.get(), given, 0, true, true);
            break;
        default:
            m_objects->Clear();
            break;
        }
        // An empty list shows a line such as "No Tables found". It is selected like a real entry,
        // so the disabled state is what tells btnOK_Click to refuse it.
        if (m_objects->EntryCount() == 0) {
            ui.cmbSchemaObjects->setEnabled(false);
            ui.cmbSchemaObjects->insertItem(0, QStringLiteral("No ") + ui.cmbObjectType->currentText() +
                                                   QStringLiteral(" found"));
            ui.cmbSchemaObjects->setCurrentIndex(0);
            // "Object:" in the disabled text colour while its list is empty.
            ui.lblObject->setEnabled(false);
        } else {
            ui.cmbSchemaObjects->setEnabled(true);
            ui.lblObject->setEnabled(true);
            // Nothing is selected if the object asked for no longer exists or none was given; the
            // first entry then serves as the default.
            if (m_objects->SelectedEntry() < 0)
                m_objects->Select(0);
        }
        UpdateObjectToolTip();
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjectsOfType"));
    }
}

void frmDatabaseSchemaGoto::LoadPageNumbers(int32_t given)
{
    try {
        m_objects->Clear();
        m_objects->BeginUpdate();
        const int32_t pages = m_dbsSchema->lngPageCount();
        for (int32_t page = 1; page <= pages; ++page)
            m_objects->AddEntry(QString::number(page), page);
        // The position is looked up by data because the entries sort as texts. With 10 pages the
        // order is 1, 10, 2, so page 2 sits at index 2, not 1.
        const int32_t selected = given > 0 ? m_ui->cmbSchemaObjects->findData(given) : -1;
        // An unknown page falls back to the first entry, and a document without pages to no
        // selection.
        m_objects->Select(selected >= 0 ? selected : (m_objects->EntryCount() > 0 ? 0 : -1));
        m_objects->EndUpdate();
        m_ui->cmbSchemaObjects->update();
    } catch (...) {
        LogFailure(QStringLiteral("LoadPageNumbers"));
    }
}

void frmDatabaseSchemaGoto::UpdateObjectToolTip()
{
    m_ui->cmbSchemaObjects->setToolTip(PlainTextToolTip(m_ui->cmbSchemaObjects->currentText()));
}

void frmDatabaseSchemaGoto::btnOK_Click()
{
    try {
        Ui::frmDatabaseSchemaGoto& ui = *m_ui;
        // The enabled test catches the placeholder entry, whose index is valid. After the message
        // the dialog stays open with its result unchanged.
        if (!ui.cmbSchemaObjects->isEnabled() || ui.cmbObjectType->currentIndex() < 0 ||
            ui.cmbSchemaObjects->currentIndex() < 0) {
            MsgBox(QStringLiteral("You must select one of the ") + ui.cmbObjectType->currentText() + QStringLiteral("."),
                   vbExclamation | vbOKOnly, QStringLiteral("Goto Error"));
            return;
        }
        SetResult(1);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnOK_Click"));
    }
}
