// Copying one explorer object through the real clipboard: its element as
// document XML that a paste reads back (that object alone, changed flags and
// the paste counter untouched), or its SQL under its banner.

#include "CClipboard.h"
#include "CDatabaseSchemaLayoutInternal.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaClipboardInternal.h"
#include "DocumentTestFixture.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"

namespace {

using textconstants::CRLF;

// Each test starts from a document filled by AddEveryKind, with a known text on the clipboard and
// an empty list of message boxes. A test hands a kind and an ID to one of the document's two copy
// methods and reads the result back through CClipboard, the only channel between the copy and the
// checks. The clipboard outlives a single copy, so the tests overwrite or clear it wherever an old
// text could pass for a new one. The checks range from the exact text, through a paste into a
// second document, to tables of kinds that do or do not travel alone.
class ObjectCopyTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        made = AddEveryKind();
        ASSERT_TRUE(CClipboard::SetText(QStringLiteral("left over")));
        ui().messageBoxes.clear();
    }

    EveryKind made;
};

TEST_F(ObjectCopyTest, ARuleTravelsAloneInItsOwnSection)
{
    dbs->CopySchemaObjectToClipboard(enuSchemaObjectRule, made.rule->lngRuleID());
    // The single-object text byte for byte: the empty line after the root,
    // the section's banner and container two tabs deep, the rule's element
    // as the document file writes it, nothing after the root's closing tag.
    const QString rule = QStringLiteral("<!-- ") + QStringLiteral("=").repeated(80) + QStringLiteral(" -->");
    // Lines that look empty still carry their tabs, and the > of the rule's SQL is expected as
    // &gt; because it stands in element text. A change in the document writer's spacing or
    // escaping shows up here.
    const QString expected =
        QStringLiteral("<?xml version=\"1.0\"?>\r\n<!-- Tablewright File -->\r\n<DatabaseSchema strFormat=\"1.0\">\r\n\r\n"
                       "\t<DatabaseSchemaObjects>\r\n\t\t\r\n\t\t")
        + rule + QStringLiteral("\r\n\t\t<!-- Rules -->\r\n\t\t") + rule
        + QStringLiteral("\r\n\t\t<Rules>\r\n\t\t\t\r\n\t\t\t<!-- Positive -->\r\n\t\t\t<Rule strRootName=\"Positive\">\r\n"
                         "\t\t\t\r\n\t\t\t\t<strRootName>Positive</strRootName>\r\n\t\t\t\r\n\t\t\t\t<strOwner>dbo</strOwner>\r\n"
                         "\t\t\t\r\n\t\t\t\t<strRuleSQL>@value &gt; 0</strRuleSQL>\r\n\t\t\t\r\n\t\t\t</Rule>\r\n\r\n"
                         "\t\t</Rules>\r\n\t\r\n\t</DatabaseSchemaObjects>\r\n\r\n</DatabaseSchema>");
    EXPECT_EQ(CClipboard::GetText(), expected);
}

