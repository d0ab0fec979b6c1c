#pragma once
// The syntax check of SQL text on the document's target server: the text
// runs under SET PARSEONLY ON over a connection opened for the document
// (reusing its remembered login or asking for one); each server error is
// shown in a box titled "Syntax Error". The database layer implements it and
// the application installs it; until then the headless default checks
// nothing, logs that no server check is available and answers false.

#include <QString>
#include <QStringList>

class CDatabaseSchema;

class IDatabaseSyntaxCheck {
public:
    virtual ~IDatabaseSyntaxCheck() = default;
    // True when the server reported no error.
    virtual bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document) = 0;
};

// The default: records the text, logs and answers false.
class HeadlessDatabaseSyntaxCheck : public IDatabaseSyntaxCheck {
public:
    bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document) override;

    QStringList requests;
};

// The installed check (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDatabaseSyntaxCheck& DatabaseSyntaxCheck();
void InstallDatabaseSyntaxCheck(IDatabaseSyntaxCheck* check);
HeadlessDatabaseSyntaxCheck& DefaultDatabaseSyntaxCheck();
