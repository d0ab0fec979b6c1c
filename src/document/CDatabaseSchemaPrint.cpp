// The print header and footer: the page setup's texts with their print hints
// replaced by the file name, the version, the date of printing, the page
// number and the page count.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPageSetupInternal.h"

#include "IClock.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QLocale>
#include <functional>
#include <memory>

// The header or footer of the page setup with its print hints replaced
// for a page: <Filename>, <Version>, <PrintDate>, <PageNumber> and
// <PageCount>, in any letter case; other text stays as typed and the
// values go in as they are.
QString CDatabaseSchema::GetHeaderForPrint(int32_t pageNumber)
{
    try {
        const udtPageSetup setup = m_udtPageSetup;
        return DocumentPageSetup::ParsePrintHints(*this, pageNumber, setup.strPrintHeader);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetHeaderForPrint"));
        return QString();
    }
}

QString CDatabaseSchema::GetFooterForPrint(int32_t pageNumber)
{
    try {
        const udtPageSetup setup = m_udtPageSetup;
        return DocumentPageSetup::ParsePrintHints(*this, pageNumber, setup.strPrintFooter);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetFooterForPrint"));
        return QString();
    }
}

// Each hint is replaced in turn, in any letter case, by its value taken at
// this moment. A value goes in exactly as it is: a "$1" or "\1" in a file
// name is text, not a back reference.
QString DocumentPageSetup::ParsePrintHints(CDatabaseSchema& document, int32_t pageNumber, const QString& printText)
{
    QString text = printText;
    try {
        struct Hint {
            QString pattern;
            std::function<QString()> value;
        };
        const Hint hints[] = {
            {QStringLiteral("<Filename>"), [&document] { return GetFileName(document.strPathAndFileName(), false); }},
            {QStringLiteral("<Version>"), [&document] { return document.strVersion().GetVersionString(); }},
            {QStringLiteral("<PrintDate>"),
             [] { return QLocale().toString(Clock().Now().date(), QStringLiteral("MMM dd, yyyy")); }},
            {QStringLiteral("<PageNumber>"), [pageNumber] { return QString::number(pageNumber); }},
            {QStringLiteral("<PageCount>"), [&document] { return QString::number(document.lngPageCount()); }},
        };
        std::unique_ptr<CRegExp> regExp;
        for (const Hint& hint : hints) {
            InitializeRegularExpression(regExp, hint.pattern, true, true, false, true, false);
            if (!regExp)
                RaiseObjectNotSet();
            text = regExp->Replace(text, hint.value());
        }
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ParsePrintHints"));
        return text;
    }
}
