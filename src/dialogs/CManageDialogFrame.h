#pragma once
// The frame every manage dialog of a document stands on: the live document
// handed in by SetFormValues, the first activation (a dialog without a
// document logs, answers 2 and hides before anything is listed; later
// activations only focus the list), OK (1 only after a change), Cancel and
// the close box (asking "Cancel <caption>?" after a change), the busy
// bracket, the refusals of Edit and Delete and the list's own keys.
//
// The dialog never copies or restores the document: its opener does.

#include "CDialogForm.h"
#include "IManageDialogs.h"

#include <cstdint>
#include <functional>

class CDatabaseSchema;
class CKeyPreview;
class QAbstractItemView;
class QKeyEvent;

class CManageDialogFrame : public CDialogForm, public IManageDialog {
    Q_OBJECT
public:
    CManageDialogFrame(enuManageDialog kind, const QString& formName, QWidget* parent = nullptr);
    ~CManageDialogFrame() override;

    void SetFormValues(CDatabaseSchema* document) override;

    CDatabaseSchema* Document() const { return m_clsDatabaseSchema; }
    bool blnLoaded() const { return blnControlsLoaded(); }
    enuManageDialog Kind() const { return m_kind; }

    void btnOK_Click() override;

protected:
    // The fixed window, OK and Cancel; called by the form after setupUi.
    void SetUpFrame(QAbstractButton* ok, QAbstractButton* cancel);
    // The first activation's load, inside the busy bracket.
    virtual void LoadFirst() = 0;
    // The list control the focus goes to.
    virtual QWidget* ListControl() const = 0;

    void Form_Activate() override;
    bool event(QEvent* event) override;

    void FocusList();
    void RefuseEdit();
    void RefuseDelete();
    // The guard of Edit and Delete: an empty list only takes the focus (when
    // the dialog has that case), a list without a selection shows the
    // command's refusal; either answers False with the focus on the list.
    bool ReadyForCommand(bool hasRows, bool selected, bool edit);
    // The list's own key handler, after the dialog's: True consumes.
    void InstallListKeys(QWidget* list, std::function<bool(int key, int16_t shift, bool act)> handler);
    // A double-click in the list, on a row or not, runs edit (queued).
    void InstallDoubleClick(QAbstractItemView* view, std::function<void()> edit);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Clear();

    enuManageDialog m_kind;
    CDatabaseSchema* m_clsDatabaseSchema = nullptr;

private:
    CKeyPreview* m_listKeys = nullptr;
    QWidget* m_doubleClickViewport = nullptr;
    std::function<void()> m_doubleClickEdit;
};
