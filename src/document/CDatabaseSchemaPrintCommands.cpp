// The document's Print Setup, Print and Print Preview commands: each runs
// on a new print controller of the installed factory, which starts from the
// printer the document kept from the last command and hands back the one
// chosen in its dialog. Without a controller nothing happens but the note
// that the command's dialog is not available yet.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPageSetupInternal.h"

#include "IDatabaseSchemaPrinting.h"
#include "IDialog.h"
#include "modWriteLogUtilities.h"

#include <functional>

namespace {

void RunPrintCommand(CDatabaseSchema& document, const QString& procedure, const QString& caption,
                     const std::function<void(IDatabaseSchemaPrinting&)>& command)
{
    try {
        std::unique_ptr<IDatabaseSchemaPrinting> controller =
            DatabaseSchemaPrintingFactory().NewDatabaseSchemaPrinting();
        if (!controller) {
            NoteDialogNotAvailable(caption);
            return;
        }
        if (!controller->SetDatabaseSchema(&document))
            return;
        controller->SetPrinter(document.clsPrinterDialog());
        command(*controller);
        if (std::unique_ptr<IPrinterDialog> chosen = controller->GetPrinter())
            DocumentPageSetup::setClsPrinterDialog(document, std::move(chosen));
        else if (controller->DropsPrinter())
            DocumentPageSetup::setClsPrinterDialog(document, nullptr);
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace

// Print Setup, Print and Print Preview through a new controller of the
// installed factory (IDatabaseSchemaPrinting.h), which starts from the
// printer kept from the last command and hands back the one chosen.
// Nothing without a factory.
void CDatabaseSchema::PrintSetup()
{
    RunPrintCommand(*this, QStringLiteral("CDatabaseSchema::PrintSetup"), QStringLiteral("Print Setup"),
                    [](IDatabaseSchemaPrinting& controller) {
        int32_t fromPage = 0;
        int32_t toPage = 0;
        controller.PrintSetup(true, fromPage, toPage);
    });
}

void CDatabaseSchema::PrintDatabaseSchema()
{
    RunPrintCommand(*this, QStringLiteral("CDatabaseSchema::PrintDatabaseSchema"), QStringLiteral("Print"),
                    [](IDatabaseSchemaPrinting& controller) { controller.PrintDatabaseSchema(); });
}

void CDatabaseSchema::PrintPreviewDatabaseSchema()
{
    RunPrintCommand(*this, QStringLiteral("CDatabaseSchema::PrintPreviewDatabaseSchema"), QStringLiteral("Print Preview"),
                    [](IDatabaseSchemaPrinting& controller) { controller.PrintPreviewDatabaseSchema(); });
}
