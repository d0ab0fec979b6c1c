// Capacity benchmarks of the core: documents as large as a document may be
// (300 tables of 150 columns, each with a primary key, a foreign key and a
// unique constraint; and 300 tables of 50 indexes each), built in code, and
// the same at 30 tables to see that the time per object stays flat.
//
// The whole document at its limits (the key document's tables with 50
// indexes each, a view over every table, a trigger on every table and two
// comments per table) is saved to its file's bytes and loaded from its file
// by the document's own file driver (with every step after reading), and
// copied and restored as a snapshot.
//
// Each benchmark runs at 30 and at 300 tables; the table printed at the end
// gives the budgets the code is held to and the figures measured:
//   - opening the whole document (its load with every step after reading)
//     and saving it: under 250 ms each;
//   - one snapshot copy and one restore of the whole document: under 50 ms
//     each;
//   - every benchmark's time per object at 300 tables at most 1.5 times
//     that at 30 (linear growth).
//
// Every benchmark runs its step once before it measures (see Rounds), starts
// each measured round with the processor's cache flushed, and runs five
// times; the table takes each benchmark's median run. At 30 tables
// a benchmark runs ten times the rounds it runs at 300.
//
// Like the tests, the program runs headless with its program folder in a
// fresh temporary folder.

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CComment.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modXMLUtilities.h"
#include "TestEnvironment.h"
#include "WholeCapacityDocument.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace capacitydocument;

// What one benchmark run is about: its object count and its time per object.
struct Measured {
    double seconds = 0.0;    // real time of one iteration
    double objects = 0.0;    // objects handled in one iteration
};
std::map<std::string, Measured>& Results()
{
    static std::map<std::string, Measured> results;
    return results;
}

void Record(benchmark::State& state, double objects)
{
    state.counters["objects"] = objects;
    state.SetItemsProcessed(int64_t(objects) * int64_t(state.iterations()));
}

QString DocumentFilePath(int32_t tables)
{
    static const QTemporaryDir folder;
    return QDir(folder.path()).filePath(QStringLiteral("capacity-") + QString::number(tables) + QStringLiteral(".xtwr"));
}

void LoadDocumentFile(CDatabaseSchema& document, const QString& path)
{
    document.LoadDatabaseSchemaFromFile(path);
}

// True when the two saved files differ at most in the time of their save,
// which the save writes as it runs.
bool SameBytesButSaveTime(QByteArray one, QByteArray other)
{
    static const QRegularExpression saveTime(QStringLiteral("<dtmLastModified>[^<]*</dtmLastModified>"));
    const auto blank = [](QByteArray& bytes) {
        bytes = QString::fromUtf8(bytes).replace(saveTime, QStringLiteral("<dtmLastModified/>")).toUtf8();
    };
    blank(one);
    blank(other);
    return one == other;
}

// One whole document and its file's bytes per size, built once and shared
// by the benchmarks of the whole document (none of them changes it). The
// document is the one its file loads, as the program holds it after opening
// the file; the one built in code only writes the file.
struct WholeFixture {
    std::unique_ptr<CDatabaseSchema> document;
    QString path;
    QByteArray bytes;
};
WholeFixture& Whole(int32_t tables)
{
    static std::map<int32_t, WholeFixture> built;
    WholeFixture& fixture = built[tables];
    if (!fixture.document) {
        std::unique_ptr<CDatabaseSchema> made = WholeDocument(tables);
        // The naming convention is saved locally, as a designer's is: the
        // load finds it and asks nothing.
        if (CNamingConvention* convention = made->clsNamingConvention()) {
            convention->setStrFilename(QStringLiteral("Capacity"));
            convention->SaveNamingConvention(false);
        }
        fixture.path = DocumentFilePath(tables);
        fixture.bytes = SaveDocumentFile(*made);
        made.reset();
        QFile file(fixture.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture.bytes) != fixture.bytes.size())
            std::printf("The document file %s could not be written\n", qPrintable(fixture.path));
        file.close();
        fixture.document = NewDocument();
        LoadDocumentFile(*fixture.document, fixture.path);
        if (!SameBytesButSaveTime(SaveDocumentFile(*fixture.document), fixture.bytes))
            std::printf("The document loaded from %s saves other bytes\n", qPrintable(fixture.path));
    }
    return fixture;
}

