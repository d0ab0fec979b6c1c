// The unique constraint itself: construction and copies, its table, its name and the editor.

#include "CUniqueConstraint.h"
#include "CUniqueConstraintInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "IKeyDialogs.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modKeyUtilities.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <memory>

using ucdetail::kUniqueConstraint;
using textconstants::CRLF;
using objectnames::NamePattern;

// ---- model ---------------------------------------------------------------

CUniqueConstraint::CUniqueConstraint()
{
    Clear();
    // Clear leaves this flag alone, so a new constraint has to be marked as changed here.
    m_blnDirty = true;
}

// Makes a copy for the given document under the same ID, with the source's flags. The table ID is
// not in the initializer list but goes through SetParentTableID, which needs m_dbsParent to be set
// already so that the change counter of the new document is raised.
CUniqueConstraint::CUniqueConstraint(const CUniqueConstraint& source, CDatabaseSchema* document)
    : m_dbsParent(document), m_lngUniqueConstraintID(source.m_lngUniqueConstraintID),
      m_udtProperties(source.m_udtProperties), m_udtColumns(source.m_udtColumns), m_blnDirty(source.m_blnDirty),
      m_blnBeingEdited(source.m_blnBeingEdited)
{
    try {
        SetParentTableID(source.m_lngParentTableID);
        // Entry 0 is a placeholder and the real columns start at 1. With an empty list
        // lngColumnCount would give -1.
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::CopyUniqueConstraint"));
    }
}

CUniqueConstraint::~CUniqueConstraint()
{
    Clear();
}

// Resets the document, the columns, the name, the index type and the editing states. The
// constraint's ID, the table ID, the naming item and the dirty flag keep their values.
void CUniqueConstraint::Clear()
{
    try {
        m_udtColumns.assign(1, ::udtUniqueConstraintColumn());
        m_dbsParent = nullptr;
        m_udtProperties.blnUseCustomName = blnGlobalUseCustomNames();
        // 1 stands for non-clustered and 0 for clustered, here and in SetIndexType.
        m_udtProperties.enuIndexType = 1;
        m_udtProperties.strRootName.clear();
        m_blnBeingEdited = false;
        m_blnUpdatingName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::Clear"));
    }
}

// Brings this object to the state of the source without repairing the name or reporting a rename
// to the document. Without a source nothing changes.
void CUniqueConstraint::CopyUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document)
{
    try {
        if (!source)
            return;
        // Set before the table ID, so that a change of table is counted in the document the
        // constraint now belongs to.
        m_dbsParent = document;
        m_lngUniqueConstraintID = source->m_lngUniqueConstraintID;
        SetParentTableID(source->m_lngParentTableID);
        // A restore mostly finds what the constraint holds (often the same
        // texts): only what differs is written.
        if (!(m_udtProperties == source->m_udtProperties))
            m_udtProperties = source->m_udtProperties;
        if (m_udtColumns != source->m_udtColumns)
            m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        m_blnBeingEdited = source->m_blnBeingEdited;
        // The flag is taken from the source and not set to True, so restoring an unchanged
        // constraint does not make it look changed.
        m_blnDirty = source->m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::CopyUniqueConstraint"));
    }
}

// Binds the constraint to a document under the given ID. Without a document no counter is raised
// and the custom-name flag stays as it is, even when its default is asked for.
void CUniqueConstraint::SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault)
{
    try {
        m_dbsParent = document;
        m_lngUniqueConstraintID = id;
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter();
        if (useCustomNameDefault && document)
            m_udtProperties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetDatabaseSchema"));
    }
}

::udtUniqueConstraintProperties CUniqueConstraint::udtUniqueConstraintProperties() const
{
    return m_udtProperties;
}

