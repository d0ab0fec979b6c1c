// Manage Foreign Keys: the two displays, their rows and tool tips, the column fitting and the document operations.
#include "frmManageForeignKeys.h"
#include "ui_frmManageForeignKeys.h"

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modGraphicsValues.h"
#include "modIconRegistry.h"
#include "modListViewUtilities.h"
#include "modManageDialogRules.h"
#include "modWindows32API.h"

#include <QScopeGuard>
#include <QRadioButton>

#include <cmath>
#include <QStyle>

namespace {

// Shows the foreign keys of a schema document either one row per key with its child and parent
// tables, or by constraint name alone, and edits them through the base creation-order dialog. The
// constructor gives the base class the widgets and a set of callbacks into the document, while the
// overrides supply the columns, the rows and their widths. The optDisplay_0 button is the only
// record of which display is active, and the code asks it afresh through TableDisplay. SetColumns
// has to run before rows are added, because the two displays have three columns and one.
QString ForeignKeyTableName(const CTable* table)
{
    return table == nullptr ? QString() : table->strTableName();
}

} // namespace

// Builds the widgets first, since both the creation-order set-up and the radio button connections
// need them. What is specific to foreign keys goes into the operations structure; the callbacks
// receive the document as an argument, so none of them captures the dialog.
frmManageForeignKeys::frmManageForeignKeys(QWidget* parent)
    : CCreationOrderDialog(enuManageDialog::ForeignKeys, QStringLiteral("frmManageForeignKeys"), parent),
      m_ui(std::make_unique<Ui::frmManageForeignKeys>())
{
    m_ui->setupUi(this);
    Ui::frmManageForeignKeys& ui = *m_ui;
    CreationOrderOperations operations;
    operations.columnCaption = QStringLiteral("Child Table");
    operations.count = [](CDatabaseSchema& document) { return document.lngForeignKeyCount(); };
    operations.insert = [](CDatabaseSchema& document, int32_t referenceID, bool after) {
        return document.InsertForeignKeyByCreationOrder(referenceID, after, 0, 0, false, false);
    };
    // Only the ID is wanted here, so the name is fetched and dropped. The ID starts at 0 and stays
    // 0 if the document fills in nothing.
    operations.newID = [](CDatabaseSchema& document) {
        QString name;
        int32_t id = 0;
        document.GetNewForeignKeyInformation(name, id);
        return id;
    };
    operations.edit = [](CDatabaseSchema& document, int32_t id) {
        QString name;
        return document.EditForeignKey(id, name);
    };
    // Each call starts with its own confirm set to true, so nothing carries over from one deletion
    // to the next.
    operations.remove = [](CDatabaseSchema& document, int32_t id) {
        bool confirm = true;
        return document.DeleteForeignKey(id, confirm, true, true);
    };
    operations.move = [](CDatabaseSchema& document, int32_t from, int32_t to) {
        return document.MoveForeignKeyCreationOrder(from, to);
    };
    operations.sortSwitchKeepsSelection = false;
    operations.editSelectsID = true;
    // The widgets are matched by position, not by name. Swapping two buttons in this list would
    // still compile and would wire them to each other's commands.
    SetUpCreationOrder({ui.lvwForeignKeys, ui.btnAdd, ui.btnEdit, ui.btnDelete, ui.btnOK, ui.btnCancel,
                        ui.btnMoveConstraintToTop, ui.btnMoveConstraintUp, ui.btnInsertConstraint,
                        ui.btnMoveConstraintDown, ui.btnMoveConstraintToBottom, ui.optSort_0, ui.optSort_1},
                       operations);
    // Switching between the two radio buttons emits toggled twice, once for the button going off
    // and once for the one going on. Acting only on the latter refills the list once per switch.
    connect(ui.optDisplay_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optDisplay_Click(0);
    });
    connect(ui.optDisplay_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optDisplay_Click(1);
    });
}

frmManageForeignKeys::~frmManageForeignKeys() = default;

bool frmManageForeignKeys::TableDisplay() const
{
    return m_ui->optDisplay_0->isChecked();
}

// The base class loads first; the columns and the ascending sort on the first column are then
// applied to the list. SetColumns returns at once if the table headings are already there.
void frmManageForeignKeys::LoadObjects()
{
    try {
        CCreationOrderDialog::LoadObjects();
        SetColumns({QStringLiteral("Child Table"), QStringLiteral("Parent Table"), QStringLiteral("Reference #")});
        // The first display: ascending by "Child Table" with its picture.
        CListView* list = List();
        list->SetSorted(true);
        list->SetSortOrder(1);
        SortListViewByColumnHeader(list, 0, m_intSortAscendingIcon, m_intSortDescendingIcon);
    } catch (...) {
        LogFailure(QStringLiteral("LoadObjects"));
    }
}

// Gives the list the headings of one display. Comparing the column count and the first caption is
// enough to recognise the current display, since the table display has three columns starting with
// "Child Table" and the name display has one, "Foreign Key Name". A new display that shared both
// would not be recognised and would keep the old headings.
void frmManageForeignKeys::SetColumns(const QStringList& captions)
{
    CListView* list = List();
    if (list->headerItem() != nullptr && list->columnCount() == static_cast<int>(captions.size()) &&
        list->headerItem()->text(0) == captions.first())
        return;
    // Clears the sort pictures before the column count changes, over the larger of the two counts.
    // Going from three columns to one clears columns 0 to 2, so no picture is left on a column
    // about to go.
    for (int column = 0; column < std::max(list->columnCount(), static_cast<int>(captions.size())); ++column)
        list->Header()->SetColumnImage(column, -1);
    list->setColumnCount(static_cast<int>(captions.size()));
    list->setHeaderLabels(captions);
}

