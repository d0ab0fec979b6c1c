/*
 * Checks that saving is stable: input is read and saved, that save is read and saved again, and
 * the two results must be equal byte for byte or the process aborts. CheckSecondSaveIsIdentical
 * drives this with functions that read bytes and return a save: a whole document, a paste into a
 * fixed document, or the element kinds that CheckElements loads into a fresh document. The first
 * check sets up the process-wide environment once, so UsePreparedEnvironment has to come before
 * it. Input refused in the first round passes; a refusal of the program's own save is a failure.
 */
#include "FuzzHarness.h"

#include "CClipboard.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CFunction.h"
#include "CNamingConvention.h"
#include "CStoredProcedure.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IClock.h"
#include "ITextWindows.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Answers every box with its default button and keeps nothing, so a long
// run does not grow.
class SilentUserInterface : public IUserInterface {
public:
    int MessageBox(const QString&, int buttons, const QString&) override
    {
        // The answer depends on the buttons alone, so both rounds of a check get the same answer
        // to the same box.
        return HeadlessUserInterface::DefaultAnswer(buttons);
    }
    void FlashMainWindow() override {}
    // Kept so that code which reads the pointer, changes it and puts it back finds the value it
    // set.
    void SetMousePointer(int pointer) override { m_pointer = pointer; }
    int MousePointer() const override { return m_pointer; }
    void SetStatus(const QString&, bool, int32_t) override {}
    void SetProgress(int32_t, bool) override {}
    void Beep() override {}
    void ProcessEvents() override {}

private:
    int m_pointer = vbDefault;
};

// The clock of every run: saves write the same time.
class FixedClock : public IClock {
public:
    QDateTime Now() const override { return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)); }
};

// The program folder in a fresh temporary folder, a Qt application on the
// offscreen platform and the settings the application starts with. The
// folder is in memory where the system offers one: every settings write
// is synced to disk, which would make a run crawl.
bool g_environmentPrepared = false;
// The folder the harness made, if it made one: an abort skips the static
// objects' clean-up, so it goes first.
QTemporaryDir* g_root = nullptr;
// Where the document files of an input are written: the harness's folder,
// else the temporary folder the caller prepared.
QString g_filesFolder;

// Ends the process by SIGABRT, so a failure shows as a crash and not as an exit code. With an
// environment prepared by the caller g_root is null and no folder is removed.
[[noreturn]] void Abort()
{
    if (g_root)
        g_root->remove();
    std::abort();
}

