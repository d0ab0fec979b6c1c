// The foreign key itself: construction and copies, its tables and columns, its name and the editor.

#include "CForeignKey.h"
#include "CForeignKeyInternal.h"

#include "CDatabaseSchema.h"
#include "CForeignKeyDrawing.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CUniqueConstraint.h"
#include "IKeyDialogs.h"
#include "IBoxRenderer.h"
#include "IUserInterface.h"
#include "modKeyUtilities.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <atomic>

using fkdetail::kForeignKeyConstraint;
using objectnames::NamePattern;

// Ties a child table to a parent table by their IDs, holds the column pairs and derives the key's
// name from the two tables. Adding a key sets the table IDs first, then the constraint and the
// pairs, then the name: the document supplies the reference count, the root name is built or
// repaired, and the full name is reported back to the document. Tables and constraints are looked
// up in the document by ID on each use, and their last known names are remembered for when a
// lookup finds nothing. Failures inside the try blocks are logged rather than passed on.
const QString CForeignKey::PrimaryKeyConstraint = QStringLiteral("PrimaryKeyConstraint");

// ---- model ---------------------------------------------------------------

CForeignKey::CForeignKey()
{
    // Clear ends by marking the key as not dirty, so the flag has to be set after it for a new key
    // to count as changed.
    Clear();
    m_blnDirty = true;
}