// Adds one row per key and puts the facts the display leaves out into the tool tip: the constraint
// name in the table display, the tables and reference number in the name display. Each row is
// added with the key's ID, which stays valid when sorting changes the row's place.
void frmManageForeignKeys::FillRows()
{
    CListView* list = List();
    try {
        const bool byTable = TableDisplay();
        if (byTable)
            SetColumns({QStringLiteral("Child Table"), QStringLiteral("Parent Table"), QStringLiteral("Reference #")});
        else
            SetColumns({QStringLiteral("Foreign Key Name")});
        CDatabaseSchema& document = *m_clsDatabaseSchema;
        // Positions in the document run from 1 to the count inclusive. A position that yields no
        // key is skipped, and a key without a child or parent table shows an empty name.
        for (int32_t position = 1; position <= document.lngForeignKeyCount(); ++position) {
            CForeignKey* key = document.clsForeignKey(position);
            if (key == nullptr)
                continue;
            const QString child = ForeignKeyTableName(key->tblChild());
            const QString parent = ForeignKeyTableName(key->tblParent());
            QString tip;
            if (byTable) {
                Rows().AddRow({child, parent, QString::number(key->lngReferenceCount())}, key->lngForeignKeyID());
                tip = key->strForeignKeyName();
            } else {
                Rows().AddRow({key->strForeignKeyName()}, key->lngForeignKeyID());
                tip = managedialogs::ForeignKeyTablesTip(child, parent, key->lngReferenceCount());
            }
            // Fetches the row just added by taking the last one, with rows counted from 1. This
            // depends on AddRow appending at the end.
            QTreeWidgetItem* row = list->Item(list->ItemCount());
            for (int column = 0; column < list->columnCount(); ++column)
                row->setToolTip(column, tip);
        }
    } catch (...) {
        LogFailure(TableDisplay() ? QStringLiteral("LoadForeignKeyListByTable")
                                  : QStringLiteral("LoadForeignKeyListByName"));
    }
}

// The general sizing comes first because the table display's fitting starts from the widths it
// leaves behind.
void frmManageForeignKeys::FitColumns()
{
    AutoSizeListViewColumns(List(), true, false);
    if (TableDisplay())
        ResizeForeignKeyListColumns();
}

// Shares the list width between the two table columns, which always get the same width, and sizes
// the reference column from its header. The calculation works in twips, so pixel widths are
// converted on the way in and the result on the way out: at 15 twips per pixel, a 200 pixel column
// enters as 3000.
void frmManageForeignKeys::ResizeForeignKeyListColumns()
{
    try {
        CListView* list = List();
        if (list->columnCount() != 3)
            return;
        const double twips = TwipsPerPixelX();
        const auto inTwips = [twips](int pixels) { return static_cast<int32_t>(std::nearbyint(pixels * twips)); };
        const int32_t listWidth = inTwips(list->width());
        // The reference column is sized before the calculation, which takes its width as an input.
        AutoSizeListViewHeader(list, 2, true);
        const int32_t scrollBar = inTwips(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        int32_t tableColumn = 0;
        // A false result means there is no width to apply, and the columns keep their automatic
        // sizes.
        if (!managedialogs::ForeignKeyTableColumnWidths(listWidth, inTwips(list->columnWidth(0)),
                                                       inTwips(list->columnWidth(1)), inTwips(list->columnWidth(2)),
                                                       inTwips(list->columnWidth(2)), scrollBar, tableColumn))
            return;
        list->setColumnWidth(0, TwipsToPixels(tableColumn, twips));
        list->setColumnWidth(1, TwipsToPixels(tableColumn, twips));
        AutoSizeListViewHeader(list, 2, false);
    } catch (...) {
        LogFailure(QStringLiteral("ResizeForeignKeyListColumns"));
    }
}

// Both radio buttons end up here. The index is not used, because FillRows reads the chosen display
// from the button itself. Nothing happens until a document is set and the controls are loaded.
void frmManageForeignKeys::optDisplay_Click(int index)
{
    Q_UNUSED(index);
    try {
        if (m_clsDatabaseSchema == nullptr || !blnControlsLoaded())
            return;
        Rows().Refill(true);
        // Sorting returns to the first column after a switch, as the old sort column may no longer
        // exist: a list sorted by "Reference #", column 2, has only column 0 in the name display.
        // In creation order the rows stay as they were filled.
        if (Alphabetical()) {
            List()->SetSortOrder(1);
            List()->SetSortKey(0);
            SortListViewByColumnHeader(List(), 0, m_intSortAscendingIcon, m_intSortDescendingIcon);
        }
    } catch (...) {
        LogFailure(QStringLiteral("optDisplay_Click"));
    }
}

// The question appears only when there are changes, and any answer but Yes leaves the dialog open.
// No is the default button, so pressing Enter keeps the work. The result is set before the form
// hides.
void frmManageForeignKeys::btnCancel_Click()
{
    try {
        // This dialog lets no pending events run after its question.
        if (CDialogForm::blnDirty() &&
            MsgBox(CancelPrompt(), vbYesNo | vbQuestion | vbDefaultButton2, CancelTitle()) != vbYes)
            return;
        SetResult(2);
        HideForm();
    } catch (...) {
        LogFailure(QStringLiteral("btnCancel_Click"));
    }
}
