// The full names of views, triggers, foreign keys and unique constraints:
// every change of a part the name is built from (root, naming switch, custom
// item, ordinal, the convention's item) and every restore gives the name a
// fresh build gives, in the object and in the name index.

#include "DocumentTestFixture.h"

#include "modObjectNames.h"
#include "modWriteLogUtilities.h"

#include <functional>

namespace {

// One set of name edits runs over a view, a trigger, a foreign key and a unique constraint, whose
// differing records and name builders are hidden behind a common set of callbacks. An edit is
// applied to a copy of the object's record and written back whole through the setter, which must
// bring both the stored name and the name index up to date. After each step ExpectInStep compares
// the stored name with one built from the parts and questions the index about it. When the naming
// convention changes instead, the tests call BuildNameLookup before they look at the names again.
struct RememberedNameEdit {
    const char* what;
    QString root;              // empty: the root stays
    int useCustomName;         // -1: stays, else the new switch
    QString customPrefix;      // null: stays
};

// Works on the caller's record through references, so nothing reaches the object until the caller
// passes the record to the setter. For example, an edit with no root, switch 1 and prefix "cx_"
// keeps the root, turns the custom item on and replaces only its prefix.
void ApplyRememberedNameEdit(const RememberedNameEdit& edit, QString& root, bool& useCustomName,
                             udtNamingConventionItem& item)
{
    if (!edit.root.isEmpty())
        root = edit.root;
    if (edit.useCustomName >= 0)
        useCustomName = edit.useCustomName != 0;
    // Null and empty differ here, unlike for the root: an empty but non-null prefix would clear
    // the item's prefix.
    if (!edit.customPrefix.isNull())
        item.strPrefix = edit.customPrefix;
}

// The callbacks hold plain pointers to the document's objects, so an entry may be used only as
// long as those objects exist.
struct RememberedNameObject {
    const char* kind;
    // The key under which the naming convention lists this kind. It can differ from the label
    // above: "foreign key" is found as "ForeignKeyConstraint".
    QString conventionKind;
    int32_t id;
    std::function<QString()> name;
    // The name built from the object's parts without the memory.
    std::function<QString()> freshName;
    std::function<void(const RememberedNameEdit&)> edit;
    // Sets the ordinal; empty for kinds without one.
    std::function<void(int32_t)> setOrdinal;
};

} // namespace

class ObjectFullNameTest : public DocumentTest {
protected:
    // The lambdas capture the local pointers by value, because they are called after this method
    // has returned. Captured by reference, they would refer to variables that no longer exist.
    std::vector<RememberedNameObject> NamedObjects(const EveryKind& made)
    {
        CView* view = made.view;
        CTrigger* trigger = made.trigger;
        CForeignKey* key = made.key;
        CUniqueConstraint* constraint = made.constraint;
        return {
            {"view", QStringLiteral("View"), view->lngViewID(), [view] { return view->strViewName(); },
             [view] {
                 udtViewProperties record = view->udtViewProperties();
                 return view->BuildViewName(record.strRootName, record.blnUseCustomName, record.udtCustomNamingItem);
             },
             [view](const RememberedNameEdit& edit) {
                 // Reading the whole record first keeps every field the edit does not mention; the
                 // setter then replaces them all at once.
                 udtViewProperties record = view->udtViewProperties();
                 ApplyRememberedNameEdit(edit, record.strRootName, record.blnUseCustomName,
                                         record.udtCustomNamingItem);
                 view->setUdtViewProperties(record);
             },
             {}},
            {"trigger", QStringLiteral("Trigger"), trigger->lngTriggerID(),
             [trigger] { return trigger->strTriggerName(); },
             [trigger] {
                 udtTriggerProperties record = trigger->udtTriggerProperties();
                 // The reference count is the ordinal in the name. Only the builders of triggers
                 // and foreign keys take it, which is why just these two kinds get a setOrdinal
                 // callback.
                 return trigger->BuildTriggerName(record.strRootName, record.blnUseCustomName,
                                                  record.udtCustomNamingItem, record.lngReferenceCount);
             },
             [trigger](const RememberedNameEdit& edit) {
                 udtTriggerProperties record = trigger->udtTriggerProperties();
                 ApplyRememberedNameEdit(edit, record.strRootName, record.blnUseCustomName,
                                         record.udtCustomNamingItem);
                 trigger->setUdtTriggerProperties(record);
             },
             [trigger](int32_t ordinal) { trigger->setLngReferenceCount(ordinal); }},
            {"foreign key", QStringLiteral("ForeignKeyConstraint"), key->lngForeignKeyID(),
             [key] { return key->strForeignKeyName(); },
             [key] {
                 const udtForeignKeyProperties record = key->udtForeignKeyProperties();
                 return key->BuildForeignKeyName(record.strRootName, record.blnUseCustomName, record.udtNamingItem,
                                                 record.lngReferenceCount);
             },
             [key](const RememberedNameEdit& edit) {
                 udtForeignKeyProperties record = key->udtForeignKeyProperties();
                 ApplyRememberedNameEdit(edit, record.strRootName, record.blnUseCustomName, record.udtNamingItem);
                 key->setUdtForeignKeyProperties(record);
             },
             [key](int32_t ordinal) { key->setLngReferenceCount(ordinal); }},
            {"unique constraint", QStringLiteral("UniqueConstraint"), constraint->lngUniqueConstraintID(),
             [constraint] { return constraint->strUniqueConstraintName(); },
             [constraint] {
                 udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
                 return constraint->BuildUniqueConstraintName(record.strRootName, record.blnUseCustomName,
                                                              record.udtNamingItem);
             },
             [constraint](const RememberedNameEdit& edit) {
                 udtUniqueConstraintProperties record = constraint->udtUniqueConstraintProperties();
                 ApplyRememberedNameEdit(edit, record.strRootName, record.blnUseCustomName, record.udtNamingItem);
                 constraint->setUdtUniqueConstraintProperties(record);
             },
             {}},
        };
    }

