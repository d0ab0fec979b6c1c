// The index itself: construction and copies, its name and type, its parent table or view and its columns.

#include "CIndex.h"
#include "CIndexInternal.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "ITableDialogs.h"
#include "IUserInterface.h"
#include "modApplicationSettings.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <cstring>

using objectnames::NamePattern;

namespace {

// item == other, without reading the characters of texts both hold.
bool IsSameNamingItem(const ::udtNamingConventionItem& item, const ::udtNamingConventionItem& other)
{
    // Every field is compared below: a new field of the item belongs here.
    static_assert(sizeof(::udtNamingConventionItem) == 4 * sizeof(QString) + 8 * sizeof(int32_t));
    // Numbers go first because they are cheap to compare, and the four texts come last. lngLength
    // is held as a text like the type, the prefix and the suffix, so it goes through EqualTexts as
    // well.
    return item.enuSize == other.enuSize && item.lngPrecision == other.lngPrecision
           && item.lngScale == other.lngScale && item.blnNullable == other.blnNullable
           && item.blnIdentity == other.blnIdentity && item.lngSeed == other.lngSeed
           && item.lngIncrement == other.lngIncrement && objectnames::EqualTexts(item.strType, other.strType)
           && objectnames::EqualTexts(item.strPrefix, other.strPrefix)
           && objectnames::EqualTexts(item.strSuffix, other.strSuffix)
           && objectnames::EqualTexts(item.lngLength, other.lngLength);
}

// True when root is the parent's name and the columns' names joined by "_"
// (length: that text's length), compared in place.
bool IsRootOfParts(const QString& root, const QString& parentName, const QList<::udtIndexColumn>& columns,
                   qsizetype length)
{
    // The walk below checks no bounds and relies on this test: once the sizes agree, the parts and
    // separators together end exactly at the end of root. For a parent "Orders" with columns "ID"
    // and "Date" the length is 6 + 1 + 2 + 1 + 4 = 14.
    if (root.size() != length)
        return false;
    const QChar* at = root.constData();
    // Compares the raw characters, so a difference in case counts as a difference. The position
    // moves on even after a mismatch, which does no harm because the function returns at the first
    // false.
    const auto matches = [&at](const QString& part) {
        const bool same = std::memcmp(at, part.constData(), size_t(part.size()) * sizeof(QChar)) == 0;
        at += part.size();
        return same;
    };
    if (!matches(parentName))
        return false;
    for (const ::udtIndexColumn& column : columns) {
        // The separator is tested and stepped over before the column's name is compared, so the
        // order of the two conditions matters. Without columns the loop does nothing and the
        // parent's name alone is the whole root.
        if (*at++ != QLatin1Char('_') || !matches(column.strColumnName))
            return false;
    }
    return true;
}

} // namespace

CIndex::CIndex()
{
    // Clear() fills in the defaults but leaves the changed flag alone, so the flag is set after
    // it: a new index counts as changed.
    Clear();
    m_blnDirty = true;
}

// The copy points at the source's record instead of duplicating it. The two stay on one record
// until either is written through Own(), which is why writes must not go to m_record directly once
// it can be shared.
CIndex::CIndex(const CIndex& source, CDatabaseSchema* document)
    : m_dbsParent(document), m_lngIndexID(source.m_lngIndexID), m_lngParentTableID(source.m_lngParentTableID),
      m_record(source.m_record), m_blnDirty(source.m_blnDirty), m_blnBeingEdited(source.m_blnBeingEdited)
{
    // Nothing to raise: the copy joins its document's collection through an
    // append or a refill, which move the change counter.
}

// Does the work of SetDatabaseSchema for an object that has just been made: nothing needs
// clearing, and the document's change counter is not raised, so creating an index this way does
// not register as a change of the document.
CIndex::CIndex(CDatabaseSchema* document, int32_t indexID, ForReading)
    : m_dbsParent(document), m_lngIndexID(indexID)
{
    try {
        // The record Clear() makes, with the document's custom-name option.
        ::udtIndexProperties& properties = m_record->properties;
        properties.blnUseCustomName = document ? document->blnSchemaUseCustomNames() : blnGlobalUseCustomNames();
        properties.udtNamingConventionItem.strType = QStringLiteral("NonClusteredIndex");
        properties.enuIndexType = 1;
        m_blnDirty = true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetDatabaseSchema"));
    }
}

