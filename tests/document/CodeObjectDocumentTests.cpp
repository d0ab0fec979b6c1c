// The document's stored procedures and functions: lookups by position and
// ID with their not-found lines, snapshots that share no object and restores
// that refill in place, the name index and the changed flag.

#include "CFunction.h"
#include "CStoredProcedure.h"
#include "DocumentTestFixture.h"

namespace {

// Adapter that puts fixed static names over the stored procedure accessors, so a test body written
// against K compiles for either kind. FunctionKind has to offer the same members with matching
// signatures, because each typed test is instantiated once per adapter.
struct ProcedureKind {
    using Object = CStoredProcedure;
    static QString Text() { return QStringLiteral("Stored Procedure"); }
    static QString Lookup() { return QStringLiteral("GetStoredProcedureIndexFromID"); }
    static Object* Add(CDatabaseSchema& document, const QString& name)
    {
        // The raw pointer is taken before the move, since the unique_ptr is empty once Append has
        // it. The caller gets a pointer it does not own, usable only while the object stays in the
        // document. The CREATE text is set last, after the object has its parent and its place in
        // the document.
        auto object = std::make_unique<Object>();
        Object* added = object.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(object));
        added->setUdtStoredProcedureProperties({QString(), QString(), QStringLiteral("CREATE PROC dbo.") + name});
        return added;
    }
    static int32_t ID(const Object& object) { return object.lngStoredProcedureID(); }
    static QString Name(const Object& object) { return object.strStoredProcedureName(); }
    static auto Record(const Object& object) { return object.udtStoredProcedureProperties(); }
    static int32_t Count(const CDatabaseSchema& document) { return document.lngStoredProcedureCount(); }
    static Object* Item(const CDatabaseSchema& document, int32_t index) { return document.clsStoredProcedure(index); }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetStoredProcedureIndexFromID(id);
    }
    // The index is passed on by reference, so the caller sees exactly what the document wrote,
    // including nothing at all when the ID is unknown.
    static bool IsValidID(const CDatabaseSchema& document, int32_t id, int32_t& index)
    {
        return document.IsValidStoredProcedureID(id, index);
    }
    static std::unique_ptr<Object> RemoveAt(CDatabaseSchema& document, int32_t index)
    {
        return document.RemoveAt<CStoredProcedure>(index);
    }
};

// Counterpart of ProcedureKind for functions. Apart from the type and the accessors, only the
// CREATE head and the two message texts differ.
struct FunctionKind {
    using Object = CFunction;
    static QString Text() { return QStringLiteral("Function"); }
    static QString Lookup() { return QStringLiteral("GetFunctionIndexFromID"); }
    static Object* Add(CDatabaseSchema& document, const QString& name)
    {
        auto object = std::make_unique<Object>();
        Object* added = object.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        document.Append(std::move(object));
        added->setUdtFunctionProperties({QString(), QString(), QStringLiteral("CREATE FUNCTION dbo.") + name});
        return added;
    }
    static int32_t ID(const Object& object) { return object.lngFunctionID(); }
    static QString Name(const Object& object) { return object.strFunctionName(); }
    static auto Record(const Object& object) { return object.udtFunctionProperties(); }
    static int32_t Count(const CDatabaseSchema& document) { return document.lngFunctionCount(); }
    static Object* Item(const CDatabaseSchema& document, int32_t index) { return document.clsFunction(index); }
    static int32_t IndexFromID(const CDatabaseSchema& document, int32_t id)
    {
        return document.GetFunctionIndexFromID(id);
    }
    static bool IsValidID(const CDatabaseSchema& document, int32_t id, int32_t& index)
    {
        return document.IsValidFunctionID(id, index);
    }
    static std::unique_ptr<Object> RemoveAt(CDatabaseSchema& document, int32_t index)
    {
        return document.RemoveAt<CFunction>(index);
    }
};

// Adds nothing to the base fixture; it exists to give the suite a type parameter. Because the base
// of a typed test depends on that parameter, inherited members have to be reached through "this->"
// in the bodies below.
template <typename Kind>
class CodeObjectDocumentTest : public DocumentTest {
};

// GoogleTest calls GetName for each type to build the suite's suffix. The position argument is not
// needed, and every type other than ProcedureKind is named "Function", so a third kind would need
// its own branch here.
class KindNames {
public:
    template <typename T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, ProcedureKind> ? "StoredProcedure" : "Function";
    }
};

using Kinds = ::testing::Types<ProcedureKind, FunctionKind>;

} // namespace

TYPED_TEST_SUITE(CodeObjectDocumentTest, Kinds, KindNames);

