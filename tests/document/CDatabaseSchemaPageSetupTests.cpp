// Page setup geometry: the canvas size and rectangle the pages give on a
// display of fixed resolution, the printer's margins, and the printer dialog
// the document keeps.

#include "DocumentTestFixture.h"
#include "CDatabaseSchemaPageSetupInternal.h"

#include "IPrinterDialog.h"
#include "support/FakePrinterMetrics.h"

namespace {

class PageSetupTest : public DocumentTest {
protected:
    void SetPages(int32_t down, int32_t across, float height, float width, float margin, int32_t orientation)
    {
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngHeightInPages = down;
        setup.lngWidthInPages = across;
        setup.sngPageHeight = height;
        setup.sngPageWidth = width;
        setup.sngMargin = margin;
        setup.lngPageOrientation = orientation;
        dbs->SetPageSetup(setup);
    }

    testsupport::ScopedFakePrinterMetrics printer;
};

// Tells the test when the document lets its printer dialog go.
class FlaggedPrinterDialog : public IPrinterDialog {
public:
    explicit FlaggedPrinterDialog(bool& released) : m_released(released) {}
    ~FlaggedPrinterDialog() override { m_released = true; }

private:
    bool& m_released;
};

} // namespace

TEST_F(PageSetupTest, CanvasFollowsPagesOrientationPrinterAndDisplay)
{
    struct Case {
        const char* what;
        int32_t down, across;
        float pageHeight, pageWidth, margin;
        int32_t orientation;
        bool hasPrinter;
        double printerTop, printerLeft;
        double dpiX, dpiY;
        int32_t height, width;
        int32_t rectangleHeight, rectangleWidth;
    };
    const Case cases[] = {
        {"letter, no printer", 1, 1, 11.0f, 8.5f, 0.5f, 1, false, 0.0, 0.0, 96, 96, 960, 720, 960, 720},
        {"three pages down", 3, 1, 11.0f, 8.5f, 0.5f, 1, false, 0.0, 0.0, 96, 96, 2880, 720, 2880, 720},
        {"two by three pages", 2, 3, 11.0f, 8.5f, 0.5f, 1, false, 0.0, 0.0, 96, 96, 1920, 2160, 1920, 2160},
        {"landscape", 1, 1, 11.0f, 8.5f, 0.5f, 2, false, 0.0, 0.0, 96, 96, 720, 960, 720, 960},
        {"other orientation is portrait", 1, 1, 11.0f, 8.5f, 0.5f, 0, false, 0.0, 0.0, 96, 96, 960, 720, 960, 720},
        {"printer margins under the page's", 1, 1, 11.0f, 8.5f, 0.5f, 1, true, 0.25, 0.2, 96, 96, 960, 720, 960, 720},
        // (11 - 2 x 0.25) x 96 = 1008; (8.5 - 2 x 0.1) x 96 = 796.8. The
        // rectangle lays both directions out on one page setup, so its width
        // keeps the 0.25 inch its height took: (8.5 - 0.5) x 96 = 768.
        {"printer top margin over the page's", 1, 1, 11.0f, 8.5f, 0.1f, 1, true, 0.25, 0.05, 96, 96,
         1008, 797, 1008, 768},
        // landscape: the height runs along the paper's width, with the printer's left margin
        {"printer margins in landscape", 1, 1, 11.0f, 8.5f, 0.1f, 2, true, 0.25, 0.05, 96, 96, 797, 1008, 797, 1008},
        // the printer's margin is held to (1 - 0.1) / 2 = 0.45: (1 - 0.9) x 96 = 9.6
        {"printer margin held to the page", 1, 1, 1.0f, 1.0f, 0.0f, 1, true, 0.6, 0.6, 96, 96, 10, 10, 10, 10},
        {"display resolution per direction", 1, 1, 11.0f, 8.5f, 0.5f, 1, false, 0.0, 0.0, 120, 72, 720, 900, 720, 900},
        // 4.25 x 2 = 8.5 and 3.75 x 2 = 7.5: halves go to the even neighbour
        {"halves round to even", 1, 1, 5.0f, 4.5f, 0.375f, 1, false, 0.0, 0.0, 2, 2, 8, 8, 8, 8},
        {"twelve by twelve pages", 12, 12, 11.0f, 8.5f, 0.5f, 1, false, 0.0, 0.0, 96, 96, 11520, 8640, 11520, 8640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer.printer.hasPrinter = c.hasPrinter;
        printer.printer.SetMargins(c.printerTop, c.printerLeft);
        window.pixelsPerInchX = c.dpiX;
        window.pixelsPerInchY = c.dpiY;
        SetPages(c.down, c.across, c.pageHeight, c.pageWidth, c.margin, c.orientation);

        EXPECT_EQ(dbs->lngHeight(), c.height);
        EXPECT_EQ(dbs->lngWidth(), c.width);
        EXPECT_EQ(dbs->lngPageCount(), c.down * c.across);
        const udtRectangle whole = dbs->GetSchemaRectangle(false);
        EXPECT_EQ(whole.left, 0);
        EXPECT_EQ(whole.top, 0);
        EXPECT_EQ(whole.bottom, c.rectangleHeight);
        EXPECT_EQ(whole.right, c.rectangleWidth);
        const udtRectangle inset = dbs->GetSchemaRectangle(true);
        EXPECT_EQ(inset.left, 14);
        EXPECT_EQ(inset.top, 14);
        EXPECT_EQ(inset.bottom, c.rectangleHeight - 14);
        EXPECT_EQ(inset.right, c.rectangleWidth - 14);
        EXPECT_FLOAT_EQ(dbs->GetPageSetup().sngMargin, c.margin);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(PageSetupTest, LayingOutThePagesNeverChangesTheStoredPageSetup)
{
    printer.printer.SetMargins(0.25, 0.05);
    SetPages(1, 1, 11.0f, 8.5f, 0.1f, 1);

    // The rectangle is laid out with the printer's 0.25 inch ...
    EXPECT_EQ(dbs->GetSchemaRectangle(false).bottom, 1008);
    // ... and a page setup handed over explicitly takes it in place ...
    udtPageSetup handed = dbs->GetPageSetup();
    EXPECT_EQ(DocumentPageSetup::GetPageSetupRectangle(*dbs, handed, false).bottom, 1008);
    EXPECT_FLOAT_EQ(handed.sngMargin, 0.25f);
    // ... while the document keeps its own margin.
    EXPECT_FLOAT_EQ(dbs->GetPageSetup().sngMargin, 0.1f);

    // A stored margin the page cannot hold is laid out at its largest,
    // (8.5 - 0.1) / 2, and stays stored as it was.
    printer.printer.SetMargins(0.0, 0.0);
    SetPages(1, 1, 11.0f, 8.5f, 5.0f, 1);
    const udtRectangle held = dbs->GetSchemaRectangle(false);
    EXPECT_EQ(held.right, 10);   // (8.5 - 8.4) x 96 = 9.6
    EXPECT_EQ(held.bottom, 250); // (11 - 8.4) x 96 = 249.6
    EXPECT_FLOAT_EQ(dbs->GetPageSetup().sngMargin, 5.0f);
}

TEST_F(PageSetupTest, ThePrinterIsAskedAtEveryCall)
{
    SetPages(1, 1, 11.0f, 8.5f, 0.1f, 1);
    printer.printer.SetMargins(0.25, 0.0);
    EXPECT_EQ(dbs->lngHeight(), 1008);
    // Another paper in the printer shows at the next call.
    printer.printer.SetMargins(0.5, 0.0);
    EXPECT_EQ(dbs->lngHeight(), 960);
    EXPECT_FLOAT_EQ(dbs->CalculatePrinterTopMargin(), 0.5f);
    EXPECT_FLOAT_EQ(dbs->CalculatePrinterLeftMargin(), 0.0f);
    // No printer: no margins, nothing asked, nothing logged.
    printer.printer.hasPrinter = false;
    const int reads = printer.printer.reads;
    EXPECT_FLOAT_EQ(dbs->CalculatePrinterTopMargin(), 0.0f);
    EXPECT_EQ(dbs->lngHeight(), 1037); // (11 - 0.2) x 96 = 1036.8
    EXPECT_EQ(printer.printer.reads, reads);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(PageSetupTest, AnUnreadablePrinterIsLoggedTwicePerDocument)
{
    printer.printer.readable = false;
    SetPages(1, 1, 11.0f, 8.5f, 0.5f, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dbs->lngHeight(), 960);
        EXPECT_EQ(dbs->GetSchemaRectangle(true).right, 706);
    }
    ASSERT_EQ(ui().messageBoxes.size(), 2u);
    EXPECT_EQ(ui().messageBoxes[0].prompt,
              QStringLiteral("CDatabaseSchema::CalculatePrinterTopMargin().  Error#482: Printer error"));
    EXPECT_EQ(ui().messageBoxes[1].prompt,
              QStringLiteral("CDatabaseSchema::CalculatePrinterTopMargin().  Error#482: Printer error"));

    // The count belongs to the document: another one logs its own two.
    CDatabaseSchema other;
    other.setFrmTarget(&window);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(other.lngWidth(), 1440);
    EXPECT_EQ(ui().messageBoxes.size(), 4u);
    EXPECT_EQ(ui().messageBoxes[3].prompt,
              QStringLiteral("CDatabaseSchema::CalculatePrinterLeftMargin().  Error#482: Printer error"));
}

TEST_F(PageSetupTest, ThePrinterDialogStaysWithTheLiveDocument)
{
    bool released = false;
    DocumentPageSetup::setClsPrinterDialog(*dbs, std::make_unique<FlaggedPrinterDialog>(released));
    IPrinterDialog* dialog = dbs->clsPrinterDialog();
    ASSERT_NE(dialog, nullptr);

    // Snapshots never hold it; a restore leaves it where it is.
    std::unique_ptr<CDatabaseSchema> snapshot = dbs->TakeSnapshot();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->clsPrinterDialog(), nullptr);
    dbs->RestoreDatabaseSchema(snapshot.get(), true, true, false, false);
    EXPECT_EQ(dbs->clsPrinterDialog(), dialog);
    EXPECT_FALSE(released);

    // Clearing the document releases it.
    dbs->Clear(true);
    EXPECT_TRUE(released);
    EXPECT_EQ(dbs->clsPrinterDialog(), nullptr);
}

TEST(PrinterMetricsSeam, NoPrinterUntilOneIsInstalled)
{
    udtPrinterPage page;
    EXPECT_FALSE(PrinterMetrics().HasPrinter());
    EXPECT_FALSE(PrinterMetrics().ReadPrinterPage(page));
    {
        testsupport::ScopedFakePrinterMetrics installed;
        EXPECT_EQ(&PrinterMetrics(), &installed.printer);
    }
    EXPECT_FALSE(PrinterMetrics().HasPrinter());
}
