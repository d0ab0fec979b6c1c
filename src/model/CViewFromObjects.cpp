// The view's from-objects: alias generation, testing and repair, adding
// without a dialog, the alias mode, renaming an alias with what refers to
// it, parents and join types, and deleting a from-object with its children
// and column references.

#include "CView.h"
#include "CViewInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QRegularExpression>

namespace {

using textconstants::CRLF;

// Every whole reference alias.column of the old alias becomes newAlias.column
// (compared ignoring case; a letter, digit or "_" on either side makes it no
// whole reference).
QString ReplaceAliasReference(const QString& text, const QString& oldAlias, const QString& newAlias,
                              const QString& columnName)
{
    // Escaping makes a character such as "$" or "." in a name match literally. With old alias C,
    // new alias CU and column ID, "C.ID + ABC.ID" becomes "CU.ID + ABC.ID": the letter before the
    // C in ABC.ID rules that one out, and C.IDX would be left alone for the letter after it.
    const QRegularExpression reference(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(oldAlias)
                                           + QStringLiteral("\\.") + QRegularExpression::escape(columnName)
                                           + QStringLiteral("(?![A-Za-z0-9_])"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    // A match written in another case also takes the spelling passed in, so "c.id" becomes "CU.ID"
    // for column ID.
    result.replace(reference, newAlias + QLatin1Char('.') + columnName);
    return result;
}

} // namespace

// ---- Names and aliases --------------------------------------------------------------

QString CView::GetFromObjectNameByIndex(int32_t index) const
{
    try {
        // Positions count from 1 while the vector counts from 0. A position out of range, such as
        // the 0 of a failed alias search, gives an empty name instead of a failure.
        if (index < 1 || index > lngFromObjectCount() || !m_dbsParent)
            return QString();
        const ::udtFromObject& source = m_fromObjects[size_t(index - 1)];
        // Without a positive ID there is nothing to look up in the document, so the name stored
        // with the from-object is the answer.
        if (source.lngObjectID <= 0)
            return source.strObjectRootName;
        int32_t position = 0;
        // Type 11 is looked up among the document's tables and every other type among its views.
        // The name is read from the document each time, so it follows a rename; an ID that is not
        // found gives an empty name.
        if (source.enuFromObjectType == 11)
            return m_dbsParent->IsValidTableID(source.lngObjectID, position)
                       ? m_dbsParent->clsTable(position)->strTableName()
                       : QString();
        return m_dbsParent->IsValidViewID(source.lngObjectID, position) ? m_dbsParent->clsView(position)->strViewName()
                                                                       : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetFromObjectNameByIndex"));
        return QString();
    }
}

// An empty result covers a blank alias, an alias no from-object has and a source that is not
// found. ConfirmDeleteFromObject relies on this to refuse such an alias.
QString CView::GetFromObjectNameByAlias(const QString& alias) const
{
    const QString trimmed = TrimBlanks(alias);
    if (trimmed.isEmpty())
        return QString();
    return GetFromObjectNameByIndex(GetFromObjectIndexByAlias(trimmed));
}

// The alias is built from the capitals and digits of the source name, then repaired and made
// unique. currentAlias is the alias the from-object holds now, or empty for a new one; it keeps a
// from-object from colliding with itself.
QString CView::CreateFromObjectAlias(const QString& sourceName, const QString& currentAlias) const
{
    try {
        const QString cleaned = CleanString(sourceName, objectnames::NamePattern());
        QString collected;
        for (const QChar c : cleaned) {
            // The range takes in the digits (48 to 57) and A to Z (65 to 90) but not the lowercase
            // letters or "_" (95), so CustomerOrders gives CO and Order_Items2 gives OI2.
            if (c.unicode() >= 41 && c.unicode() <= 90)
                collected += c;
        }
        // A name with no capital or digit, such as customers, would leave nothing to build on, so
        // the whole cleaned name is used.
        if (collected.isEmpty())
            collected = cleaned;
        return RepairInvalidFromObjectAlias(collected, currentAlias);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CreateFromObjectAlias"));
        return QString();
    }
}

// Tests the form of the alias first (length, first character, characters, reserved words) and then
// whether it is free in this view.
bool CView::IsValidFromObjectAlias(const QString& alias) const
{
    try {
        if (alias.isEmpty() || alias.size() > objectnames::MaximumNameLength)
            return false;
        if (objectnames::BeginsWithDigit(alias) || !objectnames::IsCleanName(alias))
            return false;
        if (IsSQLServer2000ReservedWord(alias))
            return false;
        // Index 0 means that no from-object has the alias. A from-object's own present alias
        // therefore fails here too, and RepairInvalidFromObjectAlias lets it through by way of
        // currentAlias.
        return GetFromObjectIndexByAlias(alias) == 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsValidFromObjectAlias"));
        return false;
    }
}

// A valid candidate comes back unchanged. Otherwise the text is cleaned and shortened first and
// made unique last, because the earlier steps can turn it into an alias that is already in use.
QString CView::RepairInvalidFromObjectAlias(const QString& candidate, const QString& currentAlias) const
{
    try {
        if (IsValidFromObjectAlias(candidate))
            return candidate;
        QString alias = CleanString(candidate, objectnames::NamePattern());
        alias = TrimLeadingNumbers(alias).left(objectnames::MaximumNameLength);
        // A reserved word gets underscores until it is none: SELECT becomes SELECT_.
        while (!alias.isEmpty() && IsSQLServer2000ReservedWord(alias))
            alias += QLatin1Char('_');
        // For a from-object that keeps its own alias C, the candidate C failed the test above as
        // being in use, but it passes here because it equals currentAlias, so C is returned and
        // not C_1.
        return RepairDuplicateFromObjectAlias(alias, currentAlias);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RepairInvalidFromObjectAlias"));
        return candidate;
    }
}

// Says whether the alias belongs to another from-object. The from-object being renamed is known by
// its currentAlias alone, not by its position.
bool CView::IsDuplicateFromObjectAlias(const QString& candidate, const QString& currentAlias) const
{
    try {
        if (GetFromObjectIndexByAlias(candidate) == 0)
            return false;
        // With an empty currentAlias, as for a new from-object, every match is a duplicate. The
        // comparison ignores case, so changing co to CO is not a clash with itself.
        return currentAlias.isEmpty() || !IsSameText(candidate, currentAlias, 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsDuplicateFromObjectAlias"));
        return true;
    }
}

// Numbers the alias from 1 up until one is free: if CO and CO_1 are taken, the result is CO_2.
QString CView::RepairDuplicateFromObjectAlias(const QString& base, const QString& currentAlias) const
{
    try {
        if (!IsDuplicateFromObjectAlias(base, currentAlias))
            return base;
        for (int32_t n = 1;; ++n) {
            const QString digits = QString::number(n);
            // The base gives up one character for each digit, so the result has at most
            // NumberedNameCeiling + 1 characters, the "_" included, however long the number is.
            // The end of the base is cut, not the number that makes it unique.
            const QString candidate =
                base.isEmpty() ? digits
                               : base.left(objectnames::NumberedNameCeiling - digits.size()) + QLatin1Char('_') + digits;
            if (!IsDuplicateFromObjectAlias(candidate, currentAlias))
                return candidate;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RepairDuplicateFromObjectAlias"));
        return base;
    }
}

bool CView::IsValidParentTableAlias(int32_t objectID, const QString& alias) const
{
    try {
        // The alias is passed as its own currentAlias, which turns the duplicate test off: a
        // parent alias has to be in use already. What remains is the test that the repair would
        // not change the text.
        if (!m_dbsParent || RepairInvalidFromObjectAlias(alias, alias) != alias)
            return false;
        for (const ::udtFromObject& source : m_fromObjects) {
            // The parent has to be a table from-object of this view, and a foreign key has to
            // relate its table to the given one. The search goes on after a matching alias that
            // fails the key test.
            if (source.enuFromObjectType == 11 && IsSameText(source.strAlias, alias, 1)
                && m_dbsParent->AreTablesReferencedByForeignKey(source.lngObjectID, objectID))
                return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsValidParentTableAlias"));
        return false;
    }
}

bool CView::CanIAddAnotherFromObject(QString& message) const
{
    message.clear();
    // The test comes before the addition, so a view that already holds MaximumFromObjects is
    // refused. The message stays empty when the answer is yes.
    if (lngFromObjectCount() >= MaximumFromObjects) {
        message = QStringLiteral("A View can contain a maximum of ") + QString::number(MaximumFromObjects)
                  + QStringLiteral(" From Objects.");
        return false;
    }
    return true;
}

// ---- Adding ------------------------------------------------------------------------------

bool CView::ValidFromObject(int32_t objectID, int32_t kind, int32_t& index, QString& fullName) const
{
    // Both results are reset before any test. On success index is a position among the tables or
    // among the views, depending on kind, so it means nothing without the kind.
    index = 0;
    fullName.clear();
    try {
        if (objectID <= 0 || !m_dbsParent)
            return false;
        if (kind == 11) {
            if (!m_dbsParent->IsValidTableID(objectID, index))
                return false;
            fullName = m_dbsParent->clsTable(index)->strTableName();
        } else {
            // A view may not be its own source, so its own ID is refused before the lookup.
            if (objectID == m_lngViewID || !m_dbsParent->IsValidViewID(objectID, index))
                return false;
            fullName = m_dbsParent->clsView(index)->strViewName();
        }
        // The name is needed to generate an alias, so an object without one is refused.
        return !fullName.isEmpty();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ValidFromObject"));
        return false;
    }
}

// Turns the wishes of a caller that cannot be asked into usable values: the alias is generated or
// repaired, and the flag records which of the two happened.
void CView::PrepareAliasesForSilentAdd(int32_t objectID, const QString& sourceName, QString& alias,
                                       QString& parentAlias, bool& useCustomAlias) const
{
    try {
        if (alias.isEmpty()) {
            alias = CreateFromObjectAlias(sourceName, QString());
            // A generated alias stays tied to the source name: UpdateFromObjectAliasByID makes it
            // anew later. One the caller gave is marked as custom below and left alone by that
            // method.
            useCustomAlias = false;
        } else {
            alias = RepairInvalidFromObjectAlias(alias, QString());
            useCustomAlias = true;
        }
        // An unsuitable parent is dropped and does not stop the addition; the from-object then
        // simply has no join to a parent.
        if (!parentAlias.isEmpty() && !IsValidParentTableAlias(objectID, parentAlias))
            parentAlias.clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::PrepareAliasesForSilentAdd"));
    }
}

// Adds the from-object at the end of the list, so the positions of the others do not change.
// Reaching the maximum is written to the log because no dialog is shown here; an invalid object
// just returns false.
bool CView::AddFromObjectSilently(int32_t objectID, int32_t kind, const QString& alias, const QString& parentAlias)
{
    try {
        RaiseChangeCounter();
        QString message;
        if (!CanIAddAnotherFromObject(message)) {
            WriteLog(QStringLiteral("CView::AddFromObject(") + m_properties.strRootName + QStringLiteral(").") + CRLF
                         + message,
                     true);
            return false;
        }
        int32_t position = 0;
        QString fullName;
        if (!ValidFromObject(objectID, kind, position, fullName))
            return false;
        QString newAlias = alias;
        QString newParent = parentAlias;
        bool useCustomAlias = false;
        PrepareAliasesForSilentAdd(objectID, fullName, newAlias, newParent, useCustomAlias);
        ::udtFromObject source;
        source.enuFromObjectType = kind;
        source.lngObjectID = objectID;
        source.blnUseCustomAlias = useCustomAlias;
        source.strAlias = TrimBlanks(newAlias);
        source.strParentTableAlias = TrimBlanks(newParent);
        // The join type starts as inner even without a parent. UpdateFromObjectJoinType changes it
        // afterwards.
        source.enuJoinType = enuJoinInner;
        m_fromObjects.push_back(source);
        setBlnDirty(true);
        UpdateViewName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AddFromObjectSilently"));
        return false;
    }
}

// ---- Alias mode and renames -------------------------------------------------------------

bool CView::UpdateFromObjectUseCustomAliasFlag(int32_t index, bool useCustomAlias)
{
    try {
        RaiseChangeCounter();
        ::udtFromObject& source = FromObjectOrFailure(index);
        // Switching to a custom alias keeps the present text. The flag merely allows
        // UpdateFromObjectAlias to change it without force.
        if (useCustomAlias) {
            source.blnUseCustomAlias = true;
            return true;
        }
        // The present alias goes along as currentAlias, so a from-object that already has the
        // generated alias CO keeps it and does not become CO_1.
        const QString alias = CreateFromObjectAlias(GetFromObjectNameByIndex(index), source.strAlias);
        // Force is needed because the flag may already be false, as when UpdateFromObjectAliasByID
        // calls, and an unforced change would then be refused.
        if (!UpdateFromObjectAlias(index, alias, true))
            return false;
        // The flag is cleared after the rename has succeeded, so a failed switch leaves a custom
        // alias marked as custom.
        FromObjectOrFailure(index).blnUseCustomAlias = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectUseCustomAliasFlag"));
        return false;
    }
}

// Returns true also when the alias already fits and nothing is changed. The stored text may differ
// from the one asked for, since it is repaired first: asking for SELECT stores SELECT_.
bool CView::UpdateFromObjectAlias(int32_t index, const QString& alias, bool force, bool exactCase)
{
    try {
        RaiseChangeCounter();
        const ::udtFromObject source = FromObjectOrFailure(index);
        // A generated alias can be changed with force only; an empty alias is refused even then.
        if (!(source.blnUseCustomAlias || force) || alias.isEmpty())
            return false;
        const QString repaired = RepairInvalidFromObjectAlias(alias, source.strAlias);
        // Without exactCase a change from co to CO counts as no change and is not stored. With it
        // the two differ and the rename goes ahead.
        if (IsSameText(repaired, source.strAlias, exactCase ? 0 : 1))
            return true;
        // The references have to be changed before the alias itself. The methods called here read
        // the old alias from the from-object, and with the new one stored they would search for
        // the wrong text.
        if (!UpdateFromObjectAliasReferences(index, repaired))
            return false;
        FromObjectOrFailure(index).strAlias = repaired;
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectAlias"));
        return false;
    }
}

bool CView::UpdateFromObjectAliasReferences(int32_t index, const QString& newAlias)
{
    try {
        const QString oldAlias = FromObjectOrFailure(index).strAlias;
        for (int32_t i = 1; i <= lngFromObjectCount(); ++i) {
            ::udtFromObject& other = m_fromObjects[size_t(i - 1)];
            // Children name their parent by alias and not by position or ID, so without this step
            // they would lose their join on a rename.
            if (i != index && IsSameText(other.strParentTableAlias, oldAlias, 1))
                other.strParentTableAlias = newAlias;
        }
        return UpdateFromObjectAliasColumnReferences(index, newAlias);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectAliasReferences"));
        return false;
    }
}

// Carries a rename into the view's columns: into the alias of each sub-column and into the
// computed expression. Like its caller it expects the from-object to hold the old alias still.
bool CView::UpdateFromObjectAliasColumnReferences(int32_t index, const QString& newAlias)
{
    try {
        const QString oldAlias = FromObjectOrFailure(index).strAlias;
        QStringList names;
        // Expressions are searched by full alias.column pairs, so the source's column names are
        // needed. When there are none to be had, the columns stay as they are and the rename is
        // not held up.
        if (!GetFromObjectColumnNames(index, names))
            return true;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            CViewColumn* column = &m_columns[size_t(i - 1)];
            if (!column->IsFromObjectReferenced(oldAlias))
                continue;
            // The changes are made on copies and handed to UpdateColumn together, so the
            // sub-columns and the expression change in one call.
            std::vector<udtSubColumn> subColumns(column->SubColumns().begin(), column->SubColumns().end());
            for (udtSubColumn& sub : subColumns) {
                if (IsSameText(sub.strAlias, oldAlias, 1))
                    sub.strAlias = newAlias;
            }
            udtViewColumnProperties record = column->udtColumnProperties();
            // One pass for each column of the source: with columns ID and Name, "C.ID + C.Name"
            // becomes "CU.ID + C.Name" and then "CU.ID + CU.Name".
            for (const QString& name : names)
                record.strComputedValue = ReplaceAliasReference(record.strComputedValue, oldAlias, newAlias, name);
            if (!column->UpdateColumn(record, subColumns))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectAliasColumnReferences"));
        return false;
    }
}

// The names come from the source table or view, not from this view's own columns. The list is
// emptied first, so nothing from an earlier call remains in it.
bool CView::GetFromObjectColumnNames(int32_t index, QStringList& names) const
{
    names.clear();
    try {
        if (index < 1 || index > lngFromObjectCount() || !m_dbsParent)
            return false;
        const ::udtFromObject& source = m_fromObjects[size_t(index - 1)];
        int32_t position = 0;
        if (source.enuFromObjectType == 11) {
            if (!m_dbsParent->IsValidTableID(source.lngObjectID, position))
                return false;
            const CTable* table = m_dbsParent->clsTable(position);
            for (int32_t i = 1; i <= table->lngColumnCount(); ++i)
                names.append(table->clsColumn(i)->strColumnName());
        } else {
            if (!m_dbsParent->IsValidViewID(source.lngObjectID, position))
                return false;
            const CView* view = m_dbsParent->clsView(position);
            // The column names of a hand-written view come from its statement.
            if (view->m_properties.blnManualEdit) {
                ParseColumnsNamesFromViewSQL(view->m_properties.strViewSQL, names, false);
            } else {
                for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
                    names.append(view->Columns()[size_t(i - 1)].strColumnName());
            }
        }
        // A source without columns gives false, just like one that is not found.
        return !names.isEmpty();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetFromObjectColumnNames"));
        return false;
    }
}

// Makes the generated aliases of one source anew, for every from-object that uses it, and leaves
// custom aliases alone. An alias that still fits is returned unchanged by the generator, so
// repeating the call does no harm.
void CView::UpdateFromObjectAliasByID(int32_t objectID)
{
    try {
        for (int32_t i = 1; i <= lngFromObjectCount(); ++i) {
            const ::udtFromObject& source = m_fromObjects[size_t(i - 1)];
            if (source.lngObjectID == objectID && !source.blnUseCustomAlias)
                UpdateFromObjectUseCustomAliasFlag(i, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectAliasByID"));
    }
}

// ---- Parent and join ----------------------------------------------------------------------

bool CView::UpdateFromObjectParentAlias(int32_t index, const QString& alias)
{
    try {
        RaiseChangeCounter();
        ::udtFromObject& source = FromObjectOrFailure(index);
        // Removing the parent needs no test. The join type is kept, so it applies again if a
        // parent is set later.
        if (alias.isEmpty()) {
            source.strParentTableAlias.clear();
        } else {
            if (!IsValidParentTableAlias(source.lngObjectID, alias))
                return false;
            source.strParentTableAlias = alias;
        }
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectParentAlias"));
        return false;
    }
}

bool CView::UpdateFromObjectJoinType(int32_t index, int32_t joinType)
{
    try {
        RaiseChangeCounter();
        ::udtFromObject& source = FromObjectOrFailure(index);
        // JoinKeyword knows the types from inner to full outer and writes no keyword for others,
        // so the type is checked before it is stored.
        RangeCheck(joinType, enuJoinInner, enuJoinFullOuter, true, true, false);
        source.enuJoinType = joinType;
        setBlnDirty(true);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectJoinType"));
        return false;
    }
}

// ---- Deleting ----------------------------------------------------------------------------------

bool CView::ConfirmDeleteFromObject(const QString& alias, bool deleteChildren)
{
    try {
        if (GetFromObjectNameByAlias(alias).isEmpty())
            return false;
        // The user is asked only if something refers to the alias; an unreferenced from-object is
        // confirmed at once. Without a document there is nobody to ask and the answer is no.
        if (!IsFromObjectReferenced(alias))
            return true;
        return m_dbsParent && m_dbsParent->ConfirmDeleteViewFromObject(m_lngViewID, alias, deleteChildren);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ConfirmDeleteFromObject"));
        return false;
    }
}

bool CView::DeleteFromObject(const QString& alias, bool deleteChildren, bool takeSnapshot, bool confirm)
{
    // Declared outside the try block so that the restore at the end is still reached after an
    // exception.
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool result = false;
    try {
        const int32_t position = GetFromObjectIndexByAlias(alias);
        if (position == 0)
            return false;
        if (confirm && !ConfirmDeleteFromObject(alias, deleteChildren))
            return false;
        // Read now because the entry is gone by the time the ID is needed for the remaining
        // aliases.
        const int32_t objectID = m_fromObjects[size_t(position - 1)].lngObjectID;
        if (takeSnapshot && m_dbsParent)
            snapshot = m_dbsParent->TakeSnapshot();
        // Children and columns go first, while the alias still belongs to a from-object. A failure
        // in either step skips the rest, and the entry stays in the list.
        result = DeleteFromObjectChildren(alias, deleteChildren, false)
                 && DeleteFromObjectColumnReferences(alias, false);
        if (result) {
            // The position is searched again because deleting children moves entries: with the
            // parent at 3 and its child at 1, the parent is at 2 by now.
            const int32_t current = GetFromObjectIndexByAlias(alias);
            result = current > 0 && DeleteFromObjectInArray(current);
        }
        if (result) {
            // The freed alias may suit another from-object of the same source. If CO and CO_1 both
            // stood for CustomerOrders and CO was deleted, CO_1 becomes CO, along with everything
            // that refers to it.
            UpdateFromObjectAliasByID(objectID);
            UpdateViewName(false);
            MarkChanged();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromObject"));
        result = false;
    }
    // The document puts itself back when the deletion failed; this view is
    // refilled in place by that restore, never released.
    if (snapshot && m_dbsParent)
        m_dbsParent->RestoreDatabaseSchema(snapshot.get(), !result, true, false, false);
    return result;
}

bool CView::DeleteFromObjectChildren(const QString& alias, bool deleteChildren, bool /*confirm*/)
{
    try {
        const QString parent = TrimBlanks(alias);
        // The first child still joined to the alias, itself excepted: each
        // child is handled once although positions and generated aliases move.
        const auto nextChild = [&]() -> int32_t {
            for (int32_t i = 1; i <= lngFromObjectCount(); ++i) {
                const ::udtFromObject& source = m_fromObjects[size_t(i - 1)];
                if (IsSameText(TrimBlanks(source.strParentTableAlias), parent, 1)
                    && !IsSameText(source.strAlias, parent, 1))
                    return i;
            }
            return 0;
        };
        // Each pass deletes the child found or clears its parent, so it is not found again and the
        // loop ends.
        for (int32_t child = nextChild(); child > 0; child = nextChild()) {
            // Deleting works downwards: with B joined to A and C to B, deleting A deletes B, which
            // deletes C first. These inner calls take no snapshot and ask nothing, since that is
            // up to the outermost call. Otherwise the children stay in the view without a parent.
            const bool done = deleteChildren ? DeleteFromObject(m_fromObjects[size_t(child - 1)].strAlias, true,
                                                                false, false)
                                             : UpdateFromObjectParentAlias(child, QString());
            if (!done)
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromObjectChildren"));
        return false;
    }
}

bool CView::DeleteFromObjectColumnReferences(const QString& alias, bool /*confirm*/)
{
    try {
        int32_t position = 1;
        // The position moves on only past a column that stays. After column 2 of 3 is deleted, the
        // old column 3 is at position 2 and is tested next.
        while (position <= lngColumnCount()) {
            CViewColumn* column = &m_columns[size_t(position - 1)];
            if (column->IsFromObjectReferenced(alias)) {
                if (!column->RemoveFromObjectReference(alias))
                    return false;
                // A column that combines several sources survives as long as a sub-column is left.
                // One that drew on this source alone has nothing to show and is deleted.
                if (column->lngSubColumnCount() == 0) {
                    if (!DeleteColumn(column->strColumnName(), false))
                        return false;
                    continue;
                }
            }
            ++position;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromObjectColumnReferences"));
        return false;
    }
}

// Removes the bare entry. Children and columns that name its alias are not touched, so
// DeleteFromObject deals with them before it calls this.
bool CView::DeleteFromObjectInArray(int32_t index)
{
    try {
        RaiseChangeCounter();
        if (index < 1 || index > lngFromObjectCount())
            return false;
        m_fromObjects.erase(m_fromObjects.begin() + (index - 1));
        UpdateViewName(false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromObjectInArray"));
        return false;
    }
}
