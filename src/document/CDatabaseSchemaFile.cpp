// The document file (".xtwr"): reading a file into the document, Save and
// Save As, the root check, and the writers of the objects and permissions
// sections. The properties and naming-convention sections, the object
// containers and the permission containers are written and read by their
// own code; this file gives their order, the status texts and the progress.
//
// A save builds the whole document in memory first. Any part that fails to
// be written stops the save there: nothing reaches the disk, the failure is
// shown and the document stays changed. The file is then replaced in one
// step, so a failed write leaves the previous file as it was.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLoadingInternal.h"

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaFileInternal.h"
#include "ICommonDialogs.h"
#include "IMainWindowServices.h"
#include "IUserInterface.h"
#include "modDocumentValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QFileInfo>

#include <array>
#include <iterator>
#include <cmath>
#include <functional>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

// Both save dialogs are given this extension, so Save and Save As suggest the same kind of file.
const QString kFileExtension = QStringLiteral(".xtwr");
// The name is written by InitializeXMLDocumentForSchema and compared by IsDatabaseSchemaNodeOK, as
// is the format below. Changing either value changes what is written and what is accepted
// together, so files saved with the earlier value are then refused.
const QString kRootName = QStringLiteral("DatabaseSchema");
const QString kFormat = QStringLiteral("1.0");

// A writer that is a member of the document, in the form of the table below.
template <bool (CDatabaseSchema::*Write)(pugi::xml_node, QString, const QString&)>
bool MemberWriter(CDatabaseSchema& document, pugi::xml_node parent, QString indentation, const QString& statusText)
{
    // Each instantiation is a plain function with the signature of the static writers in
    // DocumentFileSections, so the table can hold both kinds. The member is fixed at compile time,
    // and its result is passed on unchanged because false has to stop the save.
    return (document.*Write)(parent, indentation, statusText);
}

// One container of the objects section: its element name, the status suffix
// of its reader and writer, and the progress shown once it is written.
struct ObjectContainer {
    const char* name;
    // Appended to "Now Saving: " and the path while saving. LoadDatabaseSchemaObjects spells out
    // the same suffixes itself, so a change here does not reach the texts shown while loading.
    const char* statusSuffix;
    // Set only after the writer returned true. The values rise down the table, from 30 after the
    // rules to 80 after the comments, so a new row needs a value between its neighbours or the bar
    // moves backwards.
    int32_t progressAfterWriting;
    // False means the container was not written; SaveDatabaseSchemaObjects then stops at once and
    // calls none of the later writers.
    bool (*write)(CDatabaseSchema&, pugi::xml_node, QString, const QString&);
};

// In the order they are written.
const std::array<ObjectContainer, 12> kObjectContainers = {{
    {"Rules", " - Rules", 30, &DocumentFileSections::SaveAllRules},
    {"Types", " - Types", 33, &DocumentFileSections::SaveAllTypes},
    {"Tables", " - Tables", 35, &MemberWriter<&CDatabaseSchema::SaveAllTables>},
    {"UniqueConstraints", " - Unique Constraints", 40, &DocumentFileSections::SaveAllUniqueConstraints},
    {"ForeignKeys", " - Foreign Keys", 45, &DocumentFileSections::SaveAllForeignKeys},
    {"CheckConstraints", " - Check Constraints", 50, &MemberWriter<&CDatabaseSchema::SaveAllCheckConstraints>},
    {"Views", " - Views", 55, &DocumentFileSections::SaveAllViews},
    {"Indexes", " - Indexes", 60, &MemberWriter<&CDatabaseSchema::SaveAllIndexes>},
    {"StoredProcedures", " - Stored Procedures", 65, &DocumentFileSections::SaveAllStoredProcedures},
    {"Functions", " - Functions", 70, &DocumentFileSections::SaveAllFunctions},
    {"Triggers", " - Triggers", 75, &DocumentFileSections::SaveAllTriggers},
    {"Comments", " - Comments", 80, &DocumentFileSections::SaveAllComments},
}};

// The progress while the objects section is read: child i of n (from 0)
// moves the bar within its first fifth, halves rounded to even.
int32_t ObjectsReadProgress(int32_t i, int32_t n)
{
    return static_cast<int32_t>(std::nearbyint((double(i) + 1.0 / double(n)) * 0.2));
}

} // namespace