// A run that ends without its clean-up (a timeout, a sanitizer's report)
// leaves its folder behind; the next run removes every such folder whose
// process, named in its "pid" file, is gone.
void RemoveFoldersOfEndedRuns(const QString& parent)
{
    const QDir folders(parent);
    for (const QString& name : folders.entryList({QStringLiteral("tablewright-fuzz-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile pidFile(folders.filePath(name) + QStringLiteral("/pid"));
        // A folder without a readable pid file stays: its run may be between making the folder and
        // writing the file.
        if (!pidFile.open(QIODevice::ReadOnly))
            continue;
        bool read = false;
        const qint64 pid = pidFile.readAll().trimmed().toLongLong(&read);
        pidFile.close();
        // Signal 0 delivers nothing and merely tests whether the process exists. ESRCH means it is
        // gone; another error, such as EPERM for another user's process, means it is there and its
        // folder stays. The pid must be positive because kill treats 0 and negative numbers as
        // process groups.
        if (read && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            QDir(folders.filePath(name)).removeRecursively();
    }
}

// Texts handed to the user (a load's "Review Errors?" answered Yes) go
// nowhere: nothing is written or kept from one input to the next.
class DiscardingTextWindows : public ITextWindows {
public:
    // Reports success, so the caller carries on as if the text had been shown.
    bool ShowText(const QString&, const QString&) override { return true; }
};

void EnsureEnvironment()
{
    // The initialiser of a static runs once per process, so later checks pay nothing for it. Order
    // matters inside: the environment variables are set before the Qt application is constructed,
    // since it picks its platform then, and the settings are loaded after the user interface, text
    // windows and clock are installed.
    static const bool ready = [] {
        g_filesFolder = QDir::tempPath();
        if (!g_environmentPrepared) {
            const QFileInfo memory(QStringLiteral("/dev/shm"));
            const QString parent = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
            RemoveFoldersOfEndedRuns(parent);
            // Static, so the folder lasts until the process ends and a normal exit removes it.
            // Being constructed before the application and the installed objects, it is destroyed
            // after them.
            static QTemporaryDir root(parent + QStringLiteral("/tablewright-fuzz-XXXXXX"));
            if (!root.isValid())
                std::abort();
            g_root = &root;
            // Marks the folder as belonging to a living process, so that another run starting
            // meanwhile does not sweep it away.
            QFile pidFile(root.filePath(QStringLiteral("pid")));
            if (pidFile.open(QIODevice::WriteOnly))
                pidFile.write(QByteArray::number(QCoreApplication::applicationPid()));
            for (const char* folder : {"home", "xdg-data", "xdg-config", "xdg-runtime", "files"})
                QDir().mkpath(root.filePath(QString::fromLatin1(folder)));
            g_filesFolder = root.filePath(QStringLiteral("files"));
            // Qt wants a runtime folder of the user's alone; without one it
            // makes one in the system's temporary folder and leaves it there.
            const QString runtime = root.filePath(QStringLiteral("xdg-runtime"));
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("TABLEWRIGHT_HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
            qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("xdg-data")).toLocal8Bit());
            qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("xdg-config")).toLocal8Bit());
        }
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static too.
        static int argc = 1;
        static char name[] = "tablewright-fuzz";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        // The address is handed over for the rest of the run, so the object must not end with this
        // lambda. The same goes for the text windows and the clock.
        static SilentUserInterface userInterface;
        InstallUserInterface(&userInterface);
        static DiscardingTextWindows textWindows;
        InstallTextWindows(&textWindows);
        static FixedClock clock;
        InstallClock(&clock);
        SetDefaultNamingConventionWriter(WriteDefaultNamingConvention);
        std::unique_ptr<IPermissionTemplatesINI> permissions;
        LoadApplicationSettings(permissions);
        return true;
    }();
    (void)ready;
}

// Log entries of the last input go, so the log file does not grow.
void ResetPerInput()
{
    // Runs before both rounds of a check, so the second read starts from the same log state as the
    // first.
    ResetWriteLogState();
    QDir(GetLogFolder()).removeRecursively();
}

// Two failures end here. An empty second means the program could not read or save again what it
// had written; otherwise the first differing byte is looked up and both saves are printed.
[[noreturn]] void ReportDifference(const QByteArray& first, const std::optional<QByteArray>& second)
{
    if (!second) {
        std::fprintf(stderr, "The reader refused what it saved:\n%s\n", first.constData());
        Abort();
    }
    // Counts from 0 and stops at the end of the shorter save. For "<a/>" and "<a></a>" it stops at
    // 2, where "/" meets ">"; if one save merely continues the other, it is the shorter one's
    // length.
    qsizetype at = 0;
    while (at < first.size() && at < second->size() && first.at(at) == second->at(at))
        ++at;
    std::fprintf(stderr, "The second save differs from the first at byte %lld.\n--- first save\n%s\n--- second save\n%s\n",
                 static_cast<long long>(at), first.constData(), second->constData());
    Abort();
}

// The document saved as a file in the folder; nothing when the save fails.
std::optional<QByteArray> SaveDocumentFile(CDatabaseSchema& document, const QTemporaryDir& folder)
{
    // The save call takes no path, so the document is given its new one first. Both rounds use the
    // same file name, though their folders differ.
    const QString path = folder.filePath(QStringLiteral("saved.xtwr"));
    document.setStrPathAndFileName(path);
    if (!document.SaveDatabaseSchemaToFile(true))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A folder for the files of one read, in the files folder; gone with it.
void MakeFilesFolder(std::optional<QTemporaryDir>& folder)
{
    // The caller owns the optional, so the folder and the files in it last until the caller
    // returns. Qt replaces the X's with random characters, which keeps the folders of two reads
    // apart.
    folder.emplace(g_filesFolder + QStringLiteral("/read-XXXXXX"));
    if (folder->isValid())
        return;
    // A missing folder is a fault of the machine and not of the input. Returning quietly would let
    // input after input pass without being checked.
    std::fprintf(stderr, "No folder for the document files under %s\n", qPrintable(g_filesFolder));
    Abort();
}

bool WriteDocumentFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write returns the number of bytes taken, or -1 on an error, so a short write counts as a
    // failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The document the paste target pastes into.
const char kPasteBase[] =
    "<?xml version=\"1.0\"?>\r\n<DatabaseSchema strFormat=\"1.0\"><DatabaseSchemaObjects><Tables>"
    "<Table><strRootName>Customers</strRootName><TableProperties><strRootName>Customers</strRootName>"
    "</TableProperties><Columns><Column><strColumnName>ID</strColumnName><strDataType>int</strDataType>"
    "<blnPrimaryKey>True</blnPrimaryKey></Column></Columns></Table>"
    "<Table><strRootName>Orders</strRootName><TableProperties><strRootName>Orders</strRootName>"
    "</TableProperties><Columns><Column><strColumnName>ID</strColumnName><strDataType>int</strDataType>"
    "<blnPrimaryKey>True</blnPrimaryKey></Column><Column><strColumnName>CustomerID</strColumnName>"
    "<strDataType>int</strDataType></Column></Columns></Table></Tables></DatabaseSchemaObjects></DatabaseSchema>\r\n";

} // namespace

void UsePreparedEnvironment()
{
    // Has an effect only before the first check, because EnsureEnvironment reads the flag once.
    // The caller then has to set the home folder, the data folders and the Qt platform itself.
    g_environmentPrepared = true;
}

int CheckSecondSaveIsIdentical(const uint8_t* data, size_t size, const ReadAndSave& readAndSave)
{
    return CheckSecondSaveIsIdentical(data, size, readAndSave, readAndSave);
}

// Separate functions are needed when the input is of another form than the save.
// PasteAndSaveDocument, for one, takes clipboard text but returns a document file, which
// OpenAndSaveDocument can read. When this returns, the value is 0; a difference does not return.
int CheckSecondSaveIsIdentical(const uint8_t* data, size_t size, const ReadAndSave& firstReadAndSave,
                               const ReadAndSave& readAndSave)
{
    EnsureEnvironment();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ResetPerInput();
    const std::optional<QByteArray> first = firstReadAndSave(input);
    // Refused input is an ordinary outcome and says nothing about saving.
    if (!first)
        return 0;
    // With TABLEWRIGHT_FUZZ_PRINT set the first save goes to the standard
    // output: a seed written by hand can be checked, or replaced by what
    // the program itself writes.
    static const bool print = qEnvironmentVariableIsSet("TABLEWRIGHT_FUZZ_PRINT");
    if (print) {
        // Written by length, so a zero byte does not cut the output short. The flush is needed
        // because an abort in the second round would lose what is still buffered.
        std::fwrite(first->constData(), 1, static_cast<size_t>(first->size()), stdout);
        std::fflush(stdout);
    }
    ResetPerInput();
    // The first save is the yardstick, not the input: the input may spell the same content in
    // another way, which a save is free to normalise. From then on nothing may change.
    const std::optional<QByteArray> second = readAndSave(*first);
    if (!second || *second != *first)
        ReportDifference(*first, second);
    return 0;
}

// ---- Document files -----------------------------------------------------------------

std::optional<QByteArray> OpenAndSaveDocument(const QByteArray& file)
{
    // Declared before the document, so the document is destroyed first and the folder with its
    // files afterwards.
    std::optional<QTemporaryDir> folder;
    MakeFilesFolder(folder);
    const QString path = folder->filePath(QStringLiteral("opened.xtwr"));
    if (!WriteDocumentFile(path, file))
        return std::nullopt;
    CDatabaseSchema document;
    if (!document.LoadDatabaseSchemaFromFile(path))
        return std::nullopt;
    // The save goes to a file name other than the one opened, so the bytes read back cannot be the
    // input left in place.
    return SaveDocumentFile(document, *folder);
}

std::optional<QByteArray> PasteAndSaveDocument(const QByteArray& clipboardText)
{
    std::optional<QTemporaryDir> folder;
    MakeFilesFolder(folder);
    const QString path = folder->filePath(QStringLiteral("base.xtwr"));
    CDatabaseSchema document;
    // The base text is fixed, so a failure here lies in the set-up or the loader and not in the
    // input; it aborts instead of skipping.
    if (!WriteDocumentFile(path, QByteArray(kPasteBase)) || !document.LoadDatabaseSchemaFromFile(path)) {
        std::fprintf(stderr, "The document to paste into does not open.\n");
        Abort();
    }
    // Bytes that are not valid UTF-8 become replacement characters. The paste is not tried when
    // the clipboard refuses the text.
    const bool pasted = CClipboard::SetText(QString::fromUtf8(clipboardText)) && document.Paste();
    // Cleared before the result is looked at, so a refused paste leaves no text behind for the
    // next input either.
    CClipboard::Clear();
    if (!pasted)
        return std::nullopt;
    return SaveDocumentFile(document, *folder);
}

// ---- Document elements ------------------------------------------------------------

ElementKind Tables()
{
    return {"Tables",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                // The whole container goes to the document in one call, as for the indexes; most
                // other kinds walk their elements here.
                document.LoadAllTables(container, QString());
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                document.SaveAllTables(root, QStringLiteral("\t"), QString());
            }};
}

