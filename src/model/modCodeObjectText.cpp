// Names, owners, the CREATE text and the document element of the code
// objects held as their whole CREATE text (see modCodeObjectText.h).

#include "modCodeObjectText.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>
#include <algorithm>

namespace codeobjecttext {

namespace {

using textconstants::CRLF;
using textconstants::TAB;

QString Member(const udtCodeObjectKind& kind, const QString& member)
{
    return kind.strClassName + QStringLiteral("::") + member;
}

// The opening of a failure line of the reader and its record check.
QString ReadFailureOpening(const udtCodeObjectKind& kind, const QString& member, const QString& name)
{
    if (kind.blnReadFailureNamesObject)
        return Member(kind, member) + QLatin1Char('(') + name + QStringLiteral(").  ");
    return Member(kind, member) + QStringLiteral("().  ");
}

bool IsTaken(CDatabaseSchema* document, const QString& name, int32_t objectID)
{
    // Without a document only the empty name counts as taken.
    return document ? document->IsDuplicateObjectName(name, objectID) : name.isEmpty();
}

// The text as the object keeps it, whichever way it came (a file, the
// editor, a paste): line feeds after a CR as the XML reader hands them
// back, no white space and no byte-order mark around it. A save and a load
// then give back the text the object held.
QString KeptCodeText(const QString& text)
{
    QString kept = SuperTrim(RepairSingleLineFeedCharacters(text));
    while (kept.startsWith(QChar(0xFEFF)))
        kept = SuperTrim(kept.mid(1));
    return kept;
}

// True when the text holds a character an XML 1.0 document cannot hold
// (control characters other than tab, line feed and carriage return).
bool HoldsCharacterXMLCannotHold(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
    });
}

} // namespace

// ---- names -----------------------------------------------------------------------------------

bool IsValidRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                     const QString& rootName)
{
    try {
        if (rootName.isEmpty() || rootName.size() > objectnames::MaximumNameLength)
            return false;
        if (objectnames::BeginsWithDigit(rootName))
            return false;
        if (!objectnames::IsCleanName(rootName))
            return false;
        return !IsTaken(document, rootName, objectID);
    } catch (...) {
        ReportFailure(Member(kind, QStringLiteral("IsValid") + kind.strMemberWord + QStringLiteral("RootName")));
        return false;
    }
}

QString RepairInvalidRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                              const QString& rootName)
{
    try {
        if (IsValidRootName(kind, document, objectID, rootName))
            return rootName;
        QString root = objectnames::CleanRootName(rootName, true);
        root = LimitRootNameLength(kind, document, root);
        return RepairDuplicateRootName(kind, document, objectID, root);
    } catch (...) {
        ReportFailure(Member(kind, QStringLiteral("RepairInvalid") + kind.strMemberWord + QStringLiteral("RootName")));
        return QString();
    }
}

QString LimitRootNameLength(const udtCodeObjectKind& kind, CDatabaseSchema* document, const QString& rootName)
{
    try {
        // The stored name never carries the convention's prefix or suffix;
        // the convention only reserves their room.
        qsizetype overhead = 0;
        if (document && document->clsNamingConvention())
            overhead = document->clsNamingConvention()->Namize(kind.strNamingKind, rootName, 1).size()
                       - rootName.size();
        return objectnames::CutRootToLimit(rootName, std::max<qsizetype>(overhead, 0),
                                           objectnames::MaximumNameLength)
            .value_or(QString());
    } catch (...) {
        ReportFailure(Member(kind, QStringLiteral("Limit") + kind.strMemberWord + QStringLiteral("RootNameLength")));
        return rootName;
    }
}

QString RepairDuplicateRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                                const QString& rootName)
{
    try {
        return objectnames::RepairDuplicateRootName(
                   rootName, [](const QString& root) { return root; },
                   [&](const QString& candidate, const QString&) { return IsTaken(document, candidate, objectID); },
                   objectnames::MaximumNameLength)
            .value_or(rootName);
    } catch (...) {
        ReportFailure(
            Member(kind, QStringLiteral("RepairDuplicate") + kind.strMemberWord + QStringLiteral("RootName")));
        return rootName;
    }
}

// ---- the CREATE text -------------------------------------------------------------------------

