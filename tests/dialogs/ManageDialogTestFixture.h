/*
 * Fills a document with known objects before a test, and opens and drives one manage dialog at a
 * time over it. SetUp builds on the base fixture's tables, then Open takes a dialog from the
 * factory, hands it the document, shows it and keeps it in dialog. The helpers that read or change
 * rows work on that dialog, so Open has to come first; they use its list box if it has one,
 * otherwise its list view, and count rows from 1. TearDown destroys the dialog before the base
 * fixture is taken down.
 */
#pragma once
// Shared fixture of the manage-dialog tests: the add-and-delete fixture's
// real document (Customers and Orders) with a few objects of every kind the
// dialogs list, the editors and questions answered by the shared fakes, and
// the dialogs of src/dialogs behind the manage seam.

#include "CCreationOrderDialog.h"
#include "CFunction.h"
#include "CListView.h"
#include "CManageDialogFrame.h"
#include "CRowListPart.h"
#include "CStoredProcedure.h"
#include "document/AddDeleteTestFixture.h"
#include "frmManageComments.h"
#include "frmManageForeignKeys.h"
#include "frmManageIndexes.h"
#include "frmManageStoredProcedures.h"
#include "frmManageTables.h"
#include "frmManageTriggers.h"
#include "frmManageUniqueConstraints.h"
#include "frmManageViews.h"
#include "modListViewUtilities.h"
#include "modXMLUtilities.h"
#include "support/DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QListWidget>
#include <QTimer>

#include <functional>
#include <memory>

// The nine document dialogs of src/dialogs.
class DialogsUnderTest : public HeadlessManageDialogs {
public:
    // Makes a new dialog at each call and passes its ownership to the caller. Stored procedures
    // and functions share a class, which learns from kind which of the two it lists. Other kinds
    // give null, so Open is meant for the kinds named here.
    std::unique_ptr<IManageDialog> NewManageDialog(enuManageDialog kind) override
    {
        switch (kind) {
        case enuManageDialog::Tables:
            return std::make_unique<frmManageTables>();
        case enuManageDialog::Comments:
            return std::make_unique<frmManageComments>();
        case enuManageDialog::UniqueConstraints:
            return std::make_unique<frmManageUniqueConstraints>();
        case enuManageDialog::Indexes:
            return std::make_unique<frmManageIndexes>();
        case enuManageDialog::ForeignKeys:
            return std::make_unique<frmManageForeignKeys>();
        case enuManageDialog::Views:
            return std::make_unique<frmManageViews>();
        case enuManageDialog::Triggers:
            return std::make_unique<frmManageTriggers>();
        case enuManageDialog::StoredProcedures:
        case enuManageDialog::Functions:
            return std::make_unique<frmManageStoredProcedures>(kind);
        default:
            return nullptr;
        }
    }
};

class ManageDialogTest : public AddDeleteTest {
protected:
    void SetUp() override
    {
        // Runs first, because the tables and the schema used below come from the base fixture.
        AddDeleteTest::SetUp();
        // The factory is a member of this fixture and is installed by address, so TearDown has to
        // take it out again before the fixture is gone.
        InstallManageDialogs(&manage);
        // Two keys from Orders to Customers (reference numbers 1 and 2) and
        // one back.
        keys = {SilentKey(orders, customers), SilentKey(orders, customers), SilentKey(customers, orders)};
        constraint = Constraint(customers, {QStringLiteral("Code")});
        index = AddIndex(orders, QStringLiteral("Code"));
        comment = AddComment(QStringLiteral("Note"), QStringLiteral("Read\tme, now!"));
        // The names are not in alphabetical order, so a sorted list (Archive, Mid, Sales) can be
        // told from one in creation order. The procedures and functions below follow the same
        // pattern.
        views = {AddView(QStringLiteral("Sales")), AddView(QStringLiteral("Archive")), AddView(QStringLiteral("Mid"))};
        triggers = {SilentTrigger(orders->lngTableID()), SilentTrigger(orders->lngTableID()),
                    SilentTrigger(customers->lngTableID())};
        for (const char* name : {"pSales", "pArchive", "pMid"})
            AddProcedure(QString::fromLatin1(name));
        for (const char* name : {"fSales", "fArchive", "fMid"})
            AddFunction(QString::fromLatin1(name));
        // Runs once after the last object has been added and named, so that the lookup is built
        // from the finished set.
        dbs->BuildNameLookup();
        // Drops what was recorded while the objects were made, so that a test counts just its own
        // message boxes.
        ui().Clear();
    }
    void TearDown() override
    {
        // The dialog goes first, while the document it shows still exists.
        dialog.reset();
        InstallManageDialogs(nullptr);
        AddDeleteTest::TearDown();
    }

