// Manage Views: the view list's rows and document operations.
#include "frmManageViews.h"
#include "ui_frmManageViews.h"

#include "CDatabaseSchema.h"
#include "CView.h"
#include "modDialogControls.h"
#include "modManageDialogRules.h"

// Binds the shared creation-order dialog to views. The constructor builds the widgets, prepares
// the hint label, and passes the controls and a record of capture-free lambdas to
// SetUpCreationOrder. Each lambda translates one list operation into the matching view call on the
// document it receives. The widgets must exist before the label and the control list are used.
frmManageViews::frmManageViews(QWidget* parent)
    : CCreationOrderDialog(enuManageDialog::Views, QStringLiteral("frmManageViews"), parent),
      m_ui(std::make_unique<Ui::frmManageViews>())
{
    m_ui->setupUi(this);
    MakeHintLabel(m_ui->lblDisplayedMessage);
    Ui::frmManageViews& ui = *m_ui;
    CreationOrderOperations operations;
    operations.columnCaption = QStringLiteral("Views");
    operations.count = [](CDatabaseSchema& document) { return document.lngViewCount(); };
    operations.row = [](CDatabaseSchema& document, int32_t position, QString& text, int32_t& id) {
        const CView* view = document.clsView(position);
        // A missing view is reported by false, with text and id untouched.
        if (view == nullptr)
            return false;
        // A view Orders that is not displayed is listed as "Orders*"; the mark belongs to the row
        // text alone, and the id still identifies the view.
        text = managedialogs::MarkedText(view->strViewName(), view->blnDisplay());
        id = view->lngViewID();
        return true;
    };
    operations.insert = [](CDatabaseSchema& document, int32_t referenceID, bool after) {
        return document.InsertViewByCreationOrder(referenceID, after);
    };
    operations.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewViewInformation(name, id);
        return id;
    };
    operations.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditView(id, name);
    };
    operations.remove = [](CDatabaseSchema& document, int32_t id) {
        bool confirm = true;
        return document.DeleteView(id, confirm, true);
    };
    operations.move = [](CDatabaseSchema& document, int32_t from, int32_t to) {
        return document.MoveViewCreationOrder(from, to);
    };
    operations.sortSwitchKeepsSelection = true;
    // The controls are matched by position, not by name, so their order here must stay the one
    // SetUpCreationOrder expects.
    SetUpCreationOrder({ui.lvwViews, ui.btnAdd, ui.btnEdit, ui.btnDelete, ui.btnOK, ui.btnCancel, ui.btnMoveToTop,
                        ui.btnMoveUp, ui.btnInsert, ui.btnMoveDown, ui.btnMoveToBottom, ui.optSort_0, ui.optSort_1},
                       operations);
}

// Placed after the include of the generated header because destroying m_ui needs the complete
// type.
frmManageViews::~frmManageViews() = default;