// Every element of the document in its containers, as the file holds them.
QByteArray SaveElements(CDatabaseSchema& document)
{
    XMLDocument xml;
    pugi::xml_node root = xml.doc().append_child("DatabaseSchema");
    const QString indentation = QStringLiteral("\t");
    document.SaveAllTables(root, indentation, QStringLiteral("Saving Tables"));
    document.SaveAllIndexes(root, indentation, QStringLiteral("Saving Indexes"));
    pugi::xml_node keys = root.append_child("ForeignKeys");
    for (CForeignKey* key : document.ForeignKeys())
        key->SaveForeignKey(keys, indentation);
    pugi::xml_node constraints = root.append_child("UniqueConstraints");
    for (CUniqueConstraint* constraint : document.UniqueConstraints())
        constraint->SaveUniqueConstraint(constraints, indentation);
    return xml.ToBytes();
}

// Reads every element of the bytes into the (empty) document.
void ReadElements(CDatabaseSchema& document, const QByteArray& bytes)
{
    XMLDocument xml;
    xml.LoadBytes(bytes);
    const pugi::xml_node root = xml.doc().child("DatabaseSchema");
    document.setBlnLoadingSchema(true);
    document.LoadAllTables(root.child("Tables"), QStringLiteral("Now Loading: Tables"));
    document.LoadAllIndexes(root.child("Indexes"), QStringLiteral("Now Loading: Indexes"));
    for (pugi::xml_node element : root.child("UniqueConstraints").children("UniqueConstraint")) {
        auto constraint = std::make_unique<CUniqueConstraint>();
        CUniqueConstraint* added = constraint.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(constraint));
        added->LoadUniqueConstraintFromXMLNode(element);
    }
    for (pugi::xml_node element : root.child("ForeignKeys").children("ForeignKey")) {
        auto key = std::make_unique<CForeignKey>();
        CForeignKey* added = key.get();
        added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        document.Append(std::move(key));
        added->LoadForeignKeyFromXMLNode(element);
    }
    document.setBlnLoadingSchema(false);
    document.BuildNameLookup();
}

// The memory a round finds in the processor's cache. A program's command
// finds the document where the work before it left it: mostly out of the
// cache once the document is large. Run back to back, a round of the small
// document would find all of it still cached from the round before, and the
// growth from 30 to 300 tables would measure the cache rather than the
// code. Each timed round therefore starts after a read of memory several
// times the size of the cache, at both sizes.
class CacheFlush {
public:
    // Three times the last-level cache one core reaches on the machines
    // this runs on (32 MB; a larger figure the system reports may be the
    // sum over parts of the processor a core does not use).
    CacheFlush() : m_other((size_t(96) << 20) / sizeof(uint64_t), 1) {}

    void Run()
    {
        // One read per cache line.
        constexpr size_t step = 64 / sizeof(uint64_t);
        uint64_t sum = 0;
        for (size_t i = 0; i < m_other.size(); i += step)
            sum += m_other[i];
        benchmark::DoNotOptimize(sum);
    }

private:
    std::vector<uint64_t> m_other;
};

void FlushCache()
{
    static CacheFlush flush;
    flush.Run();
}

// The rounds of one benchmark: one round runs before the timed ones, so that
// every measurement is of a program that has done the step before. The first
// run of a step in a program pays for the fresh memory it touches (on a
// virtual machine each new page is dear, and the benchmarks' fixtures keep
// theirs), later runs reuse what the earlier ones gave back; a benchmark of
// three rounds would carry a third of that cost and one of ten rounds a
// tenth, so the ratios would compare the share of a first run rather than
// the steps. Every timed round starts with the cache flushed (FlushCache).
// Inside a round, PauseTiming and ResumeTiming act on the timed rounds only.
class Rounds {
public:
    explicit Rounds(benchmark::State& state) : m_state(state) {}

    void PauseTiming()
    {
        if (m_timed)
            m_state.PauseTiming();
    }
    void ResumeTiming()
    {
        if (m_timed)
            m_state.ResumeTiming();
    }

    template <class Round>
    void Run(Round&& round)
    {
        round(*this);
        m_timed = true;
        for (auto _ : m_state) {
            m_state.PauseTiming();
            FlushCache();
            m_state.ResumeTiming();
            round(*this);
        }
    }

private:
    benchmark::State& m_state;
    bool m_timed = false;
};

