// The Add / Edit View dialog: the name boxes (prefix, root, suffix, the
// custom-name switch and the owner) on the shared name-box part, and the
// caption built from them.
#include "frmAddEditView.h"

#include "CDatabaseSchema.h"
#include "CObjectNameBoxes.h"
#include "CView.h"
#include "ctlSQLTextBox.h"
#include "modUtilities.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ve = vieweditor;

// Connects the view's name boxes with the record kept by the view object. Typing updates the
// caption and the changed mark at once, while the root reaches the record only through
// UpdateViewRootName and SetViewRootName, which then reload the SQL text. The caption is built
// from the boxes, not from the record, so it can run ahead of what is stored. The boxes and
// m_focus must exist before WireNameBoxes runs, and m_blnUpdating is shared with the name-box part
// as its guard.
void frmAddEditView::WireNameBoxes()
{
    using Part = CObjectNameBoxes::Part;
    CObjectNameBoxes::Adapter names;
    names.BindRecord([this] { return clsView(); }, &CView::udtViewProperties, &CView::setUdtViewProperties,
                     &udtViewProperties::udtCustomNamingItem);
    names.reload = [this] { LoadViewName(); };
    names.caption = [this] { UpdateCaption(); };
    names.busy = [this](bool on) { Busy(on); };
    // The root's typing marks the dialog changed also while it loads.
    names.typed = [this](Part part) {
        if (part != Part::Root && (!blnControlsLoaded() || m_blnUpdating))
            return;
        UpdateCaption();
        setBlnDirty(true);
    };
    names.commitRoot = [this] { UpdateViewRootName(); };
    names.writeOwner = [this](const QString& owner) {
        // With the SQL under manual edit or no document, clsView is not called at all. The false
        // result tells the part that no owner was stored.
        CView* view = chkEditSQL->isChecked() || m_dbsSourceDatabaseSchema == nullptr ? nullptr : clsView();
        if (view == nullptr)
            return false;
        udtViewProperties record = view->udtViewProperties();
        record.strOwner = owner.trimmed();
        view->setUdtViewProperties(record);
        LoadSQLText();
        return true;
    };
    CObjectNameBoxes::Options options;
    options.kind = QStringLiteral("View");
    // Passes the flag's address, not its value, so the part sees changes made later.
    options.guard = &m_blnUpdating;
    m_nameBoxes = std::make_unique<CObjectNameBoxes>(
        *this, *m_focus, CObjectNameBoxes::Boxes{txtPrefix, txtViewRootName, txtSuffix, chkUseCustomName, txtOwner},
        std::move(names), options);
    // The switch of custom names also shows the statement again.
    connect(chkUseCustomName, &QCheckBox::toggled, this, [this] {
        if (blnControlsLoaded() && !m_blnUpdating)
            LoadSQLText();
    });
}

void frmAddEditView::LoadViewName()
{
    try {
        const CNamingConvention* convention =
            m_dbsSourceDatabaseSchema ? m_dbsSourceDatabaseSchema->clsNamingConvention() : nullptr;
        if (m_nameBoxes->Show(convention, QStringLiteral("View"), ve::RootNameLimit))
            UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("LoadViewName"));
    }
}

// Reads the controls as they stand, so uncommitted typing counts. A failure is logged and gives an
// empty name.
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
        // A custom root being typed is left alone: with the record at "Orders" and the box at
        // "Ord", the box keeps "Ord" unless the SQL is being edited by hand.
        if (chkEditSQL->isChecked() || !record.blnUseCustomName) {
            // Without the blocker, showing the stored root would be handled as typing. The caption
            // then has to be refreshed explicitly below.
            const QSignalBlocker quiet(txtViewRootName);
            txtViewRootName->setText(record.strRootName);
        }
        UpdateCaption();
    } catch (...) {
        LogFailure(QStringLiteral("UpdateRootName"));
    }
}

void frmAddEditView::UpdateViewRootName()
{
    if (!blnControlsLoaded())
        return;
    Busy(true);
    try {
        if (chkUseCustomName->isChecked()) {
            // The pattern matches everything except ASCII letters, digits and the underscore; in
            // "my view-2" it matches the space and the hyphen.
            const QString cleaned = CleanString(txtViewRootName->text(), QStringLiteral("[^a-zA-Z_0-9]"));
            // setText moves the cursor to the end and clears the undo history, so a name that is
            // already acceptable is not set again.
            if (cleaned != txtViewRootName->text())
                txtViewRootName->setText(cleaned);
            SetViewRootName(txtViewRootName->text());
        }
    } catch (...) {
        LogFailure(QStringLiteral("UpdateViewRootName"));
    }
    // Reached after success and after a caught exception alike. No guard object does this here, so
    // a return added inside the try would leave the dialog busy.
    Busy(false);
}

// Stores the root only when it differs and the record itself has custom names on; the check box is
// not consulted. Committing an unchanged root therefore neither reloads the SQL nor marks the
// dialog changed.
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
            // The record is a copy, so the change takes effect only here, and it has to precede
            // LoadSQLText for the statement to show the new name.
            view->setUdtViewProperties(record);
            LoadSQLText();
            UpdateCaption();
            setBlnDirty(true);
        }
    } catch (...) {
        LogFailure(QStringLiteral("SetViewRootName"));
    }
}
