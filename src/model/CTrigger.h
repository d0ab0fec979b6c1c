#pragma once
// One trigger of a schema document: on one table or view of the document
// (its parent), firing AFTER or INSTEAD OF any of INSERT, UPDATE and DELETE,
// with the body the user writes after "AS". It is named after its parent's
// full name (or a typed root name with its own prefix and suffix) through
// the naming convention's "Trigger" item, with its ordinal among the
// triggers of the same parent in place of "#".
//
// The activation rules: a view takes INSTEAD OF triggers only; a table or
// view has at most one INSTEAD OF trigger per action; a table that is the
// child table of a foreign key cascading updates (deletes) takes no INSTEAD
// OF trigger firing on UPDATE (DELETE). A request that breaks a rule is no
// error: the trigger takes the nearest permitted state, the operation says
// so, and a message box explains when asked to.
//
// The class is split by aspect: CTrigger.cpp (state, record, copy),
// CTriggerNames.cpp, CTriggerActivation.cpp (parent and activation rules),
// CTriggerElement.cpp (the "Trigger" element), CTriggerSQL.cpp (the CREATE
// TRIGGER text and the body taken out of one) and CTriggerEditors.cpp
// (through the editor, without it, paste and reverse engineering).

#include "CNamingConvention.h"
#include "modObjectNames.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>

class CDatabaseSchema;
class CTable;
class CView;

enum enuActivationType : int32_t {
    enuActivationAfter = 0,
    enuActivationInsteadOf = 1,
};

struct udtTriggerProperties {
    QString strRootName;
    // strType is always "Trigger"; strPrefix and strSuffix build the name
    // while blnUseCustomName is set.
    udtNamingConventionItem udtCustomNamingItem;
    bool blnUseCustomName = false;
    QString strOwner;                 // letters, digits and "_" once scrubbed
    QString strTriggerSQL;            // the body: everything after "AS"
    int32_t enuActivationType = enuActivationAfter;
    bool blnInsert = false;
    bool blnUpdate = false;
    bool blnDelete = false;
    int32_t lngReferenceCount = 0;    // ordinal among the parent's triggers; at least 1 once scrubbed

    bool operator==(const udtTriggerProperties&) const = default;
};

class CTrigger {
public:
    CTrigger();
    ~CTrigger();
    CTrigger(const CTrigger&) = delete;
    CTrigger& operator=(const CTrigger&) = delete;

