// The small-object dialog factory: the check-constraint, comment, rule and type editors.
#include "CObjectDialogs.h"

#include "frmAddEditCheckConstraint.h"
#include "frmAddEditComment.h"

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
    return nullptr;
}

std::unique_ptr<IAddEditTypeDialog> CObjectDialogs::NewAddEditType()
{
    return nullptr;
}