// Stores a new record in steps that build on each other: switch the index type, clean the name
// parts, store, then report a rename and bring the name up to date. When the index type is
// refused, nothing else of the record is taken over.
bool CUniqueConstraint::setUdtUniqueConstraintProperties(const ::udtUniqueConstraintProperties& properties)
{
    try {
        // Kept because the rename below has to name the old root after the record has been
        // replaced.
        const ::udtUniqueConstraintProperties old = m_udtProperties;
        // Asks for confirmation but does not rebuild the name, since the record still holds the
        // old name parts at this point.
        if (!SetIndexType(properties.enuIndexType, true, false))
            return false;
        ::udtUniqueConstraintProperties scrubbed = ScrubProperties(properties);
        // Store the type the switch left (a code other than 0 means non-clustered).
        scrubbed.enuIndexType = m_udtProperties.enuIndexType;
        // Must not happen earlier: ScrubProperties compares the new custom-name flag with the
        // stored one to notice a switch to custom names.
        m_udtProperties = scrubbed;
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter();
        // A changed flag or naming item counts as a rename too, because either can change the full
        // name while the root stays the same.
        const bool nameChanged =
            objectnames::NamePartsDiffer(old.blnUseCustomName, old.strRootName, old.udtNamingItem,
                                     m_udtProperties.blnUseCustomName, m_udtProperties.strRootName,
                                     m_udtProperties.udtNamingItem);
        if (nameChanged && m_dbsParent) {
            // The document hears of the step from the old root to the stored one before the name
            // is repaired. If A was replaced by B and the repair then makes B1 of it,
            // UpdateUniqueConstraintName reports the second step, from B to B1, itself.
            m_dbsParent->ProcessUniqueConstraintNameChange(this, old.strRootName);
            UpdateUniqueConstraintName(false);
        }
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::udtUniqueConstraintProperties::Let"));
        return false;
    }
}

::udtUniqueConstraintProperties CUniqueConstraint::ScrubProperties(
    const ::udtUniqueConstraintProperties& properties) const
{
    ::udtUniqueConstraintProperties copy = properties;
    try {
        // The third argument is True only at the moment of switching: the new record uses a custom
        // name and the stored one does not. A record that stays custom, or goes back to the
        // default name, passes False.
        objectnames::ScrubNamingItem(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kUniqueConstraint,
                                 copy.blnUseCustomName && !m_udtProperties.blnUseCustomName, copy.udtNamingItem);
        copy.strRootName = CleanString(copy.strRootName, NamePattern());
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::ScrubProperties"));
    }
    // After a failure this is the copy as far as it was cleaned, so the caller gets a usable
    // record in each case.
    return copy;
}