int32_t Tables(const benchmark::State& state)
{
    return int32_t(state.range(0));
}

// Objects of the key document: tables, columns, keys and constraints.
double KeyDocumentObjects(int32_t tables)
{
    return double(tables) * (1 + ColumnsPerTable + 2);
}

// The headless interface records every status text and message box: a long
// run empties it between steps.
size_t g_shownBoxes = 0;
QString g_lastBox;
void ForgetInterface()
{
    if (!HeadlessUI().messageBoxes.empty()) {
        g_shownBoxes += HeadlessUI().messageBoxes.size();
        g_lastBox = HeadlessUI().messageBoxes.back().prompt;
    }
    HeadlessUI().Clear();
}

// ---- Adding ---------------------------------------------------------------------

void AddTablesAndColumns(benchmark::State& state)
{
    Rounds(state).Run([&](Rounds& rounds) {
        auto document = NewDocument();
        AddTables(*document, Tables(state), false);
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)) * (1 + ColumnsPerTable));
}

void AddForeignKeysAndConstraints(benchmark::State& state)
{
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        const std::vector<CTable*> tables = AddTables(*document, Tables(state), true);
        ForgetInterface();
        rounds.ResumeTiming();
        AddForeignKeys(*document, tables);
        for (CTable* table : tables)
            AddUniqueConstraint(*document, table);
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)) * 2);
}

void AddIndexes(benchmark::State& state)
{
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        const std::vector<CTable*> tables = AddTables(*document, Tables(state), false);
        ForgetInterface();
        rounds.ResumeTiming();
        for (CTable* table : tables) {
            for (int32_t i = 1; i <= IndexesPerTable; ++i)
                AddIndex(*document, table, i + 1);
        }
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)) * IndexesPerTable);
}

// ---- Elements ---------------------------------------------------------------------

void SaveAllElements(benchmark::State& state)
{
    auto document = KeyDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        benchmark::DoNotOptimize(SaveElements(*document));
        rounds.PauseTiming();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, KeyDocumentObjects(Tables(state)));
}

void ReadAllElements(benchmark::State& state)
{
    const QByteArray bytes = SaveElements(*KeyDocument(Tables(state)));
    state.counters["bytes"] = double(bytes.size());
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        ForgetInterface();
        rounds.ResumeTiming();
        ReadElements(*document, bytes);
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, KeyDocumentObjects(Tables(state)));
}

void SaveIndexElements(benchmark::State& state)
{
    auto document = IndexDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        benchmark::DoNotOptimize(SaveElements(*document));
        rounds.PauseTiming();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)) * (1 + ColumnsPerTable + IndexesPerTable));
}

void ReadIndexElements(benchmark::State& state)
{
    const QByteArray bytes = SaveElements(*IndexDocument(Tables(state)));
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        ForgetInterface();
        rounds.ResumeTiming();
        ReadElements(*document, bytes);
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)) * (1 + ColumnsPerTable + IndexesPerTable));
}

// ---- SQL ----------------------------------------------------------------------------

void GenerateAllSQL(benchmark::State& state)
{
    auto document = KeyDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        qsizetype length = 0;
        for (CTable* table : document->Tables()) {
            int32_t nameWidth = 0;
            int32_t dataTypeWidth = 0;
            length += table->GenerateSQL(nameWidth, dataTypeWidth).size();
        }
        for (CForeignKey* key : document->ForeignKeys())
            length += key->GenerateSQL().size();
        for (CUniqueConstraint* constraint : document->UniqueConstraints())
            length += constraint->GenerateSQL().size();
        benchmark::DoNotOptimize(length);
    });
    Record(state, KeyDocumentObjects(Tables(state)));
}

void GenerateIndexSQL(benchmark::State& state)
{
    auto document = IndexDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        qsizetype length = 0;
        for (CIndex* index : document->Indexes())
            length += index->GenerateSQL().size();
        benchmark::DoNotOptimize(length);
    });
    Record(state, double(Tables(state)) * IndexesPerTable);
}

// ---- Snapshots ------------------------------------------------------------------

void SnapshotCopy(benchmark::State& state)
{
    auto document = KeyDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        std::unique_ptr<CDatabaseSchema> snapshot = document->TakeSnapshot();
        rounds.PauseTiming();
        snapshot.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, KeyDocumentObjects(Tables(state)));
}

