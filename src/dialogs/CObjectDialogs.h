#pragma once
// The small-object editors for the application to install
// (InstallObjectDialogs): the check-constraint editor (src/editors), the
// comment dialog (this layer), the rule and type editors (src/editors). It
// lives here, the lowest layer that sees all four. Each New... answers a
// fresh form, owned by the caller for one show; the factory keeps nothing
// between calls.

#include "IObjectDialogs.h"

class CObjectDialogs : public IObjectDialogs {
public:
    std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() override;
    std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() override;
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override;
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override;
};
