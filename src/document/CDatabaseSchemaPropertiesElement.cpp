// The schema properties section of the document file: everything about a
// document that is not a schema object, written and read as the element
// DatabaseSchemaProperties. Dates and decimals are written in one form
// whatever the locale (modDocumentValues).

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPropertiesInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"

#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modDocumentValues.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>
#include <QStringList>

#include <array>
#include <cmath>
#include <functional>

using textconstants::CRLF;
using textconstants::TAB;

namespace {

// Turns a document's general settings into an XML section and back again. Saving runs four writers
// in a fixed order, stops at the first that returns false, and leaves what was already appended in
// the tree. Loading walks the section's children once and picks a reader by upper-cased name, so
// the order and letter case of elements do not matter. A scope guard then fills in a page set-up
// or appearance that was neither read nor already held. Exceptions are caught inside the
// individual steps and passed to ReportFailure, so many failures end one part without ending the
// load. Element and attribute names must match between writers and readers.
const QString kLoadProcedure = QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaProperties");

// Appends an element at the item indentation (raising when it could not be
// made), then, with blankLine, a line holding the item indentation only.
pugi::xml_node AppendItem(pugi::xml_node parent, const QString& name, const QString& text,
                          const QString& indentation, bool blankLine)
{
    // The element is made without the blank line; that line is added to the parent further down,
    // as a sibling after the element.
    pugi::xml_node element = AppendNode(parent, name, text, indentation, false);
    // A null node tests false. Raising here takes the caller straight to its catch block, so no
    // attributes or children are set on a node that does not exist.
    if (!element)
        RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    if (blankLine)
        AppendText(parent, indentation + CRLF);
    // The node is handed back so that the caller can still add attributes or children; the blank
    // line after it belongs to the parent and is not disturbed by them.
    return element;
}

// The three words are the ones LoadDatabaseSchemaProperties compares with. Another value gives an
// empty text, which matches none of them on loading, so the document then keeps the target it
// already has.
QString GenerateToText(int32_t target)
{
    switch (target) {
    case GenerateToDatabase:
        return QStringLiteral("DATABASE");
    case GenerateToFile:
        return QStringLiteral("FILE");
    case GenerateToNotepad:
        return QStringLiteral("NOTEPAD");
    default:
        return QString();
    }
}

// Writes one container with a strPage child for each filled page. The children carry no page
// number, so LoadScriptPages numbers them by position; the caller therefore compacts the list
// first, or a page after a gap would come back under a lower number.
void SaveScriptContainer(pugi::xml_node section, const QString& name, const QStringList& pages,
                         const QString& indentation)
{
    pugi::xml_node container = AppendItem(section, name, QString(), indentation, false);
    AppendText(container, CRLF + CRLF);
    // Pages are numbered from 1 and slot 0 is not written. The second test guards a list shorter
    // than expected: with 4 entries the loop writes pages 1 to 3 at most.
    for (int32_t page = 1; page <= ScriptPageCount && page < pages.size(); ++page) {
        // An empty page gets no element, because on loading it would use up one of the
        // ScriptPageCount places.
        if (pages.at(page).isEmpty())
            continue;
        AppendItem(container, QStringLiteral("strPage"), pages.at(page), indentation + TAB, false);
        AppendText(container, CRLF);
    }
    // This text stands just before the container's closing tag and lines it up with the opening
    // one.
    AppendText(container, indentation);
    AppendText(section, CRLF);
}

// Writes a record as attributes of one element. LoadAppearance looks these up by name, so a
// renamed attribute would silently load as the application's setting instead.
void SaveAppearance(pugi::xml_node section, const QString& name, const udtObjectAppearance& appearance,
                    const QString& indentation)
{
    pugi::xml_node element = AppendItem(section, name, QString(), indentation, true);
    SetAttribute(element, QStringLiteral("strFontName"), appearance.strFontName);
    // This text form is the one ReadDocumentDecimal takes back; a number formatted by the user's
    // locale might use a decimal comma.
    SetAttribute(element, QStringLiteral("sngFontSize"), DocumentDecimalText(appearance.sngFontSize));
    // Colours are written as plain decimal numbers: 0xFFFFFF becomes 16777215, the highest value
    // IsUsableColour accepts on loading.
    SetAttribute(element, QStringLiteral("lngFontColor"), QString::number(appearance.lngFontColor));
    SetAttribute(element, QStringLiteral("lngBackColor"), QString::number(appearance.lngBackColor));
    SetAttribute(element, QStringLiteral("blnDisplayIcon"), FlagText(appearance.blnDisplayIcon));
    SetAttribute(element, QStringLiteral("blnDisplayOptional"), FlagText(appearance.blnDisplayOptional));
}

// Reads up to ten strPage children into pages 1 to 10, then closes the gaps.
void LoadScriptPages(const pugi::xml_node& container, QStringList& pages, const QString& word,
                     const QString& procedure, const QString& fileName)
{
    // A failure is reported here and not passed on, so the section goes on with its next element.
    // Pages stored before the failure stay where they are, and the closing of gaps is skipped.
    try {
        SetStatus(QStringLiteral("Now Loading: ") + fileName + QStringLiteral(" - ") + word
                  + QStringLiteral(" Scripts"));
        const QString opening = procedure + QStringLiteral("( ).");
        int32_t count = 0;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            // Tested before the name, so that these nodes are passed over without being reported
            // as unknown.
            if (IsSkippedNode(child))
                continue;
            if (NodeNameUpper(child) != QStringLiteral("STRPAGE")) {
                ReportUnknownNode(opening, child);
                continue;
            }
            // Tested before the count goes up, so the page after the last permitted one is refused
            // before it can be stored beyond the numbered slots. Leaving the loop means the
            // message is logged once, however many pages follow.
            if (count == ScriptPageCount) {
                WriteLog(opening + CRLF + QStringLiteral("Error.  There can only be ")
                             + QString::number(ScriptPageCount) + QStringLiteral(" ") + word
                             + QStringLiteral(" Script pages in a Schema.") + CRLF
                             + QStringLiteral("The rest of the pages will not be loaded."),
                         true);
                break;
            }
            // Counting up first puts the first page in slot 1, matching SaveScriptContainer. The
            // list must already hold at least ScriptPageCount + 1 entries, because indexing a
            // QStringList does not make it grow.
            ++count;
            pages[count] = ReadSQLText(child, opening + QStringLiteral("  "),
                                       QStringLiteral("The ") + word + QStringLiteral(" Script page ")
                                           + QString::number(count));
        }
        // An empty strPage still takes a number: texts A, empty and B go to slots 1, 2 and 3, and
        // the gap at 2 is closed here.
        CompactStringArray(pages);
    } catch (...) {
        ReportFailure(procedure);
    }
}

