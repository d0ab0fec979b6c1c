#pragma once
// Helpers shared by the CView*.cpp files.

#include <QString>


namespace viewdetail {

const QString ViewKind = QStringLiteral("View");

} // namespace viewdetail