// The document is set in the initializer list, before SetTableIDs runs in the body, so the new
// document is told of the copied table IDs. The copy keeps the source's ID, dirty flag and editing
// flag.
CForeignKey::CForeignKey(const CForeignKey& source, CDatabaseSchema* document)
    : m_dbsParent(document), m_lngForeignKeyID(source.m_lngForeignKeyID),
      m_lngConstraintID(source.m_lngConstraintID), m_udtProperties(source.m_udtProperties),
      m_udtColumns(source.m_udtColumns), m_blnDirty(source.m_blnDirty), m_blnBeingEdited(source.m_blnBeingEdited)
{
    try {
        SetTableIDs(source.m_lngParentTableID, source.m_lngChildTableID);
        // Slot 0 of the list must exist even when the source's list is empty, because the column
        // count is the list's size less one.
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        // The drawing is bound to the document and the key's ID and copies
        // the source's, as CopyForeignKey leaves it.
        if (source.m_clsForeignKeyDrawing) {
            m_clsForeignKeyDrawing =
                std::make_unique<CForeignKeyDrawing>(*source.m_clsForeignKeyDrawing, document, m_lngForeignKeyID);
        } else {
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
            m_clsForeignKeyDrawing->Initialize(document, m_lngForeignKeyID);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::CopyForeignKey"));
    }
}

CForeignKey::~CForeignKey()
{
    // A key that still has a document calls into it from here, through SetTableIDs, so the
    // document must outlive the key.
    Clear();
}

// Takes the key back to a blank state without tables, constraint, pairs or drawing. The key's ID
// and its editing flag are not touched.
void CForeignKey::Clear()
{
    try {
        // This has to come before m_dbsParent is set to null at the end, or the document would not
        // hear that the key has let go of its tables.
        SetTableIDs(0, 0);
        m_lngConstraintID = 0;
        // One blank entry is an empty pair list, since slot 0 holds no pair.
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        if (m_clsForeignKeyDrawing) {
            m_clsForeignKeyDrawing->Clear();
            m_clsForeignKeyDrawing.reset();
        }
        m_udtProperties.blnDeleteCascade = false;
        m_udtProperties.blnUpdateCascade = false;
        m_udtProperties.blnUseCustomName = false;
        m_udtProperties.lngReferenceCount = 0;
        m_udtProperties.strRootName.clear();
        m_blnUpdatingName = false;
        m_strLastParentTableRootName.clear();
        m_strLastConstraintRootName.clear();
        m_blnDirty = false;
        m_dbsParent = nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::Clear"));
    }
}

// Makes this key equal to the source but bound to the given document. A null source is raised as a
// failure and logged, and the key stays as it was.
void CForeignKey::CopyForeignKey(const CForeignKey* source, CDatabaseSchema* document)
{
    try {
        if (!source)
            RaiseObjectNotSet();
        // A restore mostly finds the key as its snapshot holds it: the
        // document is told of its tables as a copy tells it, and nothing
        // else is written.
        if (IsSameAs(*source, document)) {
            SetTableIDs(m_lngParentTableID, m_lngChildTableID);
            return;
        }
        // This call writes the document's default into the custom-name flag, so it must come
        // before the properties are compared. With a default of true and a source holding false,
        // the comparison below then finds a difference and the source's false is written.
        SetDatabaseSchema(document, source->m_lngForeignKeyID, true);
        SetTableIDs(source->m_lngParentTableID, source->m_lngChildTableID);
        m_lngConstraintID = source->m_lngConstraintID;
        // A restore mostly finds what the key holds (often the same texts):
        // only what differs is written.
        if (!(m_udtProperties == source->m_udtProperties))
            m_udtProperties = source->m_udtProperties;
        if (m_udtColumns != source->m_udtColumns)
            m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        // SetDatabaseSchema has already created this key's drawing if there was none. When the
        // source has no drawing, that one stays, bound to the new document and ID.
        if (m_clsForeignKeyDrawing && source->m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing->Copy(source->m_clsForeignKeyDrawing.get(), document, m_lngForeignKeyID);
        m_blnBeingEdited = source->m_blnBeingEdited;
        m_blnDirty = source->m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::CopyForeignKey"));
    }
}

// Tells whether a full copy would change nothing. The remembered parent and constraint names are
// not compared, because neither way of copying carries them over. A failure answers false, which
// sends CopyForeignKey down the full copy.
bool CForeignKey::IsSameAs(const CForeignKey& source, const CDatabaseSchema* document) const
{
    try {
        if (m_dbsParent != document || m_lngForeignKeyID != source.m_lngForeignKeyID
            || m_lngParentTableID != source.m_lngParentTableID || m_lngChildTableID != source.m_lngChildTableID
            || m_lngConstraintID != source.m_lngConstraintID || m_blnBeingEdited != source.m_blnBeingEdited
            || m_blnDirty != source.m_blnDirty || !(m_udtProperties == source.m_udtProperties))
            return false;
        // Copying an empty list leaves one blank entry, so a key holding just that entry counts as
        // equal to a source with no entries at all.
        if (source.m_udtColumns.empty()) {
            if (m_udtColumns.size() != 1 || !(m_udtColumns[0] == ::udtForeignKeyColumn()))
                return false;
        } else if (m_udtColumns != source.m_udtColumns) {
            return false;
        }
        // The copy binds the drawing afresh and copies the source's into it.
        return m_clsForeignKeyDrawing && source.m_clsForeignKeyDrawing
               && m_clsForeignKeyDrawing->IsSameAs(*source.m_clsForeignKeyDrawing, document, m_lngForeignKeyID);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsSameAs"));
        return false;
    }
}

// The parent comes first here, while the add methods and the editor take the child first. Both are
// plain integers, so swapped arguments compile and turn the key round.
void CForeignKey::SetTableIDs(int32_t parentTableID, int32_t childTableID)
{
    m_lngParentTableID = parentTableID;
    m_lngChildTableID = childTableID;
    // The document is told after both IDs are stored, so it does not see a new parent beside an
    // old child. A key without a document just stores them.
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(this);
}

// Binds the key and its drawing to a document under the given ID. Other methods count on a drawing
// existing after this call, as it is created here when missing.
void CForeignKey::SetDatabaseSchema(CDatabaseSchema* document, int32_t id, bool useCustomNameDefault)
{
    try {
        m_dbsParent = document;
        m_lngForeignKeyID = id;
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter();
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        m_clsForeignKeyDrawing->Initialize(document, id);
        // The document's naming default replaces the key's own flag, so callers that pass true and
        // want to keep another value must write the properties afterwards.
        if (useCustomNameDefault && document)
            m_udtProperties.blnUseCustomName = document->blnSchemaUseCustomNames();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::SetDatabaseSchema"));
    }
}

::udtForeignKeyProperties CForeignKey::udtForeignKeyProperties() const
{
    return m_udtProperties;
}

// Stores a cleaned copy of the record and renames the key when a part of its name has changed. The
// table IDs and column pairs should already be in place, since the rename builds the default name
// from the tables.
bool CForeignKey::setUdtForeignKeyProperties(const ::udtForeignKeyProperties& properties)
{
    try {
        // The old values are kept because the record is overwritten before the two are compared.
        const ::udtForeignKeyProperties old = m_udtProperties;
        // ScrubProperties runs before the assignment and so still sees the old custom-name flag,
        // which it needs to notice a switch to custom naming.
        m_udtProperties = ScrubProperties(properties);
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter();
        const bool nameAffected =
            objectnames::NamePartsDiffer(old.blnUseCustomName, old.strRootName, old.udtNamingItem,
                                     m_udtProperties.blnUseCustomName, m_udtProperties.strRootName,
                                     m_udtProperties.udtNamingItem)
            || old.lngReferenceCount != m_udtProperties.lngReferenceCount;
        // The rename counts the references again in the document, so a reference count passed in
        // by the caller may be replaced here.
        if (nameAffected)
            UpdateForeignKeyName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::udtForeignKeyProperties::Let"));
        return false;
    }
}

::udtForeignKeyProperties CForeignKey::ScrubProperties(const ::udtForeignKeyProperties& properties) const
{
    ::udtForeignKeyProperties copy = properties;
    try {
        // The third argument is true just when the new record turns custom naming on and the key's
        // present record has it off. A key that already used a custom name passes false.
        objectnames::ScrubNamingItem(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                     kForeignKeyConstraint,
                                     copy.blnUseCustomName && !m_udtProperties.blnUseCustomName, copy.udtNamingItem);
        copy.strRootName = CleanString(copy.strRootName, NamePattern());
        // The count starts at 1: 0 or -3 is stored as 1.
        if (copy.lngReferenceCount < 1)
            copy.lngReferenceCount = 1;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::ScrubProperties"));
    }
    // After a failure the copy is still returned, with the cleaning steps that were finished
    // before it.
    return copy;
}

::udtForeignKeyColumn CForeignKey::udtForeignKeyColumn(int32_t index) const
{
    try {
        // Pairs are numbered from 1. Index 0 is accepted as well and gives the placeholder entry;
        // an index outside the range gives a blank pair.
        if (!IsSubscriptInRange(index, 0, lngColumnCount(), QStringLiteral("CForeignKey::udtForeignKeyColumn::Get")))
            return ::udtForeignKeyColumn();
        return m_udtColumns[size_t(index)];
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::udtForeignKeyColumn::Get"));
        return ::udtForeignKeyColumn();
    }
}

bool CForeignKey::blnDirty() const { return m_blnDirty; }
void CForeignKey::setBlnDirty(bool value) { m_blnDirty = value; }
bool CForeignKey::blnBeingEdited() const { return m_blnBeingEdited; }
void CForeignKey::setBlnBeingEdited(bool value) { m_blnBeingEdited = value; }
int32_t CForeignKey::lngForeignKeyID() const { return m_lngForeignKeyID; }
CDatabaseSchema* CForeignKey::dbsParent() const { return m_dbsParent; }
int32_t CForeignKey::lngReferenceCount() const { return m_udtProperties.lngReferenceCount; }
int32_t CForeignKey::lngChildTableID() const { return m_lngChildTableID; }
int32_t CForeignKey::lngParentTableID() const { return m_lngParentTableID; }
int32_t CForeignKey::lngConstraintID() const { return m_lngConstraintID; }
// Slot 0 is a placeholder, so a list of three entries holds two pairs. The list must keep at least
// one entry, or the count would be -1.
int32_t CForeignKey::lngColumnCount() const { return int32_t(m_udtColumns.size()) - 1; }
CForeignKeyDrawing* CForeignKey::clsForeignKeyDrawing() const { return m_clsForeignKeyDrawing.get(); }

QString CForeignKey::RootNameForLog() const
{
    // The text closes the bracket that callers open: "CForeignKey::tblParent::Get(" and a root of
    // Orders log as "CForeignKey::tblParent::Get(Orders ).  ". The root comes straight from the
    // record, so logging needs no lookup in the document.
    return m_udtProperties.strRootName + QStringLiteral(" ).  ");
}

QString CForeignKey::strParentTableRootName() const
{
    try {
        // A key without a parent ID still has a name to show: the one remembered from an earlier
        // lookup.
        if (m_lngParentTableID <= 0 || !m_dbsParent)
            return m_strLastParentTableRootName;
        int32_t index = 0;
        // A parent the document no longer holds keeps its last known name.
        if (!m_dbsParent->IsValidTableID(m_lngParentTableID, index))
            return m_strLastParentTableRootName;
        const QString rootName = m_dbsParent->clsTable(index)->strRootName();
        // An empty name is not remembered, so it cannot wipe out the last useful one. The
        // remembered text is written even though the method is const.
        if (!rootName.isEmpty()) {
            m_strLastParentTableRootName = rootName;
            return rootName;
        }
        return m_strLastParentTableRootName;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKey::strParentTableRootName::Get(") + RootNameForLog());
        return QString();
    }
}

QString CForeignKey::strConstraintRootName() const
{
    try {
        // Both 0, for no constraint, and -1, for the primary key, end here with the remembered
        // name. Only IDs above 0 are searched for in the document.
        if (m_lngConstraintID <= 0 || !m_dbsParent)
            return m_strLastConstraintRootName;
        for (int32_t i = 1; i <= m_dbsParent->lngUniqueConstraintCount(); ++i) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(i);
            if (constraint && constraint->lngUniqueConstraintID() == m_lngConstraintID) {
                const QString rootName = constraint->udtUniqueConstraintProperties().strRootName;
                if (!rootName.isEmpty()) {
                    m_strLastConstraintRootName = rootName;
                    return rootName;
                }
                // The constraint was found but has an empty root name, so the search stops and the
                // remembered name is used.
                break;
            }
        }
        return m_strLastConstraintRootName;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKey::strConstraintRootName::Get(") + RootNameForLog());
        return QString();
    }
}

CTable* CForeignKey::tblParent() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        // The key holds no table pointer. The ID is turned into an index on each call, so a table
        // that has moved in the document's list is still found and a missing one gives null.
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngParentTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKey::tblParent::Get(") + RootNameForLog());
        return nullptr;
    }
}

CTable* CForeignKey::tblChild() const
{
    try {
        if (!m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetTableIndexFromID(m_lngChildTableID);
        return index > 0 ? m_dbsParent->clsTable(index) : nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKey::tblChild::Get(") + RootNameForLog());
        return nullptr;
    }
}

// Gives null for a key that refers to the primary key as well as for one without a constraint.
// Callers that must tell the two apart ask IsPrimaryKeyReferenced first.
CUniqueConstraint* CForeignKey::clsUniqueConstraint() const
{
    try {
        if (m_lngConstraintID <= 0 || !m_dbsParent)
            return nullptr;
        const int32_t index = m_dbsParent->GetUniqueConstraintIndexFromID(m_lngConstraintID);
        return index > 0 ? m_dbsParent->clsUniqueConstraint(index) : nullptr;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CForeignKey::clsUniqueConstraint::Get(") + RootNameForLog());
        return nullptr;
    }
}

bool CForeignKey::IsPrimaryKeyReferenced() const
{
    // A constraint ID of -1 stands for the parent's primary key, above 0 for a unique constraint,
    // and 0 for none.
    return m_lngConstraintID == -1;
}

// ---- names ----------------------------------------------------------------

QString CForeignKey::strForeignKeyName() const
{
    try {
        // BuildFullName gets a copy of the naming item, so whatever it writes there does not reach
        // the key's record.
        udtNamingConventionItem item = m_udtProperties.udtNamingItem;
        QString fullName;
        // A name that cannot be built is raised as a failure, so the catch below logs it and the
        // bare root name is returned.
        if (!objectnames::BuildFullName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                        kForeignKeyConstraint, m_udtProperties.strRootName,
                                        m_udtProperties.blnUseCustomName, item, m_udtProperties.lngReferenceCount,
                                        fullName))
            RaiseObjectNotSet();
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::BuildForeignKeyName"));
        return m_udtProperties.strRootName;
    }
}

// Builds the full name for values handed in rather than those the key holds, so that the checks
// and repairs below can try a candidate without changing the key. On failure the root comes back
// alone.
QString CForeignKey::BuildForeignKeyName(const QString& rootName, bool useCustomName,
                                         const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        udtNamingConventionItem item = namingItem;
        QString fullName;
        if (!objectnames::BuildFullName(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                        kForeignKeyConstraint, rootName, useCustomName, item, ordinal, fullName))
            RaiseObjectNotSet();
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::BuildForeignKeyName"));
        return rootName;
    }
}

QString CForeignKey::PrefixInUse(bool useCustomName, const udtNamingConventionItem& namingItem) const
{
    return objectnames::PrefixInUse(m_dbsParent ? m_dbsParent->clsNamingConvention() : nullptr,
                                    kForeignKeyConstraint, useCustomName, namingItem);
}

bool CForeignKey::IsValidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                            const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        if (rootName.isEmpty())
            return false;
        const QString fullName = BuildForeignKeyName(rootName, useCustomName, namingItem, ordinal);
        // A key's name may not begin with a digit: the root's leading digit
        // passes only when something stands before it in the full name.
        const auto digitCovered = [&fullName] { return fullName.isEmpty() || !fullName.at(0).isDigit(); };
        // For a root of 1Orders, digitCovered gives true when the full name is FK_1Orders and
        // false when it is 1Orders.
        if (!objectnames::PassesNameRules(rootName, fullName, objectnames::MaximumNameLength, digitCovered))
            return false;
        // Uniqueness is judged on the full name, not on the root. Without a document it cannot be
        // checked, so no name is then accepted as valid.
        if (!m_dbsParent || m_dbsParent->IsDuplicateObjectName(fullName, m_lngForeignKeyID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::IsValidForeignKeyRootName"));
        return false;
    }
}

// Returns a valid root unchanged; otherwise the root is cleaned, then cut to length, then made
// unique. Nothing is stored in the key: UpdateForeignKeyName does that with the result.
QString CForeignKey::RepairInvalidForeignKeyRootName(const QString& rootName, bool useCustomName,
                                                     const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        if (IsValidForeignKeyRootName(rootName, useCustomName, namingItem, ordinal))
            return rootName;
        // CleanRootName is told whether the root stands without a prefix, because then the root's
        // first character is also the first of the full name.
        QString result =
            objectnames::CleanRootName(rootName, PrefixInUse(useCustomName, namingItem).isEmpty());
        // Cutting comes before the search for duplicates because two long roots that differ only
        // at the end can become equal once they are cut.
        result = LimitForeignKeyRootNameLength(result, useCustomName, namingItem, ordinal);
        return RepairDuplicateForeignKeyRootName(result, useCustomName, namingItem, ordinal);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::RepairInvalidForeignKeyRootName"));
        return rootName;
    }
}

QString CForeignKey::LimitForeignKeyRootNameLength(const QString& rootName, bool useCustomName,
                                                   const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        const QString fullName = BuildForeignKeyName(rootName, useCustomName, namingItem, ordinal);
        // The size difference is what the naming adds around the root. Orders_Customers has 16
        // characters and FK_Orders_Customers has 19, so 3 characters of the limit are already
        // spent.
        const auto result = objectnames::CutRootToLimit(rootName, fullName.size() - rootName.size(), objectnames::MaximumNameLength);
        // No result means the root could not be cut to fit. That is logged as an expected failure
        // and the root goes back uncut.
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CForeignKey::LimitForeignKeyRootNameLength"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::LimitForeignKeyRootNameLength"));
        return rootName;
    }
}