// The largest font size an appearance may hold, in points.
constexpr float MaximumAppearanceFontSize = 1638.0F;

// A name made up of blanks counts as empty. Whether a font of that name is installed is not
// tested.
bool IsUsableFontName(const QString& name)
{
    return !name.trimmed().isEmpty();
}

// The lower bound is excluded and the upper one included: 0 is refused, 1638 is accepted and
// 1638.5 is refused. Infinity and NaN are refused as well.
bool IsUsableFontSize(float size)
{
    return std::isfinite(size) && size > 0.0F && size <= MaximumAppearanceFontSize;
}

// Accepts 0 to 16777215, the range of 24 bits. A negative number such as -1 is refused and not
// reduced to its low bits.
bool IsUsableColour(int32_t colour)
{
    return colour >= 0 && colour <= 0xFFFFFF;
}

// Values out of range (an empty font name or a font size of 0 would draw
// every box as a black square) take the application's setting of that
// kind, or its built-in default when that is out of range too; the load
// reports each field it replaced (when report says so: an appearance the
// file does not hold is no fault of the file's). A box kind's fonts count;
// of the foreign key's record only the line colour is used.
void RepairLoadedAppearance(udtObjectAppearance& appearance, const udtObjectAppearance& setting,
                            const udtObjectAppearance& builtIn, bool withFont, const QString& procedure,
                            bool report)
{
    // Collects the names of the replaced fields, so that one message can list them together.
    QStringList replaced;
    // The parameters are generic because the same steps serve a text, a decimal and a whole
    // number; the test passed as usable must suit the type of the field.
    const auto repair = [&replaced](auto& value, auto usable, const auto& first, const auto& second,
                                    const char* name) {
        if (usable(value))
            return;
        // The setting is tested but the built-in value is taken as it is, so the built-in record
        // must hold usable values. A font size of 0 with a setting of 2000 takes the built-in
        // size, since 2000 is above 1638 too.
        value = usable(first) ? first : second;
        replaced.append(QString::fromLatin1(name));
    };
    // Without a font, the name, size and font colour keep whatever was read, in range or not, and
    // are not reported.
    if (withFont) {
        repair(appearance.strFontName, IsUsableFontName, setting.strFontName, builtIn.strFontName, "strFontName");
        repair(appearance.sngFontSize, IsUsableFontSize, setting.sngFontSize, builtIn.sngFontSize, "sngFontSize");
        repair(appearance.lngFontColor, IsUsableColour, setting.lngFontColor, builtIn.lngFontColor, "lngFontColor");
    }
    // Checked for every kind of appearance, the foreign key included. The two display flags need
    // no check, as a bool has no value out of range.
    repair(appearance.lngBackColor, IsUsableColour, setting.lngBackColor, builtIn.lngBackColor, "lngBackColor");
    // The report flag affects the message alone; the replacements above have been made either way.
    if (report && !replaced.isEmpty())
        WriteLog(procedure + QStringLiteral("().  Error.") + CRLF
                     + QStringLiteral("The appearance held values out of range, replaced by the application's: ")
                     + replaced.join(QStringLiteral(", ")),
                 true);
}

