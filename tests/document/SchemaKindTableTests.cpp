// The table of kinds over a document with one object of every kind: each
// row reaches its own kind's objects by position and by ID, names them, and
// reads back the owner, root name and custom-name switch it writes.

#include "document/DocumentTestFixture.h"

#include "CSchemaKindTable.h"
#include "enuSchemaObjectType.h"

#include <set>

namespace SchemaKindTableTests_ {

using SchemaKindTableTest = DocumentTest;

TEST_F(SchemaKindTableTest, EachRowReachesItsOwnKind)
{
    const EveryKind made = AddEveryKind();
    struct Case {
        int32_t kind;
        int32_t id;     // the last object of the kind
        QString name;
        int32_t count;
    };
    const Case cases[] = {
        {enuSchemaObjectCheckConstraint, made.check->lngCheckConstraintID(), made.check->strCheckConstraintName(), 1},
        {enuSchemaObjectComment, made.comment->lngCommentID(), made.comment->strCommentTitle(), 1},
        {enuSchemaObjectForeignKey, made.key->lngForeignKeyID(), made.key->strForeignKeyName(), 1},
        {enuSchemaObjectFunction, made.function->lngFunctionID(), made.function->strFunctionName(), 1},
        {enuSchemaObjectIndex, made.index->lngIndexID(), made.index->strIndexName(), 1},
        {enuSchemaObjectRule, made.rule->lngRuleID(), made.rule->strRuleName(), 1},
        {enuSchemaObjectStoredProcedure, made.procedure->lngStoredProcedureID(),
         made.procedure->strStoredProcedureName(), 1},
        {enuSchemaObjectTable, made.orders->lngTableID(), made.orders->strTableName(), 2},
        {enuSchemaObjectTrigger, made.trigger->lngTriggerID(), made.trigger->strTriggerName(), 1},
        {enuSchemaObjectType, made.type->lngTypeID(), made.type->strTypeName(), 1},
        {enuSchemaObjectUniqueConstraint, made.constraint->lngUniqueConstraintID(),
         made.constraint->strUniqueConstraintName(), 1},
        {enuSchemaObjectView, made.view->lngViewID(), made.view->strViewName(), 1},
    };
    // One row per kind of the document, in the order of their words, each
    // with a letter of its own.
    ASSERT_EQ(SchemaKindTable().size(), std::size(cases));
    std::set<char> letters;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind);
        const udtSchemaKindRow& row = SchemaKindTable()[i];
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(SchemaKindRowOf(c.kind), &row);
        EXPECT_TRUE(letters.insert(row.letter).second);
        ASSERT_EQ(row.Count(*dbs), c.count);
        EXPECT_EQ(row.IDAt(*dbs, c.count), c.id);
        EXPECT_EQ(row.IndexFromID(*dbs, c.id), c.count);
        EXPECT_EQ(row.FindID(*dbs, c.id), c.count);
        EXPECT_EQ(row.FindID(*dbs, 99999), 0);
        EXPECT_EQ(row.NameAt(*dbs, c.count), c.name);
        EXPECT_FALSE(row.NameAt(*dbs, c.count).isEmpty());
    }
    for (const int32_t code : std::initializer_list<int32_t>{0, enuSchemaObjectAfterScript, enuSchemaObjectBeforeScript,
                               enuSchemaObjectSchemaProperties, 99})
        EXPECT_EQ(SchemaKindRowOf(code), nullptr) << code;
}

TEST_F(SchemaKindTableTest, OwnerRootAndSwitchWritesReadBack)
{
    AddEveryKind();
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        SCOPED_TRACE(row.word);
        // Owners and switches come in pairs.
        EXPECT_EQ(row.OwnerAt == nullptr, row.SetOwnerAt == nullptr);
        if (row.SetOwnerAt) {
            EXPECT_TRUE(row.SetOwnerAt(*dbs, 1, QStringLiteral("sales"), QStringLiteral("SchemaKindTableTest")));
            EXPECT_EQ(row.OwnerAt(*dbs, 1), QStringLiteral("sales"));
        }
        if (row.ToggleCustomNameAt) {
            ASSERT_NE(row.CustomNameAt, nullptr);
            const enuCustomNameSwitch before = row.CustomNameAt(*dbs, 1);
            ASSERT_TRUE(row.ToggleCustomNameAt(*dbs, 1, QStringLiteral("SchemaKindTableTest")));
            EXPECT_NE(row.CustomNameAt(*dbs, 1), before);
            if (row.CustomNameAt(*dbs, 1) == enuCustomNameSwitch::Off) {
                ASSERT_TRUE(row.ToggleCustomNameAt(*dbs, 1, QStringLiteral("SchemaKindTableTest")));
            }
        }
        // A root name written while the custom name is on is kept as written.
        if (row.SetRootNameAt) {
            ASSERT_NE(row.RootNameAt, nullptr);
            ASSERT_EQ(row.CustomNameAt(*dbs, 1), enuCustomNameSwitch::On);
            EXPECT_TRUE(row.SetRootNameAt(*dbs, 1, QStringLiteral("Renamed")));
            EXPECT_EQ(row.RootNameAt(*dbs, 1), QStringLiteral("Renamed"));
        }
    }
}

} // namespace SchemaKindTableTests_
