/*
 * Lets one typed test body drive two unlike APIs: a test names its kind's traits struct K and
 * reaches the object through K's static functions, which forward to the kind's own methods.
 * Objects made by New belong to the document, and the tests hold borrowed pointers to them. The
 * fixture readies the document, name index and scripted editors before each test, and writes made
 * through the traits are then judged by the object's record, the name index and the message boxes.
 * SetUp and TearDown must stay paired, because the installed editors live inside the fixture
 * object.
 */
#pragma once
// Shared fixture of the stored-procedure and function tests: the table
// fixture's real document, the scripted code-object editors, and one traits
// struct per kind so that a typed test runs the same cases over both twins.

#include "CFunction.h"
#include "CStoredProcedure.h"
#include "TableTestFixture.h"
#include "modXMLUtilities.h"
#include "support/FakeCodeObjectDialogs.h"

#include <gtest/gtest.h>

// Member names and signatures here must match those of FunctionTraits, since a typed test is
// compiled once against each struct. A member that a test uses but one struct lacks stops the
// build.
struct StoredProcedureTraits {
    using Object = CStoredProcedure;
    using Record = udtStoredProcedureProperties;
    // The tests expect this number as the kind in the explorer's update call. The quoted-name test
    // also compares it with 10 to choose between CreateSQLProcedure and CreateSQLFunction.
    static constexpr int32_t Code = 10;   // enuSchemaObjectType
    static QString Keyword() { return QStringLiteral("PROCEDURE"); }
    // Wording for people, with a space: it forms the box title "Stored Procedure Name Warning".
    // The naming convention is looked up by NamingKind, which has no space.
    static QString Display() { return QStringLiteral("Stored Procedure"); }
    static QString NamingKind() { return QStringLiteral("StoredProcedure"); }
    static QString Element() { return QStringLiteral("StoredProcedure"); }
    static QString TextElement() { return QStringLiteral("strStoredProcedureSQL"); }
    // The reader's message about a child it does not know.
    static QString UnknownNodeMessage(const QString& name, const QString& node)
    {
        return QStringLiteral("CStoredProcedure::LoadStoredProcedureFromXMLNode( ") + name
               + QStringLiteral(" ).  Error.\r\nUnknown Node Type: ") + node;
    }
    // Expected when a load returns false because the SQL child is absent or blank. The name passed
    // in is the cleaned label, so an attribute of "La bel" is reported as "Label".
    static QString RefusedMessage(const QString& name)
    {
        return QStringLiteral("CStoredProcedure::LoadStoredProcedureFromXMLNode( ") + name
               + QStringLiteral(" ).  Error.\r\nThe following error(s) were encountered while loading:\r\n"
                                " - Missing Stored Procedure SQL\r\n");
    }

