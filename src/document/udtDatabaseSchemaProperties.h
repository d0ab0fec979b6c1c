#pragma once
// The records of a document's properties: the page setup, the target server
// and the properties record, with their limits. Code that hands these records
// around without the document itself includes this header alone.

#include "CVersion.h"
#include "udtObjectAppearance.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

// Pages and printing of a document.
struct udtPageSetup {
    int32_t lngHeightInPages = 0;
    int32_t lngWidthInPages = 0;
    float sngPageHeight = 0.0f;
    float sngPageWidth = 0.0f;
    float sngMargin = 0.0f;
    bool blnShowPageNumbers = false;
    bool blnShowPageLines = false;
    bool blnPrintHeaderAndFooter = false;
    QString strPrintHeader;
    QString strPrintFooter;
    int32_t lngPageOrientation = 0;
};

// The largest margin a page of this size allows: half of (the smaller of its
// height and width less a tenth of an inch), never below 0.
float MaximumPageMargin(const udtPageSetup& setup);
// Holds the page size to 1..24 inches (a value that is not a number becomes
// 1), the margin to 0..MaximumPageMargin and the orientation to 1 portrait or
// 2 landscape (anything but 2 becomes 1). Pages down and across are held by
// the document's own setters.
void HoldPageSetupLimits(udtPageSetup& setup);

// The server that the document's SQL goes to. The password of a login is
// not part of it: the document remembers it apart (see
// StoreDatabaseLoginPassword), so no copy of this record ever holds one.
struct udtServerConnection {
    int32_t lngType = 0;                     // 1 SQL Server; 0 none chosen
    bool blnUseWindowsAuthentication = false;
    QString strServer;
    QString strName;                         // the database
    QString strLogin;
    bool blnLoginStored = false;             // a login succeeded while the document is open

    bool operator==(const udtServerConnection&) const = default;
};

// The longest database name SQL Server holds (a sysname).
constexpr qsizetype MaximumDatabaseNameLength = 128;

// What SQL Server cannot hold in a bracketed database name: one problem line
// (" - ...", CR LF) for a control character and one for more than
// MaximumDatabaseNameLength characters; empty when the name can be held.
// Every other character is kept as written: the name is always bracketed or
// quoted where it is used.
QString DatabaseNameProblems(const QString& name);

// Where generated SQL goes.
enum enuGenerateToType : int32_t { GenerateToDatabase = 0, GenerateToFile = 1, GenerateToNotepad = 2 };

// The number of before-script and after-script pages; each page list holds
// element 0 (never used) and pages 1 to this.
constexpr int32_t ScriptPageCount = 10;

// The document's properties, copied whole wherever they are handed out or
// taken back (the version is a value of the copy's own).
struct udtDatabaseSchemaProperties {
    QString strPathAndFileName;               // never written to the file
    QString strName;
    QString strDescription;
    QString strAuthor;
    QDateTime dtmCreated;
    QDateTime dtmLastModified;
    CVersion strVersion;
    udtServerConnection udtDatabase;          // the target database
    ::udtPageSetup udtPageSetup;
    QStringList strBeforeScripts = QStringList(ScriptPageCount + 1);
    QStringList strAfterScripts = QStringList(ScriptPageCount + 1);
    udtObjectAppearance udtCommentAppearance;
    udtObjectAppearance udtSchemaForeignKeyAppearance;
    udtObjectAppearance udtSchemaTableAppearance;
    udtObjectAppearance udtSchemaViewAppearance;
    int32_t lngUndoRedoLimit = 0;
    bool blnDisplayApplicationWarnings = false;
    bool blnUseCustomNames = false;
    bool blnUsePrimaryKeyPrefix = false;
    bool blnAutoAddPrimaryKeyColumn = false;
    bool blnMakeIdentityColumn = false;
    bool blnAutoAddStringColumn = false;
    bool blnSchemaResetForeignKeysOnTableDrag = false;

    // Every field equal, the version by its text.
    bool operator==(const udtDatabaseSchemaProperties& other) const;
};

// The "zero date" of a cleared document: 30 December 1899, midnight.
QDateTime ZeroDate();