QString CForeignKey::RepairDuplicateForeignKeyRootName(const QString& rootName, bool useCustomName,
                                                       const udtNamingConventionItem& namingItem, int32_t ordinal) const
{
    try {
        // Without a document there are no other names to compare with, and isTaken below uses the
        // document without checking it.
        if (!m_dbsParent)
            return rootName;
        const auto fullNameOf = [&](const QString& root) {
            return BuildForeignKeyName(root, useCustomName, namingItem, ordinal);
        };
        // Only the full name decides whether a candidate is taken. The root is ignored because
        // prefix and ordinal can make equal roots into different names.
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateObjectName(fullName, m_lngForeignKeyID);
        };
        const auto result =
            objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, objectnames::NumberedNameCeiling);
        // The search has an upper bound, NumberedNameCeiling. When it finds no free name, the
        // failure is logged and the root is returned as it came in.
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CForeignKey::RepairDuplicateForeignKeyRootName"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::RepairDuplicateForeignKeyRootName"));
        return rootName;
    }
}

// Builds the default root from the names of child and parent, as in Orders_Customers. The result
// is limited in length but not checked for duplicates, and it is returned without being stored.
QString CForeignKey::BuildForeignKeyRootName()
{
    QString result;
    try {
        if (!m_dbsParent)
            return QString();
        if (m_lngParentTableID > 0) {
            CTable* parent = tblParent();
            CTable* child = tblChild();
            // If either table is not found in the document, the result stays empty.
            if (parent && child) {
                result = child->strTableName() + QStringLiteral("_") + parent->strTableName();
                // The parent's name is refreshed here while the table is at hand, so that the
                // branch below can use it once the parent ID is gone.
                m_strLastParentTableRootName = parent->strRootName();
            }
        } else if (CTable* child = tblChild()) {
            CNamingConvention* convention = m_dbsParent->clsNamingConvention();
            // There is no parent table to ask for its full name, so it is rebuilt from the
            // remembered root by the naming convention. Without a convention the remembered root
            // is used as it is.
            result = child->strTableName() + QStringLiteral("_")
                     + (convention ? convention->Namize(QStringLiteral("Table"), strParentTableRootName(), 1)
                                   : strParentTableRootName());
        }
        result = LimitForeignKeyRootNameLength(result, m_udtProperties.blnUseCustomName, m_udtProperties.udtNamingItem,
                                               m_udtProperties.lngReferenceCount);
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::BuildForeignKeyRootName"));
    }
    return result;
}

