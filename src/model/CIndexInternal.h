#pragma once
// What the files of CIndex share and nothing outside them needs.

#include <QString>
#include <exception>

namespace indexdetail {

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString NamePattern = QStringLiteral("[^a-zA-Z_0-9]");

// "number: description" of a caught failure.
QString FailureText(std::exception_ptr failure);

} // namespace indexdetail