// ---- Reading -------------------------------------------------------------------------

bool CDatabaseSchema::LoadDatabaseSchemaFromFile(const QString& path)
{
    // Reads the file into a tree, checks its root, then hands each top-level section to its reader
    // in the order of the file. Whatever is absent gets its default afterwards, and the post-load
    // step runs last, over the filled document. A parse error or a refused root still passes
    // through the common ending, with loaded false; only an exception leaves by the catch.
    const QString procedure = QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromFile");
    bool loaded = false;
    try {
        // Stays set for the whole read, including the post-load step. Both exits have to clear it,
        // since nothing else here does.
        m_blnLoadingSchema = true;
        XMLDocument document;
        if (!document.Load(path)) {
            ReportParseError(procedure, document.parseError());
        } else {
            // Reached only once the file has parsed, so a parse error leaves the stamp, path and
            // changed state as they were. The path has to be set before the sections are read,
            // because LoadDatabaseSchemaObjects takes the file name in its status texts from it.
            NoteFileStamp(path);
            setStrPathAndFileName(path);
            setBlnDirty(false);
            // From here on, problems logged by the section readers are collected and dealt with
            // together by StopErrorCaching at the end of the load.
            StartErrorCaching();
            const pugi::xml_node root = document.doc().document_element();
            if (DocumentFileSections::IsDatabaseSchemaNodeOK(root, true)) {
                // These two flags record that the element was present, not that its reader
                // succeeded: the naming-convention reader's result is not looked at. They decide
                // only whether the fallbacks after the loop run.
                bool conventionRead = false;
                bool propertiesRead = false;
                for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
                    if (IsSkippedNode(child))
                        continue;
                    // Upper-casing makes the section names match in any letter case. The container
                    // names inside the objects section are compared exactly, so "tables" is
                    // unknown there while "databaseschemaobjects" is accepted here.
                    const QString name = NodeNameUpper(child);
                    if (name == QStringLiteral("NAMINGCONVENTION")) {
                        DocumentFileSections::LoadDatabaseSchemaNamingConvention(*this, child);
                        conventionRead = true;
                    } else if (name == QStringLiteral("DATABASESCHEMAPROPERTIES")) {
                        LoadDatabaseSchemaProperties(child);
                        propertiesRead = true;
                    } else if (name == QStringLiteral("DATABASESCHEMAPERMISSIONS")) {
                        // An existing permissions object is kept and read into; a new one is made
                        // only when the document has none.
                        if (!m_clsDatabaseSchemaPermissions)
                            m_clsDatabaseSchemaPermissions = std::make_unique<CDatabaseSchemaPermissions>();
                        m_clsDatabaseSchemaPermissions->LoadPermissionsFromXMLNode(child);
                    } else if (name == QStringLiteral("DATABASESCHEMAOBJECTS")) {
                        DocumentFileSections::LoadDatabaseSchemaObjects(*this, child, true);
                    } else {
                        // An unknown section is logged and passed over, so it does not fail the
                        // load and the sections after it are still read.
                        WriteLog(procedure + QStringLiteral("()") + CRLF + QStringLiteral("Error.  Unknown Node Type: ")
                                     + NodeName(child),
                                 true);
                    }
                }
                // Everything is read: the tree's memory serves what follows.
                document.Clear();
                // Both fallbacks wait until the loop is over, because the sections may stand in
                // any order and only then is it certain that one is absent.
                if (!conventionRead)
                    DocumentFileSections::LoadDefaultNamingConvention(*this, true);
                // A file without its properties reads them as an empty section.
                if (!propertiesRead)
                    LoadDatabaseSchemaProperties(pugi::xml_node());
                // Has to follow the sections and both fallbacks, so that it finds the objects, the
                // properties and the naming convention in place.
                DocumentLoading::PerformPostLoadInitialization(*this);
                loaded = true;
            }
        }
        m_blnLoadingSchema = false;
        SetStatus((loaded ? QStringLiteral("Load Complete: ") : QStringLiteral("Load Failed: "))
                  + GetFileName(path, false));
        SetProgress(100, true);
        StopErrorCaching(true, QStringLiteral("loading ") + CRLF + strPathAndFileName());
        return loaded;
    } catch (...) {
        // An exception skips the reset in the normal ending, so the flag is cleared here too;
        // otherwise the document would go on reading as being loaded.
        m_blnLoadingSchema = false;
        // What was collected is dropped: the failure itself is what counts.
        StopErrorCaching(false);
        // Reported after the caching has ended, so this failure is not among the collected
        // messages just dropped.
        ReportFailure(procedure);
        return false;
    }
}

