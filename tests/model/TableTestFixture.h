#pragma once
// Shared fixture of the table and column tests: a real document with a
// window stand-in (96 pixels per inch, a recording schema explorer), a
// recording table renderer and scripted editor dialogs (tests/support).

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
#include "support/FakeTableDialogs.h"
#include "support/FakeBoxRenderer.h"

#include <QStringList>
#include <functional>
#include <memory>

#include <ostream>

// Readable test output for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tabletest {

using coretest::ExplorerCall;
using TestWindow = coretest::StandInWindow;

} // namespace tabletest

// A fresh document bound to a window stand-in, with tables named through
// custom naming (no prefix or suffix) unless a test asks otherwise.
class TableTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        savedUseCustomNames = blnGlobalUseCustomNames();
        savedUsePrimaryKeyPrefix = blnGlobalUsePrimaryKeyPrefix();
        // New tables use custom naming with an empty prefix and suffix, so
        // their names are their root names unless a test asks otherwise.
        setBlnGlobalUseCustomNames(true);
        setBlnGlobalUsePrimaryKeyPrefix(false);
        dbs = std::make_unique<CDatabaseSchema>();
        dbs->setFrmTarget(&window);
        InstallTableDialogs(&editors);
    }
    void TearDown() override
    {
        InstallTableDialogs(nullptr);
        InstallBoxRenderer(nullptr);
        dbs.reset();
        setBlnGlobalUseCustomNames(savedUseCustomNames);
        setBlnGlobalUsePrimaryKeyPrefix(savedUsePrimaryKeyPrefix);
    }

    // A table of the document, named with the given root name.
    CTable* AddTable(const QString& rootName, bool useNamingConvention = false, const QString& owner = QString())
    {
        auto table = std::make_unique<CTable>();
        CTable* added = table.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
        dbs->Append(std::move(table));
        udtTableProperties record = added->udtTableProperties();
        record.strRootName = rootName;
        record.strOwner = owner;
        record.blnUseNamingConvention = useNamingConvention;
        added->setUdtTableProperties(record);
        return added;
    }

    static udtColumnProperties Column(const QString& name, const QString& dataType, bool key = false,
                                      bool nullable = false)
    {
        udtColumnProperties record;
        record.strColumnName = name;
        record.strDataType = dataType;
        record.blnPrimaryKey = key;
        record.blnNullable = nullable;
        return record;
    }

    static udtColumnProperties SizedColumn(const QString& name, const QString& dataType, const QString& length)
    {
        udtColumnProperties record = Column(name, dataType);
        record.enuSize = UseLength;
        record.lngLength = length;
        return record;
    }

    static bool Append(CTable* table, udtColumnProperties record)
    {
        return table->AddColumnSilently(record, QString(), false, false);
    }

    static QStringList ColumnNames(const CTable* table)
    {
        QStringList names;
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
            names.append(table->clsColumn(i)->strColumnName());
        return names;
    }

    QStringList ShownMessages() const
    {
        QStringList prompts;
        for (const auto& box : HeadlessUI().messageBoxes)
            prompts.append(box.prompt);
        return prompts;
    }

    tabletest::TestWindow window;
    testsupport::FakeTableDialogs editors;
    std::unique_ptr<CDatabaseSchema> dbs;
    bool savedUseCustomNames = false;
    bool savedUsePrimaryKeyPrefix = false;
};