    // Changes the convention alone; names already built from it are the caller's business, who
    // calls BuildNameLookup next. A failed ASSERT ends this helper, not the test that called it.
    void SetConventionPrefix(const QString& kind, const QString& prefix)
    {
        CNamingConvention* convention = dbs->clsNamingConvention();
        int32_t position = 0;
        ASSERT_TRUE(convention->FindDataType(kind, position));
        udtNamingConventionItem item = convention->udtNamingConventionItems(position);
        item.strPrefix = prefix;
        ASSERT_TRUE(convention->UpdateNamingConventionItem(item, position));
    }

    // The object's name is what a fresh build gives, and the name index
    // holds it for the object.
    void ExpectInStep(const RememberedNameObject& object)
    {
        const QString name = object.name();
        EXPECT_EQ(name, object.freshName());
        // The second argument is the ID of the object that asks. No object is expected to have
        // 999999, so the name counts as taken; asked for the owner's own ID it must count as free.
        // Together the two answers show that the index knows the name and ties it to this object.
        EXPECT_TRUE(dbs->IsDuplicateObjectName(name, 999999)) << name.toStdString();
        EXPECT_FALSE(dbs->IsDuplicateObjectName(name, object.id)) << name.toStdString();
    }
};

TEST_F(ObjectFullNameTest, EveryChangedPartGivesTheFreshNameInTheObjectAndTheIndex)
{
    const EveryKind made = AddEveryKind();
    for (const RememberedNameObject& object : NamedObjects(made)) {
        SCOPED_TRACE(object.kind);
        // Gives each kind a root of its own, such as "foreignkeyRenamed", so that the renamed
        // objects do not collide with one another.
        const QString renamed = QString::fromLatin1(object.kind).remove(QLatin1Char(' ')) + QStringLiteral("Renamed");
        // The edits build on one another: the prefix changes from cx_ to cy_ while the custom item
        // is still on, and the last edit turns it off with cy_ left in the record.
        const std::vector<RememberedNameEdit> edits = {
            {"root renamed", renamed, -1, QString()},
            {"custom name on", QString(), 1, QStringLiteral("cx_")},
            {"custom prefix changed", QString(), -1, QStringLiteral("cy_")},
            {"custom name off", QString(), 0, QString()},
        };
        ExpectInStep(object);
        // A kind's setter may keep its root (a trigger's follows its table);
        // the custom prefix changes every kind's name.
        int changes = 0;
        for (const RememberedNameEdit& edit : edits) {
            SCOPED_TRACE(edit.what);
            const QString before = object.name();
            object.edit(edit);
            const QString after = object.name();
            // If the name did not change, the old name is still the current one and rightly stays
            // in the index, so the check applies only after a real change.
            if (after != before) {
                ++changes;
                EXPECT_FALSE(dbs->IsDuplicateObjectName(before, 999999)) << "the old name left the index";
            }
            ExpectInStep(object);
        }
        // Turning the custom item on and changing its prefix account for two changes. Without this
        // minimum, a setter that ignored the edits would pass all the checks in the loop.
        EXPECT_GE(changes, 2);
        if (object.setOrdinal) {
            SCOPED_TRACE("ordinal");
            // The # marks the place of the ordinal, so 3 gives "N3_". The convention's prefix
            // counts here only because the last edit switched the custom item off.
            SetConventionPrefix(object.conventionKind, QStringLiteral("N#_"));
            object.setOrdinal(3);
            dbs->BuildNameLookup();
            EXPECT_TRUE(object.name().startsWith(QStringLiteral("N3_"))) << object.name().toStdString();
            ExpectInStep(object);
            // No BuildNameLookup follows this time: the setter alone has to renew the name and
            // move the index entry from N3_ to N4_.
            object.setOrdinal(4);
            EXPECT_TRUE(object.name().startsWith(QStringLiteral("N4_"))) << object.name().toStdString();
            ExpectInStep(object);
        }
        // The convention's item changes: the name follows once the index is
        // built again.
        SCOPED_TRACE("convention item");
        const QString before = object.name();
        SetConventionPrefix(object.conventionKind, QStringLiteral("zq_"));
        dbs->BuildNameLookup();
        EXPECT_NE(object.name(), before);
        EXPECT_TRUE(object.name().startsWith(QStringLiteral("zq_"))) << object.name().toStdString();
        ExpectInStep(object);
    }
}