::udtUniqueConstraintColumn CUniqueConstraint::udtUniqueConstraintColumn(int32_t index) const
{
    try {
        // Index 0 lies within the bounds and gives the placeholder entry; real columns run from 1
        // to lngColumnCount. An index outside gives a default entry instead of reaching past the
        // list.
        if (!IsSubscriptInRange(index, 0, lngColumnCount(),
                                QStringLiteral("CUniqueConstraint::udtUniqueConstraintColumn::Get")))
            return ::udtUniqueConstraintColumn();
        return m_udtColumns[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::udtUniqueConstraintColumn::Get"));
        return ::udtUniqueConstraintColumn();
    }
}

int32_t CUniqueConstraint::lngColumnCount() const
{
    // The placeholder at position 0 is not counted: two columns make three entries.
    return int32_t(m_udtColumns.size()) - 1;
}

bool CUniqueConstraint::blnDirty() const { return m_blnDirty; }
void CUniqueConstraint::setBlnDirty(bool value) { m_blnDirty = value; }
bool CUniqueConstraint::blnBeingEdited() const { return m_blnBeingEdited; }
void CUniqueConstraint::setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
int32_t CUniqueConstraint::lngUniqueConstraintID() const { return m_lngUniqueConstraintID; }

CDatabaseSchema* CUniqueConstraint::dbsParent() const
{
    return m_dbsParent;
}

// Searches the document anew on each call instead of keeping a pointer, so callers have to expect
// nullptr when there is no document or the table's ID is no longer found.
CTable* CUniqueConstraint::tblParentTable() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        // An ID is not a position: clsTable takes the index, which starts at 1, and 0 or less
        // means that no table has this ID.
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngParentTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CUniqueConstraint::tblParentTable::Get(") + RootNameForLog()
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

// Moves the constraint to another table and starts it afresh there. The same table again counts as
// success and keeps the columns; an unknown table is refused before anything is changed.
bool CUniqueConstraint::SetParentTable(int32_t tableID)
{
    try {
        if (tableID == m_lngParentTableID)
            return true;
        if (!m_dbsParent || m_dbsParent->GetTableIndexFromID(tableID) <= 0)
            return false;
        SetParentTableID(tableID);
        // The old entries name columns of the table just left, so only the placeholder remains.
        m_udtColumns.assign(1, ::udtUniqueConstraintColumn());
        // Comes after the columns are dropped, because a default name is made from the table and
        // its columns. On a table Orders it starts out from Orders alone until columns are added.
        UpdateUniqueConstraintName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetParentTable"));
        return false;
    }
}

// Writes the ID without checking it and leaves columns and name alone; SetParentTable is the
// checked way. It also takes 0 for no table, as AddUniqueConstraint does. The change counter goes
// up only when the ID really differs.
void CUniqueConstraint::SetParentTableID(int32_t tableID)
{
    if (tableID == m_lngParentTableID)
        return;
    m_lngParentTableID = tableID;
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter();
}

// Asks the document whether the stored ID still belongs to a table. An ID of 0 or less means no
// table and is answered without a search.
bool CUniqueConstraint::HasValidParentTable() const
{
    try {
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return false;
        return m_dbsParent->IsValidTableID(m_lngParentTableID);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::HasValidParentTable"));
        return false;
    }
}

bool CUniqueConstraint::IsTableColumnReferenced(int32_t tableID, const QString& columnName,
                                                int32_t& position) const
{
    try {
        // Reset first, so that each answer of False for another table or an unused column goes
        // with position 0. A hit gives the position counted from 1.
        position = 0;
        if (tableID != m_lngParentTableID)
            return false;
        for (int32_t i = 1; i <= lngColumnCount(); ++i) {
            if (IsSameText(m_udtColumns[size_t(i)].strColumnName, columnName, 1)) {
                position = i;
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::IsTableColumnReferenced"));
        return false;
    }
}

// ---- names and index type ---------------------------------------------

QString CUniqueConstraint::strUniqueConstraintName() const
{
    try {
        // A copy, so that building the name cannot change the stored naming item.
        udtNamingConventionItem item = m_udtProperties.udtNamingItem;
        QString fullName;
        if (!objectnames::BuildFullName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                        kUniqueConstraint, m_udtProperties.strRootName,
                                        m_udtProperties.blnUseCustomName, item, 1, fullName))
            RaiseObjectNotSet();
        // Leads into the catch below, so a name that cannot be built is reported and the bare root
        // is returned in its place.
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::BuildUniqueConstraintName"));
        return m_udtProperties.strRootName;
    }
}

// Builds the full name from the parts passed in and not from the stored ones, which lets the
// checks and repairs try out a name before it is stored. When it fails it returns the root itself,
// which the length check then sees as a name with nothing added.
QString CUniqueConstraint::BuildUniqueConstraintName(const QString& rootName, bool useCustomName,
                                                     udtNamingConventionItem& namingItem) const
{
    try {
        QString fullName;
        if (!objectnames::BuildFullName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                        kUniqueConstraint, rootName, useCustomName, namingItem, 1, fullName))
            RaiseObjectNotSet();
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::BuildUniqueConstraintName"));
        return rootName;
    }
}

QString CUniqueConstraint::PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const
{
    return objectnames::PrefixInUse(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr, kUniqueConstraint,
                                    useCustomName, namingItem);
}

// Tests in rising order of effort: an empty root, the naming rules on root and full name, and last
// the search for duplicates in the document. Without a document no name passes.
bool CUniqueConstraint::IsValidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                        const udtNamingConventionItem& namingItem) const
{
    try {
        if (rootName.isEmpty())
            return false;
        udtNamingConventionItem item = namingItem;
        const QString fullName = BuildUniqueConstraintName(rootName, useCustomName, item);
        // Passed on as a function, so the prefix is worked out only if the rules ask for it.
        const auto prefixed = [&] { return !PrefixInUse(useCustomName, namingItem).isEmpty(); };
        if (!objectnames::PassesNameRules(rootName, fullName, objectnames::MaximumNameLength, prefixed))
            return false;
        // Duplicates are judged by the full name: two equal roots do not clash when their naming
        // items make different names of them.
        if (!m_dbsParent || m_dbsParent->IsDuplicateObjectName(fullName, m_lngUniqueConstraintID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::IsValidUniqueConstraintRootName"));
        return false;
    }
}

// A valid root comes back unchanged. Otherwise it is cleaned, cut and numbered in that order, each
// step working on the result of the one before; if a step throws, the result of the last finished
// step is returned.
QString CUniqueConstraint::RepairInvalidUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                                 const udtNamingConventionItem& namingItem) const
{
    QString result = rootName;
    try {
        if (IsValidUniqueConstraintRootName(rootName, useCustomName, namingItem))
            return rootName;
        // The flag tells whether the root stands at the very start of the full name, which is the
        // case when no prefix is in use.
        result = objectnames::CleanRootName(result, PrefixInUse(useCustomName, namingItem).isEmpty());
        result = LimitUniqueConstraintRootNameLength(result, useCustomName, namingItem);
        // Has to be last, because cleaning or cutting can turn a free name into one that is
        // already taken.
        result = RepairDuplicateUniqueConstraintRootName(result, useCustomName, namingItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::RepairInvalidUniqueConstraintRootName"));
    }
    return result;
}

// Shortens the root and not the full name, since the text added by the naming item has to stay
// whole.
QString CUniqueConstraint::LimitUniqueConstraintRootNameLength(const QString& rootName, bool useCustomName,
                                                               const udtNamingConventionItem& namingItem) const
{
    try {
        udtNamingConventionItem item = namingItem;
        const QString fullName = BuildUniqueConstraintName(rootName, useCustomName, item);
        // The difference of the two lengths is what the naming item adds. A root Orders of 6
        // characters in a full name of 9 leaves 3 for the added text, and the root may use only
        // what the limit has left beside them.
        const auto result = objectnames::CutRootToLimit(rootName, fullName.size() - rootName.size(), objectnames::MaximumNameLength);
        // No result means that no root fits; this is reported and the root goes back uncut.
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CUniqueConstraint::LimitUniqueConstraintRootNameLength"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::LimitUniqueConstraintRootNameLength"));
        return rootName;
    }
}

QString CUniqueConstraint::RepairDuplicateUniqueConstraintRootName(const QString& rootName, bool useCustomName,
                                                                   const udtNamingConventionItem& namingItem) const
{
    try {
        // Without a document there are no other names to clash with.
        if (!m_dbsParent)
            return rootName;
        // Each candidate is built on a fresh copy of the naming item, so one attempt cannot
        // influence the next.
        const auto fullNameOf = [&](const QString& root) {
            udtNamingConventionItem item = namingItem;
            return BuildUniqueConstraintName(root, useCustomName, item);
        };
        // The bare root is ignored here because only the full name has to be unique.
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngUniqueConstraintID);
        };
        // Works with a ceiling of its own for numbered names instead of the general maximum length
        // used when cutting.
        const auto result =
            objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, objectnames::NumberedNameCeiling);
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CUniqueConstraint::RepairDuplicateUniqueConstraintRootName"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::RepairDuplicateUniqueConstraintRootName"));
        return rootName;
    }
}

