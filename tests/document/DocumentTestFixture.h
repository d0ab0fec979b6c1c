#pragma once
// Shared fixture of the document and index tests: a real document with a
// window stand-in (96 pixels per inch, a recording schema explorer), editor
// dialogs whose answers the tests script (tests/support) (the index editor works on the live
// index as the real dialog does), and helpers that build tables.

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "IDatabaseSchemaWindow.h"
#include "ISchemaExplorer.h"
#include "TestSupport.h"
#include "document/StandInWindow.h"
#include "modApplicationSettings.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"
#include "support/FakeTableDialogs.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace doctest {

using coretest::ExplorerCall;
using coretest::StandInWindow;

} // namespace doctest

class DocumentTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
        // Tables named by their bare root names: the document keeps custom
        // names (with no prefix or suffix) for new tables.
        setBlnGlobalUseCustomNames(true);
        setBlnGlobalUsePrimaryKeyPrefix(false);
        dbs = std::make_unique<CDatabaseSchema>();
        setBlnGlobalUseCustomNames(false);
        dbs->setFrmTarget(&window);
        InstallTableDialogs(&dialogs);
    }
    void TearDown() override
    {
        InstallTableDialogs(nullptr);
        dbs.reset();
        setBlnGlobalUseCustomNames(false);
        setBlnGlobalUsePrimaryKeyPrefix(false);
    }

    static udtColumnProperties Column(const QString& name, const QString& dataType, bool key = false)
    {
        udtColumnProperties record;
        record.strColumnName = name;
        record.strDataType = dataType;
        record.blnPrimaryKey = key;
        return record;
    }

    // A table whose full name is its root name (custom name without prefix
    // or suffix), with columns of the given names and data types.
    CTable* AddTable(const QString& rootName, const std::vector<std::pair<QString, QString>>& columns = {},
                     CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto table = std::make_unique<CTable>();
        CTable* added = table.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        target->AppendTable(std::move(table));
        udtTableProperties record = added->udtTableProperties();
        record.strRootName = rootName;
        record.blnUseNamingConvention = false;
        record.blnUsePrimaryKeyReferencesPrefix = false;
        added->setUdtTableProperties(record);
        for (const auto& column : columns) {
            udtColumnProperties c = Column(column.first, column.second);
            added->AddColumnSilently(c, QString(), false, false);
        }
        target->AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
        return added;
    }

    // A non-custom index of the document over the named columns.
    CIndex* AddIndex(CTable* table, const QStringList& columns, int32_t type = 1,
                     CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto index = std::make_unique<CIndex>();
        CIndex* added = index.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), false);
        target->AppendIndex(std::move(index));
        udtIndexProperties record = added->udtIndexProperties();
        record.blnUseCustomName = false;
        added->setUdtIndexProperties(record);
        added->SetParentTable(table->lngTableID());
        for (const QString& name : columns)
            added->AddColumn(table->lngTableID(), name, 0);
        if (type == 0)
            added->SetIndexType(0, false, true);
        return added;
    }

    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    static QStringList IndexColumnNames(const CIndex* index)
    {
        QStringList names;
        for (int32_t i = 1; i <= index->lngColumnCount(); ++i)
            names.append(index->udtIndexColumn(i).strColumnName);
        return names;
    }

    doctest::StandInWindow window;
    testsupport::FakeTableDialogs dialogs;
    std::unique_ptr<CDatabaseSchema> dbs;
};
