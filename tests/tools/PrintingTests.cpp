// The print controller, the print job on PDF test printers, and the print
// preview, driven headless over the diagram fixture (Customers and Orders
// with their key, real box renderer and connector drawer) on a grid of two
// pages across and two down.

#include "CDatabaseSchemaPrinting.h"
#include "CForeignKey.h"
#include "IConnectorDrawer.h"
#include "CPrinter.h"
#include "CPrinterDialog.h"
#include "CPrinterMetrics.h"
#include "diagram/DiagramTestFixture.h"
#include "frmDatabaseSchemaPrinting.h"
#include "frmPrintPreview.h"
#include "support/FakePrinterDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::FakePrinterDialogs;

// A control of a form by its name.
template <typename T>
T* Child(const QWidget* form, const char* name)
{
    // The lookup goes by Qt object name and type together. A miss is recorded as a failure but
    // does not end the test, since an ASSERT cannot be used in a function that returns a value;
    // the caller then holds a null pointer.
    T* child = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The preview's controls.
struct PreviewControls {
    // The pointers are borrowed from the form, which owns its controls, so this object must not be
    // used after the form is gone.
    explicit PreviewControls(const QWidget* form)
        : txtPage(Child<QLineEdit>(form, "txtPage")), picPrintPreview(Child<QLabel>(form, "picPrintPreview")),
          vsbScroll(Child<QScrollBar>(form, "vsbScroll")), btnFirst(Child<QToolButton>(form, "btnFirst")),
          btnPrevious(Child<QToolButton>(form, "btnPrevious")), btnNext(Child<QToolButton>(form, "btnNext")),
          btnZoomIn(Child<QToolButton>(form, "btnZoomIn")), btnZoomOut(Child<QToolButton>(form, "btnZoomOut")),
          btnPrint(Child<QToolButton>(form, "btnPrint")), btnPrintSetup(Child<QToolButton>(form, "btnPrintSetup")),
          btnClose(Child<QToolButton>(form, "btnClose"))
    {
    }
    QLineEdit* txtPage;
    QLabel* picPrintPreview;
    QScrollBar* vsbScroll;
    QToolButton* btnFirst;
    QToolButton* btnPrevious;
    QToolButton* btnNext;
    QToolButton* btnZoomIn;
    QToolButton* btnZoomOut;
    QToolButton* btnPrint;
    QToolButton* btnPrintSetup;
    QToolButton* btnClose;
};

// Fixture that swaps the printer, its metrics, the dialogs and the printing factory for its own
// members, then lays out a document of known size. Output goes to PDF files in one folder, so
// tests can count and read what was printed.
class PrintingTest : public DiagramTest {
protected:
    void SetUp() override
    {
        // The base comes first because it creates the document and the two tables that are changed
        // below.
        DiagramTest::SetUp();
        folder = testsupport::HomeFolder() + QStringLiteral("/printed");
        // Emptied first because some tests compare the PDF files found in this folder with the
        // list the printer keeps; leftovers of an earlier run would upset the count.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Letter paper with a quarter inch it cannot print on; Legal likewise.
        printers.SetTestPrinters({udtTestPrinter{QStringLiteral("PDF Letter"), QPageSize(QPageSize::Letter),
                                                 QMarginsF(18, 18, 18, 18), 96},
                                  udtTestPrinter{QStringLiteral("PDF Legal"), QPageSize(QPageSize::Legal),
                                                 QMarginsF(18, 18, 18, 18), 96}},
                                 folder);
        // The installers receive plain pointers to members of this fixture, so TearDown has to
        // take them out again before the members are destroyed.
        InstallPrinter(&printers);
        InstallPrinterMetrics(&metrics);
        InstallPrinterDialogs(&dialogs);
        InstallDatabaseSchemaPrintingFactory(&factory);
        SetWaitCeiling(0);
        // Two pages by two make the four pages the tests count on. The half inch margin is 48
        // pixels at 96 dots per inch, the offset used wherever a pixel is looked up.
        udtPageSetup setup = dbs->GetPageSetup();
        setup.lngHeightInPages = 2;
        setup.lngWidthInPages = 2;
        setup.sngPageHeight = 11.0f;
        setup.sngPageWidth = 8.5f;
        setup.sngMargin = 0.5f;
        setup.lngPageOrientation = 1;
        setup.blnPrintHeaderAndFooter = false;
        dbs->SetPageSetup(setup);
        customers->setLngLeft(40);
        customers->setLngTop(40);
        orders->setLngLeft(300);
        orders->setLngTop(300);
        // Placing the tables and the page setup are edits too; the flag is cleared so that a test
        // can tell whether printing itself changed the document.
        dbs->setBlnDirty(false);
        ui().messageBoxes.clear();
    }
    void TearDown() override
    {
        // Taken out in the reverse order of SetUp, and before the base clears up, so that nothing
        // installed still points at this fixture when the next test starts.
        InstallDatabaseSchemaPrintingFactory(nullptr);
        InstallPrinterDialogs(nullptr);
        InstallPrinterMetrics(nullptr);
        InstallPrinter(nullptr);
        SetWaitCeiling(-1);
        DiagramTest::TearDown();
    }

    // Null both when the document keeps no dialog and when the kept one is of another type. The
    // object stays with the document, so the pointer is good only until the choice is replaced or
    // dropped.
    const CPrinterDialog* Kept() const { return dynamic_cast<const CPrinterDialog*>(dbs->clsPrinterDialog()); }

    // The page count pdfinfo reads from a written file (-1 when unreadable).
    static int PdfPages(const QString& file)
    {
        // Needs the pdfinfo program on the path. A start that fails, a run over 20 seconds and an
        // output without a page line all end as -1, which no expected page count equals.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        if (!info.waitForFinished(20000))
            return -1;
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return -1;
    }
    // The first page of a written file as an image at 96 dots per inch.
    QImage PdfImage(const QString& file)
    {
        // With -singlefile pdftoppm adds no page number to the name, so the image is exactly the
        // stem plus ".png".
        const QString stem = folder + QStringLiteral("/page");
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                                                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                  QStringLiteral("-singlefile"), QStringLiteral("-png"), file, stem});
        render.waitForFinished(20000);
        QImage image(stem + QStringLiteral(".png"));
        // The image is already loaded, so the file can go. Left behind, it would be read again as
        // the result of a later render that failed.
        QFile::remove(stem + QStringLiteral(".png"));
        return image;
    }
    void HideOrders()
    {
        // The record is a copy; the table changes only when it is handed back through the setter.
        udtTableProperties record = orders->udtTableProperties();
        record.blnDisplay = false;
        orders->setUdtTableProperties(record);
    }

    QString folder;
    // Declared before the metrics, which are built from it: members are constructed in the order
    // of their declaration.
    CPrinter printers{false};
    CPrinterMetrics metrics{printers};
    FakePrinterDialogs dialogs;
    DatabaseSchemaPrintingFactoryOf<CDatabaseSchemaPrinting> factory;
};