TYPED_TEST(CodeObjectDocumentTest, LookupsByPositionAndIDReportAMissingIDOnlyOutsideLoading)
{
    using K = TypeParam;
    CDatabaseSchema& dbs = *this->dbs;
    auto* first = K::Add(dbs, QStringLiteral("First"));
    auto* second = K::Add(dbs, QStringLiteral("Second"));
    ASSERT_EQ(K::Count(dbs), 2);
    // Positions start at 1, and 0 yields a null pointer instead of the first object.
    EXPECT_EQ(K::Item(dbs, 1), first);
    EXPECT_EQ(K::Item(dbs, 2), second);
    EXPECT_EQ(K::Item(dbs, 0), nullptr);
    HeadlessUI().Clear();

    struct Case {
        int32_t id;
        bool loading;
        int32_t index;
        QStringList shown;
    };
    const QString missing = QStringLiteral("CDatabaseSchema::") + K::Lookup() + QStringLiteral("().  Error.\r\n")
                            + K::Text() + QStringLiteral(" ID Not Found: 99");
    // An ID that exists gives its position in either mode, so Second gives 2. The unknown 99 gives
    // 0 in both, but the message is expected only while the loading flag is off. This relies on no
    // object in the small document having the ID 99.
    const std::vector<Case> cases{
        {K::ID(*second), false, 2, {}},
        {K::ID(*first), true, 1, {}},
        {99, false, 0, {missing}},
        {99, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HeadlessUI().Clear();
        dbs.setBlnLoadingSchema(c.loading);
        EXPECT_EQ(K::IndexFromID(dbs, c.id), c.index);
        // A value no lookup would produce, so an index left untouched can be told from one
        // overwritten with 0.
        int32_t position = -5;
        EXPECT_EQ(K::IsValidID(dbs, c.id, position), c.index > 0);
        EXPECT_EQ(position, c.index > 0 ? c.index : -5) << "left alone when not found";
        // Both lookups have run by now, yet one line at most is expected: a missing ID is reported
        // once for the pair, under the name of the index lookup.
        EXPECT_EQ(this->Prompts(), c.shown);
    }
    // The last case leaves the flag on, which would silence the lookups that follow.
    dbs.setBlnLoadingSchema(false);

    // Removing closes the gap; the object is handed back.
    std::unique_ptr<typename K::Object> removed = K::RemoveAt(dbs, 1);
    EXPECT_EQ(removed.get(), first);
    EXPECT_EQ(K::Item(dbs, 1), second);
    // Second moved from position 2 to 1, and the lookup by ID has to follow the move while the ID
    // itself stays the same.
    EXPECT_EQ(K::IndexFromID(dbs, K::ID(*second)), 1);
}

TYPED_TEST(CodeObjectDocumentTest, SnapshotsShareNoObjectAndRestoresRefillInPlace)
{
    using K = TypeParam;
    CDatabaseSchema& dbs = *this->dbs;
    auto* kept = K::Add(dbs, QStringLiteral("Kept"));
    // Cleared first, so the later checks can show that neither the copy nor the restored object
    // comes out marked as changed.
    kept->setBlnDirty(false);
    const auto keptRecord = K::Record(*kept);

    std::unique_ptr<CDatabaseSchema> snapshot = dbs.TakeSnapshot();
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(K::Count(*snapshot), 1);
    auto* copy = K::Item(*snapshot, 1);
    EXPECT_NE(copy, kept);
    // The copy must point at the snapshot as its parent; pointing at the live document would tie
    // the two together.
    EXPECT_EQ(copy->dbsParent(), snapshot.get());
    EXPECT_EQ(K::ID(*copy), K::ID(*kept));
    EXPECT_EQ(K::Record(*copy), keptRecord);
    EXPECT_FALSE(copy->blnDirty());

    // Changed and grown after the snapshot; the restore puts the record
    // back into the same object and drops the newcomer.
    K::Add(dbs, QStringLiteral("Later"));
    // Set only after the snapshot, so the restore has to reset it along with the record.
    kept->setBlnBeingEdited(true);
    K::Add(dbs, QString());   // no head: "_1"
    ASSERT_EQ(K::Count(dbs), 3);
    // The snapshot is lent as a plain pointer and stays owned by the test.
    dbs.RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    ASSERT_EQ(K::Count(dbs), 1);
    EXPECT_EQ(K::Item(dbs, 1), kept);
    EXPECT_EQ(K::Record(*kept), keptRecord);
    EXPECT_EQ(kept->dbsParent(), &dbs);
    EXPECT_FALSE(kept->blnBeingEdited());
    EXPECT_FALSE(kept->blnDirty());
    // The name lookup has to agree with the restored contents: the surviving name is still taken
    // and the dropped one is free again.
    EXPECT_TRUE(dbs.IsDuplicateObjectName(QStringLiteral("Kept"), 0));
    EXPECT_FALSE(dbs.IsDuplicateObjectName(QStringLiteral("Later"), 0));
}

TYPED_TEST(CodeObjectDocumentTest, TheKindCountsInTheNameIndexAndTheChangedFlag)
{
    using K = TypeParam;
    CDatabaseSchema& dbs = *this->dbs;
    auto* object = K::Add(dbs, QStringLiteral("Indexed"));
    object->setBlnBeingEdited(true);
    K::Add(dbs, QStringLiteral("Other"));
    dbs.BuildNameLookup();
    // The second argument is the ID of an object to leave out. With 0 the name is found in spite
    // of its different letter case; with the object's own ID it is no duplicate of itself.
    EXPECT_TRUE(dbs.IsDuplicateObjectName(QStringLiteral("INDEXED"), 0));
    EXPECT_FALSE(dbs.IsDuplicateObjectName(QStringLiteral("Indexed"), K::ID(*object)));

    // Writing False clears every object's own flag; one changed object
    // makes the document changed again.
    dbs.setBlnDirty(false);
    EXPECT_FALSE(object->blnDirty());
    EXPECT_FALSE(dbs.blnDirty());
    object->setBlnDirty(true);
    EXPECT_TRUE(dbs.blnDirty());

    // Clearing the document clears and releases them.
    dbs.ClearSchemaObjects();
    EXPECT_EQ(K::Count(dbs), 0);
}