// With report false the answer is the same but neither refusal is logged. A failure inside the
// check counts as a refusal.
bool DocumentFileSections::IsDatabaseSchemaNodeOK(const pugi::xml_node& root, bool report)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::IsDatabaseSchemaNodeOK");
    try {
        const QString name = NodeName(root);
        // A document without a root element gives a null node here, whose type is not
        // node_element, so it is refused before its format is looked at.
        if (root.type() != pugi::node_element || !IsSameText(name, kRootName, 1)) {
            if (report)
                WriteLog(procedure + QStringLiteral("( ).  Error. Invalid/Missing Database Schema Node: ") + name,
                         true);
            return false;
        }
        const QString format = GetAttribute(root, QStringLiteral("strFormat"), QString(), false);
        // The format is compared as text, not as a number: "1.0" passes, while "1" and "1.00" are
        // refused.
        if (!IsSameText(format, kFormat, 1)) {
            if (report)
                WriteLog(procedure + QStringLiteral("( ).  Error. Invalid Format: ")
                             + GetAttribute(root, QStringLiteral("strFormat"), QString(), true),
                         true);
            return false;
        }
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

// Sends each container to its reader in file order. An exception that gets this far is reported
// and ends the section: later containers are not read and the view check is skipped. As nothing is
// returned, LoadDatabaseSchemaFromFile carries on with the next section and can still report a
// completed load.
void DocumentFileSections::LoadDatabaseSchemaObjects(CDatabaseSchema& document, const pugi::xml_node& element, bool validate)
{
    try {
        const QString stem = QStringLiteral("Now Loading: ") + GetFileName(document.strPathAndFileName(), false);
        // Counts every child, including those skipped below. The index advances in the loop
        // header, so it moves on after a continue as well and keeps matching this total.
        const auto total = static_cast<int32_t>(std::distance(element.begin(), element.end()));
        int32_t i = 0;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling(), ++i) {
            SetProgress(ObjectsReadProgress(i, total));
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeName(child);
            const auto status = [&](const char* suffix) { return stem + QLatin1String(suffix); };
            if (name == QStringLiteral("Rules"))
                DocumentFileSections::LoadAllRules(document, child, status(" - Rules"));
            else if (name == QStringLiteral("Types"))
                document.LoadAllTypes(child, status(" - Types"));
            else if (name == QStringLiteral("Tables"))
                document.LoadAllTables(child, status(" - Tables"));
            else if (name == QStringLiteral("UniqueConstraints"))
                DocumentFileSections::LoadAllUniqueConstraints(document, child, status(" - Unique Constraints"));
            else if (name == QStringLiteral("ForeignKeys"))
                // The views are not read yet: their joins are checked once
                // every container is.
                document.LoadAllForeignKeys(child, false, status(" - Foreign Keys"));
            else if (name == QStringLiteral("CheckConstraints"))
                document.LoadAllCheckConstraints(child, status(" - Check Constraints"));
            else if (name == QStringLiteral("Views"))
                DocumentFileSections::LoadAllViews(document, child, validate, status(" - Views"));
            else if (name == QStringLiteral("Indexes"))
                document.LoadAllIndexes(child, status(" - Indexes"));
            else if (name == QStringLiteral("StoredProcedures"))
                DocumentFileSections::LoadAllStoredProcedures(document, child, status(" - Stored Procedures"));
            else if (name == QStringLiteral("Functions"))
                DocumentFileSections::LoadAllFunctions(document, child, status(" - Functions"));
            else if (name == QStringLiteral("Triggers"))
                DocumentFileSections::LoadAllTriggers(document, child, status(" - Triggers"));
            else if (name == QStringLiteral("Comments"))
                document.LoadAllComments(child, status(" - Comments"));
            else {
                // The continue after this message leaves out only the event processing; the
                // containers that follow are still read.
                WriteLog(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaObjects( ).") + CRLF
                             + QStringLiteral("Error.  Unknown Node Type: ") + name,
                         true);
                continue;
            }
            // Runs once after each recognised container, so waiting events are handled between
            // containers rather than after the whole section.
            LetPendingEventsRun();
        }
        if (validate)
            DocumentLoading::ValidateAllViewForeignKeyFollows(document);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaObjects"));
    }
}