// The pages accepted in the print dialog.
auto Range(int32_t from, int32_t to, int32_t copies = 1)
{
    // Captured by value because the function runs later, when the dialog is shown and the
    // arguments of Range no longer exist.
    return [from, to, copies](CPrinterDialog& values) {
        values.lngFromPage = from;
        values.lngToPage = to;
        values.intCopies = copies;
    };
}

} // namespace

TEST_F(PrintingTest, WithoutPrintersPrintAndSetupShowNothing)
{
    // Replaces the two printers of SetUp by none, so both commands have to give up before a
    // dialog, a message or a file appears.
    printers.SetTestPrinters({}, folder);
    dbs->PrintSetup();
    dbs->PrintDatabaseSchema();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(printers.WrittenFiles().isEmpty());
    EXPECT_EQ(dbs->clsPrinterDialog(), nullptr);
}

TEST_F(PrintingTest, SetupAppliesTheChoiceAndSeedsTheNextDialog)
{
    // The answer is queued here and used when PrintSetup shows its dialog; the function edits the
    // values as a user would before pressing OK.
    dialogs.Accept([](CPrinterDialog& values) {
        values.orientation = QPageLayout::Landscape;
        values.intCopies = 3;
    });
    dbs->PrintSetup();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].setupDialog);
    EXPECT_EQ(dialogs.shown[0].seed.lngFlags, 0x100046);
    // The range offered is 1 to the page count, seeded from the current printer.
    EXPECT_EQ(dialogs.shown[0].seed.lngMinPage, 1);
    // The four pages are the two across times the two down set in SetUp.
    EXPECT_EQ(dialogs.shown[0].seed.lngMaxPage, 4);
    EXPECT_EQ(dialogs.shown[0].seed.lngFromPage, 1);
    EXPECT_EQ(dialogs.shown[0].seed.lngToPage, 4);
    EXPECT_EQ(dialogs.shown[0].seed.strDeviceName, QStringLiteral("PDF Letter"));
    EXPECT_EQ(printers.Orientation(), 2);
    EXPECT_EQ(printers.Copies(), 3);
    ASSERT_NE(Kept(), nullptr);
    // Landscape letter is smaller than the portrait page: the warning, accepted.
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Paper Size Warning"));

    // Cancel is silent and keeps the choice; the next dialog starts from it.
    const CPrinterDialog* kept = Kept();
    ui().messageBoxes.clear();
    dialogs.Cancel();
    dbs->PrintSetup();
    // The list of shown dialogs runs on over both calls, so the second one is at index 1.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].seed.orientation, QPageLayout::Landscape);
    EXPECT_EQ(dialogs.shown[1].seed.intCopies, 3);
    EXPECT_EQ(dialogs.shown[1].seed.lngFlags, 0x100046);
    // The same object, not only equal values: a cancelled dialog must not replace the one the
    // document holds.
    EXPECT_EQ(Kept(), kept);
    EXPECT_TRUE(ui().messageBoxes.empty());
    EXPECT_TRUE(printers.WrittenFiles().isEmpty());
}