    static Object* New(CDatabaseSchema& document)
    {
        // The raw pointer is taken before the move because the unique_ptr is null afterwards. The
        // document then owns the object, so a caller must neither delete the result nor use it
        // after the document is gone.
        auto object = std::make_unique<Object>();
        Object* added = object.get();
        // Binding comes before Append so that the object already has its ID when the document
        // receives it. Binding also sets the changed flag, which is why tests clear that flag
        // before checking a later change.
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(object));
        return added;
    }
    static int32_t Count(const CDatabaseSchema& document) { return document.lngStoredProcedureCount(); }
    static Object* Item(const CDatabaseSchema& document, int32_t index) { return document.clsStoredProcedure(index); }
    static int32_t ID(const Object& object) { return object.lngStoredProcedureID(); }
    // Returned by value, so a test can keep it as a snapshot and compare it after a further write
    // or a cancelled edit.
    static Record Properties(const Object& object) { return object.udtStoredProcedureProperties(); }
    static QString Text(const Object& object) { return object.udtStoredProcedureProperties().strStoredProcedureSQL; }
    static QString Owner(const Object& object) { return object.udtStoredProcedureProperties().strOwner; }
    static QString Name(const Object& object) { return object.strStoredProcedureName(); }
    static QString NameWithOwner(const Object& object) { return object.strStoredProcedureNameWithOwner(); }
    static void Write(Object& object, const QString& text, const QString& root = QString(),
                      const QString& owner = QString())
    {
        // The record's order is root, owner, text, while the parameters put text first so that the
        // other two can be left out. All three may be strings, so swapping them would still
        // compile.
        object.setUdtStoredProcedureProperties(Record{root, owner, text});
    }
    static void WriteRecord(Object& object, const Record& record) { object.setUdtStoredProcedureProperties(record); }
    // The limit leaves room for the convention's prefix within 128 characters: a 200-character
    // root is cut to 125 under a three-letter prefix and to 124 under "abcd".
    static QString Limit(Object& object, const QString& root) { return object.LimitStoredProcedureRootNameLength(root); }
    // The number must fit within the limit too: a taken root of 128 characters gives its first 126
    // plus "_1", or its first 125 plus "_10" once 1 to 9 are taken.
    static QString RepairDuplicate(Object& object, const QString& root)
    {
        return object.RepairDuplicateStoredProcedureRootName(root);
    }
    static bool Save(Object& object, pugi::xml_node parent, const QString& indentation)
    {
        return object.SaveStoredProcedure(parent, indentation);
    }
    static bool Load(Object& object, const pugi::xml_node& element)
    {
        return object.LoadStoredProcedureFromXMLNode(element);
    }
    // The catalog name is a fallback for a head whose name cannot be read: "@x" with the catalog's
    // Top "Ten" yields TopTen, while a readable head keeps its own name.
    static bool Reverse(Object& object, const QString& text, const QString& catalogName = QString())
    {
        return object.ReverseEngineerStoredProcedure(text, catalogName);
    }
    // The source is a pointer, unlike in Copy, so that tests can pass null and expect false with
    // the ID still 0.
    static bool Paste(Object& object, const Object* source, CDatabaseSchema* document)
    {
        return object.PasteStoredProcedure(source, document);
    }
    static void Copy(Object& object, const Object& source, CDatabaseSchema* document)
    {
        object.CopyStoredProcedure(source, document);
    }
    static bool Add(Object& object)
    {
        // A variable is needed because the call writes the ID back: 999 returns as 0 when the
        // document has no such table. Starting at 0 offers the wizard no table.
        int32_t tableID = 0;
        return object.AddStoredProcedure(tableID);
    }
    static bool Edit(Object& object) { return object.EditStoredProcedure(); }
    // A reference to the fixture's own script, so results set by a test reach the editor and what
    // the editor saw can be read back.
    static testsupport::FakeAddEditStoredProcedure::Script& Editor(testsupport::FakeCodeObjectDialogs& dialogs)
    {
        return dialogs.addEditStoredProcedure;
    }
};

struct FunctionTraits {
    using Object = CFunction;
    using Record = udtFunctionProperties;
    static constexpr int32_t Code = 6;
    static QString Keyword() { return QStringLiteral("FUNCTION"); }
    static QString Display() { return QStringLiteral("Function"); }
    static QString NamingKind() { return QStringLiteral("Function"); }
    static QString Element() { return QStringLiteral("Function"); }
    static QString TextElement() { return QStringLiteral("strFunctionSQL"); }
    // The function reader's messages carry the name they always had.
    static QString UnknownNodeMessage(const QString& name, const QString& node)
    {
        // The line break stands before "Error." here but after it in the procedure's message, so
        // the two texts cannot be merged by swapping the names.
        return QStringLiteral("CDatabaseSchema::LoadFunctionProperties( ") + name
               + QStringLiteral(" ).\r\nError.  Unknown Node Type: ") + node;
    }
    static QString RefusedMessage(const QString& name)
    {
        return QStringLiteral("CDatabaseSchema::LoadFunctionProperties( ") + name
               + QStringLiteral(" ).  Error.\r\nThe following error(s) were encountered while loading:\r\n"
                                " - Missing Function SQL\r\n");
    }