QString SyncronizeCreateSQLName(const udtCodeObjectKind& kind, CDatabaseSchema* document, const QString& newName,
                                const QString& createSQL, bool* rewritten)
{
    if (rewritten)
        *rewritten = false;
    try {
        if (newName.isEmpty())
            return createSQL;
        QString owner;
        const QString nameFound = ExtractNameFromCreateSQL(createSQL, kind.enuCreateKind, owner);
        if (nameFound == newName)
            return createSQL;
        // Written bare, bracketed only when it is a reserved word.
        const QString candidate = kind.SyncronizeHeaderName(SQLIdentifier(newName), createSQL);
        if (candidate == createSQL)
            return createSQL;
        if (rewritten)
            *rewritten = true;
        if (document && document->blnSchemaDisplayApplicationWarnings())
            MsgBox(QStringLiteral("The ") + kind.strDisplayName + QStringLiteral(" name: ") + nameFound + CRLF
                       + QStringLiteral("is invalid and has been changed to : ") + newName + CRLF
                       + QStringLiteral("for compatability with the schema."),
                   vbOKOnly | vbInformation, kind.strDisplayName + QStringLiteral(" Name Warning"));
        return candidate;
    } catch (...) {
        ReportFailure(Member(kind, QStringLiteral("SyncronizeCreateSQLName")));
        return createSQL;
    }
}

QString KeepOwnerInStep(const udtCodeObjectKind& kind, const QString& ownerFound, int32_t maximumLength,
                        QString& sqlText)
{
    const QString kept =
        CleanString(maximumLength > 0 ? ownerFound.left(maximumLength) : ownerFound, objectnames::NamePattern());
    if (kept != ownerFound)
        sqlText = kind.SyncronizeHeaderOwner(kept, sqlText);
    return kept;
}

namespace {

// The head as kept: the owner and root name it reads as once repaired, and
// what it read as before.
struct KeptHead {
    QString owner;
    QString rootName;
    QString ownerRead;
    QString nameRead;
};

// Repairs the owner and name of the text's head and rewrites the head to
// name them. A rewritten head can read otherwise than it was written (an
// owner dropped from a name of three parts leaves one of two), so the
// repairs run again on what they wrote until the head reads back as kept:
// the text then reads back unchanged at the next load.
KeptHead RepairHead(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                    int32_t maximumOwnerLength, QString& sqlText)
{
    KeptHead head;
    for (int pass = 0; pass < 4; ++pass) {
        const QString before = sqlText;
        QString ownerFound;
        const QString nameFound = ExtractNameFromCreateSQL(sqlText, kind.enuCreateKind, ownerFound);
        if (pass == 0) {
            head.ownerRead = ownerFound;
            head.nameRead = nameFound;
        }
        head.owner = KeepOwnerInStep(kind, ownerFound, maximumOwnerLength, sqlText);
        head.rootName = RepairInvalidRootName(kind, document, objectID, nameFound);
        if (nameFound != head.rootName)
            sqlText = SyncronizeCreateSQLName(kind, document, head.rootName, sqlText);
        if (sqlText == before)
            break;
    }
    return head;
}

} // namespace

bool WriteRecord(CodeObjectParts parts, const udtCodeObjectText& record)
{
    try {
        const udtCodeObjectText old{parts.rootName, parts.owner, parts.sqlText};
        parts.rootName = record.strRootName;
        parts.owner = record.strOwner;
        parts.sqlText = KeptCodeText(record.strSQL);
        if (old.strSQL != parts.sqlText || old.strRootName != parts.rootName || old.strOwner != parts.owner)
            UpdateName(parts);
        parts.dirty = true;
        return true;
    } catch (...) {
        ReportFailure(Member(parts.kind, QStringLiteral("udt") + parts.kind.strMemberWord
                                             + QStringLiteral("Properties::Let")));
        return false;
    }
}

void UpdateName(CodeObjectParts parts)
{
    if (parts.updatingName)
        return;
    parts.updatingName = true;
    bool& guard = parts.updatingName;
    const auto release = qScopeGuard([&guard] { guard = false; });
    try {
        const udtCodeObjectKind& kind = parts.kind;
        QString text = parts.sqlText;
        const KeptHead head = RepairHead(kind, parts.document, parts.objectID, objectnames::MaximumNameLength, text);
        parts.owner = head.owner;
        if (text != parts.sqlText) {
            parts.sqlText = text;
            parts.dirty = true;
        }
        if (head.rootName != parts.rootName) {
            parts.rootName = head.rootName;
            parts.dirty = true;
        }
        if (head.rootName != head.nameRead)
            parts.dirty = true;
        if (parts.document)
            parts.document->SyncronizeObjectName(kind.enuObjectType, parts.objectID, parts.rootName, QString(),
                                                 parts.beingEdited);
    } catch (...) {
        ReportFailure(Member(parts.kind, QStringLiteral("Update") + parts.kind.strMemberWord + QStringLiteral("Name")));
    }
}

// ---- the document element --------------------------------------------------------------------

bool SaveAttributes(CodeObjectParts parts, pugi::xml_node element, const QString& indentation)
{
    try {
        const QString inner = indentation + TAB;
        SetAttribute(element, "strRootName", parts.rootName);
        AppendLine(element, inner);
        AppendNode(element, parts.kind.strSQLElementName, parts.sqlText, inner, false);
        return true;
    } catch (...) {
        ReportFailure(Member(parts.kind, QStringLiteral("Save") + parts.kind.strMemberWord
                                             + QStringLiteral("Attributes")));
        return false;
    }
}

