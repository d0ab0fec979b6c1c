// The trigger's parent and its activation rules: resolving the table or view
// the trigger is on, moving it to another one, AFTER or INSTEAD OF, and the
// three action switches, each setting the nearest permitted state and
// explaining a refusal when asked to.

#include "CTrigger.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace {

using textconstants::CRLF;

// Shared title for a refused INSTEAD OF and for a refused action switch; the refusal of AFTER on a
// view passes its own title instead.
const QString TriggerErrorTitle = QStringLiteral("Trigger Error");

// The box has a single OK button and its result is dropped: by the time it opens the rule has been
// decided, so the user is informed, not asked.
void ShowRuleMessage(const QString& message, const QString& title)
{
    MsgBox(message, vbOKOnly | vbInformation, title);
}

} // namespace

// ---- Parent ------------------------------------------------------------------------------

bool CTrigger::HasValidParentTable(bool& isTable) const
{
    // isTable is written only on the two successful paths. Callers must therefore initialise it,
    // and the value they chose survives when there is no valid parent.
    try {
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return false;
        // One ID field serves both kinds of parent, so the document decides which kind it is.
        // Tables are asked first, and an ID is tried as a view only when no table has it.
        if (m_dbsParent->IsValidTableID(m_lngParentTableID)) {
            isTable = true;
            return true;
        }
        if (m_dbsParent->IsValidViewID(m_lngParentTableID)) {
            isTable = false;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::HasValidParentTable"));
        return false;
    }
}

CTable* CTrigger::tblParentTable() const
{
    try {
        // Document positions count from 1 here, so 0 stands for "not found" and also covers a
        // trigger that is not bound to a document.
        const int32_t index = m_dbsParent ? m_dbsParent->GetTableIndexFromID(m_lngParentTableID) : 0;
        if (index > 0)
            return m_dbsParent->clsTable(index);
        WriteFailureLine(QStringLiteral("CTrigger::tblParentTable::Get(") + m_properties.strRootName
                             + QStringLiteral(").  "),
                         0, QStringLiteral("Table Not Found in the schema."));
        return nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTrigger::tblParentTable::Get(") + m_properties.strRootName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

CView* CTrigger::clsParentView() const
{
    // Calling this for a trigger whose parent is a table ends in the log line below, so test the
    // kind with HasValidParentTable first, as strParentTableName does.
    try {
        const int32_t index = m_dbsParent ? m_dbsParent->GetViewIndexFromID(m_lngParentTableID) : 0;
        if (index > 0)
            return m_dbsParent->clsView(index);
        WriteFailureLine(QStringLiteral("CTrigger::clsParentView::Get(") + m_properties.strRootName
                             + QStringLiteral(").  "),
                         0, QStringLiteral("View Not Found in the schema."));
        return nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTrigger::clsParentView::Get(") + m_properties.strRootName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

QString CTrigger::strParentTableName() const
{
    try {
        bool isTable = false;
        // Testing the parent before fetching it keeps a parentless trigger quiet: the name is
        // simply empty, and neither accessor gets to write its "Not Found" line.
        if (!HasValidParentTable(isTable))
            return QString();
        if (isTable) {
            const CTable* table = tblParentTable();
            return table ? table->strTableName() : QString();
        }
        const CView* view = clsParentView();
        return view ? view->strViewName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::strParentTableName::Get"));
        return QString();
    }
}

bool CTrigger::SetParentTable(int32_t parentID)
{
    try {
        // Moving to the current parent counts as success but does nothing: no renumbering, no new
        // check of the activation, and the changed flag stays as it was.
        if (parentID == m_lngParentTableID)
            return true;
        // An ID that names neither a table nor a view is refused before anything is touched, so
        // the trigger stays on its old parent with its old name and number.
        if (!m_dbsParent || !(m_dbsParent->IsValidTableID(parentID) || m_dbsParent->IsValidViewID(parentID)))
            return false;
        // The new ID must be stored before the steps below, because the renumbering, the
        // activation rules and the name all work from the parent the trigger now has.
        m_lngParentTableID = parentID;
        m_dbsParent->RaiseChangeCounter(enuSchemaObjectTrigger);
        m_dbsParent->ResetTriggerReferences();
        // The present activation is requested again because the new parent may not permit it:
        // AFTER moved onto a view becomes INSTEAD OF, and INSTEAD OF moved onto a table where
        // another such trigger takes the same action becomes AFTER. The result is ignored, so the
        // move succeeds either way; the box is held back while the trigger is being edited.
        SetActivationType(m_properties.enuActivationType, !m_blnBeingEdited);
        // The name comes last since it depends on both the parent's full name and the ordinal,
        // which the steps above may have changed.
        UpdateTriggerName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetParentTable"));
        return false;
    }
}

// ---- Activation ------------------------------------------------------------------------------

bool CTrigger::SetActivationType(int32_t activation, bool show)
{
    try {
        // Only 0 means AFTER; every other number, even one outside the enumeration, is treated as
        // INSTEAD OF.
        return activation == enuActivationAfter ? SetActivationTypeAfter(show) : SetActivationTypeInsteadOf(show);
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetActivationType"));
        return false;
    }
}

bool CTrigger::SetActivationTypeAfter(bool show)
{
    try {
        // Views are the one case where AFTER is refused. A table parent, or no valid parent at
        // all, falls through and AFTER is stored without further tests, since the conflict rules
        // concern INSTEAD OF alone.
        if (m_dbsParent && m_dbsParent->IsValidViewID(m_lngParentTableID)) {
            if (show) {
                ShowRuleMessage(QStringLiteral("After Triggers cannot be created on Views.") + CRLF
                                    + QStringLiteral("This Trigger will be set to use InsteadOf."),
                                QStringLiteral("Trigger Activation Type Error"));
                m_dbsParent->RefreshTarget();
            }
            // The second request passes false so that the user does not get another box after the
            // one above. The call cannot bounce back here, because the INSTEAD OF setter never
            // calls the AFTER one. Actions already taken by other triggers of the view may be
            // switched off on the way.
            return SetActivationType(enuActivationInsteadOf, false);
        }
        m_properties.enuActivationType = enuActivationAfter;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetActivationTypeAfter"));
        return false;
    }
}

bool CTrigger::SetActivationTypeInsteadOf(bool show)
{
    try {
        // False for a view and also for a trigger without a valid parent, so both take the view
        // path below, where the activation itself is never refused.
        const bool isTable = m_dbsParent && m_dbsParent->IsValidTableID(m_lngParentTableID);
        QString message;
        bool kept = false;
        // The two tests answer in opposite senses: the first returns true when it found a
        // conflict, the second returns true when it found none. The cascade test runs only for
        // tables and only after the first has passed, so a message from the first is not
        // overwritten.
        if (!FindConflictingInsteadOfTriggers(isTable, message))
            kept = isTable ? FindConflictingCascadeForeignKeys(message) : true;
        // A refusal still stores a value, AFTER, so the record never keeps an INSTEAD OF that the
        // rules turned down.
        m_properties.enuActivationType = kept ? enuActivationInsteadOf : enuActivationAfter;
        // The message, not kept, decides whether a box opens: on a view INSTEAD OF is kept, yet
        // there may be switched-off actions to explain.
        if (show && !message.isEmpty()) {
            ShowRuleMessage(message, TriggerErrorTitle);
            if (m_dbsParent)
                m_dbsParent->RefreshTarget();
        }
        m_blnDirty = true;
        return kept;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetActivationTypeInsteadOf"));
        return false;
    }
}

bool CTrigger::OtherInsteadOfActions(bool& insert, bool& update, bool& remove) const
{
    // All three flags are cleared first, so they read as "not taken" when there is no document.
    // CanISetActionOn relies on this, as it looks at the flags and not at the return value.
    insert = update = remove = false;
    if (!m_dbsParent)
        return false;
    // The trigger's own ID goes along with the parent's, so that the search can tell this trigger
    // from the others on the same parent.
    return m_dbsParent->FindInsteadOfTriggers(m_lngParentTableID, m_lngTriggerID, insert, update, remove);
}

bool CTrigger::FindConflictingInsteadOfTriggers(bool isTable, QString& message)
{
    try {
        if (isTable)
            return FindConflictingTableInsteadOfTriggers(message);
        // A view cannot fall back to AFTER, so its conflicts are resolved by giving up actions
        // instead of the activation. That is why this path reports no conflict even after it has
        // changed the record.
        RepairConflictingViewInsteadOfTriggers(message);
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::FindConflictingInsteadOfTriggers"));
        return false;
    }
}

bool CTrigger::FindConflictingTableInsteadOfTriggers(QString& message)
{
    try {
        bool insert = false;
        bool update = false;
        bool remove = false;
        // When the search reports nothing, the message stays as the caller passed it and the
        // activation is left alone.
        if (!OtherInsteadOfActions(insert, update, remove))
            return false;
        const QString opening = QStringLiteral("The Trigger '") + strTriggerName();
        QString text;
        // An action conflicts only if this trigger fires on it and another one already takes it.
        // The first match in the order Insert, Update, Delete supplies the message: a trigger on
        // Insert and Delete, where another takes Delete alone, skips the first two branches and
        // reports Delete.
        if (m_properties.blnInsert && insert)
            text = opening + QStringLiteral("' cannot be InsteadOf because") + CRLF
                + QStringLiteral("an InsteadOf Insert Trigger already exists on '");
        else if (m_properties.blnUpdate && update)
            text = opening + QStringLiteral("' cannot be") + CRLF
                + QStringLiteral("InsteadOf because an InsteadOf Update Trigger already exists on '");
        else if (m_properties.blnDelete && remove)
            text = opening + QStringLiteral("' cannot be") + CRLF
                + QStringLiteral("InsteadOf because an InsteadOf Delete Trigger already exists on '");
        else
            return false;
        // This finder also changes the record: a conflict puts the trigger back to AFTER here,
        // even for a caller that only wanted the message.
        m_properties.enuActivationType = enuActivationAfter;
        message = text + strParentTableName() + QStringLiteral("'");
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::FindConflictingTableInsteadOfTriggers"));
        return false;
    }
}

bool CTrigger::FindConflictingCascadeForeignKeys(QString& message)
{
    try {
        // True means that no cascade stands in the way, the reverse of the finders above. Without
        // a document there are no keys to ask about, so the answer is also true.
        bool result = true;
        if (!m_dbsParent)
            return result;
        if (m_properties.blnUpdate && m_dbsParent->DoesChildTableHaveForeignKeyWithUpdateCascade(m_lngParentTableID)) {
            result = false;
            message = QStringLiteral("The Trigger '") + strTriggerName()
                + QStringLiteral("' cannot be InsteadOf Update because") + CRLF
                + QStringLiteral(" a Foreign Key with the Update Cascade option exists on '") + strParentTableName()
                + QStringLiteral("'");
        }
        // Not an "else": both cascades are tested, and when both conflict the Delete text replaces
        // the Update text, so one box names one reason. Insert needs no test, as the keys cascade
        // only updates and deletes.
        if (m_properties.blnDelete && m_dbsParent->DoesChildTableHaveForeignKeyWithDeleteCascade(m_lngParentTableID)) {
            result = false;
            message = QStringLiteral("The Trigger '") + strTriggerName()
                + QStringLiteral("' cannot be InsteadOf Delete because") + CRLF
                + QStringLiteral("a Foreign Key with the Delete Cascade option exists on '") + strParentTableName()
                + QStringLiteral("'");
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::FindConflictingCascadeForeignKeys"));
        return false;
    }
}

void CTrigger::RepairConflictingViewInsteadOfTriggers(QString& message)
{
    try {
        bool insert = false;
        bool update = false;
        bool remove = false;
        if (!OtherInsteadOfActions(insert, update, remove))
            return;
        bool switchedOff = false;
        // An action is switched off only when this trigger has it and another holds it. With
        // Insert and Update on here and Insert taken elsewhere, Insert goes off, Update stays, and
        // switchedOff records that something changed.
        const auto repair = [&switchedOff](bool& own, bool taken) {
            if (own && taken) {
                own = false;
                switchedOff = true;
            }
        };
        repair(m_properties.blnInsert, insert);
        repair(m_properties.blnUpdate, update);
        repair(m_properties.blnDelete, remove);
        // While the trigger is being edited the actions above are still switched off, but no
        // message is built, so the caller has nothing to show.
        if (!switchedOff || m_blnBeingEdited)
            return;
        message = QStringLiteral("The Trigger '") + strTriggerName() + QStringLiteral("' conflicts with one or more")
            + CRLF + QStringLiteral("InsteadOf Triggers on the View '") + strParentTableName() + QStringLiteral("'.")
            + CRLF;
        // Tested after the repair: if the others held every action this trigger had, none is left
        // and it no longer fires on anything, which the text says outright. Otherwise the milder
        // wording is used.
        if (!m_properties.blnInsert && !m_properties.blnUpdate && !m_properties.blnDelete)
            message += QStringLiteral("Its Insert/Update/Delete values have been changed for compatability,") + CRLF
                + QStringLiteral("which has rendered this Trigger invalid.");
        else
            message += QStringLiteral("Its Insert/Update/Delete values may be changed for compatability.");
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::RepairConflictingViewInsteadOfTriggers"));
    }
}

// ---- Actions ------------------------------------------------------------------------------------

namespace {

// One action switch: on only when the test allows it (its refusal shown when
// asked), off always; the trigger is marked changed either way.
template <typename CanSetOn>
void SetAction(bool& action, bool& dirty, bool value, bool show, CanSetOn&& canSetOn)
{
    if (value) {
        QString message;
        // The test's answer is stored directly, so a refused request also turns off an action that
        // was on before. An empty message on refusal, as after a caught failure, opens no box.
        action = canSetOn(message);
        if (!action && show && !message.isEmpty())
            ShowRuleMessage(message, TriggerErrorTitle);
    } else {
        action = false;
    }
    dirty = true;
}

} // namespace

void CTrigger::SetInsert(bool value, bool show)
{
    try {
        // The switch works on the record's field and the changed flag by reference; the lambda
        // delays the rule test, so turning an action off never runs it.
        SetAction(m_properties.blnInsert, m_blnDirty, value, show,
                  [this](QString& message) { return CanISetInsertOn(message); });
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetInsert"));
    }
}

void CTrigger::SetUpdate(bool value, bool show)
{
    try {
        SetAction(m_properties.blnUpdate, m_blnDirty, value, show,
                  [this](QString& message) { return CanISetUpdateOn(message); });
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetUpdate"));
    }
}

void CTrigger::SetDelete(bool value, bool show)
{
    try {
        SetAction(m_properties.blnDelete, m_blnDirty, value, show,
                  [this](QString& message) { return CanISetDeleteOn(message); });
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SetDelete"));
    }
}

namespace {

// The text of an action another INSTEAD OF trigger of the parent already
// takes ("Insert", "Update" or "Delete").
QString TakenActionText(const QString& triggerName, const QString& action, const QString& kind,
                        const QString& parentName)
{
    return QStringLiteral("The Trigger '") + triggerName + QStringLiteral("' cannot be made InsteadOf ") + action
        + QStringLiteral(" because") + CRLF + QStringLiteral("the ") + kind + QStringLiteral(" '") + parentName
        + QStringLiteral("' already has an InsteadOf ") + action + QStringLiteral(" Trigger on it.");
}

QString CascadeText(const QString& triggerName, const QString& action, const QString& parentName)
{
    return QStringLiteral("The Trigger '") + triggerName + QStringLiteral("' cannot be made InsteadOf ") + action
        + QStringLiteral(" because") + CRLF + QStringLiteral("the Table '") + parentName
        + QStringLiteral("' is referenced by a Foreign Key with the ") + action + QStringLiteral(" Cascade option.");
}

} // namespace

// The one test behind the three switches: under INSTEAD OF, another INSTEAD
// OF trigger of the parent may already take the action, and a cascading key
// whose child is the parent forbids INSTEAD OF UPDATE and DELETE.
bool CTrigger::CanISetActionOn(TriggerAction action, QString& message, const QString& procedure)
{
    // Cleared before anything else, so that text left from an earlier call cannot be taken for the
    // reason of this one.
    message.clear();
    try {
        // AFTER triggers may share actions, so nothing is tested for them. The rule still holds
        // later, because a change to INSTEAD OF checks the actions that are on by then. Order does
        // affect the outcome: with an update cascade, Update first leads to a refused INSTEAD OF,
        // while INSTEAD OF first leads to a refused Update.
        if (m_properties.enuActivationType != enuActivationInsteadOf)
            return true;
        bool insert = false;
        bool update = false;
        bool remove = false;
        OtherInsteadOfActions(insert, update, remove);
        const bool taken = action == TriggerAction::Insert ? insert : action == TriggerAction::Update ? update : remove;
        const QString actionName = action == TriggerAction::Insert ? QStringLiteral("Insert")
            : action == TriggerAction::Update                      ? QStringLiteral("Update")
                                                                   : QStringLiteral("Delete");
        if (taken) {
            // The starting value matters, since the call leaves it alone when no parent is found;
            // the message then says "Table".
            bool isTable = true;
            HasValidParentTable(isTable);
            message = TakenActionText(strTriggerName(), actionName,
                                      isTable ? QStringLiteral("Table") : QStringLiteral("View"),
                                      strParentTableName());
            return false;
        }
        // Insert matches neither half, so for it only the test for a taken action can refuse. Each
        // other action looks at its own cascade option: a key that cascades deletes alone does not
        // block Update.
        const bool cascades = m_dbsParent
            && ((action == TriggerAction::Update
                 && m_dbsParent->DoesChildTableHaveForeignKeyWithUpdateCascade(m_lngParentTableID))
                || (action == TriggerAction::Delete
                    && m_dbsParent->DoesChildTableHaveForeignKeyWithDeleteCascade(m_lngParentTableID)));
        if (cascades) {
            message = CascadeText(strTriggerName(), actionName, strParentTableName());
            return false;
        }
        return true;
    } catch (...) {
        // The public method's name is passed in, so a failure is reported under the switch that
        // was asked and not under this shared test.
        ReportFailure(procedure);
        // A failure counts as a refusal, so an action whose rules could not be checked ends up
        // off.
        return false;
    }
}

bool CTrigger::CanISetInsertOn(QString& message)
{
    return CanISetActionOn(TriggerAction::Insert, message, QStringLiteral("CTrigger::CanISetInsertOn"));
}

bool CTrigger::CanISetUpdateOn(QString& message)
{
    return CanISetActionOn(TriggerAction::Update, message, QStringLiteral("CTrigger::CanISetUpdateOn"));
}

bool CTrigger::CanISetDeleteOn(QString& message)
{
    return CanISetActionOn(TriggerAction::Delete, message, QStringLiteral("CTrigger::CanISetDeleteOn"));
}
