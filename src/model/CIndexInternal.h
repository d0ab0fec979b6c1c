#pragma once
// What the files of CIndex share and nothing outside them needs.

#include <QString>
#include <exception>

namespace indexdetail {

inline const QString CRLF = QStringLiteral("\r\n");

// "number: description" of a caught failure.
QString FailureText(std::exception_ptr failure);

} // namespace indexdetail