CIndex::~CIndex() = default;

// Resets the document binding, the record and the name guard. The index ID, the parent table ID
// and the changed and being-edited flags keep their values, so a caller that reuses the object has
// to set those itself.
void CIndex::Clear()
{
    try {
        // Let go before the record is emptied. After this the object has no document whose counter
        // it could raise, until SetDatabaseSchema binds it again.
        m_dbsParent = nullptr;
        // A record shared with a copy is left to it.
        if (m_record->ref.loadRelaxed() != 1)
            m_record.reset(new IndexRecord());
        // Taken after a shared record has been swapped for a new one, so the columns emptied below
        // are this index's own and no copy loses its data.
        IndexRecord& data = Own();
        data.columns.clear();
        data.properties = ::udtIndexProperties();
        data.properties.blnUseCustomName = blnGlobalUseCustomNames();
        data.properties.udtNamingConventionItem.strType = QStringLiteral("NonClusteredIndex");
        data.properties.enuIndexType = 1;
        m_blnUpdatingIndexName = false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::Clear"));
    }
}

void CIndex::SetDatabaseSchema(CDatabaseSchema* document, int32_t indexID, bool takeDocumentOption)
{
    try {
        // Has to come first: Clear() drops the document and sets the naming option back to the
        // global one, so it would undo the assignments that follow. The parent table ID is left as
        // it was, and PasteIndex sets it right after this call.
        Clear();
        m_dbsParent = document;
        m_lngIndexID = indexID;
        if (takeDocumentOption && document)
            Own().properties.blnUseCustomName = document->blnSchemaUseCustomNames();
        m_blnDirty = true;
        // Raised after the new document is in place, so it is that document's counter that moves
        // and not the one of the document the index was bound to before.
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetDatabaseSchema"));
    }
}

void CIndex::KeepNamingItem(const ::udtNamingConventionItem& item)
{
    // Compares before writing, because Own() gives the index a record of its own when the present
    // one is shared. An unneeded write would split the record from its copies and make
    // UpdateIndexName fall back on comparing whole records.
    if (!IsSameNamingItem(Shared().properties.udtNamingConventionItem, item))
        Own().properties.udtNamingConventionItem = item;
}

void CIndex::RaiseChangeCounter() const
{
    if (m_dbsParent)
        m_dbsParent->RaiseChangeCounter(this);
}

CNamingConvention* CIndex::NamingConvention() const
{
    // Raises an error instead of returning null, so callers can use the result without a test. The
    // error lands in the caller's catch block; BuildIndexName, for example, then reports it and
    // returns an empty name.
    if (!m_dbsParent || !m_dbsParent->clsNamingConvention())
        RaiseObjectNotSet();
    return m_dbsParent->clsNamingConvention();
}

QString CIndex::ColumnStorageType(const QString& dataType) const
{
    // Without a document there is no list of types to look in, so the type is taken as its own
    // storage type.
    if (!m_dbsParent)
        return dataType;
    return m_dbsParent->GetDataTypePhysicalStorageType(dataType);
}

// ---- Name and type ----------------------------------------------------------

QString CIndex::GetIndexTypeString(int32_t indexType)
{
    // Only 0 is clustered; every other value gives the non-clustered kind. The text returned is
    // the key under which the naming convention is asked for this index's prefix and full name.
    return indexType == 0 ? QStringLiteral("ClusteredIndex") : QStringLiteral("NonClusteredIndex");
}

QString CIndex::strIndexName()
{
    try {
        const ::udtIndexProperties& properties = Shared().properties;
        if (!properties.blnUseCustomName) {
            // A build without a custom name neither reads nor writes its item.
            ::udtNamingConventionItem unused;
            // Without a custom name the full name comes from the stored root and the convention,
            // so this path leaves the record untouched.
            return BuildIndexName(properties.strRootName, properties.enuIndexType, false, unused);
        }
        ::udtNamingConventionItem item = properties.udtNamingConventionItem;
        // Building a custom name may fill in parts of the item, so it works on a copy that is
        // stored back only when it differs. Reading the name can therefore write the record, which
        // is why this getter is not const.
        QString name = BuildIndexName(properties.strRootName, properties.enuIndexType, true, item);
        KeepNamingItem(item);
        return name;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strIndexName::Get"));
        return QString();
    }
}