// Reads the six attributes of an appearance element into the record; each
// absent attribute (all of them, for an element the file does not hold: a
// null element) takes the application's current setting of that kind.
// An attribute that cannot be read is reported and ends the reading (the
// rest keep the record's values); the values are checked whatever was read.
// Colours are read as written, sign included: one out of range is replaced
// and reported, never read as another colour.
void LoadAppearance(const pugi::xml_node& element, udtObjectAppearance& appearance,
                    const std::function<udtObjectAppearance()>& applicationDefault, const QString& procedure,
                    const udtObjectAppearance& builtIn, bool withFont)
{
    // The fields are filled one after the other, so a failure leaves a mixed record: if
    // lngFontColor cannot be read, the name and size are from the file, while both colours and
    // both flags keep their earlier values.
    try {
        // The default is a function, called again for each attribute, so the settings are those in
        // force during the load.
        appearance.strFontName =
            GetAttribute(element, QStringLiteral("strFontName"), applicationDefault().strFontName, false);
        // The default is turned into document text and read back by the same reader, so absent and
        // present attributes take one path.
        appearance.sngFontSize = ReadDocumentDecimal(GetAttribute(
            element, QStringLiteral("sngFontSize"), DocumentDecimalText(applicationDefault().sngFontSize), false));
        appearance.lngFontColor = ReadDocumentWholeNumber(GetAttribute(
            element, QStringLiteral("lngFontColor"), QString::number(applicationDefault().lngFontColor), false));
        appearance.lngBackColor = ReadDocumentWholeNumber(GetAttribute(
            element, QStringLiteral("lngBackColor"), QString::number(applicationDefault().lngBackColor), false));
        appearance.blnDisplayIcon = ReadElementFlag(GetAttribute(
            element, QStringLiteral("blnDisplayIcon"), FlagText(applicationDefault().blnDisplayIcon), true));
        appearance.blnDisplayOptional = ReadElementFlag(GetAttribute(
            element, QStringLiteral("blnDisplayOptional"), FlagText(applicationDefault().blnDisplayOptional), true));
    } catch (...) {
        ReportFailure(procedure);
    }
    // A second try block, so that the check runs even when the reading above failed. A record
    // still cleared at that point would otherwise keep its font size of 0.
    try {
        // An empty node means that the file held no such element, so replacements are then made
        // without a log entry.
        RepairLoadedAppearance(appearance, applicationDefault(), builtIn, withFont, procedure, !element.empty());
    } catch (...) {
        ReportFailure(procedure);
    }
}

} // namespace

// ---- Writing ------------------------------------------------------------------------

bool CDatabaseSchema::SaveDatabaseSchemaProperties(pugi::xml_node parent, const QString& indentation)
{
    // Builds the section in the parent's tree and returns false on failure. Nothing already
    // appended is taken out again, so a caller that gets false should not treat the tree as
    // complete.
    try {
        SetStatus(QStringLiteral("Now Saving ") + m_udtDatabaseSchemaProperties.strPathAndFileName
                      + QStringLiteral(" - Schema Properties"),
                  true, 15);
        // Stamped before the items are written, so that the file and the document in memory hold
        // the same time. The new time stays in memory even if a later step fails.
        m_udtDatabaseSchemaProperties.dtmLastModified = CurrentDocumentTime();
        // A null parent is turned into an error here, before anything is appended to it.
        if (!parent)
            RaiseObjectNotSet();
        AppendText(parent, CRLF + CRLF);
        pugi::xml_node section =
            AppendNode(parent, QStringLiteral("DatabaseSchemaProperties"), QString(), indentation + TAB, true);
        if (!section)
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
        // Items stand two tabs deeper than the caller's indentation: one for the section itself
        // and one for its content.
        const QString items = indentation + TAB + TAB;
        // The order here is the order in the file. Because && stops at the first false, the later
        // writers do not run after a failure.
        const bool written = DocumentProperties::SaveDatabaseSchemaPropertiesItems(*this, section, items)
                             && DocumentProperties::SaveDatabaseSchemaDatabaseProperties(*this, section, items)
                             && DocumentProperties::SaveDatabaseSchemaPageProperties(*this, section, items)
                             && DocumentProperties::SaveDatabaseSchemaApplicationSettings(*this, section, items);
        // The writer that failed has already reported the failure, so nothing more is reported
        // here.
        if (!written)
            return false;
        // Supplies the blank line after the last item, which the application settings writer
        // leaves out for this reason.
        AppendText(section, items + CRLF);
        // Lines up the section's closing tag with its opening tag.
        AppendText(section, indentation + TAB);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaProperties"));
        return false;
    }
}

// Writes the items held as element text, then the scripts. An item that cannot be made raises
// inside AppendItem, and the catch block turns that into false, which ends the whole save.
bool DocumentProperties::SaveDatabaseSchemaPropertiesItems(CDatabaseSchema& document, pugi::xml_node section, const QString& indentation)
{
    try {
        const ::udtDatabaseSchemaProperties& properties = document.m_udtDatabaseSchemaProperties;
        AppendText(section, indentation + CRLF);
        AppendItem(section, QStringLiteral("strName"), properties.strName, indentation, true);
        AppendItem(section, QStringLiteral("strVersion"), properties.strVersion.GetVersionString(), indentation, true);
        AppendItem(section, QStringLiteral("strAuthor"), properties.strAuthor, indentation, true);
        AppendItem(section, QStringLiteral("dtmCreated"), DocumentDateText(properties.dtmCreated), indentation, true);
        AppendItem(section, QStringLiteral("dtmLastModified"), DocumentDateText(properties.dtmLastModified),
                   indentation, true);
        // The generation target and its path and file name belong to the document itself, not to
        // the properties record, so they are taken from there.
        AppendItem(section, QStringLiteral("strGenerateTo"), GenerateToText(document.m_enuGenerateTo), indentation, true);
        AppendItem(section, QStringLiteral("strGenerateToFilePath"), document.m_strGenerateToFilePath, indentation, true);
        AppendItem(section, QStringLiteral("strGenerateToFileFilename"), document.m_strGenerateToFileFilename, indentation,
                   true);
        // Blanks at the ends are trimmed in the written text alone; the description in memory
        // keeps them until the document is loaded again.
        AppendItem(section, QStringLiteral("strDescription"), TrimBlanks(properties.strDescription), indentation,
                   true);
        // The scripts are reported under their own procedure name, so their result is passed on
        // without another report.
        return SaveBeforeAfterScripts(document, section, indentation);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaPropertiesItems"));
        return false;
    }
}

