#pragma once
// Shared fixture of the tests that add, insert, edit, manage and delete
// tables, views and comments: the trigger fixture's real document
// (Customers and Orders), with view, comment and manage dialogs whose
// answers the tests script, and helpers that make the objects the way the
// document holds them.

#include "CCheckConstraint.h"
#include "CComment.h"
#include "CIndex.h"
#include "IMainWindowServices.h"
#include "IObjectDialogs.h"
#include "IViewDialogs.h"
#include "model/TriggerTestFixture.h"
#include "support/FakeManageDialogs.h"
#include "support/FakeObjectDialogs.h"
#include "support/FakeViewDialogs.h"

#include <QStringList>

class AddDeleteTest : public TriggerTest {
protected:
    void SetUp() override
    {
        TriggerTest::SetUp();
        InstallViewDialogs(&viewDialogs);
        InstallObjectDialogs(&objectDialogs);
        DefaultMainWindowServices().Clear();
        ui().messageBoxes.clear();
        ui().statusTexts.clear();
        ui().progressValues.clear();
    }
    void TearDown() override
    {
        InstallViewDialogs(nullptr);
        InstallObjectDialogs(nullptr);
        DefaultMainWindowServices().Clear();
        TriggerTest::TearDown();
    }

    // A comment of the document with a title and a text.
    CComment* AddComment(const QString& title, const QString& text)
    {
        auto comment = std::make_unique<CComment>();
        CComment* added = comment.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        added->setStrCommentTitle(title);
        added->setClsColumn(text);
        dbs->Append(std::move(comment));
        return added;
    }
    // An index of the document over one column of a table.
    CIndex* AddIndex(CTable* table, const QString& column)
    {
        auto object = std::make_unique<CIndex>();
        CIndex* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), false);
        dbs->Append(std::move(object));
        added->SetParentTable(table->lngTableID());
        added->AddColumn(table->lngTableID(), column, 0);
        return added;
    }
    // A check constraint of the document on a table.
    CCheckConstraint* AddCheck(CTable* table, const QString& condition)
    {
        auto object = std::make_unique<CCheckConstraint>();
        CCheckConstraint* added = object.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(object));
        added->SetParentTable(table->lngTableID());
        udtCheckConstraintProperties record = added->udtCheckConstraintProperties();
        record.strCheckConstraintSQL = condition;
        added->setUdtCheckConstraintProperties(record);
        dbs->AddToNameLookup(added->lngCheckConstraintID(), added->strCheckConstraintName(), QString());
        return added;
    }
    // The views of the document by name, in creation order.
    QStringList ViewNames() const
    {
        QStringList names;
        for (const CView* view : dbs->Views())
            names.append(view->strViewName());
        return names;
    }
    QStringList TableNames() const
    {
        QStringList names;
        for (const CTable* table : dbs->Tables())
            names.append(table->strTableName());
        return names;
    }
    // What the recording explorer was told, as "what:kind:id".
    QStringList ExplorerCalls() const
    {
        QStringList calls;
        for (const auto& call : window.calls)
            calls.append(call.what + QLatin1Char(':') + QString::number(call.kind) + QLatin1Char(':')
                         + QString::number(call.id));
        return calls;
    }

    testsupport::FakeViewDialogs viewDialogs;
    testsupport::FakeObjectDialogs objectDialogs;
};