// Makes the default root from the table's name and the column names in their order: Orders with
// the columns CustomerID and OrderDate gives Orders_CustomerID_OrderDate. The result is cut to the
// limit but not checked for duplicates, which is left to the repair in UpdateUniqueConstraintName.
// Without a valid table it is empty.
QString CUniqueConstraint::BuildUniqueConstraintRootName() const
{
    QString result;
    try {
        if (!HasValidParentTable())
            return QString();
        CTable* table = tblParentTable();
        if (!table)
            return QString();
        result = table->strTableName();
        for (int32_t i = 1; i <= lngColumnCount(); ++i)
            result += QStringLiteral("_") + m_udtColumns[size_t(i)].strColumnName;
        result = LimitUniqueConstraintRootNameLength(result, m_udtProperties.blnUseCustomName,
                                                     m_udtProperties.udtNamingItem);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::BuildUniqueConstraintRootName"));
    }
    return result;
}

// Brings the stored root in line with its rules. A custom name is only repaired, and not while the
// constraint is being edited unless forced; a default name is rebuilt from table and columns, also
// during editing. A default name without a valid table stays as it is.
void CUniqueConstraint::UpdateUniqueConstraintName(bool force)
{
    // The work below calls into the document; a call that comes back here meanwhile returns at
    // once instead of starting a second rename inside the first.
    if (m_blnUpdatingName)
        return;
    m_blnUpdatingName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingName = false; });
    try {
        const ::udtUniqueConstraintProperties old = m_udtProperties;
        // Whether the present name was filed in the name index just now.
        bool filed = false;
        if (m_udtProperties.blnUseCustomName) {
            if (!m_blnBeingEdited || force) {
                m_udtProperties.strRootName =
                    RepairInvalidUniqueConstraintRootName(old.strRootName, true, old.udtNamingItem);
                // The name index needs the full name, so this has to follow the storing of the new
                // root. The result is passed on with the rename below.
                if (m_dbsParent)
                    filed = m_dbsParent->AddToNameLookup(m_lngUniqueConstraintID, strUniqueConstraintName(),
                                                         QString());
            }
        } else if (HasValidParentTable()) {
            const QString defaultRoot = BuildUniqueConstraintRootName();
            // A root that was numbered earlier differs from the plain default and is repaired
            // again. With Orders_ID1 stored and Orders_ID as the default, the repair runs; if it
            // arrives at Orders_ID1 once more, the comparison at the end finds no change and no
            // rename is reported.
            if (!IsSameText(defaultRoot, old.strRootName, 0) || force) {
                m_udtProperties.strRootName =
                    RepairInvalidUniqueConstraintRootName(defaultRoot, false, old.udtNamingItem);
                if (m_dbsParent)
                    filed = m_dbsParent->AddToNameLookup(m_lngUniqueConstraintID, strUniqueConstraintName(),
                                                         QString());
            }
        }
        // Compares the final root with the one at the start, so a repair that changed nothing does
        // not set off a rename in the document.
        if (!IsSameText(m_udtProperties.strRootName, old.strRootName, 0) && m_dbsParent)
            m_dbsParent->ProcessUniqueConstraintNameChange(this, old.strRootName, filed);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::UpdateUniqueConstraintName"));
    }
}

