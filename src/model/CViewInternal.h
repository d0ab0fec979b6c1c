#pragma once
// Helpers shared by the CView*.cpp files.

#include <QString>


namespace viewdetail {

const QString ViewKind = QStringLiteral("View");

// A text of the view as its reader stores it (the statement, the user's
// clause, the description): blanks trimmed at both ends and every line
// break made CR LF. A text the view makes itself is stored so too, so that
// a reopened file holds it unchanged.
QString StoredText(const QString& text);

} // namespace viewdetail
