/*
 * Prepares a document with four tables of different column kinds before each test and installs a
 * fake syntax check in place of a real one. SetUp builds on the base fixture's document, so it
 * runs the base part first, and TearDown goes the opposite way. Tests reach the tables through the
 * plain pointers and add procedures or functions with the two New methods, which hand ownership to
 * the document.
 */
#pragma once
// Shared fixture of the stored-procedure editor, function editor and wizard
// tests: a real document with Items (identity key, a computed and a
// timestamp column), Lines (a two-column primary key), Notes (no key, a text
// column) and Blobs (text, ntext and image only), procedures and functions
// made as the document makes them, and the fake server check.

#include "CFunction.h"
#include "CStoredProcedure.h"
#include "IDatabaseSyntaxCheck.h"
#include "model/TableTestFixture.h"
#include "support/FakeDatabaseSyntaxCheck.h"
#include "support/DialogDriver.h"

#include <QApplication>

class CodeTextEditorTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        items = AddTable(QStringLiteral("Items"));
        udtColumnProperties id = Column(QStringLiteral("ItemID"), QStringLiteral("Integer"), true);
        id.blnIdentity = true;
        id.lngSeed = 1;
        id.lngIncrement = 1;
        Append(items, id);
        Append(items, SizedColumn(QStringLiteral("Title"), QStringLiteral("VarChar"), QStringLiteral("50")));
        udtColumnProperties total = Column(QStringLiteral("Total"), QStringLiteral("Integer"));
        // The computed value makes Total a column that is worked out from ItemID instead of being
        // stored as entered.
        total.strComputedValue = QStringLiteral("ItemID * 2");
        Append(items, total);
        Append(items, Column(QStringLiteral("RowVersion"), QStringLiteral("Timestamp")));
        lines = AddTable(QStringLiteral("Lines"));
        Append(lines, Column(QStringLiteral("LineID"), QStringLiteral("Integer"), true));
        Append(lines, Column(QStringLiteral("OrderNo"), QStringLiteral("Integer"), true));
        Append(lines, SizedColumn(QStringLiteral("Code"), QStringLiteral("VarChar"), QStringLiteral("20")));
        notes = AddTable(QStringLiteral("Notes"));
        Append(notes, Column(QStringLiteral("Body"), QStringLiteral("Text"), false, true));
        Append(notes, SizedColumn(QStringLiteral("Heading"), QStringLiteral("VarChar"), QStringLiteral("20")));
        blobs = AddTable(QStringLiteral("Blobs"));
        Append(blobs, Column(QStringLiteral("Memo"), QStringLiteral("Text"), false, true));
        Append(blobs, Column(QStringLiteral("Wide"), QStringLiteral("NText"), false, true));
        Append(blobs, Column(QStringLiteral("Picture"), QStringLiteral("Image"), false, true));
        // The tables are entered in the name lookup only after they are complete, each under its
        // ID.
        for (CTable* table : {items, lines, notes, blobs})
            dbs->AddToNameLookup(table->lngTableID(), table->strTableName(), QString());
        // The check is installed as a plain pointer to a member of this fixture, so the installed
        // pointer is valid only while the fixture lives.
        InstallDatabaseSyntaxCheck(&syntax);
        ui().Clear();
    }
    void TearDown() override
    {
        // The fake must be taken out before the fixture is destroyed, or the installed pointer
        // would outlive the object it points to.
        InstallDatabaseSyntaxCheck(nullptr);
        TableTest::TearDown();
    }
    // A procedure of the document with its text (empty: a new one).
    CStoredProcedure* NewProcedure(const QString& text = QString())
    {
        auto procedure = std::make_unique<CStoredProcedure>();
        // The plain pointer is fetched before the move empties the unique_ptr. The document owns
        // the object from Append on, so callers must not delete what they get back.
        CStoredProcedure* added = procedure.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(procedure));
        // A new procedure gets no text and no lookup entry. With a text, the properties are set
        // first because the name read for the lookup belongs to that procedure.
        if (!text.isEmpty()) {
            added->setUdtStoredProcedureProperties({QString(), QString(), text});
            dbs->AddToNameLookup(added->lngStoredProcedureID(), added->strStoredProcedureName(), QString());
        }
        return added;
    }
    // Works like NewProcedure: an empty text leaves the function without properties and without a
    // lookup entry.
    CFunction* NewFunction(const QString& text = QString())
    {
        auto function = std::make_unique<CFunction>();
        CFunction* added = function.get();
        added->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(function));
        if (!text.isEmpty()) {
            added->setUdtFunctionProperties({QString(), QString(), text});
            dbs->AddToNameLookup(added->lngFunctionID(), added->strFunctionName(), QString());
        }
        return added;
    }
    static std::vector<int32_t> Positions(std::initializer_list<int32_t> positions)
    {
        // The positions go behind whatever NewLongArray puts at the front, so that start is kept.
        std::vector<int32_t> list = NewLongArray();
        list.insert(list.end(), positions);
        return list;
    }

    // These point into the document and do not own the tables. SetUp fills them anew for each
    // test.
    CTable* items = nullptr;
    CTable* lines = nullptr;
    CTable* notes = nullptr;
    CTable* blobs = nullptr;
    testsupport::FakeDatabaseSyntaxCheck syntax;
};