// Switches between clustered (0) and non-clustered (any other code, stored as 1). The new type is
// written first and then put to the document, which can refuse it; the result is True when the
// type was accepted or was already set.
bool CUniqueConstraint::SetIndexType(int32_t indexType, bool confirm, bool rebuildName)
{
    bool result = false;
    try {
        // The same type needs neither a question to the user nor a look at the other indexes, and
        // the name is not rebuilt even when that was asked for.
        if (indexType == m_udtProperties.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (indexType == 0) {
            m_udtProperties.enuIndexType = 0;
            // The constraint being made clustered is the one the demotion
            // leaves alone, also when no editor has it open.
            bool demoted = false;
            {
                const bool wasBeingEdited = m_blnBeingEdited;
                m_blnBeingEdited = true;
                // Puts back the earlier value and not simply False, since the constraint may be
                // open in an editor while its type is switched.
                const auto restore = qScopeGuard([this, wasBeingEdited] { m_blnBeingEdited = wasBeingEdited; });
                demoted =
                    m_dbsParent->MakeTableIndexesNonClustered(m_lngParentTableID, confirm, true, false, false, true);
            }
            if (demoted) {
                result = true;
                m_blnDirty = true;
            } else {
                // The demotion of the table's other clustered structure did not go through, so
                // this constraint goes back to non-clustered and the table does not end up with
                // two.
                m_udtProperties.enuIndexType = 1;
            }
        } else {
            m_udtProperties.enuIndexType = 1;
            if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngParentTableID, true,
                                                                  QStringLiteral("Action Canceled."))) {
                // One more non-clustered index would exceed the table's maximum, so the constraint
                // becomes clustered again.
                m_udtProperties.enuIndexType = 0;
            } else {
                result = true;
                m_blnDirty = true;
            }
        }
        if (rebuildName)
            UpdateUniqueConstraintName(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::SetIndexType"));
        return false;
    }
    return result;
}
// ---- editing ---------------------------------------------------------------

