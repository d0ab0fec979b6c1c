// A new length, precision or scale of a column that foreign keys use is
// carried as a new data type is: one "Data Type Changed" dialog for the
// whole edit, and a refusal puts the document back byte for byte.

#include "model/KeyTestFixture.h"
#include "CDatabaseSchemaFileInternal.h"

#include <pugixml.hpp>

#include <functional>
#include <sstream>

namespace {

// Parts (PartNo nChar(5) and Batch Decimal(10,2), the primary key) and
// Catalog (Sku VarChar(20) and Weight Float(24), a unique constraint, no
// primary key); Lines and Stock are each the child of a key on Parts and of
// a key on Catalog's constraint.
class KeySizeChangeTest : public KeyTest {
protected:
    void SetUp() override
    {
        KeyTest::SetUp();
        parts = AddTable(QStringLiteral("Parts"));
        Append(parts, SizedColumn(QStringLiteral("PartNo"), QStringLiteral("nChar"), QStringLiteral("5")));
        Append(parts, Sized(QStringLiteral("Batch"), QStringLiteral("Decimal"), 10, 2));
        // The two columns join the primary key before any child table exists, so the foreign keys
        // made below cover both.
        for (int32_t position : {1, 2}) {
            udtColumnProperties record = parts->clsColumn(position)->udtColumnProperties();
            record.blnPrimaryKey = true;
            parts->clsColumn(position)->setUdtColumnProperties(record);
        }
        catalog = AddTable(QStringLiteral("Catalog"));
        Append(catalog, SizedColumn(QStringLiteral("Sku"), QStringLiteral("VarChar"), QStringLiteral("20")));
        Append(catalog, Sized(QStringLiteral("Weight"), QStringLiteral("Float"), 24, 0));
        CUniqueConstraint* constraint = Constraint(catalog, {QStringLiteral("Sku"), QStringLiteral("Weight")});
        for (const QString& name : {QStringLiteral("Lines"), QStringLiteral("Stock")}) {
            CTable* child = AddTable(name);
            // Each child's own ID takes position 1, so the columns brought in by the key on Parts
            // start at position 2.
            Append(child, Column(name + QStringLiteral("ID"), QStringLiteral("Integer"), true));
            // The order of these calls fixes the key numbers: 1 and 2 are Lines on Parts and on
            // Catalog, 3 and 4 are Stock on the same two.
            EXPECT_TRUE(SilentKey(child, parts));
            CForeignKey* onConstraint = SilentKey(child, catalog);
            EXPECT_TRUE(onConstraint);
            if (onConstraint) {
                // Catalog has no primary key, so its foreign key must refer to the unique
                // constraint; without this check the constraint cases could pass for the wrong
                // reason.
                EXPECT_EQ(onConstraint->lngConstraintID(), constraint->lngUniqueConstraintID());
            }
            children.push_back(child);
        }
        dbs->BuildNameLookup();
        // Drops whatever the setup reported, since the test expects no message boxes at its end.
        ui().Clear();
    }

    static udtColumnProperties Sized(const QString& name, const QString& type, int32_t precision, int32_t scale)
    {
        udtColumnProperties record = Column(name, type);
        // Marks the column as sized by precision and scale, where SizedColumn is given a length as
        // text.
        record.enuSize = UsePrecision;
        record.lngPrecision = precision;
        record.lngScale = scale;
        return record;
    }

    // Tables, keys and constraints as the document file holds them.
    std::string Image()
    {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("Image");
        dbs->SaveAllTables(root, QString(), QString());
        DocumentFileSections::SaveAllForeignKeys(*dbs, root, QString(), QString());
        DocumentFileSections::SaveAllUniqueConstraints(*dbs, root, QString(), QString());
        std::ostringstream text;
        document.save(text);
        return text.str();
    }

public:
    bool Edit(CTable* table, const QString& column, const std::function<void(udtColumnProperties&)>& change)
    {
        // Positions count from 1. The name must exist in the table, which the test asserts before
        // it calls this.
        udtColumnProperties record = table->clsColumn(table->IsColumnInTable(column))->udtColumnProperties();
        change(record);
        // The changed copy goes through UpdateColumn, and its result tells whether the edit was
        // accepted.
        return table->UpdateColumn(column, record, true);
    }

