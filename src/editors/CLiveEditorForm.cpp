// The live editors' inputs and their bad start.

#include "CLiveEditorForm.h"

#include "modWriteLogUtilities.h"

#include <utility>

// Checks the inputs of a dialog that edits one object of a document, and decides whether that
// dialog starts or ends at once. SetLiveEditorValues raises m_blnFormValuesSet only after the
// checks have passed; EndBadStart and ShowWhenValuesSet read that flag and set result 2 when it is
// down. The values therefore have to be given before the dialog is shown or first activated.
CLiveEditorForm::CLiveEditorForm(const QString& formName, const QString& kindText, IDCheck idCheck, QWidget* parent)
    : CDialogForm(formName, parent), m_kindText(kindText), m_idCheck(std::move(idCheck))
{
}

CLiveEditorForm::CLiveEditorForm(const QString& formName, const QString& kindText, PositionCheck idCheck,
                                 QWidget* parent)
    : CLiveEditorForm(
          formName, kindText,
          [idCheck](const CDatabaseSchema& document, int32_t id) {
              // The position is needed only to call the check; it is dropped, and the yes or no
              // answer is passed on.
              int32_t position = 0;
              return (document.*idCheck)(id, position);
          },
          parent)
{
}

CLiveEditorForm::~CLiveEditorForm() = default;

namespace {

void WriteBadStart(const QString& formName, const QString& problem)
{
    WriteLog(formName + QStringLiteral("::SetFormValues().  Error: ") + problem, true);
}

} // namespace

bool CLiveEditorForm::SetLiveEditorValues(bool add, CDatabaseSchema* document, int32_t objectID,
                                          const std::function<bool(const CDatabaseSchema&)>& alsoValid)
{
    NoteFormValuesGiven();
    try {
        // Lowered before the checks, so a second call that is refused leaves the values unset
        // although the earlier document and ID stay stored.
        m_blnFormValuesSet = false;
        if (document == nullptr) {
            WriteBadStart(FormName(), QStringLiteral("Object variable dbsSourceDatabaseSchema not set"));
            return false;
        }
        // alsoValid runs only once the ID has passed or when there is no ID check, so it may rely
        // on a known ID in the first case.
        if ((m_idCheck && !m_idCheck(*document, objectID)) || (alsoValid && !alsoValid(*document))) {
            WriteBadStart(FormName(), m_kindText + QStringLiteral(" ID Not Found: ") + QString::number(objectID));
            return false;
        }
        m_blnAdd = add;
        m_dbsSourceDatabaseSchema = document;
        m_lngObjectID = objectID;
        m_blnFormValuesSet = true;
    } catch (...) {
        m_blnFormValuesSet = false;
        LogFailure(QStringLiteral("SetFormValues"));
    }
    return m_blnFormValuesSet;
}

void CLiveEditorForm::RefuseLiveEditorValues(const QString& problem)
{
    m_blnFormValuesSet = false;
    WriteBadStart(FormName(), problem);
}

void CLiveEditorForm::ClearLiveEditorValues()
{
    m_blnAdd = true;
    m_dbsSourceDatabaseSchema = nullptr;
    m_lngObjectID = 0;
    m_blnFormValuesSet = false;
}

bool CLiveEditorForm::EndBadStart()
{
    if (m_blnFormValuesSet)
        return false;
    SetResult(2);
    HideForm();
    return true;
}

bool CLiveEditorForm::RunFirstActivation(const std::function<void()>& load)
{
    if (ActivationStops())
        return false;
    repaint();
    // Set before load runs, so that a result set by load is not overwritten here.
    SetResult(2);
    load();
    setControlsLoaded(true);
    // Lowered after load, because filling the controls can mark the dialog as changed.
    setBlnDirty(false);
    return true;
}

void CLiveEditorForm::ShowWhenValuesSet()
{
    if (!m_blnFormValuesSet) {
        SetResult(2);
        return;
    }
    ShowDialogModal();
}

void CLiveEditorForm::RaiseLiveObjectNotSet()
{
    RaiseObjectNotSet();
}

void CLiveEditorForm::EndAfterLookUpFailure(const QString& procedure)
{
    LogFailure(procedure);
    SetResult(2);
    HideForm();
}