void SnapshotRestore(benchmark::State& state)
{
    auto document = KeyDocument(Tables(state));
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        std::unique_ptr<CDatabaseSchema> snapshot = document->TakeSnapshot();
        ForgetInterface();
        rounds.ResumeTiming();
        document->RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
        rounds.PauseTiming();
        snapshot.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, KeyDocumentObjects(Tables(state)));
}

// ---- Renaming -------------------------------------------------------------------

void RenameTable(benchmark::State& state)
{
    auto document = IndexDocument(Tables(state));
    CTable* table = document->clsTable(Tables(state) / 2);
    int32_t round = 0;
    Rounds(state).Run([&](Rounds& rounds) {
        udtTableProperties record = table->udtTableProperties();
        record.strRootName = Name("Renamed", ++round);
        table->setUdtTableProperties(record);
        rounds.PauseTiming();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, 1 + IndexesPerTable);
}

// The repair of a root already taken: every new table asks for the same name.
void RepairTakenTableNames(benchmark::State& state)
{
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        ForgetInterface();
        rounds.ResumeTiming();
        for (int32_t t = 1; t <= Tables(state); ++t) {
            auto table = std::make_unique<CTable>();
            CTable* added = table.get();
            added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex(), true);
            document->Append(std::move(table));
            udtTableProperties record = added->udtTableProperties();
            record.strRootName = QStringLiteral("Same");
            record.blnUseNamingConvention = true;
            added->setUdtTableProperties(record);
            document->AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
        }
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, double(Tables(state)));
}

// ---- The whole document -------------------------------------------------------

void LoadDocument(benchmark::State& state)
{
    const WholeFixture& fixture = Whole(Tables(state));
    state.counters["bytes"] = double(fixture.bytes.size());
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        auto document = NewDocument();
        ForgetInterface();
        rounds.ResumeTiming();
        LoadDocumentFile(*document, fixture.path);
        rounds.PauseTiming();
        document.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, WholeDocumentObjects(Tables(state)));
}

void SaveDocument(benchmark::State& state)
{
    CDatabaseSchema& document = *Whole(Tables(state)).document;
    Rounds(state).Run([&](Rounds& rounds) {
        benchmark::DoNotOptimize(SaveDocumentFile(document));
        rounds.PauseTiming();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, WholeDocumentObjects(Tables(state)));
}

void CopyDocument(benchmark::State& state)
{
    CDatabaseSchema& document = *Whole(Tables(state)).document;
    Rounds(state).Run([&](Rounds& rounds) {
        std::unique_ptr<CDatabaseSchema> snapshot = document.TakeSnapshot();
        rounds.PauseTiming();
        snapshot.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, WholeDocumentObjects(Tables(state)));
}

void RestoreDocument(benchmark::State& state)
{
    CDatabaseSchema& document = *Whole(Tables(state)).document;
    Rounds(state).Run([&](Rounds& rounds) {
        rounds.PauseTiming();
        std::unique_ptr<CDatabaseSchema> snapshot = document.TakeSnapshot();
        ForgetInterface();
        rounds.ResumeTiming();
        document.RestoreDatabaseSchema(snapshot.get(), true, false, false, false);
        rounds.PauseTiming();
        snapshot.reset();
        ForgetInterface();
        rounds.ResumeTiming();
    });
    Record(state, WholeDocumentObjects(Tables(state)));
}

// Each benchmark runs five times and is reported by its median run: one
// run of a few rounds is easily thrown by the machine (a millisecond's pause
// in a round of a tenth of one), and the per-object growth compares two
// such runs.
constexpr int Repetitions = 5;
// At 30 tables a round does a tenth of the work of one at 300, so it runs
// ten times as many rounds: both sizes are measured over about as long, and
// the small one is not left to a few rounds of a fraction of a millisecond.
constexpr int SmallSizeRoundsFactor = 10;

#define CAPACITY_RUN(function, tables, iterations) \
    BENCHMARK(function)->Arg(tables)->Iterations(iterations)->Unit(benchmark::kMillisecond) \
        ->MeasureProcessCPUTime()->UseRealTime()->Repetitions(Repetitions)->ReportAggregatesOnly(true)
// The rounds given are those at 300 tables.
#define CAPACITY_BENCHMARK(function, iterations) \
    CAPACITY_RUN(function, 30, (iterations) * SmallSizeRoundsFactor); \
    CAPACITY_RUN(function, 300, iterations)

CAPACITY_BENCHMARK(AddTablesAndColumns, 3);
CAPACITY_BENCHMARK(AddForeignKeysAndConstraints, 10);
CAPACITY_BENCHMARK(AddIndexes, 1);
CAPACITY_BENCHMARK(SaveAllElements, 3);
CAPACITY_BENCHMARK(ReadAllElements, 3);
CAPACITY_BENCHMARK(SaveIndexElements, 3);
CAPACITY_BENCHMARK(ReadIndexElements, 1);
CAPACITY_BENCHMARK(GenerateAllSQL, 3);
CAPACITY_BENCHMARK(GenerateIndexSQL, 10);
CAPACITY_BENCHMARK(SnapshotCopy, 30);
CAPACITY_BENCHMARK(SnapshotRestore, 30);
CAPACITY_BENCHMARK(RenameTable, 40);
CAPACITY_BENCHMARK(RepairTakenTableNames, 10);
CAPACITY_BENCHMARK(LoadDocument, 3);
CAPACITY_BENCHMARK(SaveDocument, 3);
CAPACITY_BENCHMARK(CopyDocument, 10);
CAPACITY_BENCHMARK(RestoreDocument, 10);

// Keeps the console output and collects each run's time and object count
// for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            // The median of the repetitions (its time is the median of the
            // repetitions' times, over the iterations of one).
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            Measured measured;
            measured.seconds = run.real_accumulated_time / double(run.iterations);
            const auto objects = run.counters.find("objects");
            measured.objects = objects == run.counters.end() ? 1.0 : double(objects->second);
            // Kept under "<benchmark>/<tables>": the options that follow in
            // the run's name are the same for every run.
            const std::string name = run.benchmark_name();
            const auto first = name.find('/');
            const auto second = first == std::string::npos ? first : name.find('/', first + 1);
            Results()[name.substr(0, second)] = measured;
        }
    }
};