    // ---- State, record, copy (CTrigger.cpp) ------------------------------------
    // Empties names, body and document; AFTER on INSERT, ordinal 1. The
    // parent, owner, custom item and the two flags keep their values.
    void Clear();
    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }
    bool blnBeingEdited() const { return m_blnBeingEdited; }
    void setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
    // Clears, binds the document and the ID; takeDocumentDefault takes the
    // document's custom-name option. Marks the trigger changed.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t triggerID, bool takeDocumentDefault = false);
    int32_t lngTriggerID() const { return m_lngTriggerID; }
    CDatabaseSchema* dbsParent() const;
    int32_t lngReferenceCount() const { return m_properties.lngReferenceCount; }
    // A value below 1 is written as 1 (the caller's too); a new ordinal is
    // reported to the document as a rename and marks the trigger changed.
    void setLngReferenceCount(int32_t& value);
    // Binds the document and takes the source's ID, parent, record and the
    // two flags (not the name-update guard).
    void CopyTrigger(const CTrigger& source, CDatabaseSchema* document);

    ::udtTriggerProperties udtTriggerProperties() const { return m_properties; }
    // The activation and the three actions go through their rules (messages
    // unless being edited); a refused activation stores nothing else. The
    // rest is scrubbed and stored; a changed name is rebuilt. The caller's
    // record receives the scrubbed one when the write went through.
    bool setUdtTriggerProperties(::udtTriggerProperties& properties);
    ::udtTriggerProperties ScrubProperties(const ::udtTriggerProperties& properties) const;

    // ---- Names (CTriggerNames.cpp) -----------------------------------------------
    QString strTriggerName() const;
    // With useCustomName the item takes "Trigger" as its type (the caller's
    // item changes) and builds the name; otherwise the convention's item.
    QString BuildTriggerName(const QString& rootName, bool useCustomName, udtNamingConventionItem& item,
                             int32_t ordinal) const;
    bool IsValidTriggerRootName(const QString& rootName, bool useCustomName, const udtNamingConventionItem& item,
                                int32_t ordinal) const;
    QString RepairInvalidTriggerRootName(const QString& rootName, bool useCustomName,
                                         const udtNamingConventionItem& item, int32_t ordinal) const;
    QString RepairDuplicateTriggerRootName(const QString& rootName, bool useCustomName,
                                           const udtNamingConventionItem& item, int32_t ordinal) const;
    QString LimitTriggerRootNameLength(const QString& rootName, bool useCustomName,
                                       const udtNamingConventionItem& item, int32_t ordinal) const;
    // Rebuilds the root name (a custom one repaired unless being edited, a
    // convention one taken from the parent's full name when it differs) and
    // reports the full name to the document. Not re-entrant.
    void UpdateTriggerName(bool force);

    // ---- Parent and activation rules (CTriggerActivation.cpp) -------------------
    int32_t lngParentTableID() const { return m_lngParentTableID; }
    // The parent table or view; null, with a shown log line, when there is none.
    CTable* tblParentTable() const;
    CView* clsParentView() const;
    // The parent's full name; "" without a valid parent.
    QString strParentTableName() const;
    // True when the parent ID names a table (isTable true) or a view (false);
    // isTable is left alone otherwise.
    bool HasValidParentTable(bool& isTable) const;
    // Moves the trigger to another table or view: renumbers the document's
    // triggers, applies the activation again and rebuilds the name.
    bool SetParentTable(int32_t parentID);
    // True when the requested activation (0 AFTER, else INSTEAD OF) was kept.
    bool SetActivationType(int32_t activation, bool show);
    bool SetActivationTypeAfter(bool show);
    bool SetActivationTypeInsteadOf(bool show);
    // True when a conflict was found (always false for a view parent, whose
    // conflicting actions are switched off instead).
    bool FindConflictingInsteadOfTriggers(bool isTable, QString& message);
    bool FindConflictingTableInsteadOfTriggers(QString& message);
    void RepairConflictingViewInsteadOfTriggers(QString& message);
    // True when NO cascade conflicts.
    bool FindConflictingCascadeForeignKeys(QString& message);
    void SetInsert(bool value, bool show);
    void SetUpdate(bool value, bool show);
    void SetDelete(bool value, bool show);
    bool CanISetInsertOn(QString& message);
    bool CanISetUpdateOn(QString& message);
    bool CanISetDeleteOn(QString& message);

    // ---- Document element (CTriggerElement.cpp) ----------------------------------
    // Appends the separator, the comment with the full name and the "Trigger"
    // element; a trigger without a valid parent writes nothing. Clears
    // blnDirty when written.
    bool SaveTrigger(pugi::xml_node parent, const QString& indentation);
    // Reads one "Trigger" element into this new trigger (bound to its
    // document); false when its parent is not found (the trigger is dropped).
    bool LoadTriggerFromXMLNode(pugi::xml_node element);
    bool LoadTriggerAttributes(const pugi::xml_node& element, ::udtTriggerProperties& record);
    bool LoadTriggerProperties(const pugi::xml_node& element, ::udtTriggerProperties& record);
    bool SaveTriggerAttributes(pugi::xml_node element, bool parentIsTable);
    bool SaveTriggerProperties(pugi::xml_node element, const QString& indentation);

    // ---- SQL (CTriggerSQL.cpp) ----------------------------------------------------
    // The CREATE TRIGGER text; empty, with a shown log line, for a trigger
    // that fires on no action.
    QString GenerateSQL() const;
    // The body of a CREATE TRIGGER text: what follows the first standalone
    // AS outside comments, literals and quoted names, trimmed, line feeds made
    // CR LF, otherwise as written; "" without such an AS.
    static QString ExtractTriggerASTextFromCreateText(const QString& text);

    // ---- Creating and filling (CTriggerEditors.cpp) --------------------------------
    // Through the trigger editor; parentID becomes 0 when it names neither a
    // table nor a view. True on OK.
    bool AddTrigger(int32_t& parentID);
    // On a table (AFTER) or a view (INSTEAD OF), all three actions, a PRINT
    // body; the rules do not run.
    bool AddTriggerSilently(int32_t parentID);
    bool EditTrigger();
    // Fills this trigger from one of another document (binding itself to the
    // target with a new ID); it keeps the source's naming and is named and
    // numbered in the target as a load names and numbers it.
    bool PasteTrigger(const CTrigger* source, CDatabaseSchema* target, int32_t parentID);
    // Fills this new trigger from a live database's: the record holds the
    // catalog's name (custom-named), owner, activation, actions and the whole
    // CREATE text, of which the body is kept. The record receives the
    // ordinal and the body.
    bool ReverseEngineerTrigger(int32_t parentID, ::udtTriggerProperties& record);

private:
    enum class TriggerAction { Insert, Update, Delete };
    bool CanISetActionOn(TriggerAction action, QString& message, const QString& procedure);

    CNamingConvention* NamingConvention() const;
    // The record write; false when the activation was refused.
    bool WriteProperties(::udtTriggerProperties& properties);
    // A whole record from a file, a paste or a database: when its INSTEAD OF
    // is refused it is written again as AFTER, so nothing else is lost.
    void WriteWholeRecord(::udtTriggerProperties& properties);
    // A record read from a file or a clipboard text, stored as every reader
    // stores it: written (its root checked and repaired) under the first
    // number, then numbered `ordinal` among its parent's triggers. A paste
    // takes the same steps as a load, so the saved names reopen unchanged.
    void StoreReadRecord(::udtTriggerProperties record, int32_t ordinal);
    QString PrefixInUse(bool useCustomName, const udtNamingConventionItem& item) const;
    void ReportName() const;
    // The owner-qualified SQL name of the parent (empty without one).
    QString SQLParentNameWithOwner() const;
    // The owner the CREATE TRIGGER head names: the stored owner when it is
    // empty or its parent's (letter case ignored); otherwise the parent's
    // owner, and, for a parent without one, dbo or nothing. The stored owner
    // itself stays.
    QString SQLTriggerOwner() const;
    // The other INSTEAD OF triggers of the parent: which actions they take.
    bool OtherInsteadOfActions(bool& insert, bool& update, bool& remove) const;
    // Runs the editor on this trigger; true on OK.
    bool RunTriggerEditor(bool add);

    CDatabaseSchema* m_dbsParent = nullptr;   // not owned
    int32_t m_lngTriggerID = 0;
    int32_t m_lngParentTableID = 0;
    ::udtTriggerProperties m_properties;
    bool m_blnDirty = false;
    bool m_blnBeingEdited = false;
    bool m_blnUpdatingTriggerName = false;
};