// ---- Save and Save As ----------------------------------------------------------------------

bool CDatabaseSchema::SaveAsDatabaseSchema()
{
    // Suggests the current path, or the schema's name when the document has no file yet. The
    // chosen path is set before writing and is not put back if the save then fails.
    try {
        const QString current = strPathAndFileName();
        const QString answer = ShowSaveAsDialog(QString(), QString(),
                                                current.isEmpty() ? strDatabaseSchemaName() : current,
                                                kFileExtension, QStringLiteral("Database Schema Files"), true);
        // An empty answer means no file was chosen. It has to be tested before the stamp and path
        // are touched, so that cancelling changes nothing.
        if (answer.isEmpty())
            return false;
        // The dialog asked before a file there is replaced.
        m_udtFileStamp = FileStamp();
        // The stamp just cleared holds an empty path, which matches no chosen file, so
        // AskWhenChangedElsewhere answers vbYes and the user is not asked a second time about the
        // same file.
        setStrPathAndFileName(answer);
        return SaveDatabaseSchemaToFile();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveAsDatabaseSchema"));
        return false;
    }
}

bool CDatabaseSchema::SaveDatabaseSchema()
{
    try {
        // The dialog appears only for a document without a path. If it is cancelled the path stays
        // empty, which the next test turns into false before anything is written.
        if (strPathAndFileName().isEmpty())
            setStrPathAndFileName(ShowSaveAsDialog(QString(), QString(), strDatabaseSchemaName(), kFileExtension,
                                                   QStringLiteral("Database Schema File"), true));
        if (strPathAndFileName().isEmpty())
            return false;
        return SaveDatabaseSchemaToFile();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchema"));
        return false;
    }
}