QString CIndex::FullNameKey(const QString& fullName) const
{
    try {
        return SameTextKey(fullName);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::FullNameKey"));
        return QString();
    }
}

QString CIndex::BuildIndexName(const QString& rootName, int32_t indexType, bool useCustomName,
                               ::udtNamingConventionItem& item)
{
    try {
        const QString kind = GetIndexTypeString(indexType);
        QString fullName;
        // With no document or no convention, NamingConvention() raises before anything is built.
        // The result is then an empty name and a line in the log, which LimitIndexRootNameLength
        // and UpdateIndexName notice through the log count.
        objectnames::BuildFullName(NamingConvention(), kind, rootName, useCustomName, item, 1, fullName);
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::BuildIndexName"));
        return QString();
    }
}

QString CIndex::ConventionPrefix(int32_t indexType, bool useCustomName,
                                 const ::udtNamingConventionItem& item) const
{
    // A custom name takes its prefix from the item, so the convention is not looked up and null is
    // passed for it. That lets this call work without a document when useCustomName is set.
    return objectnames::PrefixInUse(useCustomName ? nullptr : NamingConvention(), GetIndexTypeString(indexType),
                                    useCustomName, item);
}

QString CIndex::ParentObjectName() const
{
    CTable* table = nullptr;
    CView* view = nullptr;
    // Does not catch anything itself, unlike strParentTableName: an error travels on to
    // BuildIndexRootName, which reports it once. An index without a parent gets an empty text.
    FindParentObject(table, view);
    return view ? view->strViewName() : (table ? table->strTableName() : QString());
}

QString CIndex::BuildIndexRootName(QString* fullName, const QString* givenParentName)
{
    try {
        if (fullName)
            *fullName = QString();
        // A caller that already knows the parent's name can hand it in, which saves the lookup and
        // lets the root be built for a name the parent object does not carry yet.
        const QString parentName = givenParentName ? *givenParentName : ParentObjectName();
        // Without a parent there is nothing to build from, so the stored root stays as it is. It
        // is not limited here either, and fullName stays null, which tells the caller that no full
        // name is known.
        if (parentName.isEmpty())
            return Shared().properties.strRootName;
        // The root is built in one text of its final length (the columns
        // are read before anything below may write the record); a stored
        // root that already is that text is taken as it is.
        const QList<::udtIndexColumn>& columns = Shared().columns;
        // Counts the parent's name plus one separator and the name of each column. The sum serves
        // twice: as the quick test in IsRootOfParts and as the size to reserve for a new root.
        qsizetype length = parentName.size();
        for (const ::udtIndexColumn& column : columns)
            length += 1 + column.strColumnName.size();
        const ::udtIndexProperties& properties = Shared().properties;
        QString root;
        if (IsRootOfParts(properties.strRootName, parentName, columns, length)) {
            // Takes the stored text itself, so both strings hold the same characters and the later
            // comparison with the stored root need not read them.
            root = properties.strRootName;
        } else {
            root.reserve(length);
            root += parentName;
            for (const ::udtIndexColumn& column : columns) {
                root += QLatin1Char('_');
                root += column.strColumnName;
            }
        }
        if (!properties.blnUseCustomName) {
            ::udtNamingConventionItem unused;
            // Only this path hands fullName on. With a custom name, building may still change the
            // item, so the caller gets no ready name there.
            return LimitIndexRootNameLength(root, properties.enuIndexType, false, unused, fullName);
        }
        ::udtNamingConventionItem item = properties.udtNamingConventionItem;
        root = LimitIndexRootNameLength(root, properties.enuIndexType, true, item);
        // This may give the index a new record, so the references to columns and properties taken
        // above must not be used after it.
        KeepNamingItem(item);
        return root;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::BuildIndexRootName"));
        return QString();
    }
}

