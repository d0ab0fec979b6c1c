// The installed table-dialogs factory and its headless default dialogs.
#include "ITableDialogs.h"
#include "IDialog.h"

#include "CColumn.h"

namespace {

// Shared by all users of the default, so its log gathers the requests of every dialog kind made
// below.
HeadlessTableDialogs g_defaultTableDialogs;
// Not owned; null selects the default above.
ITableDialogs* g_installedTableDialogs = nullptr;

class HeadlessAddEditTable : public HeadlessDialog<IAddEditTableDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t tableID) override
    {
        Record(QStringLiteral("frmAddEditTable"), {DialogInput("add", add), DialogInput("document", document),
                                                   DialogInput("tableID", tableID)});
    }
};

class HeadlessAddEditColumn : public HeadlessDialog<IAddEditColumnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CDatabaseSchema* document, int32_t tableID, const udtColumnProperties& column, bool add,
                       int32_t columnIndex) override
    {
        // Of the column record only the name is logged, so a test cannot see its other properties
        // here.
        Record(QStringLiteral("frmAddEditColumn"),
               {DialogInput("document", document), DialogInput("tableID", tableID),
                DialogInput("strColumnName", column.strColumnName), DialogInput("add", add),
                DialogInput("columnIndex", columnIndex)});
    }
    // Leaves the caller's record untouched, so values filled in beforehand survive a Cancel.
    void GetFormValues(udtColumnProperties&) const override {}
};

class HeadlessAddEditIndex : public HeadlessDialog<IAddEditIndexDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(bool add, CDatabaseSchema* document, int32_t indexID) override
    {
        Record(QStringLiteral("frmAddEditIndex"), {DialogInput("add", add), DialogInput("document", document),
                                                   DialogInput("indexID", indexID)});
    }
};

class HeadlessSubstituteDeleteCancel : public HeadlessDialog<ISubstituteDeleteCancelDialog> {
public:
    // Hands the base an explicit 3 where the sibling dialogs leave its second argument at the
    // default, so it needs a constructor of its own instead of the inherited ones.
    explicit HeadlessSubstituteDeleteCancel(DialogRequestLog& log) : HeadlessDialog(log, 3)
    {
        // Recorded on construction because this class takes no form values; merely creating the
        // dialog therefore leaves an entry, even if it is never shown.
        Record(QStringLiteral("frmSubstituteDeleteCancel"), {});
    }
};

class HeadlessSelectSubstituteColumn : public HeadlessDialog<ISelectSubstituteColumnDialog> {
public:
    using HeadlessDialog::HeadlessDialog;
    void SetFormValues(CTable* table, int32_t columnIndex) override
    {
        Record(QStringLiteral("frmSelectSubstituteColumn"),
               {DialogInput("table", table), DialogInput("columnIndex", columnIndex)});
    }
    // The position passed in keeps its value, so the caller must look at the result before using
    // it.
    void GetFormValues(int32_t&) const override {}
};

// The leave-out positions as recorded: "2,5" (element 0 left out).
QString LeaveOutText(const std::vector<int32_t>& leaveOut)
{
    QStringList positions;
    // Starts at 1 because element 0 is a filler: {0, 2, 5} gives "2,5", while {0} and an empty
    // vector both give empty text.
    for (size_t i = 1; i < leaveOut.size(); ++i)
        positions.append(QString::number(leaveOut[i]));
    return positions.join(QLatin1Char(','));
}

// Serves both the table and the view picker, which differ only in interface, object type and the
// two names logged. Interface must declare SetFormValues and GetFormValues with exactly these
// signatures, or the overrides do not compile.
template <typename Interface, typename Object>
class HeadlessSelectColumn : public HeadlessDialog<Interface> {
public:
    // Stores the two pointers without copying the text, so the strings must outlive the dialog;
    // the factory methods below pass literals, which last for the whole run.
    HeadlessSelectColumn(DialogRequestLog& log, const char* formName, const char* objectName)
        : HeadlessDialog<Interface>(log), m_formName(formName), m_objectName(objectName)
    {
    }
    void SetFormValues(Object* object, const std::vector<int32_t>& leaveOut, bool showReferencedEnabled) override
    {
        // The this-> is required: Record comes from a base that depends on a template parameter,
        // and an unqualified name would not be looked up there. The cast reduces a table or view
        // pointer to a plain address, so both are logged the same way.
        this->Record(QString::fromLatin1(m_formName),
                     {DialogInput(m_objectName, static_cast<const void*>(object)),
                      DialogInput("leaveOut", LeaveOutText(leaveOut)),
                      DialogInput("showReferencedEnabled", showReferencedEnabled)});
    }
    // The answer is 0 whatever object or leave-out list was given.
    int32_t GetFormValues() const override { return 0; }

private:
    const char* m_formName;
    const char* m_objectName;
};

} // namespace

std::unique_ptr<ISelectTableColumnDialog> HeadlessTableDialogs::NewSelectTableColumn()
{
    // The second name becomes the label of the object in the log, here "table" and in the view
    // picker "view".
    return std::make_unique<HeadlessSelectColumn<ISelectTableColumnDialog, CTable>>(log, "frmSelectTableColumn", "table");
}

std::unique_ptr<ISelectViewColumnDialog> HeadlessTableDialogs::NewSelectViewColumn()
{
    return std::make_unique<HeadlessSelectColumn<ISelectViewColumnDialog, CView>>(log, "frmSelectViewColumn", "view");
}

std::unique_ptr<IAddEditTableDialog> HeadlessTableDialogs::NewAddEditTable()
{
    return std::make_unique<HeadlessAddEditTable>(log);
}

std::unique_ptr<IAddEditColumnDialog> HeadlessTableDialogs::NewAddEditColumn()
{
    return std::make_unique<HeadlessAddEditColumn>(log);
}

std::unique_ptr<IAddEditIndexDialog> HeadlessTableDialogs::NewAddEditIndex()
{
    return std::make_unique<HeadlessAddEditIndex>(log);
}

std::unique_ptr<ISubstituteDeleteCancelDialog> HeadlessTableDialogs::NewSubstituteDeleteCancel()
{
    return std::make_unique<HeadlessSubstituteDeleteCancel>(log);
}

std::unique_ptr<ISelectSubstituteColumnDialog> HeadlessTableDialogs::NewSelectSubstituteColumn()
{
    return std::make_unique<HeadlessSelectSubstituteColumn>(log);
}

ITableDialogs& TableDialogs()
{
    // Decided on each call, so code should ask again rather than hold the reference across an
    // install.
    return g_installedTableDialogs ? *g_installedTableDialogs : g_defaultTableDialogs;
}

void InstallTableDialogs(ITableDialogs* dialogs)
{
    g_installedTableDialogs = dialogs;
    // Made after the pointer is set, so TableDialogs already answers with the new choice; it also
    // runs when nullptr restores the default.
    NoteDialogFactoryInstalled();
}

// Reaches the default's log even while another factory is installed.
HeadlessTableDialogs& DefaultTableDialogs()
{
    return g_defaultTableDialogs;
}
