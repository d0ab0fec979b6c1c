// Manage Triggers: the trigger list's rows and document operations.
#include "frmManageTriggers.h"
#include "ui_frmManageTriggers.h"

#include "CDatabaseSchema.h"
#include "CTrigger.h"

// Binds the shared creation-order dialog to triggers. The constructor builds the widgets, fills a
// CreationOrderOperations record with lambdas over the document's trigger calls, and hands
// controls and record to SetUpCreationOrder. The lambdas capture nothing and work on the document
// passed to them, so they hold no pointer to this dialog. setupUi has to come first, because the
// control list is read from the widgets it creates.
frmManageTriggers::frmManageTriggers(QWidget* parent)
    : CCreationOrderDialog(enuManageDialog::Triggers, QStringLiteral("frmManageTriggers"), parent),
      m_ui(std::make_unique<Ui::frmManageTriggers>())
{
    m_ui->setupUi(this);
    Ui::frmManageTriggers& ui = *m_ui;
    CreationOrderOperations operations;
    operations.columnCaption = QStringLiteral("Triggers");
    operations.count = [](CDatabaseSchema& document) { return document.lngTriggerCount(); };
    operations.row = [](CDatabaseSchema& document, int32_t position, QString& text, int32_t& id) {
        const CTrigger* trigger = document.clsTrigger(position);
        // False reports that the position holds no trigger; text and id are then left as the
        // caller passed them.
        if (trigger == nullptr)
            return false;
        text = trigger->strTriggerName();
        id = trigger->lngTriggerID();
        return true;
    };
    operations.insert = [](CDatabaseSchema& document, int32_t referenceID, bool after) {
        return document.InsertTriggerByCreationOrder(referenceID, after, 0);
    };
    operations.newID = [](CDatabaseSchema& document) {
        QString name;
        // Starts at 0, so that is the id returned when the document call leaves it alone.
        int32_t id = 0;
        document.GetNewTriggerInformation(name, id);
        return id;
    };
    operations.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditTrigger(id, name);
    };
    operations.remove = [](CDatabaseSchema& document, int32_t id) { return document.DeleteTrigger(id, true); };
    operations.move = [](CDatabaseSchema& document, int32_t from, int32_t to) {
        return document.MoveTriggerCreationOrder(from, to);
    };
    operations.sortSwitchKeepsSelection = false;
    SetUpCreationOrder({ui.lvwTriggers, ui.btnAdd, ui.btnEdit, ui.btnDelete, ui.btnOK, ui.btnCancel, ui.btnMoveToTop,
                        ui.btnMoveUp, ui.btnInsert, ui.btnMoveDown, ui.btnMoveToBottom, ui.optSort_0, ui.optSort_1},
                       operations);
}

// Defaulted here, where Ui::frmManageTriggers is complete; the header only forward-declares it,
// which is not enough to delete it.
frmManageTriggers::~frmManageTriggers() = default;
