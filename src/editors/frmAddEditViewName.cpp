// The Add / Edit View dialog: the name boxes (prefix, root, suffix, the
// custom-name switch and the owner's typing) and the caption built from them.
#include "frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CView.h"
#include "ctlSQLTextBox.h"
#include "modDialogControls.h"
#include "modUtilities.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ve = vieweditor;

void frmAddEditView::WireNameBoxes()
{
    struct BoxFilter {
        QLineEdit* box;
        ve::ViewNameBox kind;
    };
    for (const BoxFilter& entry : {BoxFilter{txtPrefix, ve::ViewNameBox::Prefix}, BoxFilter{txtSuffix, ve::ViewNameBox::Suffix},
                                   BoxFilter{txtViewRootName, ve::ViewNameBox::Root}, BoxFilter{txtOwner, ve::ViewNameBox::Owner}}) {
        const ve::KeyFilter filter = ve::NameBoxKeyFilter(entry.kind);
        InstallKeyFilter(entry.box, filter.letters, filter.digits, filter.editingKeys, filter.passing);
        m_focus->SelectAllOnFocus(entry.box);
    }
    m_prefixLimit = CTypingLimit::Apply(txtPrefix, 10);
    m_suffixLimit = CTypingLimit::Apply(txtSuffix, 10);
    m_rootLimit = CTypingLimit::Apply(txtViewRootName, 128);
    m_ownerLimit = CTypingLimit::Apply(txtOwner, 128);
    connect(txtPrefix, &QLineEdit::textChanged, this, [this] { NameBox_Change(true); });
    connect(txtSuffix, &QLineEdit::textChanged, this, [this] { NameBox_Change(true); });
    connect(txtViewRootName, &QLineEdit::textChanged, this, [this] { NameBox_Change(false); });
    m_focus->OnLostFocus(txtPrefix, [this] { UpdateViewPrefixName(); });
    m_focus->OnLostFocus(txtViewRootName, [this] { UpdateViewRootName(); });
    m_focus->OnLostFocus(txtSuffix, [this] { UpdateViewSuffixName(); });
    connect(chkUseCustomName, &QCheckBox::toggled, this, [this] { chkUseCustomName_Click(); });
}

void frmAddEditView::LoadViewPrefixSuffix()
{
    CView* view = clsView();
    if (view == nullptr)
        return;
    const udtViewProperties record = view->udtViewProperties();
    const CNamingConvention* convention = m_dbsSourceDatabaseSchema->clsNamingConvention();
    if (record.blnUseCustomName) {
        txtPrefix->setText(record.udtCustomNamingItem.strPrefix);
        txtSuffix->setText(record.udtCustomNamingItem.strSuffix);
    } else {
        txtPrefix->setText(convention ? convention->GetPrefix(QStringLiteral("View")) : QString());
        txtSuffix->setText(convention ? convention->GetSuffix(QStringLiteral("View")) : QString());
    }
}

void frmAddEditView::LoadViewName()
{
    try {
        LoadViewPrefixSuffix();
        CView* view = clsView();
        if (view == nullptr)
            return;
        m_rootLimit->SetLimit(ve::RootNameLimit(txtPrefix->text(), txtSuffix->text()));
        txtViewRootName->setText(view->udtViewProperties().strRootName);
        SetNameBoxesLocked({txtViewRootName, txtPrefix, txtSuffix}, !chkUseCustomName->isChecked());
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewName"));
    }
}

QString frmAddEditView::GetNewViewName(bool includeOwner)
{
    try {
        ve::NameBoxes boxes;
        boxes.prefix = txtPrefix->text();
        boxes.root = txtViewRootName->text();
        boxes.suffix = txtSuffix->text();
        boxes.owner = txtOwner->text();
        boxes.useCustomName = chkUseCustomName->isChecked();
        boxes.manualEdit = chkEditSQL->isChecked();
        boxes.sqlText = rtbSQL->Text();
        return vieweditor::GetNewViewName(
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr, boxes,
            includeOwner);
    } catch (...) {
        LogFailure(QStringLiteral("GetNewViewName"));
        return QString();
    }
}

void frmAddEditView::UpdateCaption()
{
    setWindowTitle(ve::ViewCaption(m_blnAdd, GetNewViewName(true)));
}

void frmAddEditView::UpdateRootName()
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        const udtViewProperties record = view->udtViewProperties();
        if (chkEditSQL->isChecked() || !record.blnUseCustomName) {
            const QSignalBlocker quiet(txtViewRootName);
            txtViewRootName->setText(record.strRootName);
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("UpdateRootName"));
    }
}

void frmAddEditView::NameBox_Change(bool guarded)
{
    if (guarded && (!blnControlsLoaded() || m_blnUpdating))
        return;
    UpdateCaption();
    setBlnDirty(true);
}

void frmAddEditView::UpdateViewPrefixName() { CommitNamePart(ve::ViewNameBox::Prefix); }
void frmAddEditView::UpdateViewSuffixName() { CommitNamePart(ve::ViewNameBox::Suffix); }

void frmAddEditView::CommitNamePart(ve::ViewNameBox which)
{
    QLineEdit* box = which == ve::ViewNameBox::Prefix ? txtPrefix : txtSuffix;
    if (box->isReadOnly() || !blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    Busy(true);
    try {
        box->setText(box->text().trimmed());
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            QString& field = which == ve::ViewNameBox::Prefix ? record.udtCustomNamingItem.strPrefix
                                                      : record.udtCustomNamingItem.strSuffix;
            if (!IsSameText(box->text(), field, 0)) {
                field = box->text();
                view->setUdtViewProperties(record);
                LoadViewName();
                setBlnDirty(true);
            }
        }
    } catch (...) {
        LogFailure(which == ve::ViewNameBox::Prefix ? QStringLiteral("UpdateViewPrefixName")
                                            : QStringLiteral("UpdateViewSuffixName"));
    }
    Busy(false);
    m_blnUpdating = false;
}

void frmAddEditView::UpdateViewRootName()
{
    if (!blnControlsLoaded())
        return;
    Busy(true);
    try {
        if (chkUseCustomName->isChecked()) {
            const QString cleaned = CleanString(txtViewRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
            if (cleaned != txtViewRootName->text())
                txtViewRootName->setText(cleaned);
            SetViewRootName(txtViewRootName->text());
        }
    } catch (...) {
        LogFailure(QStringLiteral("UpdateViewRootName"));
    }
    Busy(false);
}

void frmAddEditView::SetViewRootName(const QString& root)
{
    try {
        CView* view = clsView();
        if (view == nullptr)
            return;
        udtViewProperties record = view->udtViewProperties();
        // An exact comparison: a change of letter case alone is a new name.
        if (!IsSameText(root, record.strRootName, 0) && record.blnUseCustomName) {
            record.strRootName = root;
            view->setUdtViewProperties(record);
            LoadSQLText();
            UpdateCaption();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SetViewRootName"));
    }
}

void frmAddEditView::chkUseCustomName_Click()
{
    if (!blnControlsLoaded() || m_blnUpdating)
        return;
    m_blnUpdating = true;
    Busy(true);
    try {
        if (CView* view = clsView()) {
            udtViewProperties record = view->udtViewProperties();
            record.blnUseCustomName = chkUseCustomName->isChecked();
            view->setUdtViewProperties(record);
            LoadViewName();
            LoadSQLText();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("chkUseCustomName_Click"));
    }
    Busy(false);
    m_blnUpdating = false;
}
