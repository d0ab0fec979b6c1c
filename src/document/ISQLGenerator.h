#pragma once
// The script generator as the document reaches it. The document's
// GenerateSQL makes one generator per run through the installed factory,
// runs it and releases it. The generator (the sql layer) asks the options
// dialog, gathers the statements through the document's GetSQL and
// GetPermissionSQL and delivers them to files, to the text editor or to a
// database. Until a factory is installed the headless default builds none:
// the document logs that generation is not available and answers false.

#include <cstdint>
#include <memory>

class CDatabaseSchema;

// One generation run.
class ISQLGenerator {
public:
    virtual ~ISQLGenerator() = default;
    // Runs the options dialog and the chosen output for the document (only
    // the selected objects preselected when selectedObjectsOnly). The
    // document's drop-all choice comes in and the dialog's choice goes back.
    // True when a script was produced; false on Cancel or a failure.
    virtual bool GenerateSQL(CDatabaseSchema& document, bool selectedObjectsOnly,
                             bool& dropAllDatabaseObjects) = 0;
    // Drops the run's selections, statements, file lists, answers and
    // connection.
    virtual void Clear() = 0;
};

class ISQLGeneratorFactory {
public:
    virtual ~ISQLGeneratorFactory() = default;
    // A new generator for one run; null when none is built.
    virtual std::unique_ptr<ISQLGenerator> NewSQLGenerator() = 0;
};

// The factory of one generator class, for main.cpp and the tests:
//   SQLGeneratorFactoryOf<CGenerateDatabaseSchemaSQL> generators;
//   InstallSQLGeneratorFactory(&generators);
template <typename T>
class SQLGeneratorFactoryOf : public ISQLGeneratorFactory {
public:
    std::unique_ptr<ISQLGenerator> NewSQLGenerator() override { return std::make_unique<T>(); }
};

// The default: builds no generator and counts the requests.
class HeadlessSQLGeneratorFactory : public ISQLGeneratorFactory {
public:
    std::unique_ptr<ISQLGenerator> NewSQLGenerator() override;

    int32_t requestCount = 0;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
ISQLGeneratorFactory& SQLGeneratorFactory();
void InstallSQLGeneratorFactory(ISQLGeneratorFactory* factory);
HeadlessSQLGeneratorFactory& DefaultSQLGeneratorFactory();
