#pragma once
// A document window on the offscreen platform, loaded as the main window
// loads one (Form_Load), sized, shown and bound to a fresh document, with a
// recording main window whose command wrappers call back into the window.

#include "CDatabaseSchema.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "frmDatabaseSchema.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace windowtest {

// The main window as the document window sees it: records everything, and
// its key wrappers reach the window as the real one does.
class RecordingMainWindow : public HeadlessMainWindowServices {
public:
    frmDatabaseSchema* window = nullptr;
    void Delete(bool lastHitFirst) override { HeadlessMainWindowServices::Delete(lastHitFirst); }
    void Zoom(int32_t level) override
    {
        HeadlessMainWindowServices::Zoom(level);
        if (window)
            window->Zoom(level);
    }
    void ZoomIn() override
    {
        HeadlessMainWindowServices::ZoomIn();
        if (window)
            window->ZoomIn();
    }
    void ZoomOut() override
    {
        HeadlessMainWindowServices::ZoomOut();
        if (window)
            window->ZoomOut();
    }
    void GenerateSQL(bool selectedOnly) override
    {
        HeadlessMainWindowServices::GenerateSQL(selectedOnly);
        if (window)
            window->GenerateSQL(selectedOnly);
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeadlessUI().Clear();
        InstallMainWindowServices(&mainWindow);
        window = std::make_unique<frmDatabaseSchema>();
        mainWindow.window = window.get();
        window->resize(800, 600);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (window) {
            window->Form_Unload();
            window.reset();
        }
        InstallMainWindowServices(nullptr);
        HeadlessUI().Clear();
    }
    CDatabaseSchema& document() { return *window->dbsDatabaseSchema(); }

    RecordingMainWindow mainWindow;
    std::unique_ptr<frmDatabaseSchema> window;
};

} // namespace windowtest
