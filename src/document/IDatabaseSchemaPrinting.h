#pragma once
// The print controller (CDatabaseSchemaPrinting) as the document reaches
// it. The document's Print Setup, Print and Print Preview commands each make
// a new controller through the installed factory, hand it the document and
// the printer the document keeps, run the command, take back the printer
// chosen meanwhile and release the controller. Until the printing layer
// installs a factory the headless default builds none and the commands do
// nothing.

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class IPrinterDialog;

class IDatabaseSchemaPrinting {
public:
    virtual ~IDatabaseSchemaPrinting() = default;
    // The document to print; false for none.
    virtual bool SetDatabaseSchema(CDatabaseSchema* document) = 0;
    // The printer the document kept from its last print command, read while
    // this controller lives; null: the application's current printer.
    virtual void SetPrinter(const IPrinterDialog* printer) = 0;
    // The printer chosen in this controller's last dialog, handed over;
    // null when none was chosen (the document keeps the one it gave).
    virtual std::unique_ptr<IPrinterDialog> GetPrinter() = 0;
    // True when the document is to keep no printer at all (after a print
    // that failed).
    virtual bool DropsPrinter() const { return false; }
    // The printer dialog (with setupOnly the printer set-up dialog); the
    // chosen page range comes back. False on Cancel or a failure.
    virtual bool PrintSetup(bool setupOnly, int32_t& fromPage, int32_t& toPage) = 0;
    // The print dialog, then the diagram drawn and the chosen pages printed.
    virtual void PrintDatabaseSchema() = 0;
    // The diagram drawn and shown in the print preview.
    virtual void PrintPreviewDatabaseSchema() = 0;
};

class IDatabaseSchemaPrintingFactory {
public:
    virtual ~IDatabaseSchemaPrintingFactory() = default;
    // A new controller for one command; null when none is built.
    virtual std::unique_ptr<IDatabaseSchemaPrinting> NewDatabaseSchemaPrinting() = 0;
};

// The factory of one controller class, for main.cpp and the tests.
template <typename T>
class DatabaseSchemaPrintingFactoryOf : public IDatabaseSchemaPrintingFactory {
public:
    std::unique_ptr<IDatabaseSchemaPrinting> NewDatabaseSchemaPrinting() override { return std::make_unique<T>(); }
};

// The default: builds no controller and counts the requests.
class HeadlessDatabaseSchemaPrintingFactory : public IDatabaseSchemaPrintingFactory {
public:
    std::unique_ptr<IDatabaseSchemaPrinting> NewDatabaseSchemaPrinting() override;
    int32_t requestCount = 0;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDatabaseSchemaPrintingFactory& DatabaseSchemaPrintingFactory();
void InstallDatabaseSchemaPrintingFactory(IDatabaseSchemaPrintingFactory* factory);
HeadlessDatabaseSchemaPrintingFactory& DefaultDatabaseSchemaPrintingFactory();
