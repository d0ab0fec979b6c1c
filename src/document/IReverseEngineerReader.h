#pragma once
// The catalog reader of reverse engineering as the document reaches it. The
// document's ReverseEngineerDatabase empties itself, makes one reader
// through the installed factory and lets it read a live database: the
// reader opens its connection (asking for the login), walks the catalog and
// calls the document's ReverseEngineerDatabase<Kind> callbacks once per
// object, in the order rules, types, tables, then per table its indexes and
// unique constraints, foreign keys, check constraints and triggers, then
// views, view triggers, stored procedures and functions. The database layer
// implements it; until a factory is installed none is built and the
// document logs that reverse engineering is not available.

#include <cstdint>
#include <memory>

class CDatabaseSchema;

class IReverseEngineerReader {
public:
    virtual ~IReverseEngineerReader() = default;
    // Reads the catalog into the document through its callbacks. False when
    // no connection could be opened (the login was cancelled, say) or a
    // whole kind could not be read, which the reader has told the user: the
    // document then puts itself back. A failure while one object or owner
    // is read is the reader's to log, and the run goes on.
    virtual bool ReverseEngineer(CDatabaseSchema& document) = 0;
    // Closes and releases the connection and forgets the document.
    virtual void Clear() = 0;
};

class IReverseEngineerReaderFactory {
public:
    virtual ~IReverseEngineerReaderFactory() = default;
    // A new reader for one run; null when none is built.
    virtual std::unique_ptr<IReverseEngineerReader> NewReverseEngineerReader() = 0;
};

// The default: builds no reader and counts the requests.
class HeadlessReverseEngineerReaderFactory : public IReverseEngineerReaderFactory {
public:
    std::unique_ptr<IReverseEngineerReader> NewReverseEngineerReader() override;

    int32_t requestCount = 0;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IReverseEngineerReaderFactory& ReverseEngineerReaderFactory();
void InstallReverseEngineerReaderFactory(IReverseEngineerReaderFactory* factory);
HeadlessReverseEngineerReaderFactory& DefaultReverseEngineerReaderFactory();
