#pragma once
// Helpers shared by the CView*.cpp files.

#include <QString>

namespace viewdetail {

const QString ViewKind = QStringLiteral("View");

// The SQL text services a view needs from modSQLUtilities: the reserved-word
// test of aliases, the name and owner in a CREATE VIEW header and the
// rewrite of that name. They answer as for a text without any reserved word
// or header until that module holds them; every caller goes through here.
bool IsReservedWord(const QString& word);
QString NameFromCreateViewSQL(const QString& createSQL, QString& owner);
QString WithCreateViewSQLName(const QString& newName, const QString& createSQL);

} // namespace viewdetail