    CTable* parts = nullptr;
    CTable* catalog = nullptr;
    std::vector<CTable*> children;
};

struct SizeCase {
    const char* name;
    // 0 Parts, 1 Catalog, 2 Lines.
    int table;
    const char* column;
    std::function<void(udtColumnProperties&)> change;
    bool carried;   // false: nothing to carry, no dialog
    // The dialog's answer.
    int32_t answer = 1;
};

class KeySizeChangeCases : public KeySizeChangeTest, public ::testing::WithParamInterface<SizeCase> {};

// The returned function keeps the pointer, not a copy of the text, so the argument must outlive
// the case list. String literals do.
std::function<void(udtColumnProperties&)> Length(const char* value)
{
    return [value](udtColumnProperties& r) { r.lngLength = QLatin1String(value); };
}

std::vector<SizeCase> SizeCases()
{
    const auto precision = [](int32_t value) { return [value](udtColumnProperties& r) { r.lngPrecision = value; }; };
    const auto scale = [](int32_t value) { return [value](udtColumnProperties& r) { r.lngScale = value; }; };
    // A row that omits the last value gets the default answer 1, an accepted dialog; the rows
    // ending in 2 cancel it.
    return {
        {"PrimaryKeyLength", 0, "PartNo", Length("10"), true},
        {"PrimaryKeyLengthCancelled", 0, "PartNo", Length("10"), true, 2},
        {"PrimaryKeyPrecision", 0, "Batch", precision(12), true},
        {"PrimaryKeyScale", 0, "Batch", scale(4), true},
        {"PrimaryKeyScaleCancelled", 0, "Batch", scale(4), true, 2},
        {"TypeAndLengthInOneEdit", 0, "PartNo",
         [](udtColumnProperties& r) {
             // Type and length change together here and must still lead to one dialog, not one for
             // each field.
             r.strDataType = QStringLiteral("nVarChar");
             r.lngLength = QStringLiteral("10");
         },
         true},
        {"UniqueConstraintLength", 1, "Sku", Length("30"), true},
        {"UniqueConstraintLengthCancelled", 1, "Sku", Length("30"), true, 2},
        {"UniqueConstraintFloatPrecision", 1, "Weight", precision(53), true},
        {"ChildSideLength", 2, "PartNo", Length("10"), true},
        // What the data type does not write, the same size again and other
        // fields carry nothing.
        {"FloatScaleIsNotWritten", 1, "Weight", scale(3), false},
        {"SameLength", 0, "PartNo", Length("5"), false},
        {"NullabilityOnly", 1, "Sku", [](udtColumnProperties& r) { r.blnNullable = true; }, false},
    };
}

} // namespace

TEST_P(KeySizeChangeCases, OneDialogForTheEditAndCancelPutsEverythingBack)
{
    const SizeCase& c = GetParam();
    // These checks pin the starting point: four keys, each pairing both columns, and the length 5
    // already copied to the child. A broken setup then stops or fails here and not in the size
    // checks.
    ASSERT_EQ(dbs->lngForeignKeyCount(), 4);
    EXPECT_EQ(Pairs(dbs->clsForeignKey(1)), QStringLiteral("PartNo>PartNo,Batch>Batch"));
    EXPECT_EQ(Pairs(dbs->clsForeignKey(2)), QStringLiteral("Sku>Sku,Weight>Weight"));
    EXPECT_EQ(children[0]->clsColumn(2)->strLengthPrecision(), QStringLiteral("(5)"));
    // Case 2 edits the foreign key column in Lines itself, so the change starts on the child's
    // side of the key.
    CTable* table = c.table == 0 ? parts : c.table == 1 ? catalog : children[0];
    const int32_t position = table->IsColumnInTable(QLatin1String(c.column));
    ASSERT_GT(position, 0);
    std::vector<std::pair<int32_t, int32_t>> asked;
    // Records the table ID and column position of each question, so the test can tell that the
    // dialog was opened for the edited column and not for one that merely follows it.
    dialogs.onDataTypeChange = [&](CDatabaseSchema* document, int32_t id, int32_t at) {
        EXPECT_EQ(document, dbs.get());
        asked.emplace_back(id, at);
        return c.answer;
    };
    const std::string before = Image();
    // The expected record is built from the column before the edit, with the same change applied,
    // and later compared with what was stored.
    udtColumnProperties wanted = table->clsColumn(position)->udtColumnProperties();
    c.change(wanted);

    const bool accepted = Edit(table, QLatin1String(c.column), c.change);

    EXPECT_EQ(dialogs.dataTypeChanges, c.carried ? 1 : 0);
    if (c.carried) {
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0], std::make_pair(table->lngTableID(), position));
    }
    if (c.answer == 2) {
        EXPECT_FALSE(accepted);
        // Comparing the whole image covers the other tables, the keys and the constraints, not
        // just the edited column.
        EXPECT_EQ(Image(), before);
    } else {
        EXPECT_TRUE(accepted);
        const udtColumnProperties stored = table->clsColumn(position)->udtColumnProperties();
        EXPECT_EQ(stored.strDataType, wanted.strDataType);
        EXPECT_EQ(stored.lngLength, wanted.lngLength);
        EXPECT_EQ(stored.lngPrecision, wanted.lngPrecision);
        // Also holds where nothing is carried: in FloatScaleIsNotWritten the new scale 3 is stored
        // on the column although no dialog appears.
        EXPECT_EQ(stored.lngScale, wanted.lngScale);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The flag must be off again after a refusal as well as after an accepted edit.
    EXPECT_FALSE(dbs->blnProcessingColumnReferences());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, KeySizeChangeCases, ::testing::ValuesIn(SizeCases()),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });
