// The explorer's actions on the tree's selected node, each as one command of
// the window: add, edit and delete record one undo step when the document
// reports a change; the copies and go-to record none.

#include "frmDatabaseSchema.h"

#include "CDatabaseSchema.h"
#include "CTreeView.h"
#include "modSchemaExplorerUtilities.h"
#include "modTreeViewUtilities.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

namespace {

udtCommandFrame ExplorerChangeFrame()
{
    udtCommandFrame frame;
    frame.redraw = enuFrameRedraw::OnChange;
    return frame;
}

udtCommandFrame ExplorerLookFrame(bool redraw)
{
    udtCommandFrame frame;
    frame.redraw = redraw ? enuFrameRedraw::Always : enuFrameRedraw::None;
    frame.withoutCopy = true;
    return frame;
}

} // namespace

void frmDatabaseSchema::EditSelectedSchemaExplorerObject()
{
    try {
        // RunCommand refuses while a mouse gesture runs.
        QTreeWidgetItem* node = m_tvwSchemaExplorer->currentItem();
        if (!node || !node->parent())
            return;
        RunCommand("EditSelectedSchemaExplorerObject", ExplorerChangeFrame(), [&] {
            const QVariant tag = node->data(0, CTreeView::TagRole);
            if (!tag.isValid())
                return false;
            QString name;
            return m_dbsDatabaseSchema->EditSchemaObject(
                modSchemaExplorerUtilities::GetSchemaExplorerNodeObjectID(node), tag.toInt(), name, m_dbsCommandCopy);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::EditSelectedSchemaExplorerObject"));
    }
}

void frmDatabaseSchema::AddSelectedSchemaExplorerObject()
{
    try {
        QTreeWidgetItem* node = m_tvwSchemaExplorer->currentItem();
        if (!node)
            return;
        RunCommand("AddSelectedSchemaExplorerObject", ExplorerChangeFrame(), [&] {
            const bool added = modSchemaExplorerUtilities::AddSchemaExplorerObject(*m_dbsDatabaseSchema, node);
            update();
            return added;
        });
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::AddSelectedSchemaExplorerObject"));
    }
}

void frmDatabaseSchema::DeleteSelectedSchemaExplorerObject()
{
    try {
        if (lngMouseState != MouseStateIdle)
            return;
        QTreeWidgetItem* node = m_tvwSchemaExplorer->currentItem();
        if (!node)
            return;
        if (!node->parent()) {
            UserInterface().Beep();
            return;
        }
        // The node to select afterwards, taken before anything goes.
        QTreeWidgetItem* neighbour = m_tvwSchemaExplorer->NextSibling(node);
        if (!neighbour)
            neighbour = m_tvwSchemaExplorer->PreviousSibling(node);
        if (!neighbour)
            neighbour = node->parent();
        const QString neighbourKey = CTreeView::Key(neighbour);
        const bool deleted = RunCommand("DeleteSelectedSchemaExplorerObject", ExplorerChangeFrame(), [&] {
            const bool done = modSchemaExplorerUtilities::DeleteSchemaExplorerObject(*m_dbsDatabaseSchema, m_tvwSchemaExplorer,
                                                                                    node);
            update();
            return done;
        });
        if (deleted)
            SelectTreeViewNodeByKey(m_tvwSchemaExplorer, neighbourKey, false, true, true);
        modSchemaExplorerUtilities::ShowSchemaExplorerTree(m_tvwSchemaExplorer);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::DeleteSelectedSchemaExplorerObject"));
        modSchemaExplorerUtilities::ShowSchemaExplorerTree(m_tvwSchemaExplorer);
    }
}

void frmDatabaseSchema::CopySelectedSchemaExplorerObject()
{
    RunCommand("CopySelectedSchemaExplorerObject", ExplorerLookFrame(false), [&] {
        modSchemaExplorerUtilities::CopySchemaExplorerObjectToClipboard(*m_dbsDatabaseSchema,
                                                                        m_tvwSchemaExplorer->currentItem());
        return false;
    });
}

void frmDatabaseSchema::CopySelectedSchemaExplorerTableInsertStatement()
{
    RunCommand("CopySelectedSchemaExplorerTableInsertStatement", ExplorerLookFrame(false), [&] {
        modSchemaExplorerUtilities::CopySchemaExplorerTableInsertStatement(*m_dbsDatabaseSchema,
                                                                           m_tvwSchemaExplorer->currentItem());
        return false;
    });
}

void frmDatabaseSchema::CopySelectedSchemaExplorerObjectSQL()
{
    RunCommand("CopySelectedSchemaExplorerObjectSQL", ExplorerLookFrame(false), [&] {
        modSchemaExplorerUtilities::CopySchemaExplorerObjectSQL(*m_dbsDatabaseSchema,
                                                                m_tvwSchemaExplorer->currentItem());
        return false;
    });
}

void frmDatabaseSchema::GotoSelectedSchemaExplorerObject()
{
    RunCommand("GotoSelectedSchemaExplorerObject", ExplorerLookFrame(true), [&] {
        return modSchemaExplorerUtilities::GotoSchemaExplorerObject(*m_dbsDatabaseSchema,
                                                                    m_tvwSchemaExplorer->currentItem());
    });
}
