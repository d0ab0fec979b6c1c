#pragma once
// The creation-order design of the manage dialogs of views, triggers,
// stored procedures, functions and foreign keys, on the frame of
// CManageDialogFrame: the sort option (alphabetical or creation order), the
// five picture buttons, Add to the end or the top and Insert after or
// before (both through the document's insert by creation order), Edit,
// Delete, the four moves, the action keys (key preview) and the movement
// keys (list focused, creation order), all through its row list (Rows()),
// whose remembered shift state a click on Add or Insert reads.
//
// A dialog supplies its controls and its document operations; its rows carry
// the object's ID as item data (Qt::UserRole of column 0).

#include "CManageDialogFrame.h"
#include "modListCommands.h"

#include <QString>

#include <cstdint>
#include <functional>

class CListView;
class QAbstractButton;
class QRadioButton;

struct CreationOrderControls {
    CListView* list = nullptr;
    QAbstractButton* btnAdd = nullptr;
    QAbstractButton* btnEdit = nullptr;
    QAbstractButton* btnDelete = nullptr;
    QAbstractButton* btnOK = nullptr;
    QAbstractButton* btnCancel = nullptr;
    QAbstractButton* btnMoveToTop = nullptr;
    QAbstractButton* btnMoveUp = nullptr;
    QAbstractButton* btnInsert = nullptr;
    QAbstractButton* btnMoveDown = nullptr;
    QAbstractButton* btnMoveToBottom = nullptr;
    QRadioButton* optSort_0 = nullptr;
    QRadioButton* optSort_1 = nullptr;
};

// The document operations of one kind.
struct CreationOrderOperations {
    QString columnCaption;
    std::function<int32_t(CDatabaseSchema&)> count;
    // The row text (marks included) and the ID of the object at a position.
    std::function<bool(CDatabaseSchema&, int32_t position, QString& text, int32_t& id)> row;
    std::function<bool(CDatabaseSchema&, int32_t referenceID, bool after)> insert;
    std::function<int32_t(CDatabaseSchema&)> newID;
    std::function<bool(CDatabaseSchema&, int32_t id)> edit;
    std::function<bool(CDatabaseSchema&, int32_t id)> remove;
    std::function<bool(CDatabaseSchema&, int32_t from, int32_t to)> move;
    // A change of sort option keeps the selected position (views) or selects
    // the first row (the others).
    bool sortSwitchKeepsSelection = false;
    // After an edit the edited object again (else the position).
    bool editSelectsID = false;
};

class CCreationOrderDialog : public CManageDialogFrame {
    Q_OBJECT
public:
    CCreationOrderDialog(enuManageDialog kind, const QString& formName, QWidget* parent = nullptr);
    ~CCreationOrderDialog() override;

    CListView* List() const { return m_controls.list; }
    bool Alphabetical() const;

    void optSort_Click(int index);
    void ColumnClick(int column);
    // The dialog's key preview (action keys) and the list's movement keys:
    // runs the key's command; True when the key is consumed.
    bool HandleKeyDown(int key, int16_t shift, bool listKeys);
    listcommands::ListEnabling Enabling() const;

protected:
    // Called by the form after setupUi.
    void SetUpCreationOrder(const CreationOrderControls& controls, const CreationOrderOperations& operations);

    void LoadFirst() override;

    // The list's set-up at the first activation.
    virtual void LoadObjects();
    // Fills the rows in creation order (sorting off).
    virtual void FillRows();
    // After every fill (the foreign keys fit their columns).
    virtual void FitColumns() {}

    CreationOrderControls m_controls;
    CreationOrderOperations m_operations;
    int32_t m_intSortAscendingIcon = 0;
    int32_t m_intSortDescendingIcon = 0;
};