    // The plain pointer is taken before the move, since object is empty afterwards and the schema
    // owns the procedure. The object index is drawn before Append. For pMid the text becomes
    // "CREATE PROCEDURE pMid AS SELECT 1".
    CStoredProcedure* AddProcedure(const QString& name)
    {
        auto object = std::make_unique<CStoredProcedure>();
        CStoredProcedure* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        added->setUdtStoredProcedureProperties(
            {name, QString(), QStringLiteral("CREATE PROCEDURE ") + name + QStringLiteral(" AS SELECT 1")});
        return added;
    }
    // Follows the same order as AddProcedure. For fMid the text becomes "CREATE FUNCTION fMid()
    // RETURNS INT AS BEGIN RETURN 1 END".
    CFunction* AddFunction(const QString& name)
    {
        auto object = std::make_unique<CFunction>();
        CFunction* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(object));
        added->setUdtFunctionProperties({name, QString(),
                                         QStringLiteral("CREATE FUNCTION ") + name +
                                             QStringLiteral("() RETURNS INT AS BEGIN RETURN 1 END")});
        return added;
    }

    // The dialog of the kind, shown over the live document and loaded.
    CManageDialogFrame& Open(enuManageDialog kind)
    {
        std::unique_ptr<IManageDialog> made = manage.NewManageDialog(kind);
        // Replacing the pointer destroys the dialog opened before, so references from an earlier
        // Open end here.
        dialog.reset(dynamic_cast<CManageDialogFrame*>(made.release()));
        // The document is handed over before the form is shown, and Settle runs before the return,
        // because tests read the rows right after Open.
        dialog->SetFormValues(dbs.get());
        dialog->show();
        Settle();
        return *dialog;
    }
    CCreationOrderDialog& OpenCreationOrder(enuManageDialog kind, bool creationOrder = true)
    {
        // The cast to a reference throws if the form of this kind is not a creation-order dialog.
        // With creationOrder false the sort option stays as the form set it.
        auto& form = dynamic_cast<CCreationOrderDialog&>(Open(kind));
        if (creationOrder)
            form.findChild<QRadioButton*>(QStringLiteral("optSort_1"))->setChecked(true);
        return form;
    }
    // Gives null when no child has both this type and this name. The default type fits push
    // buttons and radio buttons alike.
    template <typename T = QAbstractButton>
    T* Child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    // The rows of the dialog's list as shown (first column).
    QStringList Rows() const
    {
        QStringList rows;
        // A list box counts its items from 0, the list view from 1. A dialog with neither gives an
        // empty list.
        if (auto* list = dialog->findChild<QListWidget*>()) {
            for (int i = 0; i < list->count(); ++i)
                rows.append(list->item(i)->text());
        } else if (auto* view = dialog->findChild<CListView*>()) {
            for (int32_t i = 1; i <= view->ItemCount(); ++i)
                rows.append(view->Item(i)->text(0));
        }
        return rows;
    }
    // The 1-based selected row, 0 for none.
    int Selected() const
    {
        // Reads the selection and not the current row, because a row can be current without being
        // selected.
        if (auto* list = dialog->findChild<QListWidget*>())
            return list->selectedItems().isEmpty() ? 0 : list->row(list->selectedItems().first()) + 1;
        auto* view = dialog->findChild<CListView*>();
        const auto items = view->selectedItems();
        return items.isEmpty() ? 0 : view->indexOfTopLevelItem(items.first()) + 1;
    }
    // Row 2 becomes current row 1 in a list box, while the list view helper takes the 1-based
    // number as it is.
    void Select(int row)
    {
        if (auto* list = dialog->findChild<QListWidget*>())
            list->setCurrentRow(row - 1);
        else
            SelectListViewItem(dialog->findChild<CListView*>(), row, 1, true);
    }
    void ClearSelection()
    {
        if (auto* list = dialog->findChild<QListWidget*>()) {
            list->clearSelection();
            // clearSelection leaves the current row in place, so it is reset as well. Otherwise
            // selecting that row again would bring no change of the current row.
            list->setCurrentRow(-1);
        } else {
            dialog->findChild<CListView*>()->clearSelection();
        }
    }
    QWidget* ListWidget() const
    {
        if (auto* list = dialog->findChild<QListWidget*>())
            return list;
        return dialog->findChild<CListView*>();
    }

    QByteArray ObjectBytes() const
    {
        XMLDocument xml;
        // Prepares the document element under which the objects are then saved. The bytes of two
        // calls can be compared to see whether the saved objects changed.
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        EXPECT_TRUE(dbs->SaveDatabaseSchemaObjects(xml.doc().document_element(), QString()));
        return xml.ToBytes();
    }

    // Deletes the selected object through the dialog's Delete button, the
    // document's question answered Yes.
    void DeleteSelectedThroughDialog(CManageDialogFrame& form)
    {
        // The answer is queued before the click, because the question is asked and answered inside
        // click().
        ui().queuedAnswers.push_back(vbYes);
        form.findChild<QAbstractButton*>(QStringLiteral("btnDelete"))->click();
    }

    // Runs the action on the manage dialog once it is shown and loaded,
    // inside the opener's modal loop.
    static void WhenShown(std::function<void(CManageDialogFrame&)> action)
    {
        // Has to be called before the opener, which blocks in its modal loop. The timer fires on
        // each pass of that loop until the modal window is a loaded manage dialog. It is made on
        // the heap because this function returns long before it fires.
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            auto* form = qobject_cast<CManageDialogFrame*>(QApplication::activeModalWidget());
            if (form == nullptr || !form->blnLoaded())
                return;
            // Stopped before the action, which may run an event loop of its own in which the timer
            // would fire again. deleteLater is used because the timer is still sending its signal.
            timer->stop();
            timer->deleteLater();
            action(*form);
        });
        timer->start();
    }

    DialogsUnderTest manage;
    std::unique_ptr<CManageDialogFrame> dialog;
    // Borrowed pointers in the order of creation; the document owns the objects.
    std::vector<CForeignKey*> keys;
    CUniqueConstraint* constraint = nullptr;
    CIndex* index = nullptr;
    CComment* comment = nullptr;
    std::vector<CView*> views;
    std::vector<CTrigger*> triggers;
};
