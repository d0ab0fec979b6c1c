#pragma once
// What the object name manager and the object owner manager share, written
// once: the list frame over the live document (the kind filter, the refill
// that keeps the current object by its ID and the first visible row, sorting
// by column, Alt+Enter, editing the current object through the document) and
// the bulk run (a progress bar and its own Cancel in place of the controls
// that start it, a whole-document snapshot of its own, pending events after
// every item, a 1,000 ms pause with the full bar, and the rollback when a
// stop was confirmed or the run failed).
//
// Rows carry the object's ID (IDRole) and its kind (KindRole: the type text
// or the tag) as item data, never a reference to a model object. The empty
// list ends the dialog only at the first activation; later activations
// (after an editor, a message box) give the list the focus. Cancel, Escape
// and the close box take the Cancel path, which also stops a running run.

#include "CDialogForm.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CKeyPreview;
class CListView;
class QComboBox;
class QKeyEvent;
class QProgressBar;
class QPushButton;
class QTreeWidgetItem;

class CObjectManagerForm : public CDialogForm {
    Q_OBJECT
public:
    static constexpr int IDRole = Qt::UserRole;
    static constexpr int KindRole = Qt::UserRole + 1;
    // The pause after a complete run, with the full bar shown.
    static constexpr int32_t RunPauseMilliseconds = 1000;

    CObjectManagerForm(const QString& formName, QWidget* parent = nullptr);
    ~CObjectManagerForm() override;

    CDatabaseSchema* dbsSchema() const { return m_dbsSchema; }
    CListView* List() const { return m_list; }
    QComboBox* Filter() const { return m_filter; }
    // The kind code of the chosen filter entry.
    int32_t FilterKind() const;

    // Refills the list for the chosen filter entry; keepSelection keeps the
    // current object (by ID) and the first visible row.
    void LoadObjects(bool keepSelection, bool autoSizeColumns);
    // The 1-based position of the first row holding the ID, or 0.
    int32_t FindObjectByID(int32_t id) const;
    // Opens the current object's editor through the document.
    void EditObject();
    void lvwObjects_ColumnClick(int column);

    // The bulk run over the listed rows: item(n) for n = 1 to count, in list
    // order, until a stop is confirmed. True when the run was put back.
    bool RunBulk(int32_t count, const std::function<void(int32_t position)>& item);
    // The run's Cancel: asks "Cancel?" (Yes the default); Yes stops the run.
    void btnCancelRun_Click();
    bool blnCancelRun() const { return m_blnCancelRun; }
    bool blnRunning() const { return m_blnRunning; }
    bool blnRunPausing() const { return m_blnRunPausing; }

    void btnCancel_Click() override;

protected:
    // Wires the frame's controls; called once by the form's constructor.
    void SetUpFrame(QComboBox* filter, CListView* list, QProgressBar* progress, QPushButton* runCancel,
                    QPushButton* ok, QPushButton* cancel);
    void SetDocument(CDatabaseSchema* document);
    void LoadFilter(const QStringList& texts, const std::vector<int32_t>& kinds);
    // Report view, whole-row selection, the sort pictures on the headers,
    // the columns, sorted ascending by sortColumn.
    void SetUpColumns(const QStringList& captions, int32_t sortColumn);

    // The form's own parts.
    virtual void InitializeListView() = 0;
    virtual void LoadFilterEntries() = 0;
    virtual void LoadObjectList() = 0;
    // After every refill.
    virtual void AfterRefill() {}
    // The current row in the list's own sense; null when there is none.
    virtual QTreeWidgetItem* CurrentItem() const;
    // The kind code behind a row; 0 when unknown (the form logs it).
    virtual int32_t EditKind(const QTreeWidgetItem& item) const = 0;
    virtual void LogUnknownEditKind(const QTreeWidgetItem& item) const = 0;
    virtual QString EditRefusalTitle() const = 0;
    // False: the controls of a run; True: back to idle.
    virtual void PrepareForRun(bool idle) = 0;
    // A key at the list (the form sees it first); True when consumed.
    virtual bool HandleListKey(int key, int16_t shift, bool act) = 0;

    void Form_Activate() override;
    void WidenToColumns();
    void Clear();
    void FocusList();

private:
    bool PreviewKey(const QKeyEvent* event, bool act);

    CDatabaseSchema* m_dbsSchema = nullptr;
    CListView* m_list = nullptr;
    QComboBox* m_filter = nullptr;
    QProgressBar* m_progress = nullptr;
    CKeyPreview* m_keys = nullptr;
    bool m_blnCancelRun = false;
    bool m_blnRunning = false;
    bool m_blnRunPausing = false;
    bool m_blnFillingFilter = false;
};
