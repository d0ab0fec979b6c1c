#pragma once
// The real main window with a real document window: a small schema file
// (Customers and Orders with a foreign key between them, the view
// CustomerCodes and the comment "Note") is written, then opened through the
// frame's LoadFile as a user opens a file. Boxes and connectors paint through
// the application's renderers; dialogs keep their headless defaults, which
// note "Not available yet: <caption>" and answer Cancel. The explorer starts
// shown, pinned, 190 wide, with "Tables" open and Customers selected.

#include "CBoxRenderer.h"
#include "CComment.h"
#include "CConnectorDrawer.h"
#include "CTreeView.h"
#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"
#include "frmDatabaseSchema.h"
#include "frmMain.h"
#include "model/ViewTestFixture.h"
#include "modApplicationSettings.h"
#include "modTreeViewUtilities.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

class ExplorerFrameTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        savedShowExplorerOnLoad = blnGlobalShowExplorerOnLoad();
        setBlnGlobalShowExplorerOnLoad(true);
        WriteFixtureFile();
        // The opened document meets the application's headless dialogs.
        InstallTableDialogs(nullptr);
        InstallKeyDialogs(nullptr);
        InstallBoxRenderer(&boxRenderer);
        InstallConnectorDrawer(&connectorDrawer);

        frame = std::make_unique<frmMain>();
        frmMain::SetDocumentWindowFactory(nullptr);
        InstallMainWindowServices(frame.get());
        InstallMainWindowSettings(frame.get());
        frame->PerformInitialization();
        ASSERT_TRUE(frame->FinishStartUp());
        frame->resize(900, 640);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        bool alreadyOpen = false;
        ASSERT_TRUE(frame->LoadFile(path, alreadyOpen));
        QApplication::processEvents();
        ASSERT_EQ(frame->DocumentWindows().size(), 1);
        form = qobject_cast<frmDatabaseSchema*>(frame->DocumentWindows().front());
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(frame->frmCurrentDatabaseSchema(), form);   // the opened window is the current one
        loaded = form->dbsDatabaseSchema();
        tree = form->tvwSchemaExplorer();
        ASSERT_EQ(form->lngSchemaExplorerState, 2);
        tree->NodeByKey(QStringLiteral("Tables"))->setExpanded(true);
        Select(TableKey(QStringLiteral("Customers")));
        tree->setFocus();
        QApplication::processEvents();
        HeadlessUI().Clear();
    }
    void TearDown() override
    {
        frmMain::SetContextMenuChooser(nullptr);
        if (frame) {
            for (QWidget* each : frame->DocumentWindows())
                if (auto* window = qobject_cast<frmDatabaseSchema*>(each))
                    window->setBlnDirty(false);
            frame->MDIForm_Unload(true);
            frame.reset();
        }
        InstallMainWindowServices(nullptr);
        InstallMainWindowSettings(nullptr);
        InstallConnectorDrawer(nullptr);
        connectorDrawer.Clear();
        InstallBoxRenderer(nullptr);
        setBlnGlobalShowExplorerOnLoad(savedShowExplorerOnLoad);
        QFile::remove(path);
        HeadlessUI().Clear();
        ViewTest::TearDown();
    }

    // The fixture document, saved where the frame will open it.
    void WriteFixtureFile()
    {
        // The built-in appearance of boxes (fonts and colours), which the
        // application's settings start from.
        udtObjectAppearance commentLook;
        udtObjectAppearance keyLook;
        udtObjectAppearance tableLook;
        udtObjectAppearance viewLook;
        BuildDefaultApplicationAppearanceStructures(commentLook, keyLook, tableLook, viewLook);
        dbs->setUdtCommentAppearance(commentLook);
        dbs->setUdtSchemaTableAppearance(tableLook);
        dbs->setUdtSchemaViewAppearance(viewLook);
        const auto place = [](auto* box, int32_t left, int32_t top) {
            box->setLngLeft(left);
            box->setLngTop(top);
        };
        place(customers, 40, 40);
        place(orders, 320, 40);
        SilentKey(orders, customers);
        CView* view = AddView(QStringLiteral("CustomerCodes"));
        AddSource(view, customers);
        ASSERT_TRUE(Pick(view, Aliases(view).value(0), QStringLiteral("Code")));
        place(view, 40, 260);
        auto comment = std::make_unique<CComment>();
        CComment* note = comment.get();
        note->SetDatabaseSchema(dbs.get(), dbs->lngNewSchemaObjectIndex());
        dbs->Append(std::move(comment));
        note->setStrCommentTitle(QStringLiteral("Note"));
        place(note, 320, 260);
        dbs->setLngSchemaUndoRedoLimit(20);   // a new document's default, kept in its file
        path = QDir(testsupport::HomeFolder()).filePath(QStringLiteral("Explorer Walk.xtwr"));
        QFile::remove(path);
        dbs->setStrPathAndFileName(path);
        ASSERT_TRUE(dbs->SaveDatabaseSchemaToFile());
    }

    static QString Key(QChar letter, int32_t id) { return QString(letter) + QChar(QChar::Null) + QString::number(id); }
    // A table of the opened document by its name; none once it is deleted.
    const CTable* LoadedTable(const QString& name) const
    {
        for (const CTable* table : loaded->Tables())
            if (table->strTableName() == name)
                return table;
        return nullptr;
    }
    QString TableKey(const QString& name) const
    {
        const CTable* table = LoadedTable(name);
        return table ? Key(QLatin1Char('T'), table->lngTableID()) : QString();
    }
    void Select(const QString& key) { SelectTreeViewNodeByKey(tree, key, false, false, true); }
    QString SelectedKey() const { return tree->currentItem() ? CTreeView::Key(tree->currentItem()) : QString(); }

    QString path;
    bool savedShowExplorerOnLoad = true;
    CBoxRenderer boxRenderer;
    CConnectorDrawer connectorDrawer;
    std::unique_ptr<frmMain> frame;
    frmDatabaseSchema* form = nullptr;
    CDatabaseSchema* loaded = nullptr;
    CTreeView* tree = nullptr;
};