void CForeignKey::setLngReferenceCount(int32_t value)
{
    try {
        // The value is raised to 1 before the comparison, so passing 0 to a key that already has 1
        // counts as no change.
        if (value < 1)
            value = 1;
        // An unchanged count returns without reporting the name or marking the key dirty.
        if (value == m_udtProperties.lngReferenceCount)
            return;
        m_udtProperties.lngReferenceCount = value;
        // The full name is built with the count, so a new count means a new name. During
        // UpdateForeignKeyName this reports the new count with the old root, and that method
        // reports again once the root is settled.
        ReportName();
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::lngReferenceCount::Let"));
    }
}

void CForeignKey::ReportName()
{
    // The name is built from the record at the moment of the call, so root and count must be
    // stored before it. A key without a document has nobody to tell.
    if (m_dbsParent)
        m_dbsParent->SyncronizeObjectName(enuSchemaObjectForeignKey, m_lngForeignKeyID, strForeignKeyName(), QString(),
                                          m_blnBeingEdited);
}

// Brings count, root and reported name into line with the tables. With force set, the root is
// repaired even while the key is being edited or when it already matches the default.
void CForeignKey::UpdateForeignKeyName(bool force)
{
    // The calls into the document may lead back here. Such a nested call returns at once and
    // leaves the flag to the outer call.
    if (m_blnUpdatingName)
        return;
    m_blnUpdatingName = true;
    // The guard clears the flag on each way out of the method; left set, it would block later
    // renames of this key.
    const auto restore = qScopeGuard([this] { m_blnUpdatingName = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The count has to be settled first, because the length and duplicate checks below build
        // full names with it.
        setLngReferenceCount(
            m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, m_lngForeignKeyID));
        if (m_udtProperties.blnUseCustomName) {
            // While the user is editing, a custom root is left as entered. It is repaired outside
            // of editing or when the caller forces it.
            if (!m_blnBeingEdited || force)
                m_udtProperties.strRootName = RepairInvalidForeignKeyRootName(
                    m_udtProperties.strRootName, true, m_udtProperties.udtNamingItem, m_udtProperties.lngReferenceCount);
        } else {
            const QString defaultRoot = BuildForeignKeyRootName();
            // The repair starts from the default root, not from the stored one. A root altered by
            // an earlier repair differs from the default and is worked out anew, so alterations do
            // not pile up.
            if (!IsSameText(defaultRoot, m_udtProperties.strRootName, 0) || force)
                m_udtProperties.strRootName = RepairInvalidForeignKeyRootName(
                    defaultRoot, false, m_udtProperties.udtNamingItem, m_udtProperties.lngReferenceCount);
        }
        if (m_lngParentTableID > 0)
            if (CTable* parent = tblParent())
                m_strLastParentTableRootName = parent->strRootName();
        // Reported last, when both count and root have their final values.
        ReportName();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateForeignKeyName"));
    }
}