bool SaveElement(CodeObjectParts parts, pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString own = indentation + TAB;
        AppendLine(parent, own);
        AppendCommentNode(parent, parts.rootName, own);
        pugi::xml_node element = AppendNode(parent, parts.kind.strElementName, QString(), own, true);
        const bool written = SaveAttributes(parts, element, own);
        AppendLine(element, own);
        AppendText(element, own);
        parts.dirty = false;
        return written;
    } catch (...) {
        ReportFailure(Member(parts.kind, QStringLiteral("Save") + parts.kind.strMemberWord));
        return false;
    }
}

bool LoadElement(CodeObjectParts parts, const pugi::xml_node& element)
{
    const udtCodeObjectKind& kind = parts.kind;
    bool& dirty = parts.dirty;
    const auto clearDirty = qScopeGuard([&dirty] { dirty = false; });
    try {
        // The attribute only names the object in the messages below; the
        // name is then taken from the text.
        parts.rootName = GetAttribute(element, QStringLiteral("strRootName"), parts.rootName, true);
        const QString textElement = kind.strSQLElementName.toUpper();
        udtCodeObjectText record;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (NodeNameUpper(child) == textElement) {
                record.strSQL = ReadSQLText(child,
                                            kind.strLoadMessageProcedure + QStringLiteral("( ") + parts.rootName
                                                + QStringLiteral(" ).  "),
                                            QStringLiteral("The text of the ") + kind.strDisplayName
                                                + QLatin1Char(' ') + parts.rootName);
            } else if (kind.blnUnknownNodeAfterError) {
                WriteLog(kind.strLoadMessageProcedure + QStringLiteral("( ") + parts.rootName
                             + QStringLiteral(" ).  Error.") + CRLF + QStringLiteral("Unknown Node Type: ")
                             + NodeName(child),
                         true);
            } else {
                ReportUnknownNode(kind.strLoadMessageProcedure, parts.rootName, child);
            }
        }
        QString problems;
        if (!ValidateLoadedProperties(parts, record, problems)) {
            WriteLog(kind.strLoadMessageProcedure + QStringLiteral("( ") + parts.rootName
                         + QStringLiteral(" ).  Error.") + CRLF
                         + QStringLiteral("The following error(s) were encountered while loading:") + CRLF + problems,
                     true);
            return false;
        }
        parts.owner = record.strOwner;
        parts.rootName = record.strRootName;
        parts.sqlText = record.strSQL;
        return true;
    } catch (...) {
        ReportFailureLine(ReadFailureOpening(kind, QStringLiteral("Load") + kind.strMemberWord
                                                       + QStringLiteral("FromXMLNode"),
                                             parts.rootName));
        return false;
    }
}

bool ValidateLoadedProperties(CodeObjectParts parts, udtCodeObjectText& record, QString& problems)
{
    const udtCodeObjectKind& kind = parts.kind;
    try {
        record.strOwner = SuperTrim(CleanString(record.strOwner, objectnames::NamePattern()));
        record.strRootName = SuperTrim(CleanString(record.strRootName, objectnames::NamePattern()));
        // A byte-order mark leading the text is not kept: read again, the
        // saved text would lose it, so it goes at the first read.
        record.strSQL = KeptCodeText(record.strSQL);
        // The owner is cleaned, not cut, and the head names the owner kept.
        const KeptHead head = RepairHead(kind, parts.document, parts.objectID, 0, record.strSQL);
        record.strOwner = head.owner;
        record.strRootName = head.rootName;
        const QString& firstName = head.nameRead;
        const QString& firstOwner = head.ownerRead;
        // A name the file cannot hold is repaired; the load says so.
        if (HoldsCharacterXMLCannotHold(firstName) || HoldsCharacterXMLCannotHold(firstOwner))
            WriteLog(kind.strLoadMessageProcedure + QStringLiteral("( ") + record.strRootName
                         + QStringLiteral(" ).  Error.") + CRLF + QStringLiteral("The ") + kind.strDisplayName
                         + QStringLiteral(" name ") + (firstOwner.isEmpty() ? QString() : firstOwner + QLatin1Char('.'))
                         + firstName + QStringLiteral(" holds characters a document file cannot hold. This ")
                         + kind.strDisplayName + QStringLiteral(" has been renamed ")
                         + (record.strOwner.isEmpty() ? QString() : record.strOwner + QLatin1Char('.'))
                         + record.strRootName + QStringLiteral("."),
                     true);
        if (record.strSQL.isEmpty()) {
            problems += QStringLiteral(" - Missing ") + kind.strDisplayName + QStringLiteral(" SQL") + CRLF;
            return false;
        }
        return true;
    } catch (...) {
        ReportFailureLine(ReadFailureOpening(kind, QStringLiteral("ValidateLoadedProperties"), parts.rootName));
        return false;
    }
}

} // namespace codeobjecttext
