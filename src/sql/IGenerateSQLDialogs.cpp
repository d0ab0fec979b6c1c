// The installed generate-options-dialog factory and its headless default.
#include "IGenerateSQLDialogs.h"
#include "IDialog.h"

namespace {

HeadlessGenerateSQLDialogs g_defaultGenerateSQLDialogs;
// Null stands for the default factory. The pointer does not own its target, so an installed
// factory must outlive its use or be replaced first.
IGenerateSQLDialogs* g_installedGenerateSQLDialogs = nullptr;

// Starts at index 1 because element 0 of an ID list is unused: the elements 0, 4, 7 give "4,7". An
// empty vector, or one with element 0 alone, gives an empty text.
QString IDListText(const std::vector<int32_t>& ids)
{
    QStringList values;
    for (size_t i = 1; i < ids.size(); ++i)
        values.append(QString::number(ids[i]));
    return values.join(QLatin1Char(','));
}

class HeadlessGenerateSQL : public HeadlessDialog<IGenerateSQLDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    // Shows nothing; the inputs go into the log as name and value pairs, with the document as a
    // bare address and the ID lists as text.
    void SetFormValues(CDatabaseSchema* document, int32_t generateTo, const QString& folder,
                       const QString& fileName, bool dropAllDatabaseObjects, const std::vector<int32_t>& tableIDs,
                       const std::vector<int32_t>& viewIDs, const std::vector<int32_t>& storedProcedureIDs,
                       const std::vector<int32_t>& functionIDs, bool includeBeforeScripts,
                       bool includeAfterScripts) override
    {
        Record(QStringLiteral("frmGenerateSQL"),
               {DialogInput("document", static_cast<const void*>(document)), DialogInput("enuGenerateTo", generateTo),
                DialogInput("strGenerateToFilePath", folder), DialogInput("strGenerateToFileFilename", fileName),
                DialogInput("blnDropAllDatabaseObjects", dropAllDatabaseObjects),
                DialogInput("tables", IDListText(tableIDs)), DialogInput("views", IDListText(viewIDs)),
                DialogInput("storedProcedures", IDListText(storedProcedureIDs)),
                DialogInput("functions", IDListText(functionIDs)),
                DialogInput("blnIncludeBeforeScripts", includeBeforeScripts),
                DialogInput("blnIncludeAfterScripts", includeAfterScripts)});
    }
    // Leaves the caller's values as they were, since no user has made a choice.
    void GetFormValues(udtGenerateSQLFormValues& /*values*/) const override {}
};

class HeadlessConfirmDropDatabaseObjects : public HeadlessDialog<IConfirmDropDatabaseObjectsDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, CDatabaseSchemaConnection* connection,
                       const udtGenerateSQLFormValues& lists) override
    {
        // Of the ID lists, the record holds those of the tables and views.
        Record(QStringLiteral("frmConfirmDropDatabaseObjects"),
               {DialogInput("document", static_cast<const void*>(document)),
                DialogInput("connection", static_cast<const void*>(connection)),
                DialogInput("tables", IDListText(lists.lngTableIDs)), DialogInput("views", IDListText(lists.lngViewIDs))});
    }
    void GetFormValues(udtGenerateSQLFormValues& /*lists*/) const override {}
};

} // namespace

// Both kinds of headless dialog get the factory's own log, so one place shows the requests of a
// whole run.
std::unique_ptr<IConfirmDropDatabaseObjectsDialog> HeadlessGenerateSQLDialogs::NewConfirmDropDatabaseObjects()
{
    return std::make_unique<HeadlessConfirmDropDatabaseObjects>(log);
}

std::unique_ptr<IGenerateSQLDialog> HeadlessGenerateSQLDialogs::NewGenerateSQL()
{
    return std::make_unique<HeadlessGenerateSQL>(log);
}

// Chosen anew at each call, so a factory installed later takes effect at the next call, but not
// for a caller that kept the earlier reference.
IGenerateSQLDialogs& GenerateSQLDialogs()
{
    return g_installedGenerateSQLDialogs ? *g_installedGenerateSQLDialogs : g_defaultGenerateSQLDialogs;
}

// Passing null also runs the note below, just as installing a real factory does.
void InstallGenerateSQLDialogs(IGenerateSQLDialogs* dialogs)
{
    g_installedGenerateSQLDialogs = dialogs;
    NoteDialogFactoryInstalled();
}

// Gives the headless factory even while another is installed, so its log can be reached at any
// time.
HeadlessGenerateSQLDialogs& DefaultGenerateSQLDialogs()
{
    return g_defaultGenerateSQLDialogs;
}
