// The installed key-dialogs factory and its headless default dialogs.
#include "IKeyDialogs.h"
#include "IDialog.h"

namespace {

// Supplies the dialogs for foreign keys, unique constraints and the column choices that follow
// from key changes. KeyDialogs() returns the installed factory, or the static headless one while
// the pointer is null. Each headless New... call creates a separate dialog on the factory's shared
// log, and SetFormValues writes one request there without touching the document.
HeadlessKeyDialogs g_defaultKeyDialogs;
IKeyDialogs* g_installedKeyDialogs = nullptr;

class HeadlessAddEditForeignKey : public HeadlessDialog<IAddEditForeignKeyDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t foreignKeyID, int32_t childTableID,
                       int32_t parentTableID, int32_t constraintID, const udtForeignKeyProperties&,
                       const ForeignKeyColumnList&, bool childLock) override
    {
        // The key properties and the column list are left out of the entry, so a log reader sees
        // only the IDs and the two flags.
        Record(QStringLiteral("frmAddEditForeignKey"),
               {DialogInput("add", add), DialogInput("document", sourceDocument),
                DialogInput("foreignKeyID", foreignKeyID), DialogInput("childTableID", childTableID),
                DialogInput("parentTableID", parentTableID), DialogInput("constraintID", constraintID),
                DialogInput("childLock", childLock)});
    }
    // Writes to none of the reference parameters, so the caller's variables keep the values they
    // had before the call.
    void GetFormValues(int32_t&, int32_t&, int32_t&, udtForeignKeyProperties&, ForeignKeyColumnList&) override {}
};

class HeadlessAddEditUniqueConstraint : public HeadlessDialog<IAddEditUniqueConstraintDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* sourceDocument, int32_t uniqueConstraintID) override
    {
        Record(QStringLiteral("frmAddEditUniqueConstraint"),
               {DialogInput("add", add), DialogInput("document", sourceDocument),
                DialogInput("uniqueConstraintID", uniqueConstraintID)});
    }
};

// One class stands in for three forms, because their requests carry the same three values. Only
// the form name tells their log entries apart.
class HeadlessKeyColumnResolution : public HeadlessDialog<IKeyColumnResolutionDialog> {
public:
    // The base constructors are not inherited here as in the other dialogs, so an instance cannot
    // be built without a form name.
    HeadlessKeyColumnResolution(DialogRequestLog& log, const QString& formName)
        : HeadlessDialog(log), m_formName(formName) {}
    void SetFormValues(CDatabaseSchema* sourceDocument, int32_t id, int32_t columnPosition) override
    {
        // The ID goes in under the neutral key "id", since what it identifies depends on the form.
        Record(m_formName, {DialogInput("document", sourceDocument), DialogInput("id", id),
                            DialogInput("columnPosition", columnPosition)});
    }

private:
    // Set once in the constructor and used as the form name of each request this dialog records.
    QString m_formName;
};

class HeadlessSelectSubstituteColumnByDataType : public HeadlessDialog<ISelectSubstituteColumnByDataTypeDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, const QString& columnName, const QString& dataType,
                       int32_t tableIndex) override
    {
        Record(QStringLiteral("frmSelectSubstituteColumnByDataType"),
               {DialogInput("document", document), DialogInput("columnName", columnName),
                DialogInput("dataType", dataType), DialogInput("tableIndex", tableIndex)});
    }
    // Leaves the caller's variable as it was, so a value read after this call is the caller's own
    // and not a chosen column.
    void GetFormValues(int32_t&) const override {}
};

} // namespace

std::unique_ptr<IAddEditForeignKeyDialog> HeadlessKeyDialogs::NewAddEditForeignKey()
{
    return std::make_unique<HeadlessAddEditForeignKey>(log);
}

std::unique_ptr<IAddEditUniqueConstraintDialog> HeadlessKeyDialogs::NewAddEditUniqueConstraint()
{
    return std::make_unique<HeadlessAddEditUniqueConstraint>(log);
}

std::unique_ptr<IKeyColumnResolutionDialog> HeadlessKeyDialogs::NewAddPrimaryKeyColumnToForeignKeys()
{
    // The name passed here is what separates this request from those of the other two forms built
    // on the same class; each of the three factory methods must pass its own.
    return std::make_unique<HeadlessKeyColumnResolution>(log, QStringLiteral("frmAddPrimaryKeyColumnToForeignKeys"));
}

std::unique_ptr<IKeyColumnResolutionDialog> HeadlessKeyDialogs::NewProcessAddedUniqueConstraintColumnReferences()
{
    return std::make_unique<HeadlessKeyColumnResolution>(
        log, QStringLiteral("frmProcessAddedUniqueConstraintColumnReferences"));
}

std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> HeadlessKeyDialogs::NewSelectSubstituteColumnByDataType()
{
    return std::make_unique<HeadlessSelectSubstituteColumnByDataType>(log);
}

std::unique_ptr<IKeyColumnResolutionDialog> HeadlessKeyDialogs::NewProcessForeignKeyColumnDataTypeChange()
{
    return std::make_unique<HeadlessKeyColumnResolution>(log,
                                                         QStringLiteral("frmProcessForeignKeyColumnDataTypeChange"));
}

IKeyDialogs& KeyDialogs()
{
    // The pointer is read on each call, so a later install takes effect at the next call, while a
    // reference obtained earlier still points to the previous factory.
    return g_installedKeyDialogs ? *g_installedKeyDialogs : g_defaultKeyDialogs;
}

void InstallKeyDialogs(IKeyDialogs* dialogs)
{
    // Only the pointer is stored, so the installed factory must outlive its use here; install
    // nullptr before destroying it.
    g_installedKeyDialogs = dialogs;
    NoteDialogFactoryInstalled();
}

HeadlessKeyDialogs& DefaultKeyDialogs()
{
    // Returns the headless factory even while another is installed, so its log stays readable.
    return g_defaultKeyDialogs;
}
