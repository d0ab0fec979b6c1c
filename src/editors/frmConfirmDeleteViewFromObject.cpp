// The confirmations of deleting a view's source or column: inputs, the
// first activation, the list and Yes / No.
#include "frmConfirmDeleteViewFromObject.h"
#include "ui_frmConfirmDeleteViewFromObject.h"

#include "CDatabaseSchema.h"
#include "CListView.h"
#include "CView.h"
#include "CViewColumn.h"
#include "modListViewUtilities.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QHeaderView>
#include <QLayout>
#include <QScopeGuard>

#include <cmath>

// ---- the shared design -----------------------------------------------------------

CConfirmDeleteViewForm::CConfirmDeleteViewForm(const QString& formName, const QString& caption, QWidget* parent)
    : CLiveEditorForm(formName, QStringLiteral("View"), &CDatabaseSchema::IsValidViewID, parent),
      m_ui(std::make_unique<Ui::frmConfirmDeleteViewFromObject>())
{
    // The widgets exist only once setupUi has run, so the steps below that touch them have to
    // follow it.
    m_ui->setupUi(this);
    setObjectName(formName);
    setWindowTitle(caption);
    SetFrame(Frame::FixedLayout);
    m_ui->lvwAffectedItems->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->lvwAffectedItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WireOKCancel(m_ui->btnYes, m_ui->btnNo);
    SetDialogKeys(true);
    // The result starts as No, so a form that ends before Yes is clicked, or before the answer is
    // given unseen, reports 2.
    SetResult(2);
}

CConfirmDeleteViewForm::~CConfirmDeleteViewForm()
{
    SetBusyCursor(this, false);
}

CListView* CConfirmDeleteViewForm::lvwAffectedItems() const
{
    return m_ui->lvwAffectedItems;
}

CView* CConfirmDeleteViewForm::clsView()
{
    return LiveObject(QStringLiteral("clsView::Get"), m_lngObjectID,
                      &CDatabaseSchema::GetViewIndexFromID, &CDatabaseSchema::clsView);
}

// Fills both boxes and puts the cursor at 0, so that a name longer than its box shows its
// beginning. When the view can no longer be found, the second box keeps what it had.
void CConfirmDeleteViewForm::ShowTexts(const QString& itemText)
{
    m_ui->txtFromObjectName->setText(itemText);
    m_ui->txtFromObjectName->setCursorPosition(0);
    if (CView* view = clsView()) {
        m_ui->txtViewName->setText(view->strViewName());
        m_ui->txtViewName->setCursorPosition(0);
    }
}

void CConfirmDeleteViewForm::LoadList(const std::vector<udtAffectedItem>& rows)
{
    CListView* list = m_ui->lvwAffectedItems;
    BeginUpdate(list);
    // The inner try keeps a failure while filling from skipping EndUpdate, which has to pair with
    // BeginUpdate above.
    try {
        list->clear();
        // Sorting is off while rows go in, so they are added in the order of the walk and then
        // sorted once at the end.
        list->SetSorted(false);
        // Holds the first row of the walk, not the first by name. The pointer stays with its item
        // when the sort moves it, which is why the scroll comes after the sort.
        QTreeWidgetItem* first = nullptr;
        for (const udtAffectedItem& row : rows) {
            QTreeWidgetItem* item = list->AddItem({row.strName, row.strKind});
            if (first == nullptr)
                first = item;
        }
        if (first != nullptr) {
            list->setCurrentItem(first);
            first->setSelected(true);
        }
        list->SetSortKey(0);
        list->SetSortOrder(0);
        list->SetSorted(true);
        if (first != nullptr)
            list->scrollToItem(first);
    } catch (...) {
        LogFailure(QStringLiteral("LoadList"));
    }
    EndUpdate(list, false);
    list->repaint();
    try {
        AutoSizeListViewColumns(list, true, false);
        // The name column may take what the type column leaves, less 4 pixels. In a list 400 wide
        // with a type column of 100 the cap is 296, so a name column sized to 350 is cut to 296
        // and one of 200 stays. A very narrow list would give a negative cap, hence the floor of
        // 0.
        const int cap = static_cast<int>(std::lround(list->width() - list->columnWidth(1) - 4));
        if (list->columnWidth(0) > cap)
            list->setColumnWidth(0, std::max(0, cap));
    } catch (...) {
        LogFailure(QStringLiteral("LoadList"));
    }
}

void CConfirmDeleteViewForm::btnYes_Click()
{
    // The result is set before the form is hidden, so that it is in place when the caller goes on.
    SetResult(1);
    HideForm();
}

void CConfirmDeleteViewForm::btnNo_Click()
{
    SetResult(2);
    HideForm();
}

// ---- a source ----------------------------------------------------------------------

frmConfirmDeleteViewFromObject::frmConfirmDeleteViewFromObject(QWidget* parent)
    : CConfirmDeleteViewForm(QStringLiteral("frmConfirmDeleteViewFromObject"), QStringLiteral("Delete From Object?"),
                             parent)
{
}

