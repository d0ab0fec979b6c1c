#pragma once
// Shared fixture of the generation dialogs' tests: the document fixture with
// one object of every kind, a column of Customers typed with the type that
// is bound to the rule, a trigger on the view, script pages and permission
// rows (the row dialog answered by the shared fake), and helpers that show a
// dialog headless and wait for its first activation.

#include "CDatabaseSchemaPermissions.h"
#include "CDialogForm.h"
#include "document/DocumentTestFixture.h"
#include "support/FakeDocumentDialogs.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

class GenerationDialogsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        InstallDocumentDialogs(&documentDialogs);
        dbs->clsDatabaseSchemaPermissions()->Clear();
    }
    void TearDown() override
    {
        InstallDocumentDialogs(nullptr);
        DocumentTest::TearDown();
    }

    // The whole fixture: every kind, a typed column, a trigger on the view,
    // a before page and an after page, and one row of each permission kind.
    void BuildFixture()
    {
        made = AddEveryKind();
        udtColumnProperties typed = Column(QStringLiteral("Balance"), QStringLiteral("amount"));
        made.customers->AddColumnSilently(typed, QString(), false, false);
        auto trigger = std::make_unique<CTrigger>();
        viewTrigger = trigger.get();
        viewTrigger->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(trigger));
        EXPECT_TRUE(viewTrigger->AddTriggerSilently(made.view->lngViewID()));
        dbs->setStrBeforeScript(1, QStringLiteral("PRINT 'before'"));
        dbs->setStrAfterScript(2, QStringLiteral("PRINT 'after'"));
        for (PermissionKind kind :
             {PermissionKind::Function, PermissionKind::Procedure, PermissionKind::Table, PermissionKind::View})
            AddPermissionRow(kind);
        dbs->BuildNameLookup();
    }

    void AddPermissionRow(PermissionKind kind)
    {
        documentDialogs.editObjectPermission.result = 1;
        documentDialogs.editObjectPermission.edit = [](udtObjectPermission& row) {
            row.strTo = QStringLiteral("app_role");
        };
        int32_t position = 0;
        EXPECT_TRUE(dbs->clsDatabaseSchemaPermissions()->AddPermission(kind, position));
        documentDialogs.editObjectPermission = {};
    }

    // Shows the dialog without a modal loop and lets its first activation
    // run.
    static void ShowAndActivate(CDialogForm& dialog)
    {
        dialog.show();
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }

    EveryKind made;
    CTrigger* viewTrigger = nullptr;
    testsupport::FakeDocumentDialogs documentDialogs;
};