TEST_F(ObjectCopyTest, ATableComesWithoutItsDependantsAndPastesBack)
{
    made.customers->setBlnDirty(false);
    // The copied table starts dirty here and clean in the second copy at the end. A copy that
    // always cleared the flag would fail the first check, one that always set it would fail the
    // second.
    made.orders->setBlnDirty(true);
    // Any value other than 0 would do: a copy that reset the counter would leave 0, one that
    // counted itself as a paste would leave 4.
    DocumentPaste::setLngPasteCount(*dbs, 3);
    dbs->CopySchemaObjectToClipboard(enuSchemaObjectTable, made.orders->lngTableID());
    const QString text = CClipboard::GetText();
    EXPECT_TRUE(text.startsWith(QLatin1String("<?xml")));
    EXPECT_TRUE(text.endsWith(QLatin1String("</DatabaseSchema>")));
    EXPECT_EQ(text.count(QStringLiteral("<Tables>")), 1);
    // The container tag itself must be missing, so a section for another kind may not even be
    // written empty.
    for (const char* absent : {"<Indexes>", "<ForeignKeys>", "<CheckConstraints>", "<Triggers>", "<Types>", "<Rules>"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(made.orders->blnDirty());
    EXPECT_EQ(DocumentPaste::lngPasteCount(*dbs), 3);

    // The paste goes into a separate, empty document, so the one table found in it can only come
    // from the text.
    CDatabaseSchema pasted;
    ASSERT_TRUE(DocumentClipboard::LoadDatabaseSchemaFromClipboardText(pasted, text));
    ASSERT_EQ(pasted.lngTableCount(), 1);
    EXPECT_EQ(pasted.clsTable(1)->strTableName(), made.orders->strTableName());
    EXPECT_EQ(pasted.clsTable(1)->lngColumnCount(), made.orders->lngColumnCount());
    EXPECT_EQ(pasted.lngIndexCount(), 0);
    pasted.Clear(false);

    made.orders->setBlnDirty(false);
    dbs->CopySchemaObjectToClipboard(enuSchemaObjectTable, made.orders->lngTableID());
    EXPECT_FALSE(made.orders->blnDirty());
}

TEST_F(ObjectCopyTest, EachCopyableKindWritesItsContainerAndAViewStandsFirstInItsStack)
{
    // A second view, so that the copied one is not first in the stack.
    auto second = std::make_unique<CView>();
    second->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex(), true);
    dbs->Append(std::move(second));
    // This leaves the second view at position 1 and the view to be copied at 2. The lngZOrder="1"
    // expected further down therefore cannot be the view's own position in the document; the copy
    // has to number it afresh.
    DocumentLayout::SendViewToBack(*dbs, dbs->clsView(2)->lngViewID());
    ASSERT_EQ(DocumentLayout::GetViewZOrderPosition(*dbs, 1), 2);

    struct Case {
        int32_t kind;
        int32_t id;
        const char* container;
    };
    const Case cases[] = {
        {enuSchemaObjectComment, made.comment->lngCommentID(), "Comments"},
        {enuSchemaObjectFunction, made.function->lngFunctionID(), "Functions"},
        {enuSchemaObjectIndex, made.index->lngIndexID(), "Indexes"},
        {enuSchemaObjectStoredProcedure, made.procedure->lngStoredProcedureID(), "StoredProcedures"},
        {enuSchemaObjectType, made.type->lngTypeID(), "Types"},
        {enuSchemaObjectView, made.view->lngViewID(), "Views"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        // Without this, the text of the previous case could still be there if a copy wrote
        // nothing.
        CClipboard::Clear();
        dbs->CopySchemaObjectToClipboard(c.kind, c.id);
        const QString text = CClipboard::GetText();
        const QString container = QString::fromLatin1(c.container);
        // The banner's title and the container's tag are the same word, so one string serves both
        // checks.
        EXPECT_TRUE(text.contains(QStringLiteral("<!-- ") + container + QStringLiteral(" -->")));
        EXPECT_EQ(text.count(QLatin1Char('<') + container + QLatin1Char('>')), 1);
        if (c.kind == enuSchemaObjectView) {
            EXPECT_TRUE(text.contains(QLatin1String("lngZOrder=\"1\""))) << text.toStdString();
        }
    }
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(ObjectCopyTest, KindsThatDoNotTravelAloneLeaveTheClipboardEmptyWithoutALogEntry)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {enuSchemaObjectCheckConstraint, made.check->lngCheckConstraintID()},
        {enuSchemaObjectForeignKey, made.key->lngForeignKeyID()},
        {enuSchemaObjectTrigger, made.trigger->lngTriggerID()},
        {enuSchemaObjectUniqueConstraint, made.constraint->lngUniqueConstraintID()},
        {enuSchemaObjectBeforeScript, 0},
    };
    for (const auto& [kind, id] : cases) {
        SCOPED_TRACE(kind);
        // Set again in each round, because the round before has emptied the clipboard. An empty
        // text afterwards proves that the copy clears it even for a kind it does not write.
        ASSERT_TRUE(CClipboard::SetText(QStringLiteral("left over")));
        dbs->CopySchemaObjectToClipboard(kind, id);
        EXPECT_EQ(CClipboard::GetText(), QString());
    }
    EXPECT_TRUE(Prompts().isEmpty());

    // An ID of no table: reported, and nothing copied.
    ASSERT_TRUE(CClipboard::SetText(QStringLiteral("left over")));
    dbs->CopySchemaObjectToClipboard(enuSchemaObjectTable, 999999);
    EXPECT_EQ(CClipboard::GetText(), QString());
    EXPECT_FALSE(Prompts().isEmpty());
}

TEST_F(ObjectCopyTest, CopySQLOfOneObjectPutsItsBannerFirst)
{
    dbs->CopySchemaObjectSQLToClipboard(enuSchemaObjectTrigger, made.trigger->lngTriggerID());
    // The banner and the SQL are joined first and trimmed together, so the clipboard must match
    // the trimmed whole.
    EXPECT_EQ(CClipboard::GetText(),
              SuperTrim(BuildSQLSectionHeader(QStringLiteral("Triggers")) + made.trigger->GenerateSQL()));
    // The expected text above comes from the same banner builder, so this check pins the SQL
    // comment mark independently of it.
    EXPECT_TRUE(CClipboard::GetText().startsWith(QLatin1String("-- ")));

    // The trigger's SQL is still on the clipboard at this point; copying a comment, for which no
    // SQL is expected, has to remove it.
    dbs->CopySchemaObjectSQLToClipboard(enuSchemaObjectComment, made.comment->lngCommentID());
    EXPECT_EQ(CClipboard::GetText(), QString());
}

} // namespace
