// Copy, Cut and Paste through the system clipboard, and reading pasted
// objects from clipboard text: the paste command creates a
// fresh document and has it read the text; the objects it holds afterwards
// are merged into the open document by the paste command. Nothing here looks
// at the open document: the objects' own readers check names against this
// document only.
//
// The text is document XML whose first DatabaseSchemaObjects section holds
// the objects. Containers are matched ignoring case, their items by exact
// name; every other container is read by the document file's own loader,
// types and foreign keys by paste readers of their own that accept a rule or
// a parent table the text does not hold.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaSnapshotInternal.h"
#include "CDatabaseSchemaLoadingInternal.h"
#include "CDatabaseSchemaState.h"

#include "CClipboard.h"
#include "CDatabaseSchemaContainers.h"
#include "CDatabaseSchemaKinds.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaClipboardInternal.h"
#include "CDatabaseSchemaKeysInternal.h"
#include "CDatabaseSchemaAddingInternal.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CForeignKey.h"
#include "CType.h"
#include "IUserInterface.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QString>

namespace {

using textconstants::CRLF;

// The upper-cased container names of the objects section, each with its
// loader's status text.
struct PastedContainer {
    const char* upperName;
    void (*load)(CDatabaseSchema& document, const pugi::xml_node& container);
};

const PastedContainer kPastedContainers[] = {
    {"CHECKCONSTRAINTS",
     [](CDatabaseSchema& d, const pugi::xml_node& c) {
         d.LoadAllCheckConstraints(c, QStringLiteral("Now Loading: Check Constraints"));
     }},
    {"RULES", [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllRules(d, c, QStringLiteral("Now Loading: Rules")); }},
    {"TYPES", [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentClipboard::LoadAllPastedTypes(d, c); }},
    {"TABLES", [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllTables(c, QStringLiteral("Now Loading: Tables")); }},
    {"VIEWS", [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllViews(d, c, QStringLiteral("Now Loading: Views")); }},
    {"FOREIGNKEYS", [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentClipboard::LoadAllPastedForeignKeys(d, c); }},
    {"UNIQUECONSTRAINTS",
     [](CDatabaseSchema& d, const pugi::xml_node& c) {
         DocumentFileSections::LoadAllUniqueConstraints(d, c, QStringLiteral("Now Loading: Unique Constraints"));
     }},
    {"STOREDPROCEDURES",
     [](CDatabaseSchema& d, const pugi::xml_node& c) {
         DocumentFileSections::LoadAllStoredProcedures(d, c, QStringLiteral("Now Loading: Stored Procedures"));
     }},
    {"INDEXES", [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllIndexes(c, QStringLiteral("Now Loading: Indexes")); }},
    {"TRIGGERS",
     [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllTriggers(d, c, QStringLiteral("Now Loading: Triggers")); }},
    {"FUNCTIONS",
     [](CDatabaseSchema& d, const pugi::xml_node& c) { DocumentFileSections::LoadAllFunctions(d, c, QStringLiteral("Now Loading: Functions")); }},
    {"COMMENTS",
     [](CDatabaseSchema& d, const pugi::xml_node& c) { d.LoadAllComments(c, QStringLiteral("Now Loading: Comments")); }},
};

// Walks a paste container: "<stem> 0%" first (also when it is empty), the
// stem with each child's percentage, every element named itemName (exact
// case) to readItem, which answers False to end the walk; text and comments
// are passed over and any other node is logged under heading; "<stem> 100%"
// last, also after a stop.
template <typename ReadItem>
void ReadPastedContainer(const pugi::xml_node& container, const QString& stem, const QString& itemName,
                         const QString& heading, ReadItem&& readItem)
{
    SetStatus(stem + QStringLiteral(" 0%"));
    int32_t total = 0;
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling())
        ++total;
    int32_t position = 0;
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
        SetStatusWithPercentage(stem, ++position, total);
        if (child.type() == pugi::node_element && IsNodeNameExactly(child, itemName)) {
            if (!readItem(child))
                break;
        } else if (!IsSkippedNode(child)) {
            ReportUnknownNode(heading, child);
        }
    }
    SetStatus(stem + QStringLiteral(" 100%"));
}

} // namespace

