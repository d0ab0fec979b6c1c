// The small-object dialog factory: the check-constraint, comment, rule and type editors.
#include "CObjectDialogs.h"

#include "frmAddEditCheckConstraint.h"

std::unique_ptr<IAddEditCheckConstraintDialog> CObjectDialogs::NewAddEditCheckConstraint()
{
    return std::make_unique<frmAddEditCheckConstraint>();
}

std::unique_ptr<IAddEditCommentDialog> CObjectDialogs::NewAddEditComment()
{
    return nullptr;
}

std::unique_ptr<IAddEditRuleDialog> CObjectDialogs::NewAddEditRule()
{
    return nullptr;
}

std::unique_ptr<IAddEditTypeDialog> CObjectDialogs::NewAddEditType()
{
    return nullptr;
}
