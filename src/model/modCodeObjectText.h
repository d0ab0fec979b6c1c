#pragma once
// What the code objects held as their whole CREATE text (stored procedures,
// functions) share: their name and owner read out of that text, the name
// repaired against the document and written back into the text (with the
// name warning when the document shows warnings), the owner cleaned and
// written back likewise, and their document element, which holds the name
// and the text alone.
//
// A class describes itself once in a udtCodeObjectKind (its statement kind,
// its object kind code, its naming-convention item, its texts) and hands the
// procedures here its own record fields and flags through CodeObjectParts.
// Its members of the same names are one-line forwards. Every procedure here
// traps its own failures and reports them under the member it stands for
// ("CStoredProcedure::IsValidStoredProcedureRootName().  Error#...").

#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>

class CDatabaseSchema;

namespace codeobjecttext {

// What sets one kind of code object apart.
struct udtCodeObjectKind {
    QString strClassName;        // "CStoredProcedure": opens every failure line
    QString strMemberWord;       // "StoredProcedure": UpdateStoredProcedureName, SaveStoredProcedure, ...
    QString strNamingKind;       // the naming-convention item that reserves room for prefix and suffix
    QString strDisplayName;      // "Stored Procedure": the name warning and the missing-text problem
    int32_t enuCreateKind = 0;   // CreateSQLKind of its CREATE statement
    int32_t enuObjectType = 0;   // enuSchemaObjectType reported to the document
    QString strElementName;      // "StoredProcedure"
    QString strSQLElementName;   // "strStoredProcedureSQL"
    // The head of the reader's own messages (unknown node, refused record),
    // followed by "( " + name + " )...".
    QString strLoadMessageProcedure;
    // True: an unknown node reads "<head>( name ).  Error." CR LF "Unknown
    // Node Type: ..."; false: "<head>( name )." CR LF "Error.  Unknown Node
    // Type: ..." (the form every other element reader writes).
    bool blnUnknownNodeAfterError = false;
    // True: a failure trapped while reading names the object inside the
    // parentheses of its opening ("<class>::<member>(name).  Error#...").
    bool blnReadFailureNamesObject = false;
    // The rewrites of the name and of the owner in the statement's head.
    QString (*SyncronizeHeaderName)(const QString& newName, const QString& createSQL) = nullptr;
    QString (*SyncronizeHeaderOwner)(const QString& newOwner, const QString& createSQL) = nullptr;
};

// The record fields and flags of one object, lent for one call.
struct CodeObjectParts {
    const udtCodeObjectKind& kind;
    CDatabaseSchema* document;
    int32_t objectID;
    QString& rootName;
    QString& owner;
    QString& sqlText;
    bool& dirty;
    bool& beingEdited;
    bool& updatingName;
};

// The three texts of a record, as the element reader builds them.
struct udtCodeObjectText {
    QString strRootName;
    QString strOwner;
    QString strSQL;
};

// ---- names ----

// True when the root is not empty, has at most 128 characters, does not
// begin with a digit, holds only letters, digits and "_", and no other
// object of the document bears it (the name index, case ignored).
bool IsValidRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                     const QString& rootName);
// A valid root unchanged; otherwise cleaned, without leading digits, cut to
// fit and made unique.
QString RepairInvalidRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                              const QString& rootName);
// The root cut so that it and what the convention's item of the kind adds
// to it fit 128 characters (never longer than 128 itself).
QString LimitRootNameLength(const udtCodeObjectKind& kind, CDatabaseSchema* document, const QString& rootName);
// While the document holds the candidate: the root given cut to
// 127 - digits characters, "_" and 1, 2, 3 and so on. The root given on a
// failure.
QString RepairDuplicateRootName(const udtCodeObjectKind& kind, CDatabaseSchema* document, int32_t objectID,
                                const QString& rootName);

// ---- the CREATE text ----

// The text with the new name in the head of its statement (bracketed only
// when a reserved word), or the text unchanged when the name is empty, is
// already there, or the text has no such head. A rewrite shows the name
// warning when the document shows warnings; *rewritten tells whether the
// text changed.
QString SyncronizeCreateSQLName(const udtCodeObjectKind& kind, CDatabaseSchema* document, const QString& newName,
                                const QString& createSQL, bool* rewritten = nullptr);
// The owner found in the text, cleaned (and first cut to maximumLength
// characters when that is above 0). When that changed it, the head of the
// statement in sqlText is rewritten to name the owner kept, so that scripts
// and permissions name one owner.
QString KeepOwnerInStep(const udtCodeObjectKind& kind, const QString& ownerFound, int32_t maximumLength,
                        QString& sqlText);

// The record write: stores the three texts, and when any differs from what
// was held (exact comparison) takes name and owner from the text again
// (UpdateName); sets the changed flag in every case.
bool WriteRecord(CodeObjectParts parts, const udtCodeObjectText& record);
// Name and owner from the text: the owner cleaned (and kept in step in the
// head), the name repaired and, when repaired, written into the head; the
// name reported to the document (unless being edited). Re-entry while it
// runs does nothing.
void UpdateName(CodeObjectParts parts);

// ---- the document element ----

// Appends the element: a line of indentation, the comment with the name,
// the element with its name attribute and its one text child.
bool SaveElement(CodeObjectParts parts, pugi::xml_node parent, const QString& indentation);
// The element's attribute and its text child, the child at the indentation
// one tab deeper than the element's.
bool SaveAttributes(CodeObjectParts parts, pugi::xml_node element, const QString& indentation);
// Reads the element; on success stores owner, name and text directly. The
// changed flag is cleared in every case.
bool LoadElement(CodeObjectParts parts, const pugi::xml_node& element);
// Cleans and checks a record read from an element: owner and name cleaned,
// line ends CR LF, white space trimmed, name and owner taken from the text
// (the owner cleaned and kept in step), the name repaired and written back.
// False, with " - Missing <display name> SQL" CR LF appended to problems,
// when no text is left.
bool ValidateLoadedProperties(CodeObjectParts parts, udtCodeObjectText& record, QString& problems);

// ---- the editor ----

// Shows an editor loaded by newDialog() after setFormValues(dialog) and
// returns its text when it ended with OK; nothing when it was cancelled,
// could not be loaded or failed (then reported under the member's name).
// The dialog is unloaded before it returns.
template <typename NewDialog, typename SetFormValues>
std::optional<QString> RunTextEditor(const udtCodeObjectKind& kind, const QString& member, NewDialog&& newDialog,
                                     SetFormValues&& setFormValues)
{
    try {
        auto dialog = newDialog();
        if (!dialog)
            return std::nullopt;
        setFormValues(*dialog);
        dialog->ShowModal();
        UserInterface().ProcessEvents();
        if (dialog->GetResult() != 1)
            return std::nullopt;
        return dialog->GetFormValues();
    } catch (...) {
        ReportFailure(kind.strClassName + QStringLiteral("::") + member);
        return std::nullopt;
    }
}

} // namespace codeobjecttext
