// The document's properties: the record with its defaults and its clearing,
// name and description, the generation target, the before-script and
// after-script pages, appearances and options, and the remembered login.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaState.h"

#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CNamingConvention.h"
#include "ISchemaExplorer.h"
#include "modApplicationSettings.h"
#include "modDocumentValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>

using textconstants::CRLF;

namespace {

// Overwrites a text's characters before letting it go.
void WipeText(QString& text)
{
    if (!text.isEmpty())
        text.fill(QChar(0));
    text.clear();
}

// Compared field by field, so a field added to udtPageSetup has to be added here too, or the
// comparison of whole property records will miss a change in it. The page sizes and the margin are
// compared exactly, without a tolerance.
bool SamePageSetup(const udtPageSetup& a, const udtPageSetup& b)
{
    return a.lngHeightInPages == b.lngHeightInPages && a.lngWidthInPages == b.lngWidthInPages
           && a.sngPageHeight == b.sngPageHeight && a.sngPageWidth == b.sngPageWidth
           && a.sngMargin == b.sngMargin && a.blnShowPageNumbers == b.blnShowPageNumbers
           && a.blnShowPageLines == b.blnShowPageLines && a.blnPrintHeaderAndFooter == b.blnPrintHeaderAndFooter
           && a.strPrintHeader == b.strPrintHeader && a.strPrintFooter == b.strPrintFooter
           && a.lngPageOrientation == b.lngPageOrientation;
}

QString ReadScriptPage(const QStringList& pages, int32_t page, const QString& procedure)
{
    try {
        // Page 0 is answered ahead of the range check because it lies outside the range of 1 to
        // ScriptPageCount and would otherwise be treated as a bad page number.
        if (page == 0)
            return QString();
        if (!IsSubscriptInRange(page, 1, ScriptPageCount, procedure))
            return QString();
        // Page n stands at index n, and index 0 holds no page. Using value() gives an empty text
        // when the list is too short to have the page, where at() would require the slot to exist.
        return pages.value(page);
    } catch (...) {
        ReportFailure(procedure);
        return QString();
    }
}

QString JoinScriptPages(const QStringList& pages, bool withGo, const QString& procedure)
{
    // Declared outside the try, so after a throw the caller still gets the pages joined up to that
    // point.
    QString joined;
    try {
        // Closing the gaps changes the list it works on, so this is done on a copy and the stored
        // pages keep their numbers.
        QStringList copy = NewStringArray();
        CopyStringArray(pages, copy);
        CompactStringArray(copy);
        // Starts at 1 because index 0 holds no page. The second bound is needed because the copy
        // may have fewer slots than ScriptPageCount + 1.
        for (int32_t page = 1; page <= ScriptPageCount && page < copy.size(); ++page) {
            const QString text = copy.at(page);
            // After the compaction the filled pages stand together at the front, so the first
            // empty one means that no more follow.
            if (text.isEmpty())
                break;
            // The first line break ends the previous page's last line and the second makes the
            // blank line. With pages "A", "" and "B" and withGo set, the result is the lines A,
            // GO, a blank one, B, GO, without a line break after the last GO.
            if (page > 1)
                joined += CRLF + CRLF;
            joined += text;
            if (withGo)
                joined += CRLF + QStringLiteral("GO");
        }
        return joined;
    } catch (...) {
        ReportFailure(procedure);
        return joined;
    }
}

bool AreScriptPagesEmpty(const QStringList& pages, const QString& procedure)
{
    try {
        for (int32_t page = 1; page <= ScriptPageCount; ++page) {
            // A slot that the list does not have reads as empty, so a list that was never brought
            // to full size counts as having no scripts.
            if (!pages.value(page).isEmpty())
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return true;
    }
}

} // namespace

// The day from which OLE Automation and Visual Basic dates count, so it equals a numeric date of
// 0. ClearDatabaseSchemaProperties writes it where a document has no date.
QDateTime ZeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// Answers one line for each rule the name breaks and an empty text when it breaks none. Both rules
// are tested, so a name can bring back two lines. It only reports: the name is not changed, and
// setStrDatabaseSchemaName does not call it.
QString DatabaseNameProblems(const QString& name)
{
    QString problems;
    // The name is compared with itself after stripping, so any difference means that a control
    // character was in it.
    if (RemoveControlCharacters(name) != name)
        problems += QStringLiteral(" - Database name cannot hold a control character") + CRLF;
    // A name of exactly the maximum length passes. The size counts UTF-16 units, so a character
    // outside the basic plane, such as an emoji, counts as two.
    if (name.size() > MaximumDatabaseNameLength)
        problems += QStringLiteral(" - Database name cannot be longer than ")
                    + QString::number(MaximumDatabaseNameLength) + QStringLiteral(" characters") + CRLF;
    return problems;
}

// A field added to the record must be added here as well, or two records that differ only in it
// count as equal. Versions are compared through their text. The script lists must agree in length
// as well as in content, so a list with extra empty slots differs from one without them.
bool udtDatabaseSchemaProperties::operator==(const udtDatabaseSchemaProperties& other) const
{
    return strPathAndFileName == other.strPathAndFileName && strName == other.strName
           && strDescription == other.strDescription && strAuthor == other.strAuthor
           && dtmCreated == other.dtmCreated && dtmLastModified == other.dtmLastModified
           && strVersion.GetVersionString() == other.strVersion.GetVersionString() && udtDatabase == other.udtDatabase
           && SamePageSetup(udtPageSetup, other.udtPageSetup) && strBeforeScripts == other.strBeforeScripts
           && strAfterScripts == other.strAfterScripts && udtCommentAppearance == other.udtCommentAppearance
           && udtSchemaForeignKeyAppearance == other.udtSchemaForeignKeyAppearance
           && udtSchemaTableAppearance == other.udtSchemaTableAppearance
           && udtSchemaViewAppearance == other.udtSchemaViewAppearance
           && lngUndoRedoLimit == other.lngUndoRedoLimit
           && blnDisplayApplicationWarnings == other.blnDisplayApplicationWarnings
           && blnUseCustomNames == other.blnUseCustomNames && blnUsePrimaryKeyPrefix == other.blnUsePrimaryKeyPrefix
           && blnAutoAddPrimaryKeyColumn == other.blnAutoAddPrimaryKeyColumn
           && blnMakeIdentityColumn == other.blnMakeIdentityColumn
           && blnAutoAddStringColumn == other.blnAutoAddStringColumn
           && blnSchemaResetForeignKeysOnTableDrag == other.blnSchemaResetForeignKeysOnTableDrag;
}

// ---- Defaults and clearing ------------------------------------------------------

void DocumentProperties::SetDatabaseSchemaDefaults(CDatabaseSchema& document)
{
    try {
        ::udtDatabaseSchemaProperties& properties = document.m_udtDatabaseSchemaProperties;
        // These two belong to the document and not to the properties record, so
        // ClearDatabaseSchemaProperties does not reset them.
        document.m_enuGotoObjectType = enuSchemaObjectTable;
        document.m_enuGenerateTo = GenerateToDatabase;
        // All four are filled in by the call and have the same type, so the compiler would not
        // notice two of them swapped. The order is comment, foreign key, table, view.
        GetApplicationAppearanceStructures(properties.udtCommentAppearance, properties.udtSchemaForeignKeyAppearance,
                                           properties.udtSchemaTableAppearance, properties.udtSchemaViewAppearance);
        // From here to the drag option the application's settings are copied into the document. A
        // later change of those settings does not reach a document that already has its copy.
        properties.lngUndoRedoLimit = lngGlobalUndoRedoLimit();
        properties.blnDisplayApplicationWarnings = blnGlobalDisplayApplicationWarnings();
        properties.blnUseCustomNames = blnGlobalUseCustomNames();
        properties.blnUsePrimaryKeyPrefix = blnGlobalUsePrimaryKeyPrefix();
        properties.blnAutoAddPrimaryKeyColumn = blnGlobalAutoAddPrimaryKeyColumn();
        properties.blnMakeIdentityColumn = blnGlobalMakeIdentityColumn();
        properties.blnAutoAddStringColumn = blnGlobalAutoAddStringColumn();
        properties.blnSchemaResetForeignKeysOnTableDrag = blnGlobalResetForeignKeysOnTableDrag();
        properties.dtmCreated = CurrentDocumentTime();
        // Copied from the creation time instead of reading the clock again, so the two are exactly
        // equal in a new document.
        properties.dtmLastModified = properties.dtmCreated;
        properties.strName = QStringLiteral("New Database Schema");

        udtServerConnection& target = properties.udtDatabase;
        target.lngType = 0;
        target.strName.clear();
        target.strLogin.clear();
        target.strServer.clear();
        // While this is false GetRememberedLoginPassword offers nothing, whatever the document's
        // state still holds.
        target.blnLoginStored = false;
        target.blnUseWindowsAuthentication = true;

        udtPageSetup& setup = properties.udtPageSetup;
        setup.blnShowPageLines = true;
        setup.blnShowPageNumbers = true;
        setup.blnPrintHeaderAndFooter = true;
        // The hints are stored as they stand and replaced only at printing, so the header follows
        // a later change of file name or version. With the footer below, page 3 of 12 prints as "3
        // of 12".
        setup.strPrintHeader = QStringLiteral("<Filename>     <Version>     <PrintDate>");
        setup.strPrintFooter = QStringLiteral("<PageNumber> of <PageCount>");
        setup.lngPageOrientation = 1;
        setup.lngHeightInPages = 2;
        setup.lngWidthInPages = 2;
        setup.sngMargin = 0.5f;
        setup.sngPageHeight = 11.0f;
        setup.sngPageWidth = 8.5f;
        // The two objects are made only when they are missing, so a second call keeps the existing
        // ones. InitializePermissions uses the permissions object straight away and has to come
        // after this.
        if (!document.m_clsDatabaseSchemaPermissions)
            document.m_clsDatabaseSchemaPermissions = std::make_unique<CDatabaseSchemaPermissions>();
        if (!document.m_clsNamingConvention)
            document.m_clsNamingConvention = std::make_unique<CNamingConvention>();
        InitializePermissions(*document.m_clsDatabaseSchemaPermissions);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SetDatabaseSchemaDefaults"));
    }
}

// Empties the record in place and does not mark the document changed. The undo limit and the
// options, such as custom names and the automatic columns, are left alone and keep their values.
void DocumentSnapshot::ClearDatabaseSchemaProperties(CDatabaseSchema& document)
{
    try {
        ::udtDatabaseSchemaProperties& properties = document.m_udtDatabaseSchemaProperties;
        properties.strVersion.Clear();
        properties.dtmCreated = ZeroDate();
        properties.dtmLastModified = ZeroDate();
        properties.strAuthor.clear();
        properties.strName.clear();
        properties.strDescription.clear();
        properties.strPathAndFileName.clear();
        document.ClearBeforeAfterScripts();
        // The whole connection is replaced first, and the two fields below are set afterwards
        // because this assignment would overwrite them.
        properties.udtDatabase = udtServerConnection();
        properties.udtDatabase.lngType = 1;
        properties.udtDatabase.blnUseWindowsAuthentication = true;
        // Replacing the connection record is not enough, because the remembered password is kept
        // in the document's state and not in the record.
        DocumentProperties::ForgetDatabaseLoginPassword(document);
        properties.udtPageSetup = ::udtPageSetup();
        properties.udtCommentAppearance = udtObjectAppearance();
        properties.udtSchemaForeignKeyAppearance = udtObjectAppearance();
        properties.udtSchemaTableAppearance = udtObjectAppearance();
        properties.udtSchemaViewAppearance = udtObjectAppearance();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearDatabaseSchemaProperties"));
    }
}

void CDatabaseSchema::ClearBeforeAfterScripts()
{
    try {
        QStringList& before = m_udtDatabaseSchemaProperties.strBeforeScripts;
        QStringList& after = m_udtDatabaseSchemaProperties.strAfterScripts;
        // Page 10 is written at index 10, so the list needs 11 slots. The lists grow to that size
        // but never shrink. The page setters index straight into them and depend on the slots
        // being there, which is why the pages are emptied one by one and the lists themselves are
        // not.
        before.resize(std::max<qsizetype>(before.size(), ScriptPageCount + 1));
        after.resize(std::max<qsizetype>(after.size(), ScriptPageCount + 1));
        for (int32_t page = 1; page <= ScriptPageCount; ++page) {
            before[page].clear();
            after[page].clear();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ClearBeforeAfterScripts"));
    }
}

// A copy of the whole properties record (changing it changes nothing
// here). It never holds a password.
::udtDatabaseSchemaProperties CDatabaseSchema::udtDatabaseSchemaProperties() const
{
    try {
        return m_udtDatabaseSchemaProperties;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::udtDatabaseSchemaProperties::Get"));
        return ::udtDatabaseSchemaProperties();
    }
}

// ---- Name, description and generation target --------------------------------------

bool CDatabaseSchema::setStrDatabaseSchemaName(const QString& value)
{
    try {
        // Stored without a check, and the document is marked changed even when the name is the
        // same as before. The description below works the same way, while the generation target
        // setters compare first.
        m_udtDatabaseSchemaProperties.strName = value;
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strDatabaseSchemaName::Let"));
        return false;
    }
}

bool CDatabaseSchema::setStrDatabaseSchemaDescription(const QString& value)
{
    try {
        m_udtDatabaseSchemaProperties.strDescription = value;
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strDatabaseSchemaDescription::Let"));
        return false;
    }
}

void CDatabaseSchema::setEnuGenerateTo(int32_t value)
{
    try {
        // Setting the value it already has returns here, so confirming an unchanged choice does
        // not mark the document changed.
        if (value == m_enuGenerateTo)
            return;
        m_enuGenerateTo = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::enuGenerateTo::Let"));
    }
}

void CDatabaseSchema::setStrGenerateToFilePath(const QString& value)
{
    try {
        // The 0 asks for an exact comparison, so a path that differs only in letter case is stored
        // and counts as a change.
        if (IsSameText(value, m_strGenerateToFilePath, 0))
            return;
        m_strGenerateToFilePath = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strGenerateToFilePath::Let"));
    }
}

void CDatabaseSchema::setStrGenerateToFileFilename(const QString& value)
{
    try {
        // The file name is kept and compared apart from its path, so either can change without the
        // other.
        if (IsSameText(value, m_strGenerateToFileFilename, 0))
            return;
        m_strGenerateToFileFilename = value;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strGenerateToFileFilename::Let"));
    }
}

// ---- Script pages -----------------------------------------------------------------

// Script pages 1 to 10. Reading page 0 answers the empty text, a page
// above 10 a logged failure and the empty text. Writing brings the page
// number into 1..10 and, when the text differs exactly from the page,
// stores it trimmed, reloads the explorer's "Scripts" folder and marks
// the document changed.
QString CDatabaseSchema::strBeforeScript(int32_t page) const
{
    return ReadScriptPage(m_udtDatabaseSchemaProperties.strBeforeScripts, page,
                          QStringLiteral("CDatabaseSchema::strBeforeScript::Get"));
}

QString CDatabaseSchema::strAfterScript(int32_t page) const
{
    return ReadScriptPage(m_udtDatabaseSchemaProperties.strAfterScripts, page,
                          QStringLiteral("CDatabaseSchema::strAfterScript::Get"));
}

bool CDatabaseSchema::setStrBeforeScript(int32_t page, const QString& text)
{
    try {
        // Writing is more lenient than reading: page 0 or -3 goes to page 1 and page 15 to page
        // 10, where reading those numbers gives an empty text. A caller that passes a wrong number
        // therefore overwrites a real page.
        const int32_t number = std::clamp(page, 1, ScriptPageCount);
        // A reference into the list, so the assignment below changes the page itself. The slot has
        // to exist already, because operator[] does not make the list longer.
        QString& stored = m_udtDatabaseSchemaProperties.strBeforeScripts[number];
        // The text is compared as it was passed, but the page holds trimmed text. If the page is
        // "A" and the caller passes " A ", the two differ: "A" is stored again and the document is
        // marked changed.
        if (IsSameText(text, stored, 0))
            return true;
        stored = SuperTrim(text);
        ISchemaExplorer* explorer = nullptr;
        // Reloaded after the page has been stored, so the folder is built from the new text.
        // Without an explorer the write still succeeds.
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->LoadSchemaExplorerNode(QStringLiteral("Scripts"), true);
        setBlnDirty(true);
        // True covers a stored text as well as one that was already there. False comes only after
        // a throw.
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strBeforeScript::Let"));
        return false;
    }
}

// Follows the same rules as setStrBeforeScript on the other list: the page number is brought into
// range, equal text changes nothing, and the slot must already exist. A change to one of the two
// methods is likely to be needed in the other.
bool CDatabaseSchema::setStrAfterScript(int32_t page, const QString& text)
{
    try {
        const int32_t number = std::clamp(page, 1, ScriptPageCount);
        QString& stored = m_udtDatabaseSchemaProperties.strAfterScripts[number];
        if (IsSameText(text, stored, 0))
            return true;
        stored = SuperTrim(text);
        ISchemaExplorer* explorer = nullptr;
        if (GetTargetFormSchemaExplorer(explorer))
            explorer->LoadSchemaExplorerNode(QStringLiteral("Scripts"), true);
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::strAfterScript::Let"));
        return false;
    }
}

// Trims every page and closes the gaps, keeping the order; marks the
// document changed.
void DocumentProperties::CompactBeforeScripts(CDatabaseSchema& document)
{
    try {
        // Closing gaps gives later scripts new page numbers: scripts on pages 1, 3 and 4 end up on
        // 1, 2 and 3. A page number held from before the call may then mean another script.
        CompactStringArray(document.m_udtDatabaseSchemaProperties.strBeforeScripts);
        // Set without looking whether a page moved, so the document counts as changed even when
        // there was no gap to close.
        document.setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CompactBeforeScripts"));
    }
}

void DocumentProperties::CompactAfterScripts(CDatabaseSchema& document)
{
    try {
        // The after-scripts are renumbered in the same way, and on their own: the before-scripts
        // keep their pages.
        CompactStringArray(document.m_udtDatabaseSchemaProperties.strAfterScripts);
        document.setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::CompactAfterScripts"));
    }
}

// The non-empty pages, trimmed, one blank line between them; with
// withGo each page is followed by a "GO" line. The pages stay as they are.
QString CDatabaseSchema::GetAllBeforeScriptPages(bool withGo) const
{
    return JoinScriptPages(m_udtDatabaseSchemaProperties.strBeforeScripts, withGo,
                           QStringLiteral("CDatabaseSchema::GetAllBeforeScriptPages"));
}

QString CDatabaseSchema::GetAllAfterScriptPages(bool withGo) const
{
    return JoinScriptPages(m_udtDatabaseSchemaProperties.strAfterScripts, withGo,
                           QStringLiteral("CDatabaseSchema::GetAllAfterScriptPages"));
}

bool CDatabaseSchema::AreBeforeScriptsEmpty() const
{
    return AreScriptPagesEmpty(m_udtDatabaseSchemaProperties.strBeforeScripts,
                               QStringLiteral("CDatabaseSchema::AreBeforeScriptsEmpty"));
}

bool CDatabaseSchema::AreAfterScriptsEmpty() const
{
    return AreScriptPagesEmpty(m_udtDatabaseSchemaProperties.strAfterScripts,
                               QStringLiteral("CDatabaseSchema::AreAfterScriptsEmpty"));
}

// ---- Appearances and options ------------------------------------------------------

// Appearances (copies both ways), the undo limit (held to 0..50) and the
// options. No write marks the document changed or draws anything.
udtObjectAppearance CDatabaseSchema::udtSchemaTableAppearance() const
{
    return m_udtDatabaseSchemaProperties.udtSchemaTableAppearance;
}

// The appearance is replaced as a whole. To change one part of it, read the copy, alter that and
// write it back. A caller that wants the change to count as an edit has to mark the document
// changed itself, which goes for all the setters in this group.
void CDatabaseSchema::setUdtSchemaTableAppearance(const udtObjectAppearance& value)
{
    m_udtDatabaseSchemaProperties.udtSchemaTableAppearance = value;
}

udtObjectAppearance CDatabaseSchema::udtSchemaViewAppearance() const
{
    return m_udtDatabaseSchemaProperties.udtSchemaViewAppearance;
}

void CDatabaseSchema::setUdtSchemaViewAppearance(const udtObjectAppearance& value)
{
    m_udtDatabaseSchemaProperties.udtSchemaViewAppearance = value;
}

udtObjectAppearance CDatabaseSchema::udtCommentAppearance() const
{
    return m_udtDatabaseSchemaProperties.udtCommentAppearance;
}

void CDatabaseSchema::setUdtCommentAppearance(const udtObjectAppearance& value)
{
    m_udtDatabaseSchemaProperties.udtCommentAppearance = value;
}

udtObjectAppearance CDatabaseSchema::udtSchemaForeignKeyAppearance() const
{
    return m_udtDatabaseSchemaProperties.udtSchemaForeignKeyAppearance;
}

void CDatabaseSchema::setUdtSchemaForeignKeyAppearance(const udtObjectAppearance& value)
{
    m_udtDatabaseSchemaProperties.udtSchemaForeignKeyAppearance = value;
}

// Answers the document's own copy, which SetDatabaseSchemaDefaults took from the application's
// setting, so two open documents can differ.
bool CDatabaseSchema::blnSchemaDisplayApplicationWarnings() const
{
    return m_udtDatabaseSchemaProperties.blnDisplayApplicationWarnings;
}

void CDatabaseSchema::setBlnSchemaDisplayApplicationWarnings(bool value)
{
    m_udtDatabaseSchemaProperties.blnDisplayApplicationWarnings = value;
}

bool CDatabaseSchema::blnSchemaUseCustomNames() const
{
    return m_udtDatabaseSchemaProperties.blnUseCustomNames;
}

void CDatabaseSchema::setBlnSchemaUseCustomNames(bool value)
{
    // Only the flag changes. Names that have already been built are not regenerated here.
    m_udtDatabaseSchemaProperties.blnUseCustomNames = value;
}

bool CDatabaseSchema::blnSchemaUsePrimaryKeyPrefix() const
{
    return m_udtDatabaseSchemaProperties.blnUsePrimaryKeyPrefix;
}

void CDatabaseSchema::setBlnSchemaUsePrimaryKeyPrefix(bool value)
{
    // Existing prefixes are not touched by this. They stay until a prefix update runs, such as
    // UpdateAllReferenceNames with updatePrefixes set.
    m_udtDatabaseSchemaProperties.blnUsePrimaryKeyPrefix = value;
}

bool CDatabaseSchema::blnSchemaAutoAddPrimaryKeyColumn() const
{
    return m_udtDatabaseSchemaProperties.blnAutoAddPrimaryKeyColumn;
}

void CDatabaseSchema::setBlnSchemaAutoAddPrimaryKeyColumn(bool value)
{
    m_udtDatabaseSchemaProperties.blnAutoAddPrimaryKeyColumn = value;
}

bool CDatabaseSchema::blnSchemaMakeIdentityColumn() const
{
    return m_udtDatabaseSchemaProperties.blnMakeIdentityColumn;
}

void CDatabaseSchema::setBlnSchemaMakeIdentityColumn(bool value)
{
    m_udtDatabaseSchemaProperties.blnMakeIdentityColumn = value;
}

bool CDatabaseSchema::blnSchemaAutoAddStringColumn() const
{
    return m_udtDatabaseSchemaProperties.blnAutoAddStringColumn;
}

void CDatabaseSchema::setBlnSchemaAutoAddStringColumn(bool value)
{
    m_udtDatabaseSchemaProperties.blnAutoAddStringColumn = value;
}

bool CDatabaseSchema::blnSchemaResetForeignKeysOnTableDrag() const
{
    return m_udtDatabaseSchemaProperties.blnSchemaResetForeignKeysOnTableDrag;
}

void CDatabaseSchema::setBlnSchemaResetForeignKeysOnTableDrag(bool value)
{
    m_udtDatabaseSchemaProperties.blnSchemaResetForeignKeysOnTableDrag = value;
}
// ---- Undo limit -------------------------------------------------------------------

void CDatabaseSchema::setLngSchemaUndoRedoLimit(int32_t value)
{
    try {
        // The check corrects the parameter itself, so it has to come before the assignment: 80 is
        // stored as 50 and -5 as 0.
        RangeCheck(value, 0, 50, true, true, false);
        m_udtDatabaseSchemaProperties.lngUndoRedoLimit = value;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::lngSchemaUndoRedoLimit::Let"));
    }
}

// ---- The remembered login ---------------------------------------------------------

// A login has just succeeded: the target takes its server, server type,
// authentication and login (not the database), blnLoginStored becomes
// true and the document is marked changed. Under Windows authentication
// the login is emptied and no password is remembered; otherwise the
// password is remembered for this server, database and login. The
// password is never written anywhere and never copied into a snapshot.
void CDatabaseSchema::StoreDatabaseLoginPassword(const udtServerConnection& login, const QString& password)
{
    try {
        udtServerConnection& target = m_udtDatabaseSchemaProperties.udtDatabase;
        target.strServer = login.strServer;
        target.lngType = login.lngType;
        // Has to run before the branch below. It wipes the password of an earlier login, so none
        // is left when the new login uses Windows authentication, and it also sets blnLoginStored
        // to false, which is why that flag is raised only at the end.
        DocumentProperties::ForgetDatabaseLoginPassword(*this);
        if (login.blnUseWindowsAuthentication) {
            target.blnUseWindowsAuthentication = true;
            target.strLogin.clear();
        } else {
            target.blnUseWindowsAuthentication = false;
            target.strLogin = login.strLogin;
            // The state keeps the password together with the server, database and login it belongs
            // to. They are copied from the target and not from the login that was passed, because
            // the database name is the target's own. GetRememberedLoginPassword later compares the
            // target with these copies.
            m_state->rememberedLogin.blnHeld = true;
            m_state->rememberedLogin.strPassword = password;
            m_state->rememberedLogin.strServer = target.strServer;
            m_state->rememberedLogin.strName = target.strName;
            m_state->rememberedLogin.strLogin = target.strLogin;
        }
        // Raised under Windows authentication too, where no password is held. The flag says that a
        // login succeeded, and not that there is a password to offer.
        target.blnLoginStored = true;
        setBlnDirty(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::StoreDatabaseLoginPassword"));
    }
}

// The remembered password, offered only while blnLoginStored is true and
// the target uses server authentication with exactly the server,
// database and login it was stored for; false otherwise (password empty).
bool CDatabaseSchema::GetRememberedLoginPassword(QString& password) const
{
    // Emptied before any test, so every answer of false leaves the caller without an old password
    // in the variable.
    password.clear();
    try {
        const udtServerConnection& target = m_udtDatabaseSchemaProperties.udtDatabase;
        // Held and stored are separate flags and both must be set. SetDatabaseSchemaDefaults, for
        // one, lowers blnLoginStored without touching what the state holds.
        if (!m_state->rememberedLogin.blnHeld || !target.blnLoginStored || target.blnUseWindowsAuthentication)
            return false;
        // All three must match exactly, including letter case. If the password was kept for
        // database Sales and the target now names Orders, it is not offered, though server and
        // login are the same. Pointing the target back at Sales makes it available again, since
        // nothing is wiped here.
        if (!IsSameText(target.strServer, m_state->rememberedLogin.strServer, 0)
            || !IsSameText(target.strName, m_state->rememberedLogin.strName, 0)
            || !IsSameText(target.strLogin, m_state->rememberedLogin.strLogin, 0))
            return false;
        password = m_state->rememberedLogin.strPassword;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::GetRememberedLoginPassword"));
        password.clear();
        return false;
    }
}

// Wipes what the state remembers and lowers the stored flag, but leaves the target's server, login
// and authentication as they are, and does not mark the document changed. It has no try of its
// own, so a throw goes to the caller. Calling it with nothing remembered does no harm.
void DocumentProperties::ForgetDatabaseLoginPassword(CDatabaseSchema& document)
{
    WipeText(document.m_state->rememberedLogin.strPassword);
    document.m_state->rememberedLogin.strServer.clear();
    document.m_state->rememberedLogin.strName.clear();
    document.m_state->rememberedLogin.strLogin.clear();
    document.m_state->rememberedLogin.blnHeld = false;
    document.m_udtDatabaseSchemaProperties.udtDatabase.blnLoginStored = false;
}