QString CIndex::LimitIndexRootNameLength(const QString& rootName, int32_t indexType,
                                         bool useCustomName, ::udtNamingConventionItem& item, QString* fullName)
{
    try {
        if (fullName)
            *fullName = QString();
        const uint64_t logCount = WriteLogCount();
        // A failed build returns an empty text. The difference in length is then negative and is
        // raised to zero below, so the root is measured by itself.
        QString built = BuildIndexName(rootName, indexType, useCustomName, item);
        // Name parts that add nothing leave the root its whole length.
        const qsizetype overhead = std::max<qsizetype>(built.size() - rootName.size(), 0);
        if (rootName.size() + overhead <= objectnames::MaximumNameLength) {
            // The cut would keep the whole root: its full name is the one
            // just built, handed on when building it reported nothing.
            if (fullName && WriteLogCount() == logCount)
                *fullName = std::move(built);
            return rootName;
        }
        // The overhead is what prefix and suffix add to the root, and the cut has to leave room
        // for it. With a limit of 128, a root of 127 characters that builds to 130 has an overhead
        // of 3, which leaves 125 for the root.
        const auto result = objectnames::CutRootToLimit(rootName, overhead, objectnames::MaximumNameLength);
        if (!result) {
            // There is no result when no usable cut exists. The failure is logged and the root
            // goes back at full length, so the caller cannot take the returned root as being
            // within the limit.
            ReportExpectedFailure(QStringLiteral("CIndex::LimitIndexRootNameLength"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::LimitIndexRootNameLength"));
        return rootName;
    }
}

bool CIndex::IsValidIndexRootName(const QString& rootName, int32_t indexType, bool useCustomName,
                                  ::udtNamingConventionItem& item, const QString* builtFullName)
{
    try {
        // An empty root is refused before any name is built, because a prefix or suffix could make
        // the full name look usable without it.
        if (rootName.isEmpty())
            return false;
        // A name built by the caller is read where it is.
        QString ownBuild;
        if (!builtFullName)
            ownBuild = BuildIndexName(rootName, indexType, useCustomName, item);
        const QString& fullName = builtFullName ? *builtFullName : ownBuild;
        // Passed as a function, so the prefix is looked up only if the rules come to need it.
        const auto prefixed = [&] { return !ConventionPrefix(indexType, useCustomName, item).isEmpty(); };
        if (!objectnames::PassesNameRules(rootName, fullName, objectnames::MaximumNameLength, prefixed))
            return false;
        // Comes last, so the document is searched only for a name that already passes the rules.
        // The full name is compared and not the root, since that is what has to be unique.
        if (m_dbsParent && m_dbsParent->IsDuplicateIndexName(fullName, m_lngIndexID))
            return false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::IsValidIndexRootName"));
        return false;
    }
}

QString CIndex::RepairInvalidIndexRootName(const QString& rootName, int32_t indexType,
                                           bool useCustomName, ::udtNamingConventionItem& item,
                                           const QString* fullName)
{
    QString root = rootName;
    try {
        // The ready full name belongs to the root as it came in, so it serves this check only. The
        // steps below change the root and build their names afresh.
        if (IsValidIndexRootName(root, indexType, useCustomName, item, fullName))
            return root;
        // The order of the three repairs matters. Cleaning can change the length, so the limit
        // follows it, and numbering comes last because a later cut could remove the number that
        // made the name unique.
        root = objectnames::CleanRootName(root, ConventionPrefix(indexType, useCustomName, item).isEmpty());
        root = LimitIndexRootNameLength(root, indexType, useCustomName, item);
        root = RepairDuplicateIndexRootName(root, indexType, useCustomName, item);
        return root;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairInvalidIndexRootName"));
        // Returns the root as far as the repairs got, so a failure halfway still keeps the steps
        // already done.
        return root;
    }
}

QString CIndex::RepairDuplicateIndexRootName(const QString& rootName, int32_t indexType,
                                             bool useCustomName, ::udtNamingConventionItem& item)
{
    try {
        // Without a document there are no other indexes to collide with, so the root is taken as
        // it is.
        if (!m_dbsParent)
            return rootName;
        // Candidates are tried by their full name, with the same type and naming switch as the
        // index itself. The item is passed by reference, so a custom build may fill it in for the
        // caller.
        const auto fullNameOf = [&](const QString& root) {
            return BuildIndexName(root, indexType, useCustomName, item);
        };
        const auto isTaken = [this](const QString&, const QString& fullName) {
            return m_dbsParent->IsDuplicateIndexName(fullName, m_lngIndexID);
        };
        const auto result =
            objectnames::RepairDuplicateRootName(rootName, fullNameOf, isTaken, objectnames::NumberedNameCeiling);
        if (!result) {
            ReportExpectedFailure(QStringLiteral("CIndex::RepairDuplicateIndexRootName"),
                                  5, QStringLiteral("Invalid procedure call or argument"));
            return rootName;
        }
        return *result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::RepairDuplicateIndexRootName"));
        return rootName;
    }
}

void CIndex::UpdateIndexName(bool force, const QString* parentName)
{
    // Stops a call that comes back to this index while its name is being worked out, for instance
    // by way of the document that is told of the new name below. The inner call does nothing and
    // the outer one finishes the job.
    if (m_blnUpdatingIndexName)
        return;
    m_blnUpdatingIndexName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingIndexName = false; });
    try {
        // The repairs work on copies of the root and the item; what they
        // changed is stored back. The document hears of this index only when
        // the record changed here: every other change of a name part, the ID
        // or the table was reported by the code that made it. The record is
        // held meanwhile, so any write takes a record of its own: the same
        // record afterwards is an unchanged one.
        const QExplicitlySharedDataPointer<IndexRecord> before = m_record;
        // Writes only a root that differs. An equal root leaves the record pointer as it was, and
        // the test for a change further down relies on that.
        const auto storeRoot = [this](const QString& root) {
            if (!objectnames::EqualTexts(Shared().properties.strRootName, root))
                Own().properties.strRootName = root;
        };
        // The full name of the root built from the parts, built once for the
        // length limit and taken by the first validity check and the name
        // passed on below: null when unknown.
        QString ownName;
        if (Shared().properties.blnUseCustomName) {
            // A custom name is left alone while the index is being edited, so a half-finished name
            // is not repaired under the user's hands. With force it is repaired even then.
            if (!m_blnBeingEdited || force) {
                // Held as a copy, because KeepNamingItem below may replace the record the text
                // came from.
                const QString root = Shared().properties.strRootName;
                ::udtNamingConventionItem item = Shared().properties.udtNamingConventionItem;
                const QString repaired = RepairInvalidIndexRootName(root, Shared().properties.enuIndexType, true, item);
                KeepNamingItem(item);
                storeRoot(repaired);
            }
        } else {
            // A build without a custom name leaves the item as it is.
            const uint64_t logCount = WriteLogCount();
            QString fullName;
            const QString newRoot = BuildIndexRootName(&fullName, parentName);
            const QString* built = fullName.isNull() ? nullptr : &fullName;
            ::udtNamingConventionItem unused;
            // A root built from the parts that equals the stored one is not checked again: if
            // "Orders_ID" is stored and built once more, nothing is repaired or searched for. With
            // force the check runs anyway, for instance after a change of type.
            if (force || !objectnames::EqualTexts(newRoot, Shared().properties.strRootName))
                storeRoot(RepairInvalidIndexRootName(newRoot, Shared().properties.enuIndexType, false, unused, built));
            // Kept as that root with nothing reported meanwhile, the index's
            // name is the one built for it (its type and naming switch are as
            // they were: the repairs change the root alone).
            if (built && WriteLogCount() == logCount
                && objectnames::EqualTexts(Shared().properties.strRootName, newRoot))
                ownName = std::move(fullName);
        }
        // The pointers are compared first because that is cheap. A different record may still hold
        // equal values, when something was written and then put back, so the contents decide
        // whether the counter moves.
        if (m_record.data() != before.data() && !(Shared().properties == before->properties))
            RaiseChangeCounter();
        // Runs even when the name did not change. When ownName is null the name is built again
        // through strIndexName(), which with a custom name may also store the item.
        if (m_dbsParent)
            m_dbsParent->SyncronizeObjectName(enuSchemaObjectIndex, m_lngIndexID,
                                              ownName.isNull() ? strIndexName() : ownName, QString(),
                                              m_blnBeingEdited);
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::UpdateIndexName"));
    }
}

::udtIndexProperties CIndex::ScrubProperties(const ::udtIndexProperties& properties)
{
    ::udtIndexProperties record = properties;
    try {
        // The second condition reads the stored record: the flag is true only when this write
        // switches custom naming on. The scrubbing therefore has to happen before the new
        // properties are stored.
        objectnames::ScrubNamingItem(NamingConvention(), GetIndexTypeString(record.enuIndexType),
                                     record.blnUseCustomName && !Shared().properties.blnUseCustomName,
                                     record.udtNamingConventionItem);
        record.strRootName = CleanString(record.strRootName, NamePattern());
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::ScrubProperties.  "));
    }
    return record;
}

bool CIndex::setUdtIndexProperties(const ::udtIndexProperties& properties)
{
    try {
        // A copy and not a reference, because the type change and the store below write the
        // record, and the old values are needed to decide on the rename.
        const ::udtIndexProperties previous = Shared().properties;
        // The type comes first because it can be refused, by the user or by the table's limits,
        // and then none of the other properties may be stored. The name is not updated here, as
        // the comparison below covers the type too.
        if (!SetIndexType(properties.enuIndexType, true, false))
            return false;
        ::udtIndexProperties scrubbed = ScrubProperties(properties);
        if (!(Shared().properties == scrubbed))
            Own().properties = std::move(scrubbed);
        RaiseChangeCounter();
        const ::udtIndexProperties& stored = Shared().properties;
        const bool rename =
            objectnames::NamePartsDiffer(previous.blnUseCustomName, previous.strRootName,
                                         previous.udtNamingConventionItem, stored.blnUseCustomName,
                                         stored.strRootName, stored.udtNamingConventionItem)
            || previous.enuIndexType != stored.enuIndexType;
        // Renames only when a part of the name or the type changed, so writing other properties
        // does not set off a repair or a search for duplicates.
        if (rename)
            UpdateIndexName(false);
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::udtIndexProperties::Let"));
        return false;
    }
}

bool CIndex::SetIndexType(int32_t newIndexType, bool askBeforeDemoting, bool updateName)
{
    // Raises the counter on every way out, the early return and the failures included, because the
    // type may have been written and put back in between.
    const auto noted = qScopeGuard([this] { RaiseChangeCounter(); });
    try {
        if (newIndexType == Shared().properties.enuIndexType)
            return true;
        if (!m_dbsParent)
            RaiseObjectNotSet();
        bool result = false;
        if (newIndexType == 0) {
            Own().properties.enuIndexType = 0;
            // While the table's other structures are demoted this index counts
            // as the one being changed: it is neither asked about nor demoted.
            bool demoted = false;
            {
                const bool wasBeingEdited = m_blnBeingEdited;
                m_blnBeingEdited = true;
                const auto restore = qScopeGuard([this, wasBeingEdited] { m_blnBeingEdited = wasBeingEdited; });
                demoted = m_dbsParent->MakeTableIndexesNonClustered(m_lngParentTableID, askBeforeDemoting, true,
                                                                    false, false, true);
            }
            if (demoted) {
                m_blnDirty = true;
                result = true;
            } else {
                // The demotion was declined or failed, so this index goes back to non-clustered
                // and the caller gets false.
                Own().properties.enuIndexType = 1;
            }
        } else {
            Own().properties.enuIndexType = 1;
            // Runs with the new type already stored. If the table would then have too many
            // non-clustered indexes, the type goes back to 0 and the changed flag stays as it was.
            if (m_dbsParent->IsNonClusteredIndexCountAboveMaximum(m_lngParentTableID, true,
                                                                  QStringLiteral("Action Canceled."))) {
                Own().properties.enuIndexType = 0;
            } else {
                m_blnDirty = true;
                result = true;
            }
        }
        // The type picks the naming convention's entry, so the full name can change although the
        // root does not. Force makes the check run for that unchanged root.
        if (updateName)
            UpdateIndexName(true);
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetIndexType"));
        return false;
    }
}

// Makes this object a twin of the source, with the same ID, the same flags and a shared record,
// and does no name work. PasteIndex is the one that gives a new ID.
void CIndex::CopyIndex(const CIndex& source, CDatabaseSchema* document)
{
    try {
        m_dbsParent = document;
        m_lngIndexID = source.m_lngIndexID;
        m_lngParentTableID = source.m_lngParentTableID;
        m_record = source.m_record;
        m_blnBeingEdited = source.m_blnBeingEdited;
        m_blnDirty = source.m_blnDirty;
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::CopyIndex"));
    }
}

bool CIndex::IsSameAs(const CIndex& source, const CDatabaseSchema* document) const
{
    // Compares with the document given and not with the source's own, so a copy bound elsewhere
    // can match. Indexes that share one record are equal without reading its contents.
    return m_dbsParent == document && m_lngIndexID == source.m_lngIndexID
           && m_lngParentTableID == source.m_lngParentTableID && m_blnBeingEdited == source.m_blnBeingEdited
           && m_blnDirty == source.m_blnDirty
           && (m_record == source.m_record
               || (Shared().properties == source.Shared().properties && Shared().columns == source.Shared().columns));
}

// ---- Parent table -------------------------------------------------------------

CTable* CIndex::tblParentTable() const
{
    try {
        int32_t position = 0;
        // An ID that belongs to a view gives null without a report, since such an index has no
        // parent table by design. Only an ID that is no view either goes on to the lookup that
        // logs.
        if (m_dbsParent && m_lngParentTableID > 0 && !m_dbsParent->IsValidTableID(m_lngParentTableID, position)
            && m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            return nullptr;
        position = m_dbsParent ? m_dbsParent->GetTableIndexFromID(m_lngParentTableID) : 0;
        // Positions count from 1, so 0 or less means not found. This is logged; where a missing
        // parent is normal, FindParentObject does the same search without the report.
        if (position <= 0) {
            WriteFailureLine(QStringLiteral("CIndex::tblParentTable::Get(") + Shared().properties.strRootName
                                 + QStringLiteral(").  "),
                             0, QStringLiteral("Table Not Found in the schema."));
            return nullptr;
        }
        return m_dbsParent->clsTable(position);
    } catch (...) {
        ReportFailureLine(QStringLiteral("CIndex::tblParentTable::Get(") + Shared().properties.strRootName
                          + QStringLiteral(").  "));
        return nullptr;
    }
}

CView* CIndex::vewParentView() const
{
    try {
        int32_t position = 0;
        if (m_dbsParent && m_lngParentTableID > 0 && m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            return m_dbsParent->clsView(position);
        return nullptr;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::vewParentView::Get"));
        return nullptr;
    }
}

QString CIndex::strParentTableName() const
{
    try {
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (view)
            return view->strViewName();
        return table ? table->strTableName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strParentTableName::Get"));
        return QString();
    }
}

QString CIndex::strParentObjectRootName() const
{
    try {
        CTable* table = nullptr;
        CView* view = nullptr;
        FindParentObject(table, view);
        if (view)
            return view->udtViewProperties().strRootName;
        return table ? table->strRootName() : QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::strParentObjectRootName::Get"));
        return QString();
    }
}

void CIndex::FindParentObject(CTable*& table, CView*& view) const
{
    table = nullptr;
    view = nullptr;
    try {
        if (!m_dbsParent || m_lngParentTableID <= 0)
            return;
        int32_t position = 0;
        // At most one of the two pointers is set, and both stay null for an unknown parent. The
        // lookups fill in position, which is valid only when they return true.
        if (m_dbsParent->IsValidViewID(m_lngParentTableID, position))
            view = m_dbsParent->clsView(position);
        else if (m_dbsParent->IsValidTableID(m_lngParentTableID, position))
            table = m_dbsParent->clsTable(position);
    } catch (...) {
        // Both are cleared again after a failure, so callers can test the pointers and need no
        // separate result.
        table = nullptr;
        view = nullptr;
        ReportFailure(QStringLiteral("CIndex::FindParentObject"));
    }
}

bool CIndex::SetParentTable(int32_t tableID)
{
    try {
        // Setting the present parent again succeeds at once and keeps the columns. Going on would
        // empty them.
        if (tableID == m_lngParentTableID)
            return true;
        // A view is taken silently; an unknown ID is reported by the table lookup.
        int32_t position = 0;
        if (m_dbsParent
            && (m_dbsParent->IsValidViewID(tableID, position) || m_dbsParent->GetTableIndexFromID(tableID) > 0)) {
            m_lngParentTableID = tableID;
            // The columns belong to the old parent, so they go before the name is updated. A name
            // built from the parts is then the new parent's name alone, such as "Orders" and not
            // "Orders_ID".
            Own().columns.clear();
            RaiseChangeCounter();
            UpdateIndexName(false);
            m_blnDirty = true;
            return true;
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::SetParentTable"));
        return false;
    }
}

bool CIndex::HasValidParentTable() const
{
    try {
        int32_t position = 0;
        return m_lngParentTableID > 0 && m_dbsParent
               && (m_dbsParent->IsValidTableID(m_lngParentTableID, position)
                   || m_dbsParent->IsValidViewID(m_lngParentTableID, position));
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::HasValidParentTable"));
        return false;
    }
}

bool CIndex::PasteIndex(const CIndex* source, CDatabaseSchema* targetDocument, int32_t tableID)
{
    try {
        if (!source || !targetDocument || tableID <= 0 || targetDocument->GetTableIndexFromID(tableID) <= 0)
            return false;
        const int32_t newID = targetDocument->lngNewSchemaObjectIndex();
        // Has to come before the source's record is taken over, because it empties the record. The
        // document's naming option is not asked for, as the next lines replace the whole record.
        SetDatabaseSchema(targetDocument, newID, false);
        m_lngParentTableID = tableID;
        // Shares the source's record, columns and root name included. No name work is done here,
        // so the index carries the source's root until UpdateIndexName runs on it.
        m_record = source->m_record;
        m_blnBeingEdited = false;
        m_blnDirty = true;
        RaiseChangeCounter();
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::PasteIndex"));
        return false;
    }
}
// ---- Editors -------------------------------------------------------------------

bool CIndex::AddIndex(int32_t& tableID, bool& dialogDirty)
{
    dialogDirty = false;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        int32_t position = 0;
        // An ID that is neither a table nor a view becomes 0, and the caller sees that too,
        // because tableID is passed by reference.
        if (!m_dbsParent->IsValidTableID(tableID, position) && !m_dbsParent->IsValidViewID(tableID, position))
            tableID = 0;
        if (tableID > 0) {
            m_lngParentTableID = tableID;
            UpdateIndexName(false);
        } else {
            m_lngParentTableID = 0;
        }
        Own().properties.blnUseCustomName = m_dbsParent->blnSchemaUseCustomNames();
        RaiseChangeCounter();
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndex"));
        return false;
    }
    return RunIndexEditor(true, dialogDirty, QStringLiteral("CIndex::AddIndex"));
}

bool CIndex::EditIndex(bool& dialogDirty)
{
    dialogDirty = false;
    return RunIndexEditor(false, dialogDirty, QStringLiteral("CIndex::EditIndex"));
}

bool CIndex::RunIndexEditor(bool add, bool& dialogDirty, const QString& caller)
{
    // While this is set, UpdateIndexName leaves a custom name unrepaired unless it is forced. The
    // guard takes it back on every way out, an error in the dialog included.
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool changed = false;
        const int32_t result = RunLiveEditor(AvailableDialog(TableDialogs().NewAddEditIndex(), "frmAddEditIndex"), add, m_dbsParent, m_lngIndexID, &changed);
        dialogDirty = changed;
        // Only a result of 1 counts as accepted and marks the index changed. What the dialog
        // reports as changed goes to the caller separately, whatever the result was.
        const bool ok = result == 1;
        if (ok)
            m_blnDirty = true;
        return ok;
    } catch (...) {
        ReportFailure(caller);
        return false;
    }
}

bool CIndex::AddIndexSilently(int32_t tableID)
{
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        bool result = false;
        if (m_dbsParent && m_dbsParent->IsValidTableID(tableID)) {
            m_lngParentTableID = tableID;
            IndexRecord& data = Own();
            // Custom naming is switched off and the type is fixed at non-clustered, so the index
            // takes its name from its parts and does not touch a clustered index the table may
            // have.
            data.properties.blnUseCustomName = false;
            data.properties.enuIndexType = 1;
            RaiseChangeCounter();
            CTable* table = tblParentTable();
            const int32_t count = table ? table->lngColumnCount() : 0;
            // Columns count from 1. One that does not fit or whose storage type cannot be indexed
            // is passed over without a report: the message is filled in but not shown.
            for (int32_t i = 1; i <= count; ++i) {
                QString message;
                if (!CanIAddAnotherColumn(message))
                    continue;
                CColumn* column = table->clsColumn(i);
                if (!IsValidIndexColumnDatatype(ColumnStorageType(column->strDataType()), message))
                    continue;
                AddColumn(tableID, column->strColumnName(), i % 2 == 0 ? 1 : 0);
            }
            m_blnDirty = true;
            // An index that could take no column counts as a failure, although it keeps its new
            // parent and the changed flag.
            result = lngColumnCount() > 0;
        }
        return result;
    } catch (...) {
        ReportFailure(QStringLiteral("CIndex::AddIndexSilently"));
        return false;
    }
}