bool DocumentClipboard::LoadDatabaseSchemaFromClipboardText(CDatabaseSchema& document, const QString& text, const CDatabaseSchema* receiving)
{
    bool result = false;
    try {
        document.m_blnLoadingSchema = true;
        // The objects are named as the document they go to names them.
        if (receiving)
            DocumentSnapshot::CopyNamingConventionOf(document, *receiving);
        else
            DocumentFileSections::LoadDefaultNamingConvention(document, false);
        // White space between elements makes no text nodes here. A text that
        // does not parse is the paste command's to report.
        XMLDocument xml;
        if (xml.LoadXMLWithoutWhiteSpace(text)) {
            document.setStrPathAndFileName(QString());
            const pugi::xml_node root = xml.doc().document_element();
            if (DocumentFileSections::IsDatabaseSchemaNodeOK(root, true)) {
                for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
                    if (IsSkippedNode(child))
                        continue;
                    // The properties and the naming convention of a whole
                    // document's text are passed over.
                    const QString name = NodeNameUpper(child);
                    if (name == QLatin1String("DATABASESCHEMAPROPERTIES") || name == QLatin1String("NAMINGCONVENTION"))
                        continue;
                    if (name == QLatin1String("DATABASESCHEMAOBJECTS")) {
                        DocumentPaste::LoadPastedDatabaseSchemaObjects(document, child);
                        break;
                    }
                    ReportUnknownNode(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromClipboardText( )."), child);
                }
                document.setBlnCopy(true);
                result = true;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadDatabaseSchemaFromClipboardText"));
        result = false;
    }
    document.m_blnLoadingSchema = false;
    return result;
}

void DocumentPaste::LoadPastedDatabaseSchemaObjects(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        document.m_blnLoadingSchema = true;
        int32_t progress = 2;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            SetProgress(progress);
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            const PastedContainer* found = nullptr;
            for (const PastedContainer& container : kPastedContainers) {
                if (name == QLatin1String(container.upperName)) {
                    found = &container;
                    break;
                }
            }
            if (!found) {
                ReportUnknownNode(QStringLiteral("CDatabaseSchema::LoadPastedDatabaseSchemaObjects( )."), child);
                continue;
            }
            found->load(document, child);
            progress += 2;
            UserInterface().ProcessEvents();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadPastedDatabaseSchemaObjects"));
    }
    document.m_blnLoadingSchema = false;
}

bool DocumentAdding::CanIAddAnotherType(const CDatabaseSchema& document, QString& message)
{
    return CanAddAnotherObject(document.lngTypeCount(), CDatabaseSchema::MaximumTypeCount, QStringLiteral("Types"),
                               message);
}

void DocumentClipboard::LoadAllPastedTypes(CDatabaseSchema& document, const pugi::xml_node& container)
{
    try {
        ReadPastedContainer(container, QStringLiteral("Now Loading: Types"), QStringLiteral("Type"),
                            QStringLiteral("CDatabaseSchema::LoadAllPastedTypes( )."),
                            [&](const pugi::xml_node& item) {
                                QString message;
                                if (!DocumentAdding::CanIAddAnotherType(document, message)) {
                                    ReportContainerLimit(QStringLiteral("CDatabaseSchema::LoadAllPastedTypes().  Error."),
                                                         message, QStringLiteral("Types"));
                                    return false;
                                }
                                DocumentLoading::LoadPastedType(document, item);
                                CatchUpAtMostEvery(document.lngTypeCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllPastedTypes"));
    }
}

void DocumentLoading::LoadPastedType(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        // The ID is taken before the element is read: a refused type still
        // uses it up. The bound rule stays a name for the merge to find.
        auto type = std::make_unique<CType>();
        type->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex());
        if (!type->LoadPastedTypeFromXMLNode(element)) {
            type->Clear();
            return;
        }
        document.Append(std::move(type));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadPastedType"));
    }
}

void DocumentClipboard::LoadAllPastedForeignKeys(CDatabaseSchema& document, const pugi::xml_node& container)
{
    try {
        ReadPastedContainer(container, QStringLiteral("Now Loading: Foreign Keys"), QStringLiteral("ForeignKey"),
                            QStringLiteral("CDatabaseSchema::LoadAllPastedForeignKeys( )."),
                            [&](const pugi::xml_node& item) {
                                DocumentPaste::LoadPastedForeignKey(document, item);
                                CatchUpAtMostEvery(document.lngForeignKeyCount(), 25);
                                return true;
                            });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadAllPastedForeignKeys"));
    }
}

void DocumentPaste::LoadPastedForeignKey(CDatabaseSchema& document, const pugi::xml_node& element)
{
    try {
        // In the collection while it is read, so that the counts made then
        // include it. A parent table the text does not hold leaves the
        // parent ID 0 with the root names kept for the merge; the child
        // table must have been read already.
        auto key = std::make_unique<CForeignKey>();
        key->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
        CForeignKey* loaded = key.get();
        const int32_t position = document.Append(std::move(key));
        bool keep = loaded->LoadPastedForeignKeyFromXMLNode(element);
        if (keep) {
            QString message;
            if (DocumentKeys::AreForeignKeyTablesAboveMaximumForeignKeyLimit(document, *loaded, message)) {
                WriteLog(QStringLiteral("CDatabaseSchema::LoadPastedForeignKey().  Error.") + CRLF + message, true);
                keep = false;
            }
        }
        if (!keep) {
            if (std::unique_ptr<CForeignKey> dropped = document.RemoveAt<CForeignKey>(position))
                dropped->Clear();
            return;
        }
        // Not entered in the name index: the merge names the key anew.
        loaded->setLngReferenceCount(
            document.GetTableForeignKeyReferenceCount(loaded->lngChildTableID(), loaded->lngParentTableID(), 0));
        loaded->setBlnDirty(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::LoadPastedForeignKey"));
    }
}

// ---- Copy, Cut and Paste --------------------------------------------------------------------------

// True when the clipboard holds plain text that is XML with this
// program's document root (nothing is logged): Paste is then offered.
bool DocumentClipboard::IsClipboardTextPastable()
{
    try {
        if (!CClipboard::HasText())
            return false;
        const QString text = TrimBlanks(CClipboard::GetText());
        if (text.isEmpty())
            return false;
        // The commands are refreshed on every selection change; the same
        // text is parsed once.
        static QString lastText;
        static bool lastAnswer = false;
        if (text == lastText)
            return lastAnswer;
        XMLDocument document;
        lastAnswer =
            document.LoadXML(text) && DocumentFileSections::IsDatabaseSchemaNodeOK(document.doc().document_element(), false);
        lastText = text;
        return lastAnswer;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::IsClipboardTextPastable"));
        return false;
    }
}

void CDatabaseSchema::Copy()
{
    try {
        CClipboard::Clear();
        const QString text = TrimBlanks(DocumentClipboard::GetSelectedObjectsXMLForCopy(*this));
        if (!text.isEmpty())
            CClipboard::SetText(text);
        // Pastes count again from this copy on.
        m_state->lngPasteCount = 0;
        ConfigureCutCopyPastFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Copy"));
    }
}

bool CDatabaseSchema::Cut()
{
    try {
        if (m_blnLockSchemaFormatting)
            return false;
        Copy();
        const bool deleted = Delete(false, false);
        ConfigureFormatFunctionality();
        return deleted;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Cut"));
        return false;
    }
}

bool CDatabaseSchema::Paste()
{
    bool result = false;
    bool caching = false;
    std::unique_ptr<CDatabaseSchema> pasted;
    try {
        SetStatus(QString());
        SetProgress(0);
        QString reason;
        if (m_blnLockSchemaFormatting) {
            reason = QStringLiteral(" - Schema Locked");
        } else {
            SetStatus(QStringLiteral("Paste Started"));
            if (!CClipboard::HasText()) {
                reason = QStringLiteral(" - Invalid Clipboard Format");
            } else {
                // Messages shown while pasting are collected and offered at
                // the end.
                StartErrorCaching();
                caching = true;
                const QString text = TrimBlanks(CClipboard::GetText());
                pasted = std::make_unique<CDatabaseSchema>();
                SetStatus(QStringLiteral("Loading from Clipboard..."), true, 1);
                if (DocumentClipboard::LoadDatabaseSchemaFromClipboardText(*pasted, text, this))
                    result = DocumentPaste::PasteDatabaseSchema(*this, *pasted);
                pasted->Clear(false);
                pasted.reset();
            }
        }
        ConfigureCutCopyPastFunctionality();
        ConfigureFormatFunctionality();
        if (result) {
            SetStatus(QStringLiteral("Paste Completed"));
            SetProgress(100, true);
        } else {
            SetStatus(QStringLiteral("Paste Failed") + reason);
            SetProgress(0);
        }
        if (caching)
            StopErrorCaching(result, QStringLiteral("pasting"));
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::Paste"));
        if (pasted)
            pasted->Clear(false);
        if (caching)
            StopErrorCaching(false, QStringLiteral("pasting"));
        return false;
    }
}