bool CUniqueConstraint::AddUniqueConstraint(int32_t tableID, bool& changed)
{
    bool result = false;
    // While this is set, UpdateUniqueConstraintName leaves a custom name alone unless forced, so a
    // name is not repaired in the middle of being typed.
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        if (tableID <= 0) {
            SetParentTableID(0);
        } else {
            const int32_t index = m_dbsParent->GetTableIndexFromID(tableID);
            if (index > 0) {
                SetParentTableID(tableID);
                // The table's name serves as the first root. It is set before the editor opens,
                // because the editor is handed only the document and the constraint's ID.
                m_udtProperties.strRootName = m_dbsParent->clsTable(index)->strTableName();
            }
        }
        m_udtProperties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        // Only the result 1 counts as accepted; a missing or failed editor gives 2 and so False.
        result = RunEditor(true, changed) == 1;
        if (result)
            m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddUniqueConstraint"));
        result = false;
    }
    return result;
}

// Shared by adding and editing; the caller sets the editing state around it. The changed flag is
// cleared first, so it stays False when no editor is available.
int32_t CUniqueConstraint::RunEditor(bool add, bool& changed)
{
    changed = false;
    try {
        // Destroying the editor unloads it, also when a step fails.
        std::unique_ptr<IAddEditUniqueConstraintDialog> editor = AvailableDialog(KeyDialogs().NewAddEditUniqueConstraint(), "frmAddEditUniqueConstraint");
        if (!editor)
            return 2;
        editor->SetFormValues(add, m_dbsParent, m_lngUniqueConstraintID);
        editor->ShowModal();
        // Lets pending events run after the dialog has closed and before its state is read.
        UserInterface().ProcessEvents();
        // Read from the editor whatever its result is, and before the return destroys it.
        changed = editor->blnDirty();
        return editor->GetResult();
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CUniqueConstraint::AddUniqueConstraint")
                          : QStringLiteral("CUniqueConstraint::EditUniqueConstraint"));
        return 2;
    }
}

// Leaves table, name and type as they are and only runs the editor on them. The dirty flag is set
// on acceptance and is never cleared here, so an earlier change is not forgotten when the user
// cancels.
bool CUniqueConstraint::EditUniqueConstraint(bool& changed)
{
    bool result = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        result = RunEditor(false, changed) == 1;
        if (result)
            m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::EditUniqueConstraint"));
        result = false;
    }
    return result;
}

// Builds a constraint without an editor from the table's columns that are permitted in one. True
// only when at least one column was taken, so a table of unsuitable columns gives False.
bool CUniqueConstraint::AddUniqueConstraintSilently(int32_t tableID)
{
    bool result = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const int32_t index = m_dbsParent->GetTableIndexFromID(tableID);
        if (index > 0) {
            CTable* table = m_dbsParent->clsTable(index);
            SetParentTableID(tableID);
            // Only a starting value: the update after the loop replaces it by the default name
            // made from the columns.
            m_udtProperties.strRootName = table->strTableName();
            // Non-clustered, so no existing clustered structure of the table has to give way and
            // no question comes up.
            m_udtProperties.enuIndexType = 1;
            m_udtProperties.blnUseCustomName = false;
            const int32_t columnCount = table->lngColumnCount();
            for (int32_t i = 1; i <= columnCount; ++i) {
                QString message;
                CColumn* column = table->clsColumn(i);
                // Asked anew for every column, because each one added counts towards the limit.
                // Columns that are refused are passed over and their message is dropped.
                if (column && CanIAddAnotherColumn(message)
                    && IsValidUniqueConstraintColumnDatatype(column->strDataType(), message))
                    AddColumn(m_lngParentTableID, column->strColumnName());
            }
            // Works although the constraint is marked as being edited, since that state holds back
            // custom names only and the flag was set to False above. Orders with the columns ID
            // and Code starts from Orders_ID_Code.
            UpdateUniqueConstraintName(false);
            result = lngColumnCount() > 0;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::AddUniqueConstraintSilently"));
        result = false;
    }
    return result;
}

