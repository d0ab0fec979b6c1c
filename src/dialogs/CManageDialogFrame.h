#pragma once
// The frame every manage dialog of a document stands on: the live document
// handed in by SetFormValues, the first activation (a dialog without a
// document logs, answers 2 and hides before anything is listed; later
// activations only focus the list), OK (1 only after a change), Cancel and
// the close box (asking "Cancel <caption>?" after a change), the busy
// bracket, the refusals of Edit and Delete, and the row list of a dialog
// that only adds, edits and deletes (SetUpRows: its keys, the double-click
// anywhere in the list, the refusals; rows carry the object's ID).
//
// The dialog never copies or restores the document: its opener does.

#include "CDialogForm.h"
#include "IManageDialogs.h"
#include "modManageDialogRules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CDatabaseSchema;
class CRowListPart;
class QAbstractButton;
class QAbstractItemView;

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

    // The list and its commands (after SetUpRows or the form's own set-up).
    CRowListPart& Rows() const { return *m_rows; }

protected:
    // An add, edit and delete list: the document's operations of one kind.
    // Buttons left null are the form's btnAdd, btnEdit and btnDelete.
    struct FrameRows {
        QAbstractItemView* list = nullptr;
        QAbstractButton* btnAdd = nullptr;
        QAbstractButton* btnEdit = nullptr;
        QAbstractButton* btnDelete = nullptr;
        managedialogs::FrameList kind = managedialogs::FrameList::Tables;
        // The object word of the failure reports ("AddTable").
        QString noun;
        // After an edit the edited object again (else the position).
        bool editSelectsID = false;
        // A list view sorted ascending by its first column.
        bool sortedByFirstColumn = false;
        std::function<void()> fill;
        // After every refill (column widths).
        std::function<void()> refilled;
        // The added object's ID, 0 when nothing was added.
        std::function<int32_t()> add;
        std::function<bool(int32_t id)> edit;
        std::function<bool(int32_t id)> remove;
    };
    void SetUpRows(FrameRows rows);

    // The fixed window, OK and Cancel; called by the form after setupUi.
    void SetUpFrame(QAbstractButton* ok, QAbstractButton* cancel);
    // The first activation's load, inside the busy bracket.
    virtual void LoadFirst() = 0;
    // The list control the focus goes to (the row list's, when there is one).
    virtual QWidget* ListControl() const;

    void Form_Activate() override;
    bool event(QEvent* event) override;

    void FocusList();
    // The refusal of Edit or Delete without a selected row.
    void RefuseCommand(bool edit);
    void Clear();

    enuManageDialog m_kind;
    CDatabaseSchema* m_clsDatabaseSchema = nullptr;

    std::unique_ptr<CRowListPart> m_rows;
};
