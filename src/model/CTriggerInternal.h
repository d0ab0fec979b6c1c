#pragma once
// Helpers shared by the CTrigger*.cpp files.

#include <QString>

namespace triggerdetail {

// The naming-convention kind of triggers.
const QString TriggerKind = QStringLiteral("Trigger");

} // namespace triggerdetail