// Keeps the remembered constraint name in step when a constraint is renamed.
void CForeignKey::UpdateConstraintName(int32_t constraintID, const QString& oldRootName, const QString& newRootName)
{
    try {
        // A key with the same ID takes the new name directly. A key with ID 0 has only the
        // remembered name, so it is matched by text. A primary-key reference, -1, is not matched
        // by text even if the names agree.
        if (m_lngConstraintID == constraintID)
            m_strLastConstraintRootName = newRootName;
        else if (m_lngConstraintID == 0 && IsSameText(strConstraintRootName(), oldRootName, 1))
            m_strLastConstraintRootName = newRootName;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::UpdateConstraintName"));
    }
}
// ---- editing -------------------------------------------------------------------

bool CForeignKey::AddForeignKey(int32_t childTableID, int32_t parentTableID, bool childLock)
{
    bool result = false;
    m_blnBeingEdited = true;
    // The editing flag must be on while the editor's values are stored, as it keeps a custom root
    // from being repaired. The guard turns it off on each way out.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        ::udtForeignKeyProperties record = m_udtProperties;
        // The default goes into a copy that only fills the dialog, so cancelling leaves the key's
        // own record unchanged.
        record.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        // The -1 offers the parent's primary key as the referenced constraint when the dialog
        // opens.
        if (RunEditor(true, childTableID, parentTableID, -1, record, childLock)) {
            // The display properties are set up after the editor has supplied the tables, and only
            // if the drawing accepts the document and ID.
            if (m_clsForeignKeyDrawing && m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
                m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
            m_blnDirty = true;
            // The tables may differ from those passed in, so the references are counted for the
            // ones the key now holds. A changed count is also reported as a new name.
            setLngReferenceCount(
                m_dbsParent->GetTableForeignKeyReferenceCount(m_lngChildTableID, m_lngParentTableID, 0));
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKey"));
        result = false;
    }
    return result;
}

bool CForeignKey::EditForeignKey()
{
    bool result = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The record is passed by reference and is the key's own. That works because RunEditor
        // hands it to the dialog before it writes anything to the key.
        if (RunEditor(false, m_lngChildTableID, m_lngParentTableID, m_lngConstraintID, m_udtProperties, false)) {
            m_blnDirty = true;
            result = true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::EditForeignKey"));
        result = false;
    }
    return result;
}

// Shows the dialog and moves its values into the key. The answer is true only if the user
// confirmed and the child table took the columns. Callers check the document and set the editing
// flag beforehand.
bool CForeignKey::RunEditor(bool add, int32_t childTableID, int32_t parentTableID, int32_t constraintID,
                            const ::udtForeignKeyProperties& record, bool childLock)
{
    try {
        // Destroying the editor unloads it, also when a step fails.
        std::unique_ptr<IAddEditForeignKeyDialog> editor = AvailableDialog(KeyDialogs().NewAddEditForeignKey(), "frmAddEditForeignKey");
        if (!editor)
            return false;
        editor->SetFormValues(add, m_dbsParent, m_lngForeignKeyID, childTableID, parentTableID, constraintID, record,
                              m_udtColumns, childLock);
        editor->ShowModal();
        // Waiting events are handled after the dialog closes and before its result is read.
        UserInterface().ProcessEvents();
        // Only a result of 1 counts as confirmed. The key has not been written to yet, so nothing
        // needs to be put back.
        if (editor->GetResult() != 1)
            return false;

        // The old state is saved before GetFormValues, because that call writes straight into
        // m_lngConstraintID.
        const int32_t oldChildTableID = m_lngChildTableID;
        const int32_t oldParentTableID = m_lngParentTableID;
        const int32_t oldConstraintID = m_lngConstraintID;
        const ::udtForeignKeyProperties oldRecord = m_udtProperties;
        const ForeignKeyColumnList oldPairs = m_udtColumns;
        int32_t newChildTableID = 0;
        int32_t newParentTableID = 0;
        ::udtForeignKeyProperties newRecord;
        ForeignKeyColumnList pairs;
        editor->GetFormValues(newChildTableID, newParentTableID, m_lngConstraintID, newRecord, pairs);
        // The tables of an existing key do not change.
        if (add) {
            SetTableIDs(newParentTableID, newChildTableID);
        }
        // Column names reach the child table and SQL: they keep to the name characters.
        for (size_t i = 1; i < pairs.size(); ++i) {
            // The loop starts at 1 because slot 0 holds no pair.
            pairs[i].strChildTableColumnName = CleanString(pairs[i].strChildTableColumnName, NamePattern());
            pairs[i].strParentTableColumnName = CleanString(pairs[i].strParentTableColumnName, NamePattern());
        }
        // An empty list from the dialog becomes one with only the placeholder, which keeps the
        // column count at 0 instead of -1.
        m_udtColumns = pairs.empty() ? ForeignKeyColumnList(1) : pairs;
        // This follows the tables and pairs because it may rename the key, and the default name is
        // built from the table IDs.
        setUdtForeignKeyProperties(newRecord);
        if (!UpdateChildTableColumns()) {
            // The child table could not take the columns: the key stays as it was.
            SetTableIDs(oldParentTableID, oldChildTableID);
            m_lngConstraintID = oldConstraintID;
            m_udtProperties = oldRecord;
            m_udtColumns = oldPairs;
            return false;
        }
        // The name is remembered now, while the constraint can be found, so that
        // strConstraintRootName has an answer when the ID no longer leads to one. A primary-key
        // reference gets the fixed text.
        if (IsPrimaryKeyReferenced()) {
            m_strLastConstraintRootName = PrimaryKeyConstraint;
        } else if (CUniqueConstraint* constraint = clsUniqueConstraint()) {
            m_strLastConstraintRootName = constraint->udtUniqueConstraintProperties().strRootName;
        }
        return true;
    } catch (...) {
        ReportFailure(add ? QStringLiteral("CForeignKey::AddForeignKey") : QStringLiteral("CForeignKey::EditForeignKey"));
        return false;
    }
}

// Adds a key without a dialog, taking the referenced columns from the parent's primary key or,
// failing that, from a unique constraint.
bool CForeignKey::AddForeignKeySilently(int32_t childTableID, int32_t parentTableID)
{
    const bool wasBeingEdited = m_blnBeingEdited;
    bool result = false;
    m_blnBeingEdited = true;
    // The flag goes back to its earlier value rather than to false, so a call made during an edit
    // does not end that edit.
    const auto restore = qScopeGuard([this, wasBeingEdited] { m_blnBeingEdited = wasBeingEdited; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The table IDs come first because the steps for columns and name both look the tables up
        // through them.
        SetTableIDs(parentTableID, childTableID);
        AddForeignKeyColumnsSilently();
        if (!m_clsForeignKeyDrawing)
            m_clsForeignKeyDrawing = std::make_unique<CForeignKeyDrawing>();
        if (m_clsForeignKeyDrawing->Initialize(m_dbsParent, m_lngForeignKeyID))
            m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
        m_udtProperties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        // With custom names on, UpdateForeignKeyName repairs the stored root but does not build
        // one, so the default is put there as a start.
        if (m_udtProperties.blnUseCustomName)
            m_udtProperties.strRootName = BuildForeignKeyRootName();
        // Force is needed here: the editing flag is on, and without force a custom root would be
        // left without its length and duplicate checks.
        UpdateForeignKeyName(true);
        m_blnDirty = true;
        result = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKeySilently"));
        result = false;
    }
    return result;
}

// Fills the pair list from the parent's key columns and sets the constraint ID to match. The
// answer is that of the last AddColumn call, or false if no column was tried.
bool CForeignKey::AddForeignKeyColumnsSilently()
{
    bool result = false;
    try {
        // Earlier pairs are dropped first, so a second call does not add the same columns twice.
        m_udtColumns.assign(1, ::udtForeignKeyColumn());
        CTable* parent = tblParent();
        if (!parent || !m_dbsParent)
            RaiseObjectNotSet();
        int32_t count = 0;
        int32_t constraintIndex = 0;
        // The primary key is preferred; a unique constraint is looked for only when the parent has
        // no key columns.
        if (parent->HasPrimaryKeyColumns(count)) {
            m_lngConstraintID = -1;
            // The walk ends at the last key column: the columns a pair adds
            // to the child table (the parent itself, for a key to its own
            // table) are never key columns.
            int32_t keysLeft = count;
            // With two key columns at positions 1 and 3 of five, the walk visits 1, 2 and 3 and
            // then stops as keysLeft reaches 0. The column count is read again on each pass, since
            // a key to its own table can make it grow.
            for (int32_t p = 1; keysLeft > 0 && p <= parent->lngColumnCount(); ++p) {
                if (!parent->clsColumn(p)->blnPrimaryKey())
                    continue;
                --keysLeft;
                QString childName;
                result = AddColumn(m_lngParentTableID, p, childName);
                // A column that cannot be added ends the walk. The pairs added before it stay in
                // the list.
                if (!result)
                    break;
            }
        } else if (m_dbsParent->DoesTableHaveAUniqueColumn(m_lngParentTableID, constraintIndex)) {
            CUniqueConstraint* constraint = m_dbsParent->clsUniqueConstraint(constraintIndex);
            // The document finds the constraint by its place in the list, but the key stores the
            // ID, as all its later lookups go by ID.
            m_lngConstraintID = constraint->lngUniqueConstraintID();
            for (int32_t i = 1; i <= constraint->lngColumnCount(); ++i) {
                // The column's place is found by its name: a constraint read
                // from a file holds no table positions.
                QString childName;
                result = AddColumn(m_lngParentTableID,
                                   parent->IsColumnInTable(constraint->udtUniqueConstraintColumn(i).strColumnName),
                                   childName);
                if (!result)
                    break;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::AddForeignKeyColumnsSilently"));
    }
    return result;
}
// ---- connector and paste --------------------------------------------------------------

bool CForeignKey::InitializeForeignKeyDisplayProperties()
{
    try {
        // A missing drawing is raised as a failure, so it is logged and answered with false. The
        // methods below that pass work on to the drawing treat it the same way, each with its own
        // fallback.
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->InitializeForeignKeyDisplayProperties();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::InitializeForeignKeyDisplayProperties"));
        return false;
    }
}

bool CForeignKey::StraightenLineSegments()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        // The answer is the drawing's own, so false can mean a refusal by the drawing as well as a
        // logged failure here.
        return m_clsForeignKeyDrawing->AddForeignKeyLineSegments();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::StraightenLineSegments"));
        return false;
    }
}

void CForeignKey::RepairTableEndPointLocation()
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        m_clsForeignKeyDrawing->RepairTableEndPointLocation();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::RepairTableEndPointLocation"));
    }
}

