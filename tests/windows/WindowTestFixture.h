#pragma once
// A document window on the offscreen platform, loaded as the main window
// loads one (Form_Load), sized, shown and bound to a fresh document, with a
// recording main window whose command wrappers call back into the window.

#include "CDatabaseSchema.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "CClientAreaCanvas.h"
#include "frmDatabaseSchema.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <functional>
#include <memory>

namespace windowtest {

// The main window as the document window sees it: records everything, and
// its key wrappers reach the window as the real one does.
class RecordingMainWindow : public HeadlessMainWindowServices {
public:
    frmDatabaseSchema* window = nullptr;
    void Delete(bool lastHitFirst) override { HeadlessMainWindowServices::Delete(lastHitFirst); }
    void DeleteSelectedSchemaExplorerObject() override
    {
        HeadlessMainWindowServices::DeleteSelectedSchemaExplorerObject();
        if (window)
            window->DeleteSelectedSchemaExplorerObject();
    }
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
    // Called while the explorer's menu would show (the window's state then).
    std::function<void()> whileExplorerMenuShows;
    void ShowSchemaExplorerRightClickMenu(int32_t x, int32_t y, bool properties, bool deleteObject, bool gotoObject,
                                          bool copy, bool copyInsertStatement, bool copySQL) override
    {
        HeadlessMainWindowServices::ShowSchemaExplorerRightClickMenu(x, y, properties, deleteObject, gotoObject, copy,
                                                                     copyInsertStatement, copySQL);
        if (whileExplorerMenuShows)
            whileExplorerMenuShows();
    }
};

// The window at a resolution a test sets (0: the screen's).
class TestDocumentWindow : public frmDatabaseSchema {
public:
    double ScaleInchesToPixelsX(double inches) const override
    {
        return dotsPerInchX > 0 ? inches * dotsPerInchX : frmDatabaseSchema::ScaleInchesToPixelsX(inches);
    }
    double ScaleInchesToPixelsY(double inches) const override
    {
        return dotsPerInchY > 0 ? inches * dotsPerInchY : frmDatabaseSchema::ScaleInchesToPixelsY(inches);
    }
    double dotsPerInchX = 0;
    double dotsPerInchY = 0;
};

class WindowTest : public ::testing::Test {
public:
protected:
    void SetUp() override
    {
        HeadlessUI().Clear();
        InstallMainWindowServices(&mainWindow);
        window = std::make_unique<TestDocumentWindow>();
        mainWindow.window = window.get();
        window->resize(800, 600);
        window->Form_Load();
        window->show();
        QApplication::processEvents();
        // The application's default limit, which the test program never loads.
        document().setLngSchemaUndoRedoLimit(20);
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

    // A page grid of across x down pages of the given size in inches
    // (no margin), laid out again.
    void SetPages(int32_t across, int32_t down, float widthInches = 5.0F, float heightInches = 5.0F,
                  bool pageLines = false, bool pageNumbers = false)
    {
        udtPageSetup setup = document().GetPageSetup();
        setup.sngPageWidth = widthInches;
        setup.sngPageHeight = heightInches;
        setup.sngMargin = 0.0F;
        setup.lngPageOrientation = 1;
        setup.lngWidthInPages = across;
        setup.lngHeightInPages = down;
        setup.blnShowPageLines = pageLines;
        setup.blnShowPageNumbers = pageNumbers;
        document().SetPageSetup(setup);
        window->HandleFormResize();
    }
    // The scroll bars' thickness on this style.
    int32_t BarExtent() const;

    RecordingMainWindow mainWindow;
    std::unique_ptr<TestDocumentWindow> window;
};

inline int32_t WindowTest::BarExtent() const
{
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window->picClientArea());
}

} // namespace windowtest
