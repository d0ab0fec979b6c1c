#pragma once
// The small-object editors for the application to install
// (InstallObjectDialogs): the check-constraint editor (src/editors), the
// comment dialog (this layer), the rule and type editors (src/editors). The
// dialogs not built yet come back null, so the caller ends as cancelled with
// the "Not available yet" note.

#include "IObjectDialogs.h"

class CObjectDialogs : public IObjectDialogs {
public:
    std::unique_ptr<IAddEditCheckConstraintDialog> NewAddEditCheckConstraint() override;
    std::unique_ptr<IAddEditCommentDialog> NewAddEditComment() override;
    std::unique_ptr<IAddEditRuleDialog> NewAddEditRule() override;
    std::unique_ptr<IAddEditTypeDialog> NewAddEditType() override;
};
