#pragma once
// The design shared by the three key-column resolution dialogs. When a key
// that foreign keys reference gains a column, or a column that foreign keys
// use changes its data type, the dialog lists every such foreign key and
// makes the user add a matching child column, substitute an existing child
// column or delete the key, row by row, before the change goes on. The
// forms differ only in the details their Variant carries:
// frmAddPrimaryKeyColumnToForeignKeys (a table's primary key gained a
// column), frmProcessAddedUniqueConstraintColumnReferences (a unique
// constraint gains a column) and frmProcessForeignKeyColumnDataTypeChange
// ("Data Type Changed": a column that keys use on either side has a new
// data type).
//
// The owner's calling order: construct (load), SetFormValues, ShowModal,
// GetResult, destroy (unload). The dialog only ever hides itself. The
// layout is frmKeyColumnResolution.ui; the variants set caption and message.

#include "CLiveEditorForm.h"
#include "IKeyDialogs.h"

#include <QString>
#include <cstdint>
#include <memory>

class CColumn;
class CDatabaseSchema;
class CTable;
class CUniqueConstraint;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class frmKeyColumnResolution;
}

class frmKeyColumnResolution : public CLiveEditorForm, public IKeyColumnResolutionDialog {
    Q_OBJECT
public:
    enum class Kind {
        PrimaryKey,         // frmAddPrimaryKeyColumnToForeignKeys
        UniqueConstraint,   // frmProcessAddedUniqueConstraintColumnReferences
        DataTypeChange,     // frmProcessForeignKeyColumnDataTypeChange
    };

    // What tells the two forms apart.
    struct Variant {
        Kind kind = Kind::PrimaryKey;
        QString formName;       // for log entries
        QString caption;
        QString message;
    };

    static constexpr int32_t HandledTextColor = 0x7A7A7A;   // RGB(122, 122, 122)

    ~frmKeyColumnResolution() override;

    // ---- what the owner calls ----
    // Primary-key form: the table ID and the new key column's position,
    // validated. Unique-constraint form: the constraint's ID and the new
    // column's position in the constraint's table, stored as given.
    // Data-type form: the table ID and the changed column's position, stored
    // as given.
    void SetFormValues(CDatabaseSchema* dbsSourceDatabaseSchema, int32_t id, int32_t columnPosition) override;

    // The document's table with the stored ID (primary-key form); on failure
    // the result becomes 2 and the dialog hides.
    CTable* tblTable();
    // The document's unique constraint with the stored ID (unique-constraint
    // form); the same on failure.
    CUniqueConstraint* clsUniqueConstraint();

    void Clear();
    void InitializeListView();
    void LoadAffectedForeignKeys();
    void ConfigureForeignKeyFunctionality();
    void AddForeignKeyColumn();
    void SubstituteForeignKey();
    void DeleteForeignKey();
    void ForeignKeyHandled(QTreeWidgetItem* item);
    bool ValidData() override;
    // Unique-constraint form: adds a child column matching the new key
    // column to the key's child table (its name, then name_1, name_2, ...).
    bool AddMatchingColumnToChildTable(int32_t foreignKeyIndex, QString& childColumnName);

    // True when the row was handled.
    static bool IsRowHandled(const QTreeWidgetItem* item);

    // Controls.
    QLabel* lblMessage = nullptr;
    QTreeWidget* lvwForeignKeys = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnSubstitute = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOK_Click() override;

protected:
    frmKeyColumnResolution(const Variant& variant, QWidget* parent);

    void Form_Activate() override;
    QString CancelPrompt() const override;
    QString CancelTitle() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // True when the key was one of the list's action keys.
    bool lvwForeignKeys_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    QTreeWidgetItem* SelectedRow() const;
    // The selected, unhandled row's key and its collection index; null after
    // the step-5 checks (message shown for no selection).
    CForeignKey* KeyOfSelectedRow(const QString& errorTitle, QTreeWidgetItem*& row, int32_t& keyIndex);
    void HighlightNextInListView(int32_t index);
    void FillList();
    // Data-type form: the changed column, and the pair of the key that holds
    // it: the child side when a pair's child column is the changed column,
    // else the parent side. False when the key holds it on neither side.
    CColumn* ChangedColumn();
    bool ChangedPair(const CForeignKey* key, const QString& changedName, bool& childSide, int32_t& pair) const;
    void AddDataTypeChangeColumn(CForeignKey* key, QTreeWidgetItem* row);
    void SubstituteDataTypeChange(CForeignKey* key, QTreeWidgetItem* row);

    std::unique_ptr<Ui::frmKeyColumnResolution> m_ui;
    Variant m_variant;
    // m_lngObjectID: the table ID or the unique constraint's ID.
    int32_t m_lngColumnIndex = 0; // position of the new key column in its table
};

// "Data Type Changed": a column that foreign keys use changed its data type.
// Every such key is resolved (Add, Substitute or Delete) before OK; Cancel
// lets the change propagation put the document back, the type change
// included. SetFormValues takes the document, the table's ID and the
// changed column's 1-based position.

class frmProcessForeignKeyColumnDataTypeChange : public frmKeyColumnResolution {
    Q_OBJECT
public:
    explicit frmProcessForeignKeyColumnDataTypeChange(QWidget* parent = nullptr);
    static Variant FormVariant();
};