// ---- paste --------------------------------------------------------------------

bool CUniqueConstraint::PasteUniqueConstraint(const CUniqueConstraint* source, CDatabaseSchema* document,
                                              int32_t tableID)
{
    // All checks run on local data before this object is touched, so a refused paste leaves it as
    // it was. One unsuitable column is enough to drop the whole constraint, since it would
    // otherwise demand uniqueness over fewer columns than its source.
    try {
        if (!source || !document || tableID <= 0)
            return false;
        const int32_t tableIndex = document->GetTableIndexFromID(tableID);
        if (tableIndex <= 0)
            return false;
        CTable* table = document->clsTable(tableIndex);
        // Every column must exist in the target table with a permitted type;
        // each entry takes the target column's name, position and type.
        std::vector<::udtUniqueConstraintColumn> columns(1);
        for (int32_t i = 1; i <= source->lngColumnCount(); ++i) {
            const ::udtUniqueConstraintColumn& sourceColumn = source->m_udtColumns[size_t(i)];
            // Gives the column's position in the target table, counted from 1, or 0 when there is
            // none of that name. Only a position above 0 may be used with clsColumn, which is why
            // the type is tested in the second branch.
            const int32_t position = table->IsColumnInTable(sourceColumn.strColumnName);
            QString problem;
            QString message;
            if (position == 0)
                problem = QStringLiteral("Column not found: ") + sourceColumn.strColumnName;
            else if (!IsValidUniqueConstraintColumnDatatype(table->clsColumn(position)->strDataType(), message))
                problem = message;
            if (!problem.isEmpty()) {
                WriteLog(QStringLiteral("CUniqueConstraint::PasteUniqueConstraint(") + source->m_udtProperties.strRootName
                             + QStringLiteral(").  Error.") + CRLF + QStringLiteral("Table: ") + table->strTableName()
                             + CRLF + problem + CRLF + QStringLiteral("Unique Constraint will be dropped."),
                         true);
                return false;
            }
            ::udtUniqueConstraintColumn entry;
            // The position in the source table means nothing here: a column that was third there
            // may be fifth in the target, and the entry has to point to the fifth.
            entry.strColumnName = table->clsColumn(position)->strColumnName();
            entry.lngColumnIndex = position;
            entry.strDataType = table->clsColumn(position)->strDataType();
            columns.push_back(entry);
        }
        // A clustered source stays clustered only on a table without a
        // clustered structure; this constraint is still non-clustered here.
        const bool tableHasClustered = document->AreReferencesClustered(tableID, true, true, true);
        // The document is bound before the table ID is set, so that the change of table is counted
        // in the target document. The new ID keeps the paste apart from its source, also within
        // the same document.
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex(), true);
        SetParentTableID(tableID);
        m_udtProperties = source->m_udtProperties;
        // A clustered source on a table that already has a clustered structure is stored as 1; on
        // a table without one it keeps its 0. A non-clustered source is not affected.
        if (m_udtProperties.enuIndexType == 0 && tableHasClustered)
            m_udtProperties.enuIndexType = 1;
        m_udtColumns = columns;
        m_blnDirty = true;
        m_blnBeingEdited = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CUniqueConstraint::PasteUniqueConstraint"));
        return false;
    }
}

// Gives the stored root without building the full name, so a log line can be written even when the
// document or its naming convention is the cause of the trouble.
QString CUniqueConstraint::RootNameForLog() const
{
    return m_udtProperties.strRootName;
}