// The document is not constant here because compacting changes its own page lists. Both lists must
// be compacted before they are written, since the file keeps the order of the pages but not their
// numbers: pages 1 and 3 would load as 1 and 2.
bool DocumentProperties::SaveBeforeAfterScripts(CDatabaseSchema& document, pugi::xml_node section, const QString& indentation)
{
    try {
        DocumentProperties::CompactAfterScripts(document);
        DocumentProperties::CompactBeforeScripts(document);
        SaveScriptContainer(section, QStringLiteral("strBeforeScripts"), document.m_udtDatabaseSchemaProperties.strBeforeScripts,
                            indentation);
        SaveScriptContainer(section, QStringLiteral("strAfterScripts"), document.m_udtDatabaseSchemaProperties.strAfterScripts,
                            indentation);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveBeforeAfterScripts"));
        return false;
    }
}

// Empty texts and a false flag are left out. This works because LoadDatabaseTarget takes an empty
// text and FALSE for absent attributes, so the two must be changed together.
bool DocumentProperties::SaveDatabaseSchemaDatabaseProperties(CDatabaseSchema& document, pugi::xml_node section, const QString& indentation)
{
    try {
        const udtServerConnection& target = document.m_udtDatabaseSchemaProperties.udtDatabase;
        pugi::xml_node element = AppendItem(section, QStringLiteral("Database"), QString(), indentation, true);
        // Written even when 0, unlike the texts below.
        SetAttribute(element, QStringLiteral("lngType"), QString::number(target.lngType));
        if (!target.strServer.isEmpty())
            SetAttribute(element, QStringLiteral("strServer"), target.strServer);
        if (!target.strName.isEmpty())
            SetAttribute(element, QStringLiteral("strName"), target.strName);
        // The flag and the login exclude each other in the file. A login held while Windows
        // authentication is on is not written, so it is empty after the next load.
        if (target.blnUseWindowsAuthentication)
            SetAttribute(element, QStringLiteral("blnUseWindowsAuthentication"), FlagText(true, FlagLetterCase::Upper));
        else if (!target.strLogin.isEmpty())
            SetAttribute(element, QStringLiteral("strLogin"), target.strLogin);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaDatabaseProperties"));
        return false;
    }
}

// Writes the page set-up as attributes of one element. They are written whatever their value, so
// the defaults in LoadDatabaseSchemaPageSetupProperties come into play for files that lack an
// attribute, not for those saved here.
bool DocumentProperties::SaveDatabaseSchemaPageProperties(CDatabaseSchema& document, pugi::xml_node section, const QString& indentation)
{
    try {
        const ::udtPageSetup& setup = document.m_udtDatabaseSchemaProperties.udtPageSetup;
        pugi::xml_node element = AppendItem(section, QStringLiteral("PageSetup"), QString(), indentation, true);
        SetAttribute(element, QStringLiteral("lngHeightInPages"), QString::number(setup.lngHeightInPages));
        SetAttribute(element, QStringLiteral("lngWidthInPages"), QString::number(setup.lngWidthInPages));
        SetAttribute(element, QStringLiteral("sngPageHeight"), DocumentDecimalText(setup.sngPageHeight));
        SetAttribute(element, QStringLiteral("sngPageWidth"), DocumentDecimalText(setup.sngPageWidth));
        SetAttribute(element, QStringLiteral("sngMargin"), DocumentDecimalText(setup.sngMargin));
        SetAttribute(element, QStringLiteral("lngPageOrientation"), QString::number(setup.lngPageOrientation));
        SetAttribute(element, QStringLiteral("blnShowPageNumbers"), FlagText(setup.blnShowPageNumbers));
        SetAttribute(element, QStringLiteral("blnShowPageLines"), FlagText(setup.blnShowPageLines));
        SetAttribute(element, QStringLiteral("blnPrintHeaderAndFooter"), FlagText(setup.blnPrintHeaderAndFooter));
        SetAttribute(element, QStringLiteral("strPrintHeader"), setup.strPrintHeader);
        SetAttribute(element, QStringLiteral("strPrintFooter"), setup.strPrintFooter);
        // This flag comes from the document, not from the page set-up record, though it shares the
        // element; the loader puts it back in the document.
        SetAttribute(element, QStringLiteral("blnLockFormatting"), FlagText(document.m_blnLockSchemaFormatting));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaPageProperties"));
        return false;
    }
}