TEST_F(PrintingTest, PaperWarningReopensTheDialogUntilAPaperFitsOrTheUserCancels)
{
    // A legal page does not fit letter paper.
    udtPageSetup setup = dbs->GetPageSetup();
    // 14 inches are 20160 twips against the 15840 of letter paper, so the paper is too short in
    // each round until Legal is chosen.
    setup.sngPageHeight = 14.0f;
    dbs->SetPageSetup(setup);
    struct Case {
        const char* name;
        std::vector<int> warningAnswers;
        std::vector<QString> devices;   // accepted in turn; empty: Cancel
        bool printed;
        int dialogsShown;
    };
    // OK on the warning accepts the paper as it is, Cancel reopens the dialog. Only the last case
    // ends without a print, because its second dialog is cancelled.
    const Case cases[] = {
        {"warning OK", {vbOK}, {QStringLiteral("PDF Letter")}, true, 1},
        {"warning Cancel, then legal paper", {vbCancel}, {QStringLiteral("PDF Letter"), QStringLiteral("PDF Legal")}, true, 2},
        {"warning Cancel, then Cancel", {vbCancel}, {QStringLiteral("PDF Letter"), QString()}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have ended on the Legal printer; each one has to start from Letter.
        printers.SelectPrinter(QStringLiteral("PDF Letter"));
        dialogs.shown.clear();
        ui().messageBoxes.clear();
        ui().queuedAnswers = c.warningAnswers;
        for (const QString& device : c.devices) {
            if (device.isEmpty())
                dialogs.Cancel();
            else
                dialogs.Accept([device](CPrinterDialog& values) {
                    values.strDeviceName = device;
                    // The paper goes with the device, since it is the paper size that decides
                    // whether the warning comes up again.
                    values.pageSize = QPageSize(device.endsWith(QStringLiteral("Legal")) ? QPageSize::Legal
                                                                                         : QPageSize::Letter);
                });
        }
        // A new controller for each case, so that no dialog kept by the case before can seed this
        // one.
        CDatabaseSchemaPrinting controller;
        controller.SetDatabaseSchema(dbs.get());
        int32_t from = 0;
        int32_t to = 0;
        EXPECT_EQ(controller.PrintSetup(false, from, to), c.printed);
        EXPECT_EQ(static_cast<int>(dialogs.shown.size()), c.dialogsShown);
        if (c.dialogsShown == 2) {
            // The second dialog starts from the one just accepted.
            EXPECT_EQ(dialogs.shown[1].seed.strDeviceName, QStringLiteral("PDF Letter"));
            // This differs from the setup dialog's 0x100046 only in the bit 0x40; here PrintSetup
            // was called with false as its first argument.
            EXPECT_EQ(dialogs.shown[1].seed.lngFlags, 0x100006);
        }
        // The last accepted dialog is the one kept.
        std::unique_ptr<IPrinterDialog> kept = controller.GetPrinter();
        // Ownership passes to the test here. The check has to stop the test on null, as the next
        // statement uses the pointer.
        ASSERT_NE(kept, nullptr);
        // In the last case the second dialog was cancelled, so the expected device is still the
        // first one, PDF Letter.
        EXPECT_EQ(static_cast<CPrinterDialog*>(kept.get())->strDeviceName,
                  c.devices.size() == 2 && !c.devices[1].isEmpty() ? c.devices[1] : c.devices[0]);
        // Answers a failed case did not use would otherwise be taken by the dialogs of the next
        // case.
        dialogs.answers.clear();
    }
}

TEST_F(PrintingTest, AnUnknownDeviceLeavesTheCurrentPrinter)
{
    // The name is given in lower case on purpose: the printer is found all the same and reports
    // its own spelling.
    printers.SelectPrinter(QStringLiteral("pdf legal"));
    EXPECT_EQ(printers.DeviceName(), QStringLiteral("PDF Legal"));
    dialogs.Accept([](CPrinterDialog& values) { values.strDeviceName = QStringLiteral("Nowhere"); });
    dbs->PrintSetup();
    EXPECT_EQ(printers.DeviceName(), QStringLiteral("PDF Legal"));
}

TEST_F(PrintingTest, PrintsTheRangeAsOneDocumentPerCopy)
{
    dialogs.Accept(Range(1, 2));
    dbs->PrintDatabaseSchema();
    ASSERT_EQ(printers.WrittenFiles().size(), 1);
    EXPECT_EQ(PdfPages(printers.WrittenFiles()[0]), 2);
    EXPECT_TRUE(ui().messageBoxes.empty());
    // The printer's copy count is left at 1.
    EXPECT_EQ(printers.Copies(), 1);

    // Page 3 twice gives two more files of one page each, so the list grows from one file to
    // three; copies are separate documents and not repeated pages in one.
    dialogs.Accept(Range(3, 3, 2));
    dbs->PrintDatabaseSchema();
    ASSERT_EQ(printers.WrittenFiles().size(), 3);
    EXPECT_EQ(PdfPages(printers.WrittenFiles()[1]), 1);
    EXPECT_EQ(PdfPages(printers.WrittenFiles()[2]), 1);
    EXPECT_FALSE(dbs->blnDirty());
}

TEST_F(PrintingTest, ThePageShowsItsBoxesAtThePageOriginWithMarginMarks)
{
    HideOrders();
    dialogs.Accept(Range(1, 1));
    dbs->PrintDatabaseSchema();
    ASSERT_EQ(printers.WrittenFiles().size(), 1);
    const QImage page = PdfImage(printers.WrittenFiles()[0]);
    ASSERT_FALSE(page.isNull());
    // The page starts half an inch (48 pixels) from the paper's edge.
    const int origin = 48;
    // The render is at 96 dots per inch, the scale of the box coordinates used here, so a position
    // on the page is the origin plus the box's own pixels.
    const QPoint centre(origin + customers->lngLeft() + customers->lngWidth() / 2,
                        origin + customers->lngTop() + customers->lngHeight() / 2);
    EXPECT_NE(page.pixelColor(centre), QColor(Qt::white));
    // The hidden table is not printed.
    const QPoint hidden(origin + orders->lngLeft() + 20, origin + orders->lngTop() + 10);
    EXPECT_EQ(page.pixelColor(hidden), QColor(Qt::white));
    // A margin mark at the page's corner.
    EXPECT_LT(page.pixelColor(origin + 5, origin).lightness(), 128);
}

TEST_F(PrintingTest, CancelInTheWaitDiscardsTheCopyAndStartsNoOther)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ui().messageBoxes.clear();
        // The list of files grows over both rounds, so each round counts only what it added.
        const qsizetype before = printers.WrittenFiles().size();
        dialogs.Accept(Range(1, 1, 2));
        bool clicked = false;
        QTimer clicker;
        // A zero interval fires whenever the event loop is idle, also in the loop the modal job
        // window runs while PrintDatabaseSchema blocks.
        clicker.setInterval(0);
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            auto* job = qobject_cast<frmDatabaseSchemaPrinting*>(QApplication::activeModalWidget());
            // Waits for the progress text, so the click falls inside the printing and not before
            // it, and happens once only.
            if (!clicked && job && Child<QLabel>(job, "lblCopies")->text().startsWith(QStringLiteral("Printing Copy"))) {
                // Set before the click, as the click may run events and bring the timer back in
                // here.
                clicked = true;
                ui().queuedAnswers = {yes ? vbYes : vbNo};
                Child<QPushButton>(job, "btnCancel")->click();
            }
        });
        clicker.start();
        dbs->PrintDatabaseSchema();
        clicker.stop();
        // Without this the No round could pass with no click at all: it too expects both copies
        // and no cancel message.
        EXPECT_TRUE(clicked);
        int cancelled = 0;
        for (const RecordedMessageBox& box : ui().messageBoxes)
            cancelled += box.title == QStringLiteral("Print Job Canceled");
        EXPECT_EQ(cancelled, yes ? 1 : 0);
        // Yes drops the copy in progress and starts no second one, so nothing is added; No lets
        // both copies finish.
        EXPECT_EQ(printers.WrittenFiles().size() - before, yes ? 0 : 2);
        // The folder and the list must agree, so a discarded copy may leave no PDF file on the
        // disk.
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.pdf")}).size(), printers.WrittenFiles().size());
    }
}