void PrintSummary()
{
    const auto& results = Results();
    auto find = [&](const std::string& name) -> const Measured* {
        const auto found = results.find(name);
        return found == results.end() ? nullptr : &found->second;
    };
    std::printf("\n%-44s %12s %10s %s\n", "budget", "measured", "budget", "");
    // Times stay under their budget; a growth may reach its limit.
    auto line = [](const std::string& what, double value, double limit, const char* unit, bool reachable) {
        const bool met = reachable ? value <= limit : value < limit;
        std::printf("%-44s %10.2f%-2s %8.2f%-2s %s\n", what.c_str(), value, unit, limit, unit, met ? "met" : "MISSED");
    };
    struct Budget {
        const char* benchmark;
        const char* what;
        double milliseconds;
    };
    const Budget budgets[] = {
        {"LoadDocument/300", "open the whole document", 250.0},
        {"SaveDocument/300", "save the whole document", 250.0},
        {"CopyDocument/300", "snapshot copy of the whole document", 50.0},
        {"RestoreDocument/300", "restore of the whole document", 50.0},
    };
    for (const Budget& budget : budgets) {
        if (const Measured* measured = find(budget.benchmark))
            line(budget.what, measured->seconds * 1000.0, budget.milliseconds, "ms", false);
    }
    for (const auto& [name, measured] : results) {
        const auto slash = name.find('/');
        if (slash == std::string::npos || name.substr(slash + 1) != "30")
            continue;
        const std::string stem = name.substr(0, slash);
        const Measured* large = find(stem + "/300");
        if (!large)
            continue;
        const double small = measured.seconds / measured.objects;
        const double big = large->seconds / large->objects;
        line(stem + " per object 300/30", small > 0 ? big / small : 0.0, 1.5, "x", true);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!testsupport::PrepareTestEnvironment(root))
        return 2;
    QGuiApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The whole documents are opened first, as the program opens its
    // document before the work on it: each lies in the heap as a load into
    // a fresh program lays it out, not among the leftovers of the
    // benchmarks before it.
    Whole(30);
    Whole(300);
    ForgetInterface();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary();
    ForgetInterface();
    if (g_shownBoxes > 0)
        std::printf("\n%zu message boxes were shown (the last: %s)\n", g_shownBoxes, qPrintable(g_lastBox));
    return 0;
}
