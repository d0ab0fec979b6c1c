// The naming convention embedded in the document file: writing the section
// (with the convention's own ".xnc" file), settling the document's convention
// against the local file when the section is read, the default convention,
// and taking up a convention file that was edited while the document is open.
//
// File names that come from a document never become paths here: they go
// through the convention's own checks (its file name setter and
// NamingConventionFilePath), which keep every file inside the conventions
// folder. A name those checks refuse counts as no file name, and the refusal
// is logged.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaFileInternal.h"

#include "CNamingConvention.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QFile>
#include <QFileInfo>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

const QString kQuestionTitle = QStringLiteral("Save Naming Convention?");
constexpr int kQuestionButtons = vbYesNo | vbQuestion;

// Logs a file name from the document that the convention's checks refuse.
void ReportRefusedFileName(const QString& procedure, const QString& fileName)
{
    ReportExpectedFailure(procedure, 52, QStringLiteral("Bad file name or number: ") + fileName, false);
}

// The local file of a convention file name, or empty text when there is no
// name or the convention's checks refuse it (the refusal is logged).
QString LocalConventionPath(const QString& procedure, const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        return QString();
    const QString path = CNamingConvention::NamingConventionFilePath(fileName);
    if (path.isEmpty())
        ReportRefusedFileName(procedure, fileName);
    return path;
}

// The bytes of an existing file; false when it cannot be read.
bool ReadLocalFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Writes the convention's own file before the document's section: a
// convention without a file name asks for one.
bool SaveLocalNamingConventionFile(CDatabaseSchema& document)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::SaveLocalNamingConventionFile");
    try {
        CNamingConvention* convention = document.clsNamingConvention();
        if (!convention)
            RaiseObjectNotSet();
        const QString fileName = convention->strFilename();
        if (fileName.isEmpty())
            return convention->SaveNamingConvention(false);   // asks for a name
        const QString path = LocalConventionPath(procedure, fileName);
        if (path.isEmpty())
            return convention->SaveNamingConvention(true);    // a refused name counts as none
        // An existing, writable file whose content differs is replaced only
        // when the user says so; No chooses another file instead.
        if (QFileInfo(path).isFile() && !IsReadOnly(path, false)) {
            QByteArray localBytes;
            QByteArray conventionBytes;
            if (!convention->GetNamingConventionFileBytes(conventionBytes))
                return false;
            const bool same = ReadLocalFile(path, localBytes) && CompareByteArrays(localBytes, conventionBytes, true);
            if (!same) {
                const int answer = MsgBox(QStringLiteral("The Naming Convention file ") + fileName + CRLF
                                              + QStringLiteral("differs from the Naming Convention of this Schema.")
                                              + CRLF + CRLF + QStringLiteral("Do you want to overwrite it?"),
                                          vbYesNo | vbQuestion | vbDefaultButton2, kQuestionTitle);
                if (answer != vbYes)
                    return convention->SaveNamingConvention(true);
            }
        }
        // A missing file is written, a read-only one warns and offers Save As.
        return convention->SaveNamingConvention(false);
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

} // namespace

CNamingConvention& DocumentLoading::NamingConventionForLoading(CDatabaseSchema& document)
{
    if (!document.m_clsNamingConvention)
        document.m_clsNamingConvention = std::make_unique<CNamingConvention>();
    return *document.m_clsNamingConvention;
}

// ---- Reading the section ------------------------------------------------------------

