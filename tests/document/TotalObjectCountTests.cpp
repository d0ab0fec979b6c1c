// The count of all objects that decides whether a document may be reverse
// engineered: eleven kinds, check constraints left out.

#include "document/DocumentTestFixture.h"

namespace TotalObjectCountTests_ {

using TotalObjectCountTest = DocumentTest;

TEST_F(TotalObjectCountTest, ElevenKindsCountAndCheckConstraintsDoNot)
{
    EXPECT_EQ(dbs->GetTotalObjectCount(), 0);
    const EveryKind made = AddEveryKind();
    ASSERT_NE(made.check, nullptr);
    // Two tables and one each of index, unique constraint, key, view,
    // trigger, stored procedure, function, rule, type and comment.
    EXPECT_EQ(dbs->GetTotalObjectCount(), 12);
    bool confirm = false;
    ASSERT_TRUE(dbs->DeleteComment(made.comment->lngCommentID(), confirm, false));
    EXPECT_EQ(dbs->GetTotalObjectCount(), 11);
    EXPECT_EQ(dbs->lngCheckConstraintCount(), 1);
}

} // namespace TotalObjectCountTests_