TEST_F(PrintingTest, APageWithoutColumnAndRowIsAFailureNotACancellation)
{
    // The document kept a choice; a failed print drops it.
    dialogs.Accept(Range(0, 0));
    dbs->PrintDatabaseSchema();
    EXPECT_TRUE(printers.WrittenFiles().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.pdf")}).isEmpty());
    bool failure = false;
    for (const RecordedMessageBox& box : ui().messageBoxes) {
        EXPECT_NE(box.title, QStringLiteral("Print Job Canceled"));
        failure = failure || box.prompt.contains(QStringLiteral("is not a page of this schema"));
    }
    EXPECT_TRUE(failure);
    EXPECT_EQ(dbs->clsPrinterDialog(), nullptr);
}

TEST_F(PrintingTest, TheJobWithoutADocumentOrPrinterSaysSo)
{
    frmDatabaseSchemaPrinting job;
    // A missing document is refused at once, with one message, before the window is shown.
    EXPECT_FALSE(job.SetFormValues(nullptr, 1, 1));
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("Invalid Database Schema.")));

    ui().messageBoxes.clear();
    printers.SetTestPrinters({}, folder);
    frmDatabaseSchemaPrinting noPrinter;
    // Setting the values succeeds without a printer; the lack of one is found only when the job
    // runs, and is then reported through blnFailed.
    ASSERT_TRUE(noPrinter.SetFormValues(dbs.get(), 1, 1));
    noPrinter.ShowDialogModal();
    ASSERT_FALSE(ui().messageBoxes.empty());
    EXPECT_TRUE(ui().messageBoxes[0].prompt.contains(QStringLiteral("There is no Default Printer installed.  Print Failed.")));
    EXPECT_TRUE(noPrinter.blnFailed());
}