TEST_F(ObjectFullNameTest, RestoreAndDeleteKeepTheNamesAndTheIndexInStep)
{
    const EveryKind made = AddEveryKind();
    const std::vector<RememberedNameObject> objects = NamedObjects(made);
    // Runs parallel to the objects: the name at position i belongs to the object at position i.
    std::vector<QString> kept;
    for (const RememberedNameObject& object : objects)
        kept.push_back(object.name());
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_TRUE(snapshot);

    // Renamed after the snapshot, and the convention of views changed too.
    for (const RememberedNameObject& object : objects) {
        // Only the root is given; the -1 and the null prefix leave the naming switch and the
        // custom item as they are.
        object.edit({"rename", QString::fromLatin1(object.kind).remove(QLatin1Char(' ')) + QStringLiteral("Later"),
                     -1, QString()});
    }
    // With this change the restore must bring back the convention as well as the records, or the
    // view's name would not return to the one kept.
    SetConventionPrefix(QStringLiteral("View"), QStringLiteral("vq_"));
    dbs->BuildNameLookup();

    // The callbacks still point at the objects made before the snapshot, so the checks below rely
    // on the restore writing into those objects instead of replacing them. The snapshot stays
    // owned by the test, as only its plain pointer is passed.
    dbs->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(objects[i].kind);
        EXPECT_EQ(objects[i].name(), kept[i]);
        ExpectInStep(objects[i]);
        const QString later = QString::fromLatin1(objects[i].kind).remove(QLatin1Char(' ')) + QStringLiteral("Later");
        EXPECT_FALSE(dbs->IsDuplicateObjectName(later, 999999));
    }

    // A deleted view's name leaves the index; a new view may then take it.
    const QString viewName = made.view->strViewName();
    ASSERT_TRUE(dbs->IsDuplicateObjectName(viewName, 999999));
    dbs->DeleteNameLookupObject(made.view->lngViewID());
    EXPECT_FALSE(dbs->IsDuplicateObjectName(viewName, 999999));
    // Only the index entry was removed above; the view itself is still in the document, so a
    // rebuild finds its name again.
    dbs->BuildNameLookup();
    EXPECT_TRUE(dbs->IsDuplicateObjectName(viewName, 999999));
}

