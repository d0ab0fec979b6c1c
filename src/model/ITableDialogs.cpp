#include "ITableDialogs.h"

#include "CColumn.h"

namespace {

HeadlessTableDialogs g_defaultTableDialogs;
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
        Record(QStringLiteral("frmAddEditColumn"),
               {DialogInput("document", document), DialogInput("tableID", tableID),
                DialogInput("strColumnName", column.strColumnName), DialogInput("add", add),
                DialogInput("columnIndex", columnIndex)});
    }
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
    explicit HeadlessSubstituteDeleteCancel(DialogRequestLog& log) : HeadlessDialog(log, 3)
    {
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
    void GetFormValues(int32_t&) const override {}
};

} // namespace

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
    return g_installedTableDialogs ? *g_installedTableDialogs : g_defaultTableDialogs;
}

void InstallTableDialogs(ITableDialogs* dialogs)
{
    g_installedTableDialogs = dialogs;
}

HeadlessTableDialogs& DefaultTableDialogs()
{
    return g_defaultTableDialogs;
}