ElementKind Indexes()
{
    return {"Indexes",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                document.LoadAllIndexes(container, QString());
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                document.SaveAllIndexes(root, QStringLiteral("\t"), QString());
            }};
}

// Keys and constraints are read one element at a time; an element the
// reader refuses leaves nothing behind.
ElementKind UniqueConstraints()
{
    return {"UniqueConstraints",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                for (pugi::xml_node element = container.child("UniqueConstraint"); element;
                     element = element.next_sibling("UniqueConstraint")) {
                    auto constraint = std::make_unique<CUniqueConstraint>();
                    constraint->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
                    if (!constraint->LoadUniqueConstraintFromXMLNode(element))
                        continue;
                    // Taken before the move, which leaves the unique_ptr null. It stays usable
                    // because the document now owns the object.
                    CUniqueConstraint* kept = constraint.get();
                    document.Append(std::move(constraint));
                    document.AddToNameLookup(kept->lngUniqueConstraintID(), kept->strUniqueConstraintName(),
                                             QString());
                }
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                // The container is created here because a saver gets the parent element, while a
                // reader gets the container itself. With no constraints it is saved empty.
                pugi::xml_node container = root.append_child("UniqueConstraints");
                for (int32_t i = 1; i <= document.lngUniqueConstraintCount(); ++i)
                    document.clsUniqueConstraint(i)->SaveUniqueConstraint(container, QStringLiteral("\t"));
            }};
}

