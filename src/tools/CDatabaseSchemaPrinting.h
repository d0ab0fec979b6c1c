#pragma once
// The print controller: made for one Print Setup, Print or Print Preview
// command (of the document or of the preview window), it shows the printer
// dialog seeded with the choice kept from last time, applies the accepted
// choice to the application's current printer, checks the paper against the
// document's page, and runs the print job or opens the preview. The choice
// of its last accepted dialog is handed back for the document to keep.

#include "IDatabaseSchemaPrinting.h"

#include <QString>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CPrinterDialog;
class QWidget;

class CDatabaseSchemaPrinting : public IDatabaseSchemaPrinting {
public:
    CDatabaseSchemaPrinting();
    ~CDatabaseSchemaPrinting() override;

    bool SetDatabaseSchema(CDatabaseSchema* document) override;
    void SetPrinter(const IPrinterDialog* printer) override;
    std::unique_ptr<IPrinterDialog> GetPrinter() override;
    bool DropsPrinter() const override { return m_blnDropPrinter; }
    bool PrintSetup(bool setupOnly, int32_t& fromPage, int32_t& toPage) override;
    void PrintDatabaseSchema() override;
    void PrintPreviewDatabaseSchema() override;

    CDatabaseSchema* dbsParent() const { return m_dbsParent; }
    void Clear();

    // ---- the steps ----
    // A new dialog's values: flags, the printer (from the kept choice, else
    // the current printer) and the range 1 to the page count.
    void SetupPrintDialog(CPrinterDialog& dialog, bool setupOnly) const;
    // The accepted dialog onto the current printer, the printed texts' font
    // from the document window, and the range chosen. False on a failure.
    bool SavePrintDialogValues(const CPrinterDialog& dialog, int32_t& fromPage, int32_t& toPage);
    // The paper check with its warning: False when the user cancels it.
    bool ConfirmPageSize();
    bool IsSchemaSizeLargerThanPrinterSize() const;
    float GetSchemaPageHeightInTwips() const;
    float GetSchemaPageWidthInTwips() const;

    // The choice the next dialog starts from: the last accepted one, else
    // the one handed in; null for none.
    const CPrinterDialog* KeptPrinter() const;

private:
    QWidget* OwnerWindow() const;

    CDatabaseSchema* m_dbsParent = nullptr;
    const CPrinterDialog* m_handedIn = nullptr;
    std::unique_ptr<CPrinterDialog> m_chosen;
    bool m_blnDropPrinter = false;
};