void frmConfirmDeleteViewFromObject::SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t fromObjectIndex,
                                                   bool deleteChildren)
{
    if (!SetLiveEditorValues(false, document, viewID))
        return;
    try {
        const CView* view = document->clsView(document->GetViewIndexFromID(viewID));
        // Source positions count from 1: with three sources, 1 to 3 pass, while 0 and 4 are
        // refused.
        if (fromObjectIndex < 1 || fromObjectIndex > view->lngFromObjectCount()) {
            RefuseLiveEditorValues(QStringLiteral("Invalid From Object Index: ") + QString::number(fromObjectIndex));
            return;
        }
        m_lngFromObjectIndex = fromObjectIndex;
        m_blnDeleteChildren = deleteChildren;
    } catch (...) {
        // Clearing the flag makes ShowModal end with 2 instead of showing a form with half its
        // inputs.
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

// Decides whether the question needs asking. It first tests whether the view uses the source's
// alias, then walks the dependants, and answers Yes as soon as either finds nothing. Otherwise the
// result is 2 and m_rows holds what LoadFormControls lists.
bool frmConfirmDeleteViewFromObject::AnswersUnseen()
{
    // ShowModal and Form_Activate both call this. The second call repeats the first answer, so the
    // walk runs once and m_rows stays as it was found.
    if (m_blnDecided)
        return GetResult() == 1;
    // Set ahead of the lookups, so a failure in them is not tried again on activation; the result
    // then stays 2.
    m_blnDecided = true;
    SetResult(2);
    CView* view = clsView();
    if (view == nullptr)
        return false;
    const udtFromObject source = view->udtFromObject(m_lngFromObjectIndex);
    if (!view->IsFromObjectReferenced(source.strAlias)) {
        SetResult(1);
        return true;
    }
    m_rows = AffectedByViewFromObjectDelete(*m_dbsSourceDatabaseSchema, m_lngObjectID, m_lngFromObjectIndex,
                                            m_blnDeleteChildren);
    if (m_rows.empty()) {
        SetResult(1);
        return true;
    }
    return false;
}

void frmConfirmDeleteViewFromObject::ShowModal()
{
    try {
        if (!m_blnFormValuesSet) {
            SetResult(2);
            return;
        }
        if (AnswersUnseen())
            return;
        ShowDialogModal();
    } catch (...) {
        LogFailure(QStringLiteral("ShowModal"));
    }
}

void frmConfirmDeleteViewFromObject::Form_Activate()
{
    try {
        if (ActivationStops())
            return;
        repaint();
        // After ShowModal this is already decided and comes back false. It settles the question
        // here when the form is activated without having gone through ShowModal.
        if (AnswersUnseen()) {
            HideForm();
            return;
        }
        SetResult(2);
        LoadFormControls();
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmConfirmDeleteViewFromObject::LoadFormControls()
{
    try {
        SetBusy(true);
        // The guard ends the busy state on every way out, including the early return and an
        // exception.
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        CView* view = clsView();
        if (view == nullptr)
            return;
        const udtFromObject source = view->udtFromObject(m_lngFromObjectIndex);
        const QString name = view->GetFromObjectNameByIndex(m_lngFromObjectIndex);
        // A source named Orders with alias o shows as "Orders AS o"; when name and alias match,
        // the name stands alone.
        ShowTexts(IsSameText(name, source.strAlias, 1) ? name : name + QStringLiteral(" AS ") + source.strAlias);
        LoadList(m_rows);
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}

// ---- a column ----------------------------------------------------------------------

frmConfirmDeleteViewColumn::frmConfirmDeleteViewColumn(QWidget* parent)
    : CConfirmDeleteViewForm(QStringLiteral("frmConfirmDeleteViewColumn"), QStringLiteral("Delete View Column?"),
                             parent)
{
}

void frmConfirmDeleteViewColumn::SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t columnIndex)
{
    if (!SetLiveEditorValues(false, document, viewID))
        return;
    try {
        const CView* view = document->clsView(document->GetViewIndexFromID(viewID));
        // Column positions also count from 1, so 0 and anything above the column count are refused
        // before the index is stored.
        if (columnIndex < 1 || columnIndex > view->lngColumnCount()) {
            RefuseLiveEditorValues(QStringLiteral("Invalid column Index: ") + QString::number(columnIndex));
            return;
        }
        m_lngColumnIndex = columnIndex;
    } catch (...) {
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
}

void frmConfirmDeleteViewColumn::ShowModal()
{
    try {
        // No unseen Yes is looked for here, unlike the source form: valid inputs lead straight to
        // the question.
        ShowWhenValuesSet();
    } catch (...) {
        LogFailure(QStringLiteral("ShowModal"));
    }
}

void frmConfirmDeleteViewColumn::Form_Activate()
{
    try {
        if (ActivationStops())
            return;
        repaint();
        LoadFormControls();
        SetResult(2);
        setControlsLoaded(true);
    } catch (...) {
        LogFailure(QStringLiteral("Form_Activate"));
    }
}

void frmConfirmDeleteViewColumn::LoadFormControls()
{
    try {
        SetBusy(true);
        const auto idle = qScopeGuard([this] { SetBusy(false); });
        CView* view = clsView();
        if (view == nullptr)
            return;
        const CViewColumn* column = view->clsColumn(m_lngColumnIndex);
        // A column that cannot be found gives an empty text, and the view name is still filled in.
        ShowTexts(column != nullptr ? column->strColumnName() : QString());
        // The walk runs as part of loading and its rows are not kept, since nothing before this
        // point needs them.
        LoadList(AffectedByViewColumnDelete(*m_dbsSourceDatabaseSchema, m_lngObjectID, m_lngColumnIndex));
    } catch (...) {
        LogFailure(QStringLiteral("LoadFormControls"));
    }
}
