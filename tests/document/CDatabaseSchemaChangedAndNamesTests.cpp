// The changed flag over every kind of object, the permission templates and
// the naming convention, and the name index over every kind it covers: one
// name space whatever the kind, letter case ignored, second names, ordinal
// order, and add, replace and delete through the document.

#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaNameLookup.h"
#include "CDatabaseSchemaPermissions.h"
#include "document/DocumentTestFixture.h"

#include <algorithm>
#include <functional>

namespace {

// Whether the list of kinds lets a kind count in the changed flag and enter
// the name index (the kinds held as their elements join when their classes
// are complete).
template <typename T>
constexpr bool Counts = ConsultedForChanged<SchemaObjectKind<T>>;
template <typename T>
constexpr bool Indexed = InNameIndex<SchemaObjectKind<T>>;

} // namespace

TEST_F(DocumentTest, ChangedFlagReadsEveryKindThePermissionsAndTheConventionAndFalseClearsThemAll)
{
    const EveryKind made = AddEveryKind();
    CNamingConvention* convention = dbs->clsNamingConvention();
    CDatabaseSchemaPermissions* permissions = dbs->clsDatabaseSchemaPermissions();
    ASSERT_NE(permissions, nullptr);

    struct Flag {
        const char* name;
        bool counts;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
#define TW_FLAG(label, counted, object)                                                                      \
    Flag { label, counted, [&] { return (object)->blnDirty(); }, [&](bool v) { (object)->setBlnDirty(v); } }
    const std::vector<Flag> flags = {
        TW_FLAG("table", true, made.customers),
        TW_FLAG("index", true, made.index),
        TW_FLAG("unique constraint", true, made.constraint),
        TW_FLAG("foreign key", true, made.key),
        TW_FLAG("view", true, made.view),
        TW_FLAG("trigger", true, made.trigger),
        TW_FLAG("stored procedure", true, made.procedure),
        TW_FLAG("function", true, made.function),
        TW_FLAG("rule", Counts<CRule>, made.rule),
        TW_FLAG("user-defined type", Counts<CType>, made.type),
        TW_FLAG("check constraint", Counts<CCheckConstraint>, made.check),
        TW_FLAG("comment", Counts<CComment>, made.comment),
        TW_FLAG("naming convention", true, convention),
        TW_FLAG("permission templates", true, permissions),
    };
#undef TW_FLAG

    // Writing False clears every flag, whether the read consults it or not;
    // reading then answers False and changes nothing.
    for (const Flag& flag : flags)
        flag.set(true);
    dbs->setBlnDirty(false);
    for (const Flag& flag : flags)
        EXPECT_FALSE(flag.get()) << flag.name;
    EXPECT_FALSE(dbs->blnDirty());
    EXPECT_FALSE(dbs->blnDirty());

    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.name);
        flag.set(true);
        EXPECT_EQ(dbs->blnDirty(), flag.counts);
        flag.set(false);
        EXPECT_EQ(dbs->blnDirty(), flag.counts) << "a change once found stays until False is written";
        dbs->setBlnDirty(false);
        EXPECT_FALSE(dbs->blnDirty());
    }

    // Writing True leaves every object flag as it was.
    made.view->setBlnDirty(true);
    dbs->setBlnDirty(true);
    for (const Flag& flag : flags)
        EXPECT_EQ(flag.get(), std::string(flag.name) == "view") << flag.name;

    // A snapshot carries what the read answers, and a restore writes it back
    // with what the write does to the objects.
    dbs->setBlnDirty(false);
    permissions->setBlnDirty(true);
    std::unique_ptr<CDatabaseSchema> changed = dbs->TakeSnapshot();
    EXPECT_TRUE(changed->blnDirty());
    dbs->setBlnDirty(false);
    made.customers->setBlnDirty(true);
    dbs->RestoreDatabaseSchema(changed.get(), true, true, true, false);
    EXPECT_TRUE(dbs->blnDirty());
    dbs->setBlnDirty(false);
    std::unique_ptr<CDatabaseSchema> unchanged = dbs->TakeSnapshot();
    dbs->clsTable(1)->setBlnDirty(true);
    dbs->RestoreDatabaseSchema(unchanged.get(), true, true, true, false);
    EXPECT_FALSE(dbs->clsTable(1)->blnDirty());
    EXPECT_FALSE(dbs->blnDirty());
}

