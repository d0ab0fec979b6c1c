// The printer metrics over the application printers, a PDF test printer headless.

#include "CDatabaseSchema.h"
#include "CPrinter.h"
#include "CPrinterMetrics.h"
#include "TestSupport.h"
#include "document/StandInWindow.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace {

class PrinterMetricsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        printers.SetTestPrinters({udtTestPrinter{QStringLiteral("PDF")}}, testsupport::HomeFolder());
    }

    CPrinter printers{false};
    QPrinter& printer() { return *printers.CurrentPrinter(); }
};

} // namespace

TEST_F(PrinterMetricsTest, ReadsThePaperAndPrintableAreaOfThePageLayout)
{
    struct Case {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        double height, width;
        int32_t orientationCode;
    };
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 11.0, 8.5, 1},
        {QPageSize::Letter, QPageLayout::Landscape, 8.5, 11.0, 2},
        {QPageSize::Legal, QPageLayout::Portrait, 14.0, 8.5, 1},
    };
    CPrinterMetrics metrics(printers);
    EXPECT_TRUE(metrics.HasPrinter());
    for (const Case& c : cases) {
        ASSERT_TRUE(printer().setPageLayout(
            QPageLayout(QPageSize(c.size), c.orientation, QMarginsF(), QPageLayout::Inch)));
        udtPrinterPage page;
        ASSERT_TRUE(metrics.ReadPrinterPage(page));
        EXPECT_NEAR(page.dblPaperHeight, c.height, 1e-3);
        EXPECT_NEAR(page.dblPaperWidth, c.width, 1e-3);
        // A PDF page can be printed to its edges.
        EXPECT_NEAR(page.dblPrintableHeight, c.height, 1e-3);
        EXPECT_NEAR(page.dblPrintableWidth, c.width, 1e-3);
        EXPECT_EQ(page.lngOrientation, c.orientationCode);
    }
    // The printer's margins are the edges it does not print on (here 0.2 inch
    // left and right, 0.25 inch top and bottom, given in millimetres): its
    // minimum margins, or wider ones chosen in the page set-up.
    ASSERT_TRUE(printer().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                  QMarginsF(5.08, 6.35, 5.08, 6.35), QPageLayout::Millimeter,
                                                  QMarginsF(5.08, 6.35, 5.08, 6.35))));
    udtPrinterPage page;
    ASSERT_TRUE(metrics.ReadPrinterPage(page));
    EXPECT_NEAR(page.dblPrintableHeight, 10.5, 1e-3);
    EXPECT_NEAR(page.dblPrintableWidth, 8.1, 1e-3);
    // No printer installed: the document's own margins.
    CPrinter none(false);
    EXPECT_FALSE(CPrinterMetrics(none).HasPrinter());
    EXPECT_FALSE(CPrinterMetrics(none).ReadPrinterPage(page));
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(PrinterMetricsTest, InstalledItLeavesTheDocumentsMarginsToAPdfPage)
{
    CPrinterMetrics metrics(printers);
    InstallPrinterMetrics(&metrics);
    {
        coretest::StandInWindow window;
        CDatabaseSchema document;
        document.setFrmTarget(&window);
        EXPECT_FLOAT_EQ(document.CalculatePrinterTopMargin(), 0.0f);
        EXPECT_FLOAT_EQ(document.CalculatePrinterLeftMargin(), 0.0f);
        // Two letter pages down and across with half an inch of margin.
        EXPECT_EQ(document.lngHeight(), 1920);
        EXPECT_EQ(document.lngWidth(), 1440);
        document.setFrmTarget(nullptr);
    }
    InstallPrinterMetrics(nullptr);
    EXPECT_TRUE(ui().messageBoxes.empty());
}