ElementKind ForeignKeys()
{
    return {"ForeignKeys",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                for (pugi::xml_node element = container.child("ForeignKey"); element;
                     element = element.next_sibling("ForeignKey")) {
                    auto key = std::make_unique<CForeignKey>();
                    CForeignKey* added = key.get();
                    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
                    // Unlike a unique constraint, the key joins the document before it is read, so
                    // a refusal has to take it out again.
                    document.Append(std::move(key));
                    if (!added->LoadForeignKeyFromXMLNode(element)) {
                        // Positions count from 1, so the count is the position of the key just
                        // appended. The removal ends the object behind the pointer, and the
                        // continue keeps it from being used for the name lookup.
                        document.RemoveAt<CForeignKey>(document.lngForeignKeyCount());
                        continue;
                    }
                    document.AddToNameLookup(added->lngForeignKeyID(), added->strForeignKeyName(), QString());
                }
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                pugi::xml_node container = root.append_child("ForeignKeys");
                for (int32_t i = 1; i <= document.lngForeignKeyCount(); ++i)
                    document.clsForeignKey(i)->SaveForeignKey(container, QStringLiteral("\t"));
            }};
}

// Views are read one element at a time; their sources are then resolved by
// root name, as the document does after loading. A view with a source that
// does not resolve is refused (the document would switch it to its
// statement) and leaves nothing behind, which may leave others unresolved.
ElementKind Views()
{
    return {"Views",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                for (pugi::xml_node element = container.child("View"); element;
                     element = element.next_sibling("View")) {
                    auto view = std::make_unique<CView>();
                    CView* added = view.get();
                    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
                    document.Append(std::move(view));
                    added->LoadViewFromXMLNode(element);
                }
                // Looks up an ID for every source of a view and stores it, returning false at the
                // first source without a match. A view without sources resolves. IDs stored before
                // a failure do not matter, as the view is then removed.
                const auto resolve = [&document](CView& view) {
                    for (int32_t i = 1; i <= view.lngFromObjectCount(); ++i) {
                        const udtFromObject source = view.udtFromObject(i);
                        int32_t id = 0;
                        // Type 11 is searched among the tables, any other type among the views.
                        // Table sources therefore need the tables read into the same document
                        // beforehand.
                        const bool table = source.enuFromObjectType == 11;
                        // An ID of 0 means not found yet, so the search ends at the first match
                        // and the first of two equal names wins.
                        for (int32_t t = 1; table && t <= document.lngTableCount() && !id; ++t) {
                            if (IsSameText(document.clsTable(t)->strRootName(), source.strObjectRootName, 1))
                                id = document.clsTable(t)->lngTableID();
                        }
                        for (int32_t v = 1; !table && v <= document.lngViewCount() && !id; ++v) {
                            const CView* other = document.clsView(v);
                            // A view is not accepted as its own source, even when the name
                            // matches.
                            if (other != &view
                                && IsSameText(other->udtViewProperties().strRootName, source.strObjectRootName, 1))
                                id = other->lngViewID();
                        }
                        if (!id)
                            return false;
                        view.UpdateFromObjectID(i, id);
                    }
                    return true;
                };
                // Repeats until a pass removes nothing. Take view 1 reading a missing table and
                // view 2 reading view 1: the first pass accepts view 2, then removes view 1; the
                // second removes view 2; the third finds nothing left to do. Two views that read
                // each other both resolve and stay.
                for (bool removed = true; removed;) {
                    removed = false;
                    // Runs backwards, so a removal does not shift the positions still to be
                    // visited.
                    for (int32_t v = document.lngViewCount(); v >= 1; --v) {
                        if (!resolve(*document.clsView(v))) {
                            document.RemoveAt<CView>(v);
                            removed = true;
                        }
                    }
                }
                // Comes after the source IDs are stored, so the views that remain count as
                // unchanged since loading.
                for (int32_t v = 1; v <= document.lngViewCount(); ++v)
                    document.clsView(v)->setBlnDirty(false);
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                pugi::xml_node container = root.append_child("Views");
                for (int32_t i = 1; i <= document.lngViewCount(); ++i)
                    document.clsView(i)->SaveView(container, QStringLiteral("\t"), i);
            }};
}

