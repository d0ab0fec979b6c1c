// Manage Indexes: the index list with its column fitting, its keys and the three commands.
#include "frmManageIndexes.h"
#include "ui_frmManageIndexes.h"

#include "CDatabaseSchema.h"
#include "CIndex.h"
#include "CListView.h"
#include "CRowListPart.h"
#include "modGraphicsValues.h"
#include "modListViewUtilities.h"
#include "modManageDialogRules.h"
#include "modWindows32API.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Lists the indexes of a schema document with their types, and connects adding, editing and
// deleting to the document through callbacks given to the shared frame. On first load the columns
// are created, the rows filled and the first column adjusted so that the type column can be seen;
// later refills repeat only the automatic sizing and the header adjustment. The width rules work
// in twips while the list works in pixels, so each width is converted on the way in and back.
int32_t IndexListTwips(int pixels)
{
    return static_cast<int32_t>(std::nearbyint(pixels * TwipsPerPixelX()));
}

int IndexListPixels(int32_t twips)
{
    return TwipsToPixels(twips, TwipsPerPixelX());
}

} // namespace

// Sets up the frame and describes the list in a FrameRows structure. Its callbacks capture this
// dialog and read the document pointer when they run, so the document may be set after
// construction but must be there before the list is filled or a command runs.
frmManageIndexes::frmManageIndexes(QWidget* parent)
    : CManageDialogFrame(enuManageDialog::Indexes, QStringLiteral("frmManageIndexes"), parent),
      m_ui(std::make_unique<Ui::frmManageIndexes>())
{
    m_ui->setupUi(this);
    SetUpFrame(m_ui->btnOK, m_ui->btnCancel);
    CListView* list = m_ui->lvwIndexes;
    list->SetExactTieBreak(true);
    // The list starts without columns; InitializeListView creates the two. Until then the width
    // methods return early, since they need at least two columns.
    list->setColumnCount(0);
    FrameRows rows;
    rows.list = list;
    rows.sortedByFirstColumn = true;
    rows.kind = managedialogs::FrameList::Indexes;
    rows.noun = QStringLiteral("Index");
    rows.fill = [this] { LoadIndexList(); };
    // Automatic sizing must come first, because MakeIndexTypeHeaderVisible calculates from the
    // widths it sets.
    rows.refilled = [this] {
        AutoSizeListViewColumns(List(), true, false);
        MakeIndexTypeHeaderVisible();
    };
    // Returns the ID of the new index, or 0 when AddIndex reports that none was added. The ID is
    // asked for only after a successful add.
    rows.add = [this] {
        QString name;
        int32_t indexID = 0;
        if (m_clsDatabaseSchema->AddIndex(0))
            m_clsDatabaseSchema->GetNewIndexInformation(name, indexID);
        return indexID;
    };
    rows.edit = [this](int32_t indexID) {
        QString name;
        return m_clsDatabaseSchema->EditIndex(indexID, name);
    };
    rows.remove = [this](int32_t indexID) { return m_clsDatabaseSchema->DeleteIndex(indexID, true); };
    SetUpRows(std::move(rows));
}

frmManageIndexes::~frmManageIndexes() = default;

CListView* frmManageIndexes::List() const
{
    return m_ui->lvwIndexes;
}

// The order matters: rows need the columns, and the final adjustment measures widths that are
// settled only once the rows are in.
void frmManageIndexes::LoadFirst()
{
    InitializeListView();
    Rows().Refill(false);
    MakeIndexTypeVisible();
}

void frmManageIndexes::InitializeListView()
{
    try {
        CListView* list = List();
        Rows().SetUpReport({QStringLiteral("Index Name"), QStringLiteral("Index Type")});
        // With the last section stretched, Qt would size the type column itself and override the
        // width set below.
        list->header()->setStretchLastSection(false);
        // Each column gets half the list width after 90 twips are taken off. At 15 twips per
        // pixel, a 400 pixel list is 6000 twips; less 90 and halved that is 2955, or 197 pixels
        // per column.
        const int width = IndexListPixels(static_cast<int32_t>((IndexListTwips(list->width()) - 90) * 0.5));
        list->setColumnWidth(0, width);
        list->setColumnWidth(1, width);
    } catch (...) {
        LogFailure(QStringLiteral("InitializeListView"));
    }
}

// Positions run from 1 to the count, and a position without an index is skipped. Rows carry the
// index ID, which is what the edit and remove callbacks expect, not the position.
void frmManageIndexes::LoadIndexList()
{
    try {
        for (int32_t position = 1; position <= m_clsDatabaseSchema->lngIndexCount(); ++position) {
            if (CIndex* index = m_clsDatabaseSchema->clsIndex(position))
                Rows().AddRow({index->strIndexName(), managedialogs::IndexTypeText(index->udtIndexProperties().enuIndexType)},
                              index->lngIndexID());
        }
    } catch (...) {
        LogFailure(QStringLiteral("LoadIndexList"));
    }
}

// Runs after every refill and changes only the first column, using the list width and both column
// widths to find the new size.
void frmManageIndexes::MakeIndexTypeHeaderVisible()
{
    try {
        CListView* list = List();
        if (list->columnCount() < 2)
            return;
        const int32_t width = managedialogs::IndexTypeHeaderVisibleWidth(
            IndexListTwips(list->width()), IndexListTwips(list->columnWidth(0)), IndexListTwips(list->columnWidth(1)));
        list->setColumnWidth(0, IndexListPixels(width));
    } catch (...) {
        LogFailure(QStringLiteral("MakeIndexTypeHeaderVisible"));
    }
}

// Runs once, at the end of the first load. Unlike the header version it also passes in where the
// type column starts, measured from the start of the header and unaffected by scrolling.
void frmManageIndexes::MakeIndexTypeVisible()
{
    try {
        CListView* list = List();
        if (list->columnCount() < 2)
            return;
        const int32_t width = managedialogs::IndexTypeVisibleWidth(
            IndexListTwips(list->width()), IndexListTwips(list->columnWidth(0)), IndexListTwips(list->columnWidth(1)),
            IndexListTwips(list->header()->sectionPosition(1)));
        list->setColumnWidth(0, IndexListPixels(width));
    } catch (...) {
        LogFailure(QStringLiteral("MakeIndexTypeVisible"));
    }
}
