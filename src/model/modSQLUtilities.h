#pragma once
// Text helpers for the SQL the model writes.
//
// Every identifier the model writes into SQL (table, column, index, key,
// constraint and owner names) goes through SQLIdentifier or
// SQLQualifiedIdentifier: a name that is one of SQL Server's reserved words
// is written in brackets, every other name exactly as it is. Names shown in
// files, the explorer, messages and the log stay as they are.
//
// Pure text: nothing here needs a document or a connection, and nothing lets
// an exception out.

#include <QString>
#include <QStringList>

// True when the word is one of the SQL Server 2000 reserved words, compared
// as IsSameText mode 1 does (equal length, equal after lower-casing). The
// word is taken as it is: blanks and brackets are not removed, so " SELECT"
// and "[Select]" are no reserved words. Failures are skipped: false unless
// a word matched.
bool IsSQLServer2000ReservedWord(const QString& word);

// Builds the reserved-word list once (the first call) and returns whether it
// is built; it stays built for the life of the process, also when the build
// failed part of the way.
bool BuildSQLServer2000ReservedWordArray();

// The reserved words in their stored order (empty before they are built).
const QStringList& SQLServer2000ReservedWords();

// The name as it is written into SQL: in brackets when it is a reserved word
// ("Order" gives "[Order]"; a "]" inside would be doubled), otherwise
// unchanged, whatever it holds.
QString SQLIdentifier(const QString& name);

// An owner-qualified name: each part through SQLIdentifier, joined by "."
// ("sales.[User]"); without an owner just SQLIdentifier of the name.
QString SQLQualifiedIdentifier(const QString& owner, const QString& name);