TEST_F(PrintingTest, TheCloseBoxAsksAndKeepsTheJobWindowOpen)
{
    frmDatabaseSchemaPrinting job;
    job.SetFormValues(dbs.get(), 1, 1);
    job.setBlnCancelFlag(false);
    // Shown without its own modal loop, so control comes back and the test can close the window
    // itself.
    job.show();
    ui().queuedAnswers = {vbNo};
    job.close();
    EXPECT_TRUE(job.isVisible());
    ASSERT_EQ(ui().messageBoxes.size(), 1u);
    EXPECT_EQ(ui().messageBoxes[0].title, QStringLiteral("Cancel Printing?"));
    // The second button, No, is the default, so pressing Enter by accident does not end the job.
    EXPECT_EQ(ui().messageBoxes[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_FALSE(job.blnCancelFlag());
    ui().queuedAnswers = {vbYes};
    job.close();
    // Yes sets the cancel flag, which is left for the running job to act on.
    EXPECT_TRUE(job.blnCancelFlag());
    // Hidden and not closed, because closing would ask the question again.
    job.hide();
}

TEST_F(PrintingTest, AShrunkHeaderHoldsForItsOwnPageOnly)
{
    udtPageSetup setup = dbs->GetPageSetup();
    setup.blnPrintHeaderAndFooter = true;
    // 400 wide letters cannot fit across the page at the normal size, so the header has to be
    // shrunk on both pages.
    setup.strPrintHeader = QString(400, QLatin1Char('W'));
    setup.strPrintFooter = QStringLiteral("<PageNumber> of <PageCount>");
    dbs->SetPageSetup(setup);
    dialogs.Accept(Range(3, 4));
    dbs->PrintDatabaseSchema();
    ASSERT_EQ(printers.WrittenFiles().size(), 1);
    EXPECT_EQ(PdfPages(printers.WrittenFiles()[0]), 2);
    // Back at the size the dialog applied (the window font's odd size).
    EXPECT_EQ(printers.sngFontSize, printlayout::OddFontSize(canvas.ScratchPadFont().pointSizeF()));
    QProcess text;
    // The "-" makes pdftotext write to its standard output, from where the text is read below.
    text.start(QStringLiteral("pdftotext"), {printers.WrittenFiles()[0], QStringLiteral("-")});
    text.waitForFinished(20000);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The count is that of the whole document, 4, and not the two pages of the printed range.
    EXPECT_TRUE(printed.contains(QStringLiteral("3 of 4")));
    EXPECT_TRUE(printed.contains(QStringLiteral("4 of 4")));
}

// ---- the preview ----

namespace {

// Adds the opening of a preview and the sending of keys to the printing fixture, whose printers
// and document it uses unchanged.
class PreviewTest : public PrintingTest {
protected:
    void Open(frmPrintPreview& preview)
    {
        preview.SetFormValues(dbs.get(), Kept());
        preview.show();
        // Run twice, so that work which the first pass puts in the queue is done before the test
        // looks at the controls.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void Key(frmPrintPreview& preview, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the control with the focus, as typed ones do. This matters because the page
        // box uses the page keys for its own text.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &preview;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
};

} // namespace

TEST_F(PreviewTest, OpensOnPageOneAtFullSizeWithTheFocusOnClose)
{
    printers.SetTestPrinters({}, folder);
    frmPrintPreview preview;
    Open(preview);
    // From here on the local name hides the fixture's ui(); a test that needs the message boxes as
    // well has to write PrintingTest::ui().
    const PreviewControls ui(&preview);
    EXPECT_EQ(preview.lngCurrentPageNumber(), 1);
    EXPECT_EQ(preview.intPreviewZoomLevel(), 0);
    EXPECT_EQ(ui.txtPage->text(), QStringLiteral("1 of 4"));
    EXPECT_TRUE(ui.btnClose->hasFocus());
    EXPECT_FALSE(ui.btnPrint->isEnabled());
    EXPECT_FALSE(ui.btnPrintSetup->isEnabled());
    // On page one there is nothing before it, and at level 0 nothing larger, so these buttons are
    // off and their opposites on.
    EXPECT_FALSE(ui.btnFirst->isEnabled());
    EXPECT_TRUE(ui.btnNext->isEnabled());
    EXPECT_FALSE(ui.btnZoomIn->isEnabled());
    EXPECT_TRUE(ui.btnZoomOut->isEnabled());
    EXPECT_TRUE(preview.windowTitle().startsWith(QStringLiteral("Print Preview - [")));
    // The smallest width is 11000 twips; one pixel is allowed for the division to whole pixels.
    EXPECT_GE(preview.minimumWidth(), 11000 / TwipsPerPixelX() - 1);
    // Without a printer the sheet is the page setup's page.
    EXPECT_EQ(ui.picPrintPreview->height(), printlayout::RoundEven(11.0 * 1440 / TwipsPerPixelY()));
    // The margin marks at the margin (48 pixels) on the rendered sheet.
    EXPECT_LT(preview.PreviewImage().pixelColor(48 + 3, 48).lightness(), 128);
    preview.hide();
}

TEST_F(PreviewTest, PagesKeysWheelAndThePageBox)
{
    frmPrintPreview preview;
    Open(preview);
    const PreviewControls ui(&preview);
    Key(preview, Qt::Key_PageDown);
    EXPECT_EQ(preview.lngCurrentPageNumber(), 2);
    EXPECT_TRUE(ui.btnFirst->isEnabled());
    Key(preview, Qt::Key_End);
    EXPECT_EQ(preview.lngCurrentPageNumber(), 4);
    // Next is switched off on the last page, so the focus has to rest on a button that still
    // works.
    EXPECT_TRUE(ui.btnPrevious->hasFocus());
    EXPECT_FALSE(ui.btnNext->isEnabled());
    Key(preview, Qt::Key_Home);
    EXPECT_EQ(preview.lngCurrentPageNumber(), 1);
    // Zoom keys: Ctrl+Page Down out, Ctrl+Home back to full size.
    Key(preview, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(preview.intPreviewZoomLevel(), 1);
    // Level 3 is the smallest size, so Zoom Out is off there and the focus is on Zoom In.
    Key(preview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview.intPreviewZoomLevel(), 3);
    EXPECT_TRUE(ui.btnZoomIn->hasFocus());
    Key(preview, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview.intPreviewZoomLevel(), 0);
    // One notch towards the user with Ctrl zooms out one level.
    QWheelEvent toward(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui.picPrintPreview, &toward);
    EXPECT_EQ(preview.intPreviewZoomLevel(), 1);
    // The page box: a page, a fraction, no page, blanks.
    struct Case {
        const char* typed;
        int32_t page;
        bool warning;
    };
    // The cases share one preview, so a refused entry shows the page of the case before: "3.5"
    // goes to 4, and the rest stay there. "7 of 12" does read as 7 but the document has four
    // pages, and blanks put the text back without a message.
    const Case cases[] = {{"3", 3, false}, {"2.5", 2, false}, {"3.5", 4, false}, {"7 of 12", 4, true},
                          {"abc", 4, true}, {"0", 4, true},    {"   ", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.txtPage->setFocus();
        ui.txtPage->setText(QString::fromLatin1(c.typed));
        PrintingTest::ui().messageBoxes.clear();
        QTest::keyClick(ui.txtPage, Qt::Key_Return);
        EXPECT_EQ(preview.lngCurrentPageNumber(), c.page);
        EXPECT_EQ(ui.txtPage->text(), QStringLiteral("%1 of 4").arg(c.page));
        EXPECT_EQ(PrintingTest::ui().messageBoxes.size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(PrintingTest::ui().messageBoxes[0].prompt,
                      QStringLiteral("There is no page numbered '") + QString::fromLatin1(c.typed).trimmed() +
                          QStringLiteral("' in this schema."));
        }
        // Page keys in the box edit the text, not the page.
        QTest::keyClick(ui.txtPage, Qt::Key_PageUp);
        // On the form the same key would have gone one page back, so an unchanged page shows that
        // the box kept it.
        EXPECT_EQ(preview.lngCurrentPageNumber(), c.page);
    }
    ui.btnClose->setFocus();
    // Esc hides the window.
    QTest::keyClick(ui.btnClose, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, ZoomShrinksTheSheetAndScrollBarsFollow)
{
    frmPrintPreview preview;
    // Set before showing, so that the sheet is sure to be larger than the window and the scroll
    // bar has something to do.
    preview.resize(preview.minimumSize());
    Open(preview);
    const PreviewControls ui(&preview);
    // A full-size letter sheet does not fit the smallest window.
    EXPECT_TRUE(ui.vsbScroll->isVisible());
    const int fullHeight = ui.picPrintPreview->height();
    ui.vsbScroll->setValue(ui.vsbScroll->maximum());
    EXPECT_LT(ui.picPrintPreview->y(), 0);
    preview.Zoom(3);
    // One pixel is allowed because both heights are rounded to whole pixels.
    EXPECT_NEAR(ui.picPrintPreview->height(), fullHeight * 0.25, 1.0);
    // Shrunk to a quarter it fits: the bar hides and the sheet is back.
    if (!ui.vsbScroll->isVisible()) {
        // The bar stood at its maximum; if it hid without going back to 0, the small sheet would
        // stay pushed out of view.
        EXPECT_EQ(ui.vsbScroll->value(), 0);
    }
    preview.hide();
}

TEST_F(PreviewTest, SetupFromThePreviewKeepsTheNewChoiceForTheDocument)
{
    dialogs.Accept([](CPrinterDialog& values) { values.orientation = QPageLayout::Landscape; });
    ui().queuedAnswers = {vbOK};
    bool done = false;
    // The command below blocks in the preview's modal loop, so the user's part is queued first and
    // runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<frmPrintPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        QLabel* picture = Child<QLabel>(preview, "picPrintPreview");
        const int portraitWidth = picture->width();
        preview->btnPrintSetup_Click();
        EXPECT_GT(picture->width(), portraitWidth);
        // Set before closing; the check after the loop then proves that this part really ran.
        done = true;
        // Ends the modal loop; without it PrintPreviewDatabaseSchema would not return.
        preview->btnClose_Click();
    });
    dbs->PrintPreviewDatabaseSchema();
    EXPECT_TRUE(done);
    ASSERT_NE(Kept(), nullptr);
    EXPECT_EQ(Kept()->orientation, QPageLayout::Landscape);
    EXPECT_FALSE(dbs->blnDirty());
}

// A page is composed from the boxes on it alone, and those a later box
// covers whole are not painted; the page looks as printing every box on it
// in order makes it.
TEST_F(PreviewTest, APageIsComposedFromTheBoxesOnItAndLooksAsPrintingEveryBoxMakesIt)
{
    // One page width plus 100 puts the table on the next page across. The lower limit of 1 keeps a
    // document without a page count from dividing by zero.
    orders->setLngLeft(dbs->lngWidth() / std::max(dbs->lngWidthInPages(), 1) + 100);
    CComment* under = AddComment(QStringLiteral("U"), QStringLiteral("x"), customers->lngLeft() + 3,
                                 customers->lngTop() + 3);
    const udtRectangle covered = under->GetBoundingRectangle();
    const udtRectangle over = customers->GetBoundingRectangle();
    // A precondition: if any edge of the comment stuck out from under the table, it would rightly
    // be painted and the checks below would say nothing.
    ASSERT_TRUE(over.left <= covered.left && over.top <= covered.top && covered.right <= over.right
                && covered.bottom <= over.bottom);
    // A box counts as painted when its display buffer has a device behind it. The lambda is
    // generic because tables and comments are different types.
    const auto painted = [](auto* box) {
        const CBoxSurface* surface = CBoxSurface::Of(box->displayBuffer());
        return surface && surface->dc->HasDevice();
    };

    QImage composed(700, 900, QImage::Format_RGB32);
    composed.fill(Qt::white);
    frmDatabaseSchemaPrinting::ComposePage(*dbs, composed, 0, 0);
    // Asked before the reference image is drawn, since printing every box below may fill the same
    // buffers.
    EXPECT_TRUE(painted(customers));
    EXPECT_FALSE(painted(under));
    EXPECT_FALSE(painted(orders));

    QImage everyBox(composed.size(), QImage::Format_RGB32);
    everyBox.fill(Qt::white);
    {
        QPainter painter(&everyBox);
        udtPrintSurface surface;
        surface.hDC = &painter;
        // Keys, then comments, then tables: the order decides who covers whom, and here the table
        // has to end up over the comment.
        for (int32_t i = 1; i <= dbs->lngForeignKeyCount(); ++i)
            dbs->clsForeignKey(i)->PrintForeignKey(surface);
        for (int32_t i = 1; i <= dbs->lngCommentCount(); ++i)
            dbs->clsComment(i)->PrintComment(&painter, 0, 0);
        for (int32_t i = 1; i <= dbs->lngTableCount(); ++i)
            dbs->clsTable(i)->PrintTable(&painter, 0, 0);
    }
    // The images have the same size and format, so this compares them pixel by pixel; leaving out
    // the covered and the distant box must not change a single one.
    EXPECT_EQ(composed, everyBox);
}