// Checks the folder, the read-only state and changes by others, in that order, and builds and
// writes the document only when all three pass. An attended save that fails one of the first two
// goes on to SaveAsDatabaseSchema, which calls back into this method with the new path. An
// unattended save must not wait for an answer, so it reports the error and returns false.
bool CDatabaseSchema::SaveDatabaseSchemaToFile(bool unattended)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaToFile");
    const int32_t previousPointer = SetScreenMousePointer(vbHourglass);
    bool saved = false;
    bool writeFailed = false;
    bool timerRunning = false;
    // Read before the silencer is started, so that the ending can tell a silence begun here from
    // one already in force.
    const bool wasSilenced = IsWriteLogMessageSilenced();
    const bool wasUnattended = m_blnUnattendedSave;
    m_blnUnattendedSave = unattended;
    if (unattended)
        StartWriteLogMessageSilencer();
    // Has to be called on both exits. It restores the earlier unattended state and ends the
    // silence only if this call began it, so a caller that had already silenced messages keeps
    // them silenced.
    const auto endUnattended = [&] {
        m_blnUnattendedSave = wasUnattended;
        if (unattended && !wasSilenced)
            StopWriteLogMessageSilencer();
    };
    try {
        const QString path = strPathAndFileName();
        if (!PreparePath(GetPath(path))) {
            if (unattended)
                ReportExpectedFailure(procedure, 76, QStringLiteral("Path not found"), false);
            else
                saved = SaveAsDatabaseSchema();
        } else if (IsReadOnly(path, !unattended, QString(), QStringLiteral("Save Error"))) {
            if (unattended)
                ReportExpectedFailure(procedure, 75, QStringLiteral("Path/File access error"), false);
            else
                saved = SaveAsDatabaseSchema();
        } else if (const int32_t answer = unattended ? vbYes : AskWhenChangedElsewhere(path); answer != vbYes) {
            // No leads to Save As. Cancel falls through with saved still false, so neither the
            // file nor the document's changed state is touched.
            if (answer == vbNo)
                saved = SaveAsDatabaseSchema();
        } else {
            MainWindowServices().StartDisplayedTimer();
            // Tells the catch whether the displayed timer still has to be stopped. An exception
            // from the checks above comes before the start and leaves it alone.
            timerRunning = true;
            SetStatus(QStringLiteral("Now Saving ") + path, true, 0);
            // The document reads as changed afterwards unless the file is written.
            const bool wasChanged = blnDirty();
            // Set before the sections are built, so the properties writer finds the time of this
            // save.
            m_udtDatabaseSchemaProperties.dtmLastModified = CurrentDocumentTime();
            XMLDocument document;
            InitializeXMLDocumentForSchema(document);
            // InitializeXMLDocumentForSchema reports its own failures and returns nothing. If it
            // fails before adding the root, this node is null, built starts as false and no
            // section is written.
            pugi::xml_node root = document.doc().document_element();
            // Each part is written only when every part before it was.
            const std::array<std::function<bool()>, 4> sections = {
                [&] { return SaveDatabaseSchemaProperties(root, QString()); },
                [&] { return SaveDatabaseSchemaNamingConvention(root, QString()); },
                [&] { return SaveDatabaseSchemaObjects(root, QString()); },
                [&] { return SaveDatabaseSchemaPermissions(root, QString()); },
            };
            bool built = bool(root);
            for (const auto& section : sections) {
                if (!built)
                    break;
                // A false result ends the loop at the next pass. With a failed objects section,
                // for example, the permissions are never tried and the incomplete tree is dropped
                // with the local document.
                built = section();
            }
            if (!built) {
                writeFailed = true;
                WriteLog(procedure + QStringLiteral("().  Error.") + CRLF
                             + QStringLiteral("The Database Schema could not be written whole. Nothing was saved to:")
                             + CRLF + path,
                         true);
            } else if (QByteArray bytes; IsValidXMLDocument(procedure, document, bytes)) {
                // The bytes checked are the bytes written.
                QString reason;
                if (SaveFileAtomically(path, bytes, &reason)) {
                    // Renewed after an attended write; otherwise the document's own save would
                    // look like another program's change the next time AskWhenChangedElsewhere
                    // compares.
                    if (!unattended)
                        NoteFileStamp(path);
                    SetStatus(QStringLiteral("Save Complete: ") + path);
                    setBlnDirty(false);
                    saved = true;
                } else {
                    writeFailed = true;
                    // The system's reason says why (a full disk, a folder in the way).
                    ReportExpectedFailure(procedure, 75, QStringLiteral("Path/File access error: ") + path
                                                              + QStringLiteral(" (") + reason + QLatin1Char(')'));
                }
            }
            // The saving status does not stay after a failure.
            if (!saved)
                SetStatus(QString());
            // Puts back only a changed state that existed before the save: a document that was
            // unchanged is not marked as changed by a failed attempt.
            if (!saved && wasChanged)
                setBlnDirty(true);
            MainWindowServices().StopDisplayedTimer();
            // Cleared at once, so an exception in the steps below does not make the catch stop the
            // timer a second time.
            timerRunning = false;
        }
        // A document that could not be built or written leaves the bar empty.
        if (writeFailed)
            SetProgress(0);
        else
            SetProgress(100, true);
        SetScreenMousePointer(previousPointer);
        endUnattended();
        return saved;
    } catch (...) {
        // Comes before endUnattended, so the failure of an unattended save is reported while
        // messages are still silenced.
        ReportFailure(procedure, !unattended);
        if (timerRunning)
            MainWindowServices().StopDisplayedTimer();
        SetProgress(0);
        SetScreenMousePointer(previousPointer);
        endUnattended();
        return false;
    }
}

void CDatabaseSchema::NoteFileStamp(const QString& path)
{
    // The absolute path is stored because AskWhenChangedElsewhere compares absolute paths; a
    // relative and a full spelling of the same file then match.
    m_udtFileStamp = {QFileInfo(path).absoluteFilePath(), FileStampOf(path)};
}