bool DocumentFileSections::LoadDatabaseSchemaNamingConvention(CDatabaseSchema& document, pugi::xml_node element)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaNamingConvention");
    try {
        SetStatus(QStringLiteral("Now Loading: ") + GetFileName(document.strPathAndFileName(), false)
                  + QStringLiteral(" - Naming Convention"));
        // The cleaned attribute only tells whether a name is there at all; a
        // name the convention refuses counts as none.
        bool present = !GetAttribute(element, QStringLiteral("strFilename"), QString(), true).isEmpty();
        if (present) {
            const QString written = GetAttribute(element, QStringLiteral("strFilename"), QString(), false);
            present = !LocalConventionPath(procedure, written).isEmpty();
        }
        if (present)
            DocumentLoading::LoadDatabaseSchemaNamingConvention_FilenamePresent(document, element);
        else
            DocumentLoading::LoadDatabaseSchemaNamingConvention_FilenameAbsent(document, element);
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

void DocumentLoading::LoadDatabaseSchemaNamingConvention_FilenamePresent(CDatabaseSchema& document,
                                                                         pugi::xml_node element)
{
    try {
        CNamingConvention embedded;
        if (embedded.LoadNamingConventionFromXdoc(element)) {
            CNamingConvention local;
            if (local.LoadNamingConventionFromFile(embedded.strFilename())) {
                DocumentLoading::CompareAndSelectNamingConvention(document, embedded, local);
            } else {
                // The local file is gone (or unreadable): the embedded copy
                // becomes the document's and is saved under a name at once.
                CNamingConvention& convention = DocumentLoading::NamingConventionForLoading(document);
                convention.Copy(embedded);
                convention.SaveNamingConvention(true);
            }
            return;
        }
        // The element could not be read: the local file of the name as
        // written, else the default.
        if (!DocumentLoading::NamingConventionForLoading(document).LoadNamingConventionFromFile(
                GetAttribute(element, QStringLiteral("strFilename"), QString(), false)))
            DocumentFileSections::LoadDefaultNamingConvention(document, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaNamingConvention_FilenamePresent"));
    }
}

void DocumentLoading::CompareAndSelectNamingConvention(CDatabaseSchema& document, const CNamingConvention& embedded,
                                                       const CNamingConvention& local)
{
    const QString procedure = QStringLiteral("CDatabaseSchema::CompareAndSelectNamingConvention");
    try {
        // The embedded copy as the convention's own writer would write it,
        // against the local file's bytes, white space left out of both.
        bool equal = false;
        QByteArray embeddedBytes;
        QByteArray localBytes;
        const QString path = LocalConventionPath(procedure, local.strFilename());
        // A local file written by this writer holds the very same bytes:
        // those are equal without taking the white space out of both.
        if (!path.isEmpty() && embedded.GetNamingConventionFileBytes(embeddedBytes)
            && ReadLocalFile(path, localBytes))
            equal = localBytes == embeddedBytes || CompareByteArrays(localBytes, embeddedBytes, true);

        CNamingConvention& convention = DocumentLoading::NamingConventionForLoading(document);
        if (equal) {
            convention.Copy(local);
            return;
        }
        convention.Copy(embedded);
        convention.setStrFilename(document.strDatabaseSchemaName());
        const int answer = MsgBox(QStringLiteral("The Naming Convention provided with this Schema") + CRLF
                                      + QStringLiteral("does not match any local Naming Convention files.") + CRLF
                                      + CRLF + QStringLiteral("Would you like to save a copy to disk now?"),
                                  kQuestionButtons, kQuestionTitle);
        UserInterface().ProcessEvents();
        if (answer == vbYes) {
            convention.SaveNamingConvention(true);
            document.setBlnDirty(true);
        }
    } catch (...) {
        ReportFailure(procedure);
    }
}

void DocumentLoading::LoadDatabaseSchemaNamingConvention_FilenameAbsent(CDatabaseSchema& document,
                                                                        pugi::xml_node element)
{
    try {
        CNamingConvention embedded;
        if (!embedded.LoadNamingConventionFromXdoc(element)) {
            DocumentFileSections::LoadDefaultNamingConvention(document, true);
            return;
        }
        CNamingConvention& convention = DocumentLoading::NamingConventionForLoading(document);
        convention.Copy(embedded);
        convention.setBlnDirty(true);
        const int answer = MsgBox(QStringLiteral("This Schemas Naming Convention is not saved locally.") + CRLF
                                      + QStringLiteral("Would you like to save now?"),
                                  kQuestionButtons, kQuestionTitle);
        document.RefreshTarget();
        if (answer == vbYes) {
            convention.SaveNamingConvention(true);
            document.setBlnDirty(true);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaNamingConvention_FilenameAbsent"));
    }
}

void DocumentFileSections::LoadDefaultNamingConvention(CDatabaseSchema& document, bool ask)
{
    try {
        // A fresh convention's state (built-in items, no file name, changed),
        // refilled in place so that nobody holds a released convention.
        const CNamingConvention fresh;
        CNamingConvention& convention = DocumentLoading::NamingConventionForLoading(document);
        convention.Copy(fresh);
        if (!ask)
            return;
        const int answer = MsgBox(QStringLiteral("A Naming Convention could not be loaded.") + CRLF
                                      + QStringLiteral("A default Naming Convention will be used.") + CRLF
                                      + QStringLiteral("Do you want to save now?"),
                                  kQuestionButtons, kQuestionTitle);
        document.RefreshTarget();
        if (answer == vbYes)
            convention.SaveNamingConvention(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDefaultNamingConvention"));
    }
}

// ---- Writing the section ------------------------------------------------------------

bool CDatabaseSchema::SaveDatabaseSchemaNamingConvention(pugi::xml_node parent, const QString& indentation)
{
    try {
        if (!parent)
            RaiseObjectNotSet();
        SetStatus(QStringLiteral("Now Saving ") + strPathAndFileName() + QStringLiteral(" - Naming Convention"),
                  true, 25);
        AppendText(parent, CRLF);
        const QString rule(80, QLatin1Char('='));
        AppendCommentNode(parent, rule, TAB);
        AppendCommentNode(parent, QStringLiteral("Naming Convention"), TAB);
        AppendCommentNode(parent, rule, TAB);
        // The convention's own file first (its outcome does not stop the
        // document's save), then its element with the name it ended with.
        // An unattended save (a recovery copy) asks nothing and leaves the
        // convention's file alone.
        if (!m_blnUnattendedSave)
            SaveLocalNamingConventionFile(*this);
        CNamingConvention* convention = clsNamingConvention();
        if (!convention)
            RaiseObjectNotSet();
        return convention->SaveNamingConventionToDocument(parent, indentation);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaNamingConvention"));
        return false;
    }
}

// ---- An edited convention file --------------------------------------------------------

void CDatabaseSchema::ReloadOpenNamingConvention(const QString& fileName)
{
    try {
        const QString name = fileName.trimmed();
        CNamingConvention* convention = clsNamingConvention();
        // Exactly its own file: My.xnc and MY.XNC are two files, and taking
        // the other one would rename every object.
        if (name.isEmpty() || !convention || !IsSameText(convention->strFilename(), name, 0))
            return;
        convention->LoadNamingConventionFromFile(convention->strFilename());
        UpdateAllReferenceNames(true, true, true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ReloadOpenNamingConvention"));
    }
}