ElementKind Triggers()
{
    return {"Triggers",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                // As the document loads them: a trigger joins the collection
                // only after it was read.
                for (pugi::xml_node element = container.child("Trigger"); element;
                     element = element.next_sibling("Trigger")) {
                    auto trigger = std::make_unique<CTrigger>();
                    trigger->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
                    if (!trigger->LoadTriggerFromXMLNode(element))
                        continue;
                    CTrigger* added = trigger.get();
                    document.Append(std::move(trigger));
                    document.AddToNameLookup(added->lngTriggerID(), added->strTriggerName(), QString());
                }
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                pugi::xml_node container = root.append_child("Triggers");
                for (int32_t i = 1; i <= document.lngTriggerCount(); ++i)
                    document.clsTrigger(i)->SaveTrigger(container, QStringLiteral("\t"));
            }};
}

ElementKind StoredProcedures()
{
    return {"StoredProcedures",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                for (pugi::xml_node element = container.child("StoredProcedure"); element;
                     element = element.next_sibling("StoredProcedure")) {
                    auto procedure = std::make_unique<CStoredProcedure>();
                    procedure->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
                    if (!procedure->LoadStoredProcedureFromXMLNode(element))
                        continue;
                    // The name is entered before the move, while the unique_ptr still holds the
                    // procedure, so no second pointer is needed. Functions are handled the same
                    // way.
                    document.AddToNameLookup(procedure->lngStoredProcedureID(), procedure->strStoredProcedureName(),
                                             QString());
                    document.Append(std::move(procedure));
                }
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                pugi::xml_node container = root.append_child("StoredProcedures");
                for (CStoredProcedure* procedure : document.StoredProcedures())
                    procedure->SaveStoredProcedure(container, QStringLiteral("\t"));
            }};
}