// Returns vbYes to write, vbNo to choose another name and vbCancel to save nothing. The user is
// asked only when the path is the one last noted, the file still exists and its stamp differs from
// the noted one.
int32_t CDatabaseSchema::AskWhenChangedElsewhere(const QString& path) const
{
    try {
        // A file this document never read or wrote, or one gone since, holds
        // nothing of anyone's to lose.
        if (m_udtFileStamp.strPath != QFileInfo(path).absoluteFilePath())
            return vbYes;
        const udtFileStamp stamp = FileStampOf(path);
        if (!stamp.blnExists || stamp == m_udtFileStamp.udtStamp)
            return vbYes;
        // The third button, Cancel, is the default, so pressing Enter without reading neither
        // overwrites the file nor opens another dialog.
        return MsgBox(path + CRLF + QStringLiteral("was changed by another program since it was opened or last saved.")
                          + CRLF + CRLF + QStringLiteral("Yes: overwrite it with this Database Schema.") + CRLF
                          + QStringLiteral("No: save this Database Schema under another name.") + CRLF
                          + QStringLiteral("Cancel: save nothing."),
                      vbYesNoCancel + vbExclamation + vbDefaultButton3, QStringLiteral("File Changed"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::AskWhenChangedElsewhere"));
        // If the comparison itself fails, it is unknown whether the file was changed, so the
        // answer is the one that leaves it alone.
        return vbCancel;
    }
}

// ---- Writers of the sections ----------------------------------------------------------------

void CDatabaseSchema::InitializeXMLDocumentForSchema(XMLDocument& document)
{
    // Lays down the declaration, a comment line and the empty root that the section writers fill.
    // The caller learns of a failure only by finding no root.
    try {
        document.Clear();
        pugi::xml_document& xml = document.doc();
        AppendXMLDeclaration(document);
        AppendText(xml, CRLF);
        xml.append_child(pugi::node_comment).set_value(" Tablewright File ");
        AppendText(xml, CRLF);
        pugi::xml_node root = xml.append_child(ToUtf8(kRootName).c_str());
        SetAttribute(root, QStringLiteral("strFormat"), kFormat);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::InitializeXMLDocumentForSchema"));
    }
}

bool CDatabaseSchema::SaveDatabaseSchemaObjects(pugi::xml_node parent, const QString& indentation)
{
    try {
        // Raised inside the try, so a null parent is reported and becomes false like any other
        // failure, which stops the save.
        if (!parent)
            RaiseObjectNotSet();
        const QString sectionIndentation = indentation + TAB;
        const QString stem = QStringLiteral("Now Saving: ") + strPathAndFileName();
        AppendText(parent, sectionIndentation + CRLF);
        pugi::xml_node section =
            AppendNode(parent, QStringLiteral("DatabaseSchemaObjects"), QString(), sectionIndentation, true);
        if (!section)
            RaiseObjectNotSet();
        for (const ObjectContainer& container : kObjectContainers) {
            // Returning here leaves the section half filled and without its closing line breaks.
            // That does no harm to the file on disk, because the caller writes nothing once a
            // section has returned false.
            if (!container.write(*this, section, sectionIndentation, stem + QLatin1String(container.statusSuffix)))
                return false;
            SetProgress(container.progressAfterWriting);
        }
        UserInterface().ProcessEvents();
        // The first text gives a line holding only the indentation, the second places the closing
        // tag, and the third, added to the parent, ends the line after that tag. With an empty
        // indentation argument, the closing tag stands one tab in.
        AppendText(section, sectionIndentation + CRLF);
        AppendText(section, sectionIndentation);
        AppendText(parent, CRLF);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaObjects"));
        return false;
    }
}

bool CDatabaseSchema::SaveDatabaseSchemaPermissions(pugi::xml_node parent, const QString& indentation)
{
    try {
        // A document without a permissions object cannot be saved: the missing object is treated
        // as a failure and not as an empty section.
        if (!parent || !m_clsDatabaseSchemaPermissions)
            RaiseObjectNotSet();
        const QString sectionIndentation = indentation + TAB;
        SetStatus(QStringLiteral("Now Saving: ") + strPathAndFileName() + QStringLiteral(" - Permissions"));
        AppendCommentNode(parent, QStringLiteral("Permissions"), sectionIndentation);
        pugi::xml_node section =
            AppendNode(parent, QStringLiteral("DatabaseSchemaPermissions"), QString(), sectionIndentation, true);
        if (!section)
            RaiseObjectNotSet();
        // As with the object containers, false is passed up without a further report here, and
        // SaveDatabaseSchemaToFile then logs that nothing was saved.
        if (!m_clsDatabaseSchemaPermissions->SavePermissionsToXML(section, sectionIndentation))
            return false;
        AppendText(section, sectionIndentation + CRLF);
        AppendText(section, sectionIndentation);
        AppendText(parent, CRLF);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaPermissions"));
        return false;
    }
}
