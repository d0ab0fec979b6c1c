// The installed view-dialogs factory and its headless default dialogs.
#include "IViewDialogs.h"
#include "IDialog.h"

#include "CView.h"
#include "CViewColumn.h"

namespace {

// One shared object, so its log gathers the requests of every dialog it makes.
HeadlessViewDialogs g_defaultViewDialogs;
IViewDialogs* g_installedViewDialogs = nullptr;

// Stands in for the manual-edit confirmation. It keeps the check box state it was given, so a
// caller that passes deleteReferences as true reads true back, as if the user had left the box
// alone.
class HeadlessConfirmSetViewManualEditOn : public HeadlessDialog<IConfirmSetViewManualEditOnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(const QString& viewName, bool deleteReferences) override
    {
        m_deleteReferences = deleteReferences;
        Record(QStringLiteral("frmConfirmSetViewManualEditOn"),
               {DialogInput("viewName", viewName), DialogInput("deleteReferences", deleteReferences)});
    }
    bool GetFormValues() const override { return m_deleteReferences; }

private:
    bool m_deleteReferences = false;
};

// Records the add flag, document and view ID as passed. The ID is not looked up in the document
// here, so a request naming no view is logged like any other.
class HeadlessAddEditView : public HeadlessDialog<IAddEditViewDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) override
    {
        Record(QStringLiteral("frmAddEditView"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("viewID", viewID)});
    }
};

// Logs the position exactly as the caller worked it out: for a view with 4 columns, adding one
// should show position 5 in the log.
class HeadlessAddEditViewColumn : public HeadlessDialog<IAddEditViewColumnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, int32_t position) override
    {
        Record(QStringLiteral("frmAddEditViewColumn"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("viewID", viewID),
                DialogInput("position", position)});
    }
    void GetFormValues(udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns) const override
    {
        // Both outputs are overwritten, not left alone: the caller's record becomes a default one
        // and its list is emptied. Read them only after OK, or existing column data passed in as
        // the target is lost.
        record = udtViewColumnProperties();
        subColumns.clear();
    }
};

// Hands back the source record it was given, unlike the view column dialog above, which returns a
// blank one.
class HeadlessAddEditViewFromObject : public HeadlessDialog<IAddEditViewFromObjectDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID, const udtFromObject& fromObject) override
    {
        // The whole record is kept for GetFormValues, while the log entry below takes only its
        // object ID. A test that needs the alias or join type must read them from the record, not
        // from the log.
        m_fromObject = fromObject;
        Record(QStringLiteral("frmAddEditViewFromObject"),
               {DialogInput("add", add), DialogInput("document", document), DialogInput("viewID", viewID),
                DialogInput("objectID", fromObject.lngObjectID)});
    }
    void GetFormValues(udtFromObject& fromObject) const override { fromObject = m_fromObject; }

private:
    udtFromObject m_fromObject;
};

// Logs the 1-based source position and the deleteChildren flag without working out what the
// deletion would reach. The default's Cancel result, 2, is this dialog's No, so the source stays.
class HeadlessConfirmDeleteViewFromObject : public HeadlessDialog<IConfirmDeleteViewFromObjectDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t fromObjectIndex,
                       bool deleteChildren) override
    {
        Record(QStringLiteral("frmConfirmDeleteViewFromObject"),
               {DialogInput("document", document), DialogInput("viewID", viewID),
                DialogInput("fromObjectIndex", fromObjectIndex), DialogInput("deleteChildren", deleteChildren)});
    }
};

// Same pattern for a view column: the 1-based index is logged unchecked, and result 2 means No.
class HeadlessConfirmDeleteViewColumn : public HeadlessDialog<IConfirmDeleteViewColumnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, int32_t viewID, int32_t columnIndex) override
    {
        Record(QStringLiteral("frmConfirmDeleteViewColumn"),
               {DialogInput("document", document), DialogInput("viewID", viewID),
                DialogInput("columnIndex", columnIndex)});
    }
};

} // namespace

// Each call makes a fresh dialog that the caller owns. Like the other New methods below, it passes
// the factory's own log, so requests from different dialogs end up together in one place.
std::unique_ptr<IAddEditViewDialog> HeadlessViewDialogs::NewAddEditView()
{
    return std::make_unique<HeadlessAddEditView>(log);
}

std::unique_ptr<IAddEditViewColumnDialog> HeadlessViewDialogs::NewAddEditViewColumn()
{
    return std::make_unique<HeadlessAddEditViewColumn>(log);
}

std::unique_ptr<IAddEditViewFromObjectDialog> HeadlessViewDialogs::NewAddEditViewFromObject()
{
    return std::make_unique<HeadlessAddEditViewFromObject>(log);
}

std::unique_ptr<IConfirmDeleteViewFromObjectDialog> HeadlessViewDialogs::NewConfirmDeleteViewFromObject()
{
    return std::make_unique<HeadlessConfirmDeleteViewFromObject>(log);
}

std::unique_ptr<IConfirmDeleteViewColumnDialog> HeadlessViewDialogs::NewConfirmDeleteViewColumn()
{
    return std::make_unique<HeadlessConfirmDeleteViewColumn>(log);
}

std::unique_ptr<IConfirmSetViewManualEditOnDialog> HeadlessViewDialogs::NewConfirmSetViewManualEditOn()
{
    return std::make_unique<HeadlessConfirmSetViewManualEditOn>(log);
}

IViewDialogs& ViewDialogs()
{
    // The choice is made on each call, so an install takes effect from the next call on.
    return g_installedViewDialogs ? *g_installedViewDialogs : g_defaultViewDialogs;
}

void InstallViewDialogs(IViewDialogs* dialogs)
{
    g_installedViewDialogs = dialogs;
    // Runs on every install, including one that passes nullptr to restore the default, and only
    // after the pointer has changed.
    NoteDialogFactoryInstalled();
}

HeadlessViewDialogs& DefaultViewDialogs()
{
    // Gives the headless factory even while another is installed, so its log can be read at any
    // time.
    return g_defaultViewDialogs;
}