TEST_F(DocumentTest, NameIndexIsOneNameSpaceOverEveryKindItCovers)
{
    const EveryKind made = AddEveryKind();
    const QString primaryKey = made.customers->strTablePrimaryKeyName();
    ASSERT_FALSE(primaryKey.isEmpty());

    struct Entry {
        const char* kind;
        bool indexed;
        int32_t id;
        QString name;
    };
    const std::vector<Entry> entries = {
        {"table", true, made.customers->lngTableID(), made.customers->strTableName()},
        {"primary key of a table", true, made.customers->lngTableID(), primaryKey},
        {"view", true, made.view->lngViewID(), made.view->strViewName()},
        {"foreign key", true, made.key->lngForeignKeyID(), made.key->strForeignKeyName()},
        {"unique constraint", true, made.constraint->lngUniqueConstraintID(), made.constraint->strUniqueConstraintName()},
        {"trigger", true, made.trigger->lngTriggerID(), made.trigger->strTriggerName()},
        {"stored procedure", true, made.procedure->lngStoredProcedureID(), made.procedure->strStoredProcedureName()},
        {"function", true, made.function->lngFunctionID(), made.function->strFunctionName()},
        {"rule", Indexed<CRule>, made.rule->lngRuleID(), made.rule->strRuleName()},
        {"check constraint", Indexed<CCheckConstraint>, made.check->lngCheckConstraintID(),
         made.check->strCheckConstraintName()},
        {"index", false, made.index->lngIndexID(), made.index->strIndexName()},
        {"user-defined type", false, made.type->lngTypeID(), made.type->strTypeName()},
        {"comment", false, made.comment->lngCommentID(), made.comment->GetCommentName()},
        {"column", false, 999999, QStringLiteral("CustomerID")},
    };
    const int32_t other = 999999;
    int32_t indexedCount = 0;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.kind);
        ASSERT_FALSE(entry.name.isEmpty());
        indexedCount += entry.indexed && std::string(entry.kind) != "primary key of a table";
        // Taken for any other object, whatever its kind and letter case.
        EXPECT_EQ(dbs->IsDuplicateObjectName(entry.name, other), entry.indexed);
        EXPECT_EQ(dbs->IsDuplicateObjectName(entry.name.toUpper(), other), entry.indexed);
        EXPECT_EQ(dbs->IsDuplicateObjectName(entry.name.toLower(), other), entry.indexed);
        EXPECT_FALSE(dbs->IsDuplicateObjectName(entry.name + QLatin1Char(' '), other));
        // Free for the object that carries it.
        EXPECT_FALSE(dbs->IsDuplicateObjectName(entry.name, entry.id));
    }
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QString(), other)) << "a missing name counts as taken";
    // A table without key columns has no second name, which matches nothing.
    CTable* plain = AddTable(QStringLiteral("Plain"));
    EXPECT_TRUE(plain->strTablePrimaryKeyName().isEmpty());
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Plain_PK"), other));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Other"), plain->lngTableID()));

    // Entries read by position stand in ordinal order, one per object.
    const CDatabaseSchemaNameLookup* index = dbs->NameLookup();
    const int32_t tables = dbs->lngTableCount();
    EXPECT_EQ(index->lngObjectNameCount(), indexedCount + tables - 1);
    auto names = [index] {
        QStringList list;
        for (int32_t i = 1; i <= index->lngObjectNameCount(); ++i)
            list.append(index->GetNameObject(i).strSchemaObjectName);
        return list;
    };
    QStringList sorted = names();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    EXPECT_EQ(names(), sorted);

    // Add, replace and delete through the document.
    const int32_t count = index->lngObjectNameCount();
    EXPECT_FALSE(dbs->AddToNameLookup(0, QStringLiteral("Nothing"), QString()));
    EXPECT_FALSE(dbs->AddToNameLookup(-4, QStringLiteral("Nothing"), QString()));
    EXPECT_TRUE(dbs->AddToNameLookup(made.view->lngViewID(), QStringLiteral("Zeta"), QStringLiteral("Zeta_PK")));
    EXPECT_EQ(index->lngObjectNameCount(), count) << "the same ID is replaced";
    EXPECT_FALSE(dbs->IsDuplicateObjectName(made.view->strViewName(), other));
    EXPECT_TRUE(dbs->IsDuplicateObjectName(QStringLiteral("zeta_pk"), other));
    EXPECT_TRUE(dbs->AddToNameLookup(made.view->lngViewID(), QStringLiteral("Zeta"), QString()));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Zeta_PK"), other)) << "an empty second name clears it";
    EXPECT_TRUE(dbs->AddToNameLookup(other, QStringLiteral("Alpha"), QString()));
    EXPECT_EQ(index->lngObjectNameCount(), count + 1);
    dbs->DeleteNameLookupObject(made.view->lngViewID());
    dbs->DeleteNameLookupObject(424242);
    EXPECT_EQ(index->lngObjectNameCount(), count);
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Zeta"), other));
    sorted = names();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    EXPECT_EQ(names(), sorted);
    EXPECT_TRUE(names().contains(QStringLiteral("Alpha")));

    // A rebuild takes every covered kind back from the objects.
    dbs->BuildNameLookup();
    EXPECT_EQ(index->lngObjectNameCount(), count);
    EXPECT_TRUE(dbs->IsDuplicateObjectName(made.view->strViewName(), other));
    EXPECT_FALSE(dbs->IsDuplicateObjectName(QStringLiteral("Alpha"), 0));
}