    static Object* New(CDatabaseSchema& document)
    {
        auto object = std::make_unique<Object>();
        Object* added = object.get();
        // Same order as for procedures: bind with a fresh ID, then hand over ownership.
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(object));
        return added;
    }
    static int32_t Count(const CDatabaseSchema& document) { return document.lngFunctionCount(); }
    static Object* Item(const CDatabaseSchema& document, int32_t index) { return document.clsFunction(index); }
    static int32_t ID(const Object& object) { return object.lngFunctionID(); }
    static Record Properties(const Object& object) { return object.udtFunctionProperties(); }
    static QString Text(const Object& object) { return object.udtFunctionProperties().strFunctionSQL; }
    static QString Owner(const Object& object) { return object.udtFunctionProperties().strOwner; }
    static QString Name(const Object& object) { return object.strFunctionName(); }
    static QString NameWithOwner(const Object& object) { return object.strFunctionNameWithOwner(); }
    static void Write(Object& object, const QString& text, const QString& root = QString(),
                      const QString& owner = QString())
    {
        object.setUdtFunctionProperties(Record{root, owner, text});
    }
    static void WriteRecord(Object& object, const Record& record) { object.setUdtFunctionProperties(record); }
    static QString Limit(Object& object, const QString& root) { return object.LimitFunctionRootNameLength(root); }
    static QString RepairDuplicate(Object& object, const QString& root)
    {
        return object.RepairDuplicateFunctionRootName(root);
    }
    static bool Save(Object& object, pugi::xml_node parent, const QString& indentation)
    {
        return object.SaveFunction(parent, indentation);
    }
    static bool Load(Object& object, const pugi::xml_node& element) { return object.LoadFunctionFromXMLNode(element); }
    static bool Reverse(Object& object, const QString& text, const QString& catalogName = QString())
    {
        return object.ReverseEngineerFunction(text, catalogName);
    }
    static bool Paste(Object& object, const Object* source, CDatabaseSchema* document)
    {
        return object.PasteFunction(source, document);
    }
    static void Copy(Object& object, const Object& source, CDatabaseSchema* document)
    {
        object.CopyFunction(source, document);
    }
    // Functions have no table to offer, so this forwards directly where the procedure's Add needs
    // a local ID.
    static bool Add(Object& object) { return object.AddFunction(); }
    static bool Edit(Object& object) { return object.EditFunction(); }
    static testsupport::FakeAddEditFunction::Script& Editor(testsupport::FakeCodeObjectDialogs& dialogs)
    {
        return dialogs.addEditFunction;
    }
};

// The document of the table fixture with the scripted code-object editors
// installed and the name index built.
class CodeObjectTest : public TableTest {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use the document it provides.
        TableTest::SetUp();
        InstallCodeObjectDialogs(&codeDialogs);
        dbs->setBlnSchemaDisplayApplicationWarnings(true);
        dbs->BuildNameLookup();
        // Cleared last, so boxes raised during setup do not count in tests that expect none or
        // exactly one.
        ui().messageBoxes.clear();
    }
    void TearDown() override
    {
        // Uninstalled before the fixture object is destroyed, since the installed pointer refers
        // to its member and would otherwise dangle into the next test.
        InstallCodeObjectDialogs(nullptr);
        TableTest::TearDown();
    }

    // A table of the document entered in the name index.
    CTable* AddNamedTable(const QString& name)
    {
        CTable* table = AddTable(name);
        // This entry is what makes a later CREATE text collide: with GetOrders entered, a
        // procedure named getorders becomes getorders_1.
        dbs->AddToNameLookup(table->lngTableID(), table->strTableName(), table->strTablePrimaryKeyName());
        return table;
    }

    // Titles of the boxes shown so far.
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& box : HeadlessUI().messageBoxes)
            titles.append(box.title);
        return titles;
    }

    // In each script, result 1 plays OK and 2 plays Cancel.
    testsupport::FakeCodeObjectDialogs codeDialogs;
};

// Tests reach fixture members through this-> because their base class depends on the type
// parameter. A further kind needs its own traits struct and an entry in the list below.
template <typename Traits>
class CodeObjectKindTest : public CodeObjectTest {
};

using CodeObjectKinds = ::testing::Types<StoredProcedureTraits, FunctionTraits>;

// Lines joined by CR LF; "|" stands for a tab so the layout stays readable.
inline QString CodeLines(const QStringList& lines)
{
    QString text;
    // Each line is copied because replace changes the string in place. The last line gets a CR LF
    // as well, so {"||", "|x"} gives two tabs, CR LF, a tab, x, CR LF, and an empty list gives an
    // empty string.
    for (const QString& line : lines)
        text += QString(line).replace(QLatin1Char('|'), QLatin1Char('\t')) + QStringLiteral("\r\n");
    return text;
}