// The rectangle comes from the drawing, as the key keeps no geometry itself. After a failure the
// caller gets a default rectangle, which cannot be told from a real one by a flag.
udtRectangle CForeignKey::GetBoundingRectangle() const
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        return m_clsForeignKeyDrawing->udtBoundingRectangle();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::GetBoundingRectangle"));
        return udtRectangle();
    }
}

bool CForeignKey::DrawForeignKey() const
{
    try {
        if (!m_clsForeignKeyDrawing)
            RaiseObjectNotSet();
        m_clsForeignKeyDrawing->DrawForeignKey();
        // True means that the drawing call came back without an exception; it says nothing about
        // what was drawn.
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::DrawForeignKey"));
        return false;
    }
}

// Turns this key into a copy of the source between other tables, possibly in another document. The
// table and constraint IDs passed in must already be those of the target document.
bool CForeignKey::PasteForeignKey(const CForeignKey* source, CDatabaseSchema* document, int32_t parentTableID,
                                  int32_t childTableID, int32_t constraintID)
{
    bool result = false;
    try {
        if (!source || !document)
            return false;
        // The checks come before the first write, so a paste refused by them leaves this key as it
        // was.
        if (document->GetTableIndexFromID(parentTableID) <= 0 || document->GetTableIndexFromID(childTableID) <= 0)
            return false;
        // A referenced unique constraint must belong to the parent table.
        if (constraintID > 0) {
            int32_t index = 0;
            // The index is usable only after IsValidUniqueConstraintID has accepted the ID and
            // filled it in, so the order of the two conditions matters.
            if (!document->IsValidUniqueConstraintID(constraintID, index)
                || document->clsUniqueConstraint(index)->lngParentTableID() != parentTableID)
                return false;
        } else if (constraintID != -1) {
            // Apart from IDs above 0 only -1, the primary key, is accepted. A source key with no
            // constraint, ID 0, cannot be pasted.
            return false;
        }
        // The pasted key gets a new ID from the document instead of the source's, and its drawing
        // is bound to that ID. The naming default written here is replaced by the source's record
        // below.
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex(), true);
        SetTableIDs(parentTableID, childTableID);
        m_lngConstraintID = constraintID;
        m_udtProperties = source->m_udtProperties;
        // This must follow the copying of the record, which brings the source's count along. The
        // count that matters is the one between the target tables.
        m_udtProperties.lngReferenceCount = document->GetTableForeignKeyReferenceCount(childTableID, parentTableID, 0);
        m_udtColumns = source->m_udtColumns;
        if (m_udtColumns.empty())
            m_udtColumns.resize(1);
        m_blnBeingEdited = false;
        m_blnDirty = true;
        // The columns are checked only once the drawing has been pasted. If either step fails the
        // answer is false, but by then the key already holds the new IDs and properties, so the
        // caller should not go on using it.
        if (m_clsForeignKeyDrawing && m_clsForeignKeyDrawing->PasteForeignKeyDrawing(source->m_clsForeignKeyDrawing.get()))
            result = ValidateLoadedForeignKeyColumns();
    } catch (...) {
        ReportFailure(QStringLiteral("CForeignKey::PasteForeignKey"));
        result = false;
    }
    return result;
}
