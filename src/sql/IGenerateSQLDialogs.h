#pragma once
// The generate options dialog (frmGenerateSQL) under the dialog protocol
// (IDialog.h). The generation-dialogs layer implements it and the
// application installs the factory; until then the headless default records
// each request and answers Cancel, so a generation run ends without output.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CDatabaseSchemaConnection;

// What the options dialog hands back after OK. Every ID list is 1-based
// (element 0 unused, NewLongArray()); the eleven lists stand in the kind
// order check constraints, foreign keys, functions, indexes, rules, stored
// procedures, tables, triggers, types, unique constraints, views.
struct udtGenerateSQLFormValues {
    int32_t enuGenerateTo = 0;           // 0 database, 1 file, 2 Notepad
    QString strGenerateToFilePath;       // a folder chosen by browsing ends with a separator
    QString strGenerateToFileFilename;
    bool blnDropAllDatabaseObjects = false;
    std::vector<int32_t> lngCheckConstraintIDs = NewLongArray();
    std::vector<int32_t> lngForeignKeyIDs = NewLongArray();
    std::vector<int32_t> lngFunctionIDs = NewLongArray();
    std::vector<int32_t> lngIndexIDs = NewLongArray();
    std::vector<int32_t> lngRuleIDs = NewLongArray();
    std::vector<int32_t> lngStoredProcedureIDs = NewLongArray();
    std::vector<int32_t> lngTableIDs = NewLongArray();
    std::vector<int32_t> lngTriggerIDs = NewLongArray();
    std::vector<int32_t> lngTypeIDs = NewLongArray();
    std::vector<int32_t> lngUniqueConstraintIDs = NewLongArray();
    std::vector<int32_t> lngViewIDs = NewLongArray();
    bool blnIncludeBeforeScripts = false;
    bool blnIncludeAfterScripts = false;
    bool blnGenerateFunctionPermissions = false;
    bool blnGenerateStoredProcedurePermissions = false;
    bool blnGenerateTablePermissions = false;
    bool blnGenerateViewPermissions = false;
};

// frmGenerateSQL: handed the current output, folder, file name, drop-all
// flag, the preselected tables, views, stored procedures and functions
// (1-based ID lists) and the before and after flags. GetResult is 1 after OK,
// otherwise 2; after OK, GetFormValues hands back the user's choices.
class IGenerateSQLDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, int32_t generateTo, const QString& folder,
                               const QString& fileName, bool dropAllDatabaseObjects,
                               const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                               const std::vector<int32_t>& storedProcedureIDs,
                               const std::vector<int32_t>& functionIDs, bool includeBeforeScripts,
                               bool includeAfterScripts) = 0;
    virtual void GetFormValues(udtGenerateSQLFormValues& values) const = 0;
};

// frmConfirmDropDatabaseObjects: handed the document, the run's open
// connection and the run's eleven ID lists, it looks the chosen objects and
// their dependants up in the live catalog and lets the user untick those
// not to drop. After OK (result 1) GetFormValues replaces the eleven lists:
// per kind the chosen objects absent from the database and the existing
// ones left ticked, ascending by ID. Only the ID lists of values are used.
class IConfirmDropDatabaseObjectsDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, CDatabaseSchemaConnection* connection,
                               const udtGenerateSQLFormValues& lists) = 0;
    virtual void GetFormValues(udtGenerateSQLFormValues& lists) const = 0;
};

// The factory: NewGenerateSQL loads the dialog, or gives null where it is
// not built (the run then ends as cancelled); the same for the drop
// confirmation of generation into a database.
class IGenerateSQLDialogs {
public:
    virtual ~IGenerateSQLDialogs() = default;
    virtual std::unique_ptr<IGenerateSQLDialog> NewGenerateSQL() = 0;
    virtual std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjects() = 0;
};

// The default: the dialog records its request in log and answers Cancel.
class HeadlessGenerateSQLDialogs : public IGenerateSQLDialogs {
public:
    std::unique_ptr<IGenerateSQLDialog> NewGenerateSQL() override;
    std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjects() override;

    DialogRequestLog log;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IGenerateSQLDialogs& GenerateSQLDialogs();
void InstallGenerateSQLDialogs(IGenerateSQLDialogs* dialogs);
HeadlessGenerateSQLDialogs& DefaultGenerateSQLDialogs();
