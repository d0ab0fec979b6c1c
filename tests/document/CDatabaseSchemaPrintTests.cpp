// The print header and footer: hints replaced in any letter case with the
// file name, version, date of printing (fixed clock, the locale's month
// names), page number and page count, and values inserted as they are.

#include "DocumentTestFixture.h"
#include "CDatabaseSchemaPageSetupInternal.h"

#include "support/FakeClock.h"

#include <QLocale>

namespace {

// Makes a locale the default for the life of the object.
class ScopedDefaultLocale {
public:
    // The body runs after m_previous has been initialised, so by the time the new default is set
    // the old one is already kept.
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Restoring in the destructor puts the old default back when a failed assertion leaves the
    // test early too.
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    // Default construction of a QLocale takes the default in force at that moment, which is how
    // the previous default is captured without naming it.
    QLocale m_previous;
};

// The date of printing depends on the time and on the default locale, so both are pinned here for
// the whole of each test: 7 March 2005, 14:30, with US English month names.
class PrintHintsTest : public DocumentTest {
protected:
    testsupport::ScopedFakeClock clock{QDateTime(QDate(2005, 3, 7), QTime(14, 30, 0))};
    ScopedDefaultLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

} // namespace

TEST_F(PrintHintsTest, HintsAreReplacedForThePage)
{
    struct Case {
        const char* what;
        QString path;
        QString version;
        QString text;
        int32_t page;
        QString expected;
    };
    const QString header = QStringLiteral("<Filename>     <Version>     <PrintDate>");
    const QString footer = QStringLiteral("<PageNumber> of <PageCount>");
    // The page count of 4 in these rows is that of a new document, 2 pages down by 2 across. The
    // file name is put in before the page number, so a hint inside a file name is replaced in its
    // turn: <Filename> gives <PageNumber>.xtwr, which gives 9.xtwr on page 9.
    const Case cases[] = {
        {"default header", QStringLiteral("C:\\Schemas\\Sales.xtwr"), QStringLiteral("1.0.0"), header, 1,
         QStringLiteral("Sales.xtwr     1.0.0     Mar 07, 2005")},
        {"default footer", QString(), QStringLiteral("1.0.0"), footer, 3, QStringLiteral("3 of 4")},
        {"forward slashes and another version", QStringLiteral("/home/ann/Orders.v2.xtwr"),
         QStringLiteral("2.3.15"), header, 1, QStringLiteral("Orders.v2.xtwr     2.3.15     Mar 07, 2005")},
        {"never saved", QString(), QStringLiteral("1.0.0"), QStringLiteral("[<Filename>]"), 1,
         QStringLiteral("[]")},
        {"any letter case", QString(), QStringLiteral("1.0.0"),
         QStringLiteral("<pagenumber>/<PAGENUMBER>/<PageCOUNT>"), 7, QStringLiteral("7/7/4")},
        {"every occurrence", QString(), QStringLiteral("1.0.0"),
         QStringLiteral("<PrintDate> <PageNumber> <PrintDate> <PageNumber>"), 2,
         QStringLiteral("Mar 07, 2005 2 Mar 07, 2005 2")},
        {"not a hint", QString(), QStringLiteral("1.0.0"),
         QStringLiteral("<Author> < PageNumber> <Page Number> <PageNumber >"), 1,
         QStringLiteral("<Author> < PageNumber> <Page Number> <PageNumber >")},
        {"values go in as they are", QStringLiteral("C:\\Schemas\\Sales$1$&$$${x}.xtwr"), QStringLiteral("1.0.0"),
         QStringLiteral("<Filename> \\1 $1 $&"), 1, QStringLiteral("Sales$1$&$$${x}.xtwr \\1 $1 $&")},
        {"later hints see earlier values", QStringLiteral("C:\\<PageNumber>.xtwr"), QStringLiteral("1.0.0"),
         QStringLiteral("<Filename>"), 9, QStringLiteral("9.xtwr")},
        {"empty", QStringLiteral("C:\\Schemas\\Sales.xtwr"), QStringLiteral("1.0.0"), QString(), 1, QString()},
    };
    // One document serves all rows, so each row sets both path and version and nothing carries
    // over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbs->setStrPathAndFileName(c.path);
        dbs->strVersion().LoadFromString(c.version, false);
        EXPECT_EQ(DocumentPageSetup::ParsePrintHints(*dbs, c.page, c.text), c.expected);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(PrintHintsTest, HeaderAndFooterComeFromThePageSetupAtTheMoment)
{
    dbs->setStrPathAndFileName(QStringLiteral("C:\\Schemas\\Sales.xtwr"));
    EXPECT_EQ(dbs->GetHeaderForPrint(1), QStringLiteral("Sales.xtwr     1.0.0     Mar 07, 2005"));
    EXPECT_EQ(dbs->GetFooterForPrint(3), QStringLiteral("3 of 4"));

    // The page count and the date are those of the moment of printing.
    dbs->setLngWidthInPages(3);
    clock.clock.now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    // Read after the width was set to 3. A copy taken earlier would write the old width of 2 back
    // with SetPageSetup, and the footer would count 2 x 2 = 4 pages where 2 x 3 = 6 is expected.
    udtPageSetup setup = dbs->GetPageSetup();
    setup.strPrintHeader = QStringLiteral("<PrintDate>");
    setup.strPrintFooter = QStringLiteral("Page <PageNumber> of <PageCount>");
    dbs->SetPageSetup(setup);
    EXPECT_EQ(dbs->GetHeaderForPrint(5), QStringLiteral("Dec 31, 2026"));
    EXPECT_EQ(dbs->GetFooterForPrint(5), QStringLiteral("Page 5 of 6"));

    setup.strPrintHeader.clear();
    dbs->SetPageSetup(setup);
    EXPECT_EQ(dbs->GetHeaderForPrint(1), QString());

    // A cleared document was never saved.
    dbs->Clear(true);
    // Clear(true) brings back the default header. The file name is now empty, so the text begins
    // with the five blanks that follow its hint.
    EXPECT_EQ(dbs->GetHeaderForPrint(1), QStringLiteral("     1.0.0     Dec 31, 2026"));
}

TEST_F(PrintHintsTest, ThePrintDateUsesTheLocaleMonthNames)
{
    struct Case {
        QLocale locale;
        QString expected;
    };
    // Only the month name follows the locale; the order of month, day and year stays. The German
    // name is four characters long and the French one is in lower case, so the text has no fixed
    // length.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Mar 07, 2005")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("M\u00e4rz 07, 2005")},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("mars 07, 2005")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(DocumentPageSetup::ParsePrintHints(*dbs, 1, QStringLiteral("<PrintDate>")), c.expected);
    }
    // Each pass gives its locale back at the end of the loop body, so the fixture's US English
    // must be the default again here.
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
}
