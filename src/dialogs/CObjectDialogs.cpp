// The small-object dialog factory: the check-constraint, comment, rule and type editors.
#include "CObjectDialogs.h"

#include "frmAddEditCheckConstraint.h"
#include "frmAddEditComment.h"
#include "frmAddEditRule.h"
#include "frmAddEditType.h"

// Creates the editors of the small objects, each returned through its interface so that callers
// need not know the form class. Every call builds a new form without arguments, and no call
// depends on an earlier one.
std::unique_ptr<IAddEditCheckConstraintDialog> CObjectDialogs::NewAddEditCheckConstraint()
{
    return std::make_unique<frmAddEditCheckConstraint>();
}

std::unique_ptr<IAddEditCommentDialog> CObjectDialogs::NewAddEditComment()
{
    return std::make_unique<frmAddEditComment>();
}

std::unique_ptr<IAddEditRuleDialog> CObjectDialogs::NewAddEditRule()
{
    return std::make_unique<frmAddEditRule>();
}

std::unique_ptr<IAddEditTypeDialog> CObjectDialogs::NewAddEditType()
{
    return std::make_unique<frmAddEditType>();
}