// Wraps SaveAppearance so that a failure is reported under the name passed as procedure and
// becomes a false result that the caller can chain.
bool DocumentProperties::SaveObjectAppearance(pugi::xml_node section, const QString& name,
                                              const udtObjectAppearance& appearance, const QString& indentation,
                                              const QString& procedure)
{
    try {
        SaveAppearance(section, name, appearance, indentation);
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

bool DocumentProperties::SaveDatabaseSchemaApplicationSettings(CDatabaseSchema& document, pugi::xml_node section, const QString& indentation)
{
    try {
        // The chain stops at the first appearance that fails, and the settings below are then not
        // written either.
        const bool appearances =
            SaveObjectAppearance(section, QStringLiteral("CommentAppearance"), document.udtCommentAppearance(),
                                 indentation, QStringLiteral("CDatabaseSchema::SaveCommentAppearance"))
            && SaveObjectAppearance(section, QStringLiteral("ForeignKeyAppearance"),
                                    document.udtSchemaForeignKeyAppearance(), indentation,
                                    QStringLiteral("CDatabaseSchema::SaveForeignKeyAppearance"))
            && SaveObjectAppearance(section, QStringLiteral("TableAppearance"), document.udtSchemaTableAppearance(),
                                    indentation, QStringLiteral("CDatabaseSchema::SaveTableAppearance"))
            && SaveObjectAppearance(section, QStringLiteral("ViewAppearance"), document.udtSchemaViewAppearance(),
                                    indentation, QStringLiteral("CDatabaseSchema::SaveViewAppearance"));
        if (!appearances)
            return false;
        // From here on each setting is an element of its own with its value as text, and
        // LoadDatabaseSchemaProperties has a branch for each of these names.
        AppendItem(section, QStringLiteral("lngUndoRedoLimit"), QString::number(document.lngSchemaUndoRedoLimit()), indentation,
                   true);
        AppendItem(section, QStringLiteral("blnDisplayApplicationWarnings"),
                   FlagText(document.blnSchemaDisplayApplicationWarnings()), indentation, true);
        AppendItem(section, QStringLiteral("blnUseCustomNames"), FlagText(document.blnSchemaUseCustomNames()), indentation,
                   true);
        AppendItem(section, QStringLiteral("blnUsePrimaryKeyPrefix"), FlagText(document.blnSchemaUsePrimaryKeyPrefix()),
                   indentation, true);
        AppendItem(section, QStringLiteral("blnAutoAddPrimaryKeyColumn"), FlagText(document.blnSchemaAutoAddPrimaryKeyColumn()),
                   indentation, true);
        AppendItem(section, QStringLiteral("blnMakeIdentityColumn"), FlagText(document.blnSchemaMakeIdentityColumn()),
                   indentation, true);
        AppendItem(section, QStringLiteral("blnAutoAddStringColumn"), FlagText(document.blnSchemaAutoAddStringColumn()),
                   indentation, true);
        // No blank line is asked for after this last item, because SaveDatabaseSchemaProperties
        // adds it; true here would write it twice. Unlike the flags above, the element name holds
        // the word Schema, and the loader expects it that way.
        AppendItem(section, QStringLiteral("blnSchemaResetForeignKeysOnTableDrag"),
                   FlagText(document.blnSchemaResetForeignKeysOnTableDrag()), indentation, false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveDatabaseSchemaApplicationSettings"));
        return false;
    }
}

// ---- Reading ------------------------------------------------------------------------

bool CDatabaseSchema::LoadDatabaseSchemaProperties(pugi::xml_node element)
{
    // Values go straight into the document as they are read, so a failure part-way leaves the
    // earlier ones in place. An exception that reaches the catch block below ends the section, and
    // the elements after it stay unread.
    try {
        ::udtDatabaseSchemaProperties& properties = m_udtDatabaseSchemaProperties;
        SetStatus(QStringLiteral("Now Loading: ") + GetFileName(properties.strPathAndFileName, false)
                  + QStringLiteral(" - Schema Properties"));
        const QString opening = kLoadProcedure + QStringLiteral("( ).");
        // The page set-up and the appearances of a cleared document that the
        // section does not hold are read as empty elements: what a save then
        // writes reads back the same.
        bool pageSetupRead = false;
        // The places stand for the comment, foreign key, table and view appearances, in that
        // order; the guard and the branches below must use the same ones.
        std::array<bool, 4> appearanceRead{};
        // Runs on every way out of the block: the normal end, the early return after a failed
        // database target, and an exception, where it runs before the catch block. Code added here
        // must not let an exception out, since that would end the program during unwinding.
        const auto readMissing = qScopeGuard([&] {
            const pugi::xml_node none;
            const ::udtPageSetup& setup = properties.udtPageSetup;
            // Both conditions are needed. The flag keeps a set-up that was just read, even one
            // with zeros, and the tests for 0 keep a set-up the document already had before
            // loading.
            if (!pageSetupRead && setup.lngHeightInPages == 0 && setup.lngWidthInPages == 0
                && setup.sngPageHeight == 0.0F && setup.sngPageWidth == 0.0F)
                DocumentLoading::LoadDatabaseSchemaPageSetupProperties(*this, none);
            // A default-constructed record serves as the mark of a cleared one; an appearance that
            // differs from it in what the comparison covers is left alone.
            const udtObjectAppearance cleared;
            if (!appearanceRead[0] && properties.udtCommentAppearance == cleared)
                DocumentLoading::LoadCommentAppearance(*this, none);
            if (!appearanceRead[1] && properties.udtSchemaForeignKeyAppearance == cleared)
                DocumentLoading::LoadForeignKeyAppearance(*this, none);
            if (!appearanceRead[2] && properties.udtSchemaTableAppearance == cleared)
                DocumentLoading::LoadTableAppearance(*this, none);
            if (!appearanceRead[3] && properties.udtSchemaViewAppearance == cleared)
                DocumentLoading::LoadViewAppearance(*this, none);
        });
        // A plain item that occurs twice takes the value of its last occurrence, since later ones
        // overwrite earlier ones.
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            // A function rather than a value, so that the node's text is fetched just in the
            // branches that use it.
            const auto text = [&child] { return NodeText(child); };
            if (name == QStringLiteral("STRNAME")) {
                properties.strName = text();
            } else if (name == QStringLiteral("STRVERSION")) {
                properties.strVersion.LoadFromString(text(), true);
            } else if (name == QStringLiteral("STRAUTHOR")) {
                properties.strAuthor = text();
            } else if (name == QStringLiteral("DTMCREATED")) {
                properties.dtmCreated = ReadDocumentDate(text());
            } else if (name == QStringLiteral("DTMLASTMODIFIED")) {
                properties.dtmLastModified = ReadDocumentDate(text());
            } else if (name == QStringLiteral("STRGENERATETO")) {
                const QString target = text().toUpper();
                // Another word, or an empty text, changes nothing and is not reported.
                if (target == QStringLiteral("DATABASE"))
                    m_enuGenerateTo = GenerateToDatabase;
                else if (target == QStringLiteral("NOTEPAD"))
                    m_enuGenerateTo = GenerateToNotepad;
                else if (target == QStringLiteral("FILE"))
                    m_enuGenerateTo = GenerateToFile;
            } else if (name == QStringLiteral("STRGENERATETOFILEPATH")) {
                m_strGenerateToFilePath = text();
            } else if (name == QStringLiteral("STRGENERATETOFILEFILENAME")) {
                m_strGenerateToFileFilename = text();
            } else if (name == QStringLiteral("STRDESCRIPTION")) {
                properties.strDescription = RepairSingleLineFeedCharacters(text());
            } else if (name == QStringLiteral("STRBEFORESCRIPTS")) {
                DocumentLoading::LoadBeforeScriptPages(*this, child);
            } else if (name == QStringLiteral("STRAFTERSCRIPTS")) {
                DocumentLoading::LoadAfterScriptPages(*this, child);
            } else if (name == QStringLiteral("STRBEFORESCRIPT")) {
                // The singular name holds a single script, which goes to page 1. Saving writes the
                // container form instead, so the element changes shape at the next save. If a
                // section holds both forms, the later one decides page 1.
                properties.strBeforeScripts[1] =
                    ReadSQLText(child, opening + QStringLiteral("  "), QStringLiteral("The Before Script page 1"));
            } else if (name == QStringLiteral("STRAFTERSCRIPT")) {
                properties.strAfterScripts[1] =
                    ReadSQLText(child, opening + QStringLiteral("  "), QStringLiteral("The After Script page 1"));
            } else if (name == QStringLiteral("DATABASE")) {
                // Of the readers called here, this one can end the section by its result. It has
                // reported the failure itself, and the guard still fills in what is missing.
                if (!DocumentLoading::LoadDatabaseTarget(*this, child))
                    return false;
            } else if (name == QStringLiteral("PAGESETUP")) {
                DocumentLoading::LoadDatabaseSchemaPageSetupProperties(*this, child);
                // Set even when the reader reported a failure, as it returns nothing. The guard
                // then leaves what was read in place and does not put defaults over it.
                pageSetupRead = true;
            } else if (name == QStringLiteral("COMMENTAPPEARANCE")) {
                DocumentLoading::LoadCommentAppearance(*this, child);
                appearanceRead[0] = true;
            } else if (name == QStringLiteral("FOREIGNKEYAPPEARANCE")) {
                DocumentLoading::LoadForeignKeyAppearance(*this, child);
                appearanceRead[1] = true;
            } else if (name == QStringLiteral("TABLEAPPEARANCE")) {
                DocumentLoading::LoadTableAppearance(*this, child);
                appearanceRead[2] = true;
            } else if (name == QStringLiteral("VIEWAPPEARANCE")) {
                DocumentLoading::LoadViewAppearance(*this, child);
                appearanceRead[3] = true;
            } else if (name == QStringLiteral("LNGUNDOREDOLIMIT")) {
                // The application settings go through the document's setters, not straight into
                // fields, so whatever a setter does also happens on loading.
                setLngSchemaUndoRedoLimit(ReadDocumentWholeNumber(text()));
            } else if (name == QStringLiteral("BLNDISPLAYAPPLICATIONWARNINGS")) {
                setBlnSchemaDisplayApplicationWarnings(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNUSECUSTOMNAMES")) {
                setBlnSchemaUseCustomNames(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNUSEPRIMARYKEYPREFIX")) {
                setBlnSchemaUsePrimaryKeyPrefix(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNAUTOADDPRIMARYKEYCOLUMN")) {
                setBlnSchemaAutoAddPrimaryKeyColumn(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNMAKEIDENTITYCOLUMN")) {
                setBlnSchemaMakeIdentityColumn(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNAUTOADDSTRINGCOLUMN")) {
                setBlnSchemaAutoAddStringColumn(ReadElementFlag(text()));
            } else if (name == QStringLiteral("BLNSCHEMARESETFOREIGNKEYSONTABLEDRAG")) {
                setBlnSchemaResetForeignKeysOnTableDrag(ReadElementFlag(text()));
            } else {
                // An unknown element is reported and the loop goes on, so it does not cost the
                // rest of the section.
                ReportUnknownNode(opening, child);
            }
        }
        return true;
    } catch (...) {
        ReportFailure(kLoadProcedure);
        return false;
    }
}

// The target database, attribute by attribute. A number outside the 32-bit
// range or a refused flag is reported as the section's failure: the section
// ends there. The login, the server and the database name are taken as
// written (a login may hold ".", "-", "@" or "\", a database name "-", ".",
// "%", "&" or any letter); a database name SQL Server cannot hold is kept as
// written too, and the load says why it will be refused. The
// Windows-authentication flag is taken as written, whatever the server type.
bool DocumentLoading::LoadDatabaseTarget(CDatabaseSchema& document, const pugi::xml_node& element)
{
    // The fields are assigned in turn. If the flag at the end is refused, the type, server, name
    // and login have already been stored.
    try {
        udtServerConnection& target = document.m_udtDatabaseSchemaProperties.udtDatabase;
        target.lngType =
            ReadLeadingWholeNumber(GetAttribute(element, QStringLiteral("lngType"), QStringLiteral("0"), true));
        target.strServer = GetAttribute(element, QStringLiteral("strServer"), QString(), false);
        target.strName = GetAttribute(element, QStringLiteral("strName"), QString(), false);
        const QString problems = DatabaseNameProblems(target.strName);
        // Control characters are removed from the name in the message alone. The last two
        // characters of the problem text, the length of one CRLF, are cut off, so a text that is
        // not empty must have at least two.
        if (!problems.isEmpty())
            WriteLog(kLoadProcedure + QStringLiteral("( ).  Error.") + CRLF + QStringLiteral("The target Database name ")
                         + RemoveControlCharacters(target.strName) + QStringLiteral(" cannot be used until it is edited:")
                         + CRLF + problems.chopped(2),
                     true);
        // Read whatever the authentication flag says, so a file that holds both a login and the
        // flag keeps both until it is saved again.
        target.strLogin = GetAttribute(element, QStringLiteral("strLogin"), QString(), false);
        // The default must stay FALSE, because saving leaves the attribute out when the flag is
        // off.
        target.blnUseWindowsAuthentication = ReadElementFlag(
            GetAttribute(element, QStringLiteral("blnUseWindowsAuthentication"), QStringLiteral("FALSE"), true));
        return true;
    } catch (...) {
        ReportFailure(kLoadProcedure);
        return false;
    }
}

// The list is passed by reference and filled in place. The word Before appears in the status line
// and in the messages.
void DocumentLoading::LoadBeforeScriptPages(CDatabaseSchema& document, const pugi::xml_node& container)
{
    LoadScriptPages(container, document.m_udtDatabaseSchemaProperties.strBeforeScripts, QStringLiteral("Before"),
                    QStringLiteral("CDatabaseSchema::LoadBeforeScriptPages"),
                    GetFileName(document.m_udtDatabaseSchemaProperties.strPathAndFileName, false));
}

// Works as its counterpart for the Before pages does, but with its own list, word and procedure
// name, so that messages tell the two apart.
void DocumentLoading::LoadAfterScriptPages(CDatabaseSchema& document, const pugi::xml_node& container)
{
    LoadScriptPages(container, document.m_udtDatabaseSchemaProperties.strAfterScripts, QStringLiteral("After"),
                    QStringLiteral("CDatabaseSchema::LoadAfterScriptPages"),
                    GetFileName(document.m_udtDatabaseSchemaProperties.strPathAndFileName, false));
}

// Also called with an empty node, when each attribute takes the default given here. That is how a
// cleared document gets its page set-up. Failures are reported and not passed on, so the section
// continues.
void DocumentLoading::LoadDatabaseSchemaPageSetupProperties(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        ::udtPageSetup& setup = document.m_udtDatabaseSchemaProperties.udtPageSetup;
        // Defaults are given as text and go through the same reader as an attribute from the file,
        // so each one must be in a form that reader accepts.
        const auto attribute = [&element](const char* name, const QString& defaultText, bool clean) {
            return GetAttribute(element, QString::fromLatin1(name), defaultText, clean);
        };
        // The page counts go through the document's setters, while the fields after them are
        // written directly.
        document.setLngHeightInPages(ReadLeadingWholeNumber(attribute("lngHeightInPages", QStringLiteral("2"), true)));
        document.setLngWidthInPages(ReadLeadingWholeNumber(attribute("lngWidthInPages", QStringLiteral("2"), true)));
        setup.lngPageOrientation = ReadLeadingWholeNumber(attribute("lngPageOrientation", QStringLiteral("1"), true));
        // The default 11 is made into text by DocumentDecimalText and not typed as a literal, so
        // it is in the form ReadDocumentDecimal reads.
        setup.sngPageHeight = ReadDocumentDecimal(attribute("sngPageHeight", DocumentDecimalText(11.0f), false));
        setup.sngPageWidth = ReadDocumentDecimal(attribute("sngPageWidth", DocumentDecimalText(8.5f), false));
        setup.sngMargin = ReadDocumentDecimal(attribute("sngMargin", DocumentDecimalText(0.5f), false));
        // The page size, the margin and the orientation held as every page
        // setup the document takes.
        HoldPageSetupLimits(setup);
        setup.blnShowPageNumbers = ReadElementFlag(attribute("blnShowPageNumbers", FlagText(true), true));
        setup.blnShowPageLines = ReadElementFlag(attribute("blnShowPageLines", FlagText(true), true));
        setup.blnPrintHeaderAndFooter = ReadElementFlag(attribute("blnPrintHeaderAndFooter", FlagText(true), true));
        // Header and footer trimmed, cut to 50 characters and trimmed again,
        // so that what is written reads back the same.
        const auto headerText = [](const QString& text) { return TrimBlanks(TrimBlanks(text).left(50)); };
        // With 49 letters, a blank and more text, the cut to 50 leaves a blank at the end and the
        // second trim brings it to 49. Without that trim, the next load would shorten the text
        // once more. The default text has 40 characters and is not cut.
        setup.strPrintHeader =
            headerText(attribute("strPrintHeader", QStringLiteral("<Filename>     <Version>     <PrintDate>"), false));
        setup.strPrintFooter =
            headerText(attribute("strPrintFooter", QStringLiteral("<PageNumber> of <PageCount>"), false));
        document.m_blnLockSchemaFormatting = ReadElementFlag(attribute("blnLockFormatting", FlagText(false), true));
    } catch (...) {
        // The fields after the one that failed keep their earlier values. The limits are applied
        // again because the failure may have come before the call above.
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaPageSetupProperties"));
        // What was read before the failure is kept, but never outside the
        // page limits.
        HoldPageSetupLimits(document.m_udtDatabaseSchemaProperties.udtPageSetup);
    }
}

namespace {

// The built-in appearance records: comment, foreign key, table and view.
const std::array<udtObjectAppearance, 4>& BuiltInAppearanceRecords()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid. The language makes sure that this happens once, even with several threads.
    static const std::array<udtObjectAppearance, 4> records = [] {
        std::array<udtObjectAppearance, 4> built;
        // The order of the arguments fixes which place holds which kind; the four loaders below
        // rely on 0 to 3 in this order.
        BuildDefaultApplicationAppearanceStructures(built[0], built[1], built[2], built[3]);
        return built;
    }();
    return records;
}

} // namespace

// Passes the settings function itself and not its result, so that LoadAppearance asks for the
// setting while it reads. The built-in record must be of the same kind as the setting.
void DocumentLoading::LoadCommentAppearance(CDatabaseSchema& document, const pugi::xml_node& element)
{
    LoadAppearance(element, document.m_udtDatabaseSchemaProperties.udtCommentAppearance, udtGlobalCommentAppearance,
                   QStringLiteral("CDatabaseSchema::LoadCommentAppearance"), BuiltInAppearanceRecords()[0], true);
}

// The last argument turns off the font checks, so an unusable font in the file is kept and not
// reported here; the back colour is still checked and repaired.
void DocumentLoading::LoadForeignKeyAppearance(CDatabaseSchema& document, const pugi::xml_node& element)
{
    LoadAppearance(element, document.m_udtDatabaseSchemaProperties.udtSchemaForeignKeyAppearance,
                   udtGlobalForeignKeyAppearance, QStringLiteral("CDatabaseSchema::LoadForeignKeyAppearance"),
                   BuiltInAppearanceRecords()[1], false);
}

// Writes into the properties record directly, and the font is checked along with the back colour,
// since the last argument is true.
void DocumentLoading::LoadTableAppearance(CDatabaseSchema& document, const pugi::xml_node& element)
{
    LoadAppearance(element, document.m_udtDatabaseSchemaProperties.udtSchemaTableAppearance, udtGlobalTableAppearance,
                   QStringLiteral("CDatabaseSchema::LoadTableAppearance"), BuiltInAppearanceRecords()[2], true);
}

// Uses place 3 of the built-in records; a wrong place would go unnoticed until both the file's
// value and the application's setting were out of range.
void DocumentLoading::LoadViewAppearance(CDatabaseSchema& document, const pugi::xml_node& element)
{
    LoadAppearance(element, document.m_udtDatabaseSchemaProperties.udtSchemaViewAppearance, udtGlobalViewAppearance,
                   QStringLiteral("CDatabaseSchema::LoadViewAppearance"), BuiltInAppearanceRecords()[3], true);
}
