#pragma once
// The object list of a manage dialog and its commands, written once for
// every list dialog: one row per object, its name in the one visible column
// and its ID as decimal text in a hidden second column (so the list-view
// helpers find a row by ID), rows numbered from 1 in display order.
//
// - Load refills the list with redrawing frozen and sorting off, puts the
//   list's sorted state back, selects the remembered row (keep) or the
//   first one, runs the dialog's enabling and sizes the name column to the
//   list's width or, when a name needs more, to the widest name.
// - Add, Edit and Delete run one document operation under the busy state,
//   and after it reports done reload, select (the new row by its ID; the row
//   at the earlier position after an edit; the follower after a delete) and
//   set the dialog's changed flag. A refused, cancelled or failed operation
//   leaves the list, the selection and the flag as they were. Edit and
//   Delete without a selected row show the dialog's refusal box. Every
//   command ends with the focus on the list.
//
// The callers' failures are reported under the dialog's own name.

#include <QString>

#include <cstdint>
#include <functional>

class CDialogForm;
class CListView;
class QTreeWidget;
class QTreeWidgetItem;

// The 1-based position of the list's first selected row, 0 for none.
int32_t SelectedListPosition(const QTreeWidget* list);

class CManageObjectList {
public:
    // The rows of the list: AddRow for each object.
    using Fill = std::function<void()>;
    using Configure = std::function<void()>;

    // kind is the object word of the refusal box ("Rule", "CheckConstraint");
    // article, when given, is its article there ("an").
    CManageObjectList(CDialogForm* form, CListView* list, QString kind, QString article = QString());

    // fill adds the rows; procedure names it in a failure report.
    void SetFill(Fill fill, QString procedure)
    {
        m_fill = std::move(fill);
        m_fillProcedure = std::move(procedure);
    }
    void SetConfigure(Configure configure) { m_configure = std::move(configure); }

    // Report view, single full-row selection, no editing, the visible column
    // under header and the hidden ID column.
    void SetUp(const QString& header);
    QTreeWidgetItem* AddRow(const QString& name, int32_t id);

    // Each command reports a failure as the dialog's procedure.
    void Load(bool keepSelection, const QString& procedure);
    int32_t SelectedPosition() const;
    // The selected row's object ID, 0 for none.
    int32_t SelectedID() const;
    static int32_t RowID(const QTreeWidgetItem* row);

    // add opens the document's add; newID then gives the added object's ID.
    bool Add(const QString& procedure, const std::function<bool()>& add, const std::function<int32_t()>& newID);
    bool Edit(const QString& procedure, const std::function<bool(int32_t id)>& edit);
    bool Delete(const QString& procedure, const std::function<bool(int32_t id)>& remove);

    void FocusList();

private:
    void Refill();
    void FitNameColumn();
    void SetBusy(bool busy);
    void Report(const QString& procedure) const;

    CDialogForm* m_form;
    CListView* m_list;
    QString m_kind;
    QString m_article;
    Fill m_fill;
    QString m_fillProcedure;
    Configure m_configure;
};