ElementKind Functions()
{
    return {"Functions",
            [](CDatabaseSchema& document, const pugi::xml_node& container) {
                for (pugi::xml_node element = container.child("Function"); element;
                     element = element.next_sibling("Function")) {
                    auto function = std::make_unique<CFunction>();
                    function->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
                    if (!function->LoadFunctionFromXMLNode(element))
                        continue;
                    document.AddToNameLookup(function->lngFunctionID(), function->strFunctionName(), QString());
                    document.Append(std::move(function));
                }
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                pugi::xml_node container = root.append_child("Functions");
                for (CFunction* function : document.Functions())
                    function->SaveFunction(container, QStringLiteral("\t"));
            }};
}

ElementKind SchemaProperties()
{
    return {"DatabaseSchemaProperties",
            [](CDatabaseSchema& document, const pugi::xml_node& section) {
                // The container is itself the element to read here, not a list of elements.
                document.LoadDatabaseSchemaProperties(section);
            },
            [](CDatabaseSchema& document, pugi::xml_node root) {
                document.SaveDatabaseSchemaProperties(root, QString());
            }};
}

int CheckElements(const uint8_t* data, size_t size, std::initializer_list<ElementKind> kinds)
{
    // One lambda serves both rounds. Capturing the list by reference is sound because the check
    // finishes within this call.
    return CheckSecondSaveIsIdentical(data, size, [&kinds](const QByteArray& input) -> std::optional<QByteArray> {
        XMLDocument in;
        if (!in.LoadBytes(input))
            return std::nullopt;
        // The name of the root element is not checked. A kind missing from the input gives a null
        // node, over which the element loops run zero times. The nodes point into the parsed
        // input, which must therefore outlive the reading.
        const pugi::xml_node root = in.doc().document_element();
        CDatabaseSchema document;
        // Marks the document as loading while the kinds are read; the mark is taken off before
        // anything is saved.
        document.setBlnLoadingSchema(true);
        // Kinds are read in the order of the list, so one that looks up others must follow them:
        // Tables before Views, for example. The save below uses the same order, which gives both
        // rounds the same layout.
        for (const ElementKind& kind : kinds)
            kind.read(document, root.child(kind.container));
        document.setBlnLoadingSchema(false);
        XMLDocument out;
        pugi::xml_node saved = out.doc().append_child("DatabaseSchemaObjects");
        for (const ElementKind& kind : kinds)
            kind.save(document, saved);
        return out.ToBytes();
    });
}

} // namespace fuzz
