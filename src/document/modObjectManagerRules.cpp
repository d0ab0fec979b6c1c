// The object name and owner managers' rows, kinds, switches and owner
// writes, over the table of kinds.
#include "modObjectManagerRules.h"

#include "CSchemaKindTable.h"
#include "modWriteLogUtilities.h"

#include <functional>

namespace objectmanagers {

namespace {

// Answers the managers' questions by walking the table of kinds and calling the accessors a row
// supplies, so a kind joins a manager by having the matching function pointer. Named and Owned
// pick the rows; filter entries, kind codes and grid rows all follow the table's order. Writes go
// the other way: a row's type text or tag leads back to its kind, the ID is turned into a
// position, and the kind's own setter is called. Object reads and writes run inside guards that
// log an exception and keep it from the caller.
const QString kNameManager = QStringLiteral("frmManageObjectNames::");
const QString kOwnerManager = QStringLiteral("frmManageObjectOwners::");

// The kinds of the name manager: those with a root name.
bool Named(const udtSchemaKindRow& row)
{
    return row.RootNameAt != nullptr;
}

// The kinds of the owner manager: those with an owner.
bool Owned(const udtSchemaKindRow& row)
{
    return row.OwnerAt != nullptr;
}

std::vector<udtFilterEntry> FilterEntries(bool (*listed)(const udtSchemaKindRow&))
{
    // "All" comes first with kind 0, the code ListedRows takes as no restriction. The other
    // entries show the row's texts, while grid rows carry its text, so an entry's wording is not
    // what KindOfTypeText compares with.
    std::vector<udtFilterEntry> entries{{QStringLiteral("All"), 0}};
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        if (listed(row))
            entries.push_back({QString::fromLatin1(row.texts), row.kind});
    }
    return entries;
}

std::vector<const udtSchemaKindRow*> ListedRows(bool (*listed)(const udtSchemaKindRow&), int32_t filterKind)
{
    std::vector<const udtSchemaKindRow*> rows;
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        if (listed(row) && (filterKind == 0 || row.kind == filterKind))
            rows.push_back(&row);
    }
    return rows;
}

std::vector<int32_t> Codes(const std::vector<const udtSchemaKindRow*>& rows)
{
    std::vector<int32_t> kinds;
    for (const udtSchemaKindRow* row : rows)
        kinds.push_back(row->kind);
    return kinds;
}

// Runs one kind's loader over its objects; a failure is logged under the
// loader's name and ends it.
void RunLoader(const QString& form, const udtSchemaKindRow& row, const CDatabaseSchema& document,
               const std::function<void(int32_t position)>& load)
{
    // The guard surrounds the whole loop, not each object. If position 3 of 5 throws, the rows of
    // 1 and 2 stay, 3 to 5 are missing, and the caller goes on with the next kind.
    try {
        const int32_t count = row.Count(document);
        for (int32_t i = 1; i <= count; ++i)
            load(i);
    } catch (...) {
        ReportFailure(form + QStringLiteral("Load") + QLatin1String(row.words));
    }
}

enuCustomIcon IconOf(const udtSchemaKindRow& row, const CDatabaseSchema& document, int32_t position)
{
    // A kind without the accessor counts as None, the same as an object that reports no switch,
    // and both end at the crossed picture.
    switch (row.CustomNameAt ? row.CustomNameAt(document, position) : enuCustomNameSwitch::None) {
    case enuCustomNameSwitch::On:
        return enuCustomIcon::CheckedBold;
    case enuCustomNameSwitch::Off:
        return enuCustomIcon::UnCheckedBold;
    case enuCustomNameSwitch::None:
        break;
    }
    return enuCustomIcon::Xed;
}

// Runs one object's write; a failure is logged under the routine's name.
enuObjectWrite RunWrite(const QString& procedure, const std::function<enuObjectWrite()>& write)
{
    // Failed says only that an exception came out; whatever the write did before it threw is not
    // undone here.
    try {
        return write();
    } catch (...) {
        ReportFailure(procedure);
        return enuObjectWrite::Failed;
    }
}

} // namespace

std::vector<udtFilterEntry> NameManagerFilterEntries()
{
    return FilterEntries(Named);
}

std::vector<udtFilterEntry> OwnerManagerFilterEntries()
{
    return FilterEntries(Owned);
}

std::vector<int32_t> NameManagerKinds(int32_t filterKind)
{
    return Codes(ListedRows(Named, filterKind));
}

std::vector<int32_t> OwnerManagerKinds(int32_t filterKind)
{
    return Codes(ListedRows(Owned, filterKind));
}

QString CustomIconKey(enuCustomIcon icon)
{
    switch (icon) {
    case enuCustomIcon::CheckedBold:
        return QStringLiteral("CheckedBold");
    case enuCustomIcon::UnCheckedBold:
        return QStringLiteral("UnCheckedBold");
    case enuCustomIcon::Xed:
        break;
    }
    return QStringLiteral("Xed");
}

std::vector<udtNameRow> NameManagerRows(const CDatabaseSchema& document, int32_t filterKind)
{
    std::vector<udtNameRow> rows;
    for (const udtSchemaKindRow* kind : ListedRows(Named, filterKind)) {
        RunLoader(kNameManager, *kind, document, [&](int32_t i) {
            udtNameRow row;
            row.icon = IconOf(*kind, document, i);
            row.ghosted = row.icon == enuCustomIcon::Xed;
            row.fullName = kind->NameAt(document, i);
            row.rootName = kind->RootNameAt(document, i);
            row.typeText = QString::fromLatin1(kind->text);
            row.id = kind->IDAt(document, i);
            // Appended last, after all accessors have run, so one that throws leaves no
            // half-filled row in the list.
            rows.push_back(std::move(row));
        });
    }
    return rows;
}

std::vector<udtOwnerRow> OwnerManagerRows(const CDatabaseSchema& document, int32_t filterKind)
{
    std::vector<udtOwnerRow> rows;
    for (const udtSchemaKindRow* kind : ListedRows(Owned, filterKind)) {
        RunLoader(kOwnerManager, *kind, document, [&](int32_t i) {
            udtOwnerRow row;
            row.name = kind->NameAt(document, i);
            row.owner = kind->OwnerAt(document, i);
            row.typeText = QString::fromLatin1(kind->text);
            // KindOfOwnerTag builds the same one-letter string to find the kind again, so the two
            // must change together.
            row.tag = QString(QLatin1Char(kind->letter));
            row.id = kind->IDAt(document, i);
            rows.push_back(std::move(row));
        });
    }
    return rows;
}

int32_t KindOfTypeText(const QString& typeText)
{
    // The first match wins, so the kinds with a root name need distinct texts. A text that belongs
    // only to a kind without a root name gives 0.
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        if (Named(row) && typeText == QLatin1String(row.text))
            return row.kind;
    }
    return 0;
}

int32_t KindOfOwnerTag(const QString& tag)
{
    for (const udtSchemaKindRow& row : SchemaKindTable()) {
        // Letters need to be distinct only among the kinds with an owner, since the others are
        // passed over.
        if (Owned(row) && tag == QString(QLatin1Char(row.letter)))
            return row.kind;
    }
    return 0;
}

enuObjectWrite ToggleCustomName(CDatabaseSchema& document, const QString& typeText, int32_t id)
{
    const udtSchemaKindRow* kind = SchemaKindRowOf(KindOfTypeText(typeText));
    if (!kind)
        return enuObjectWrite::UnknownKind;
    // Tested before the ID is looked up, so a kind without a switch answers NoSwitch even for an
    // ID that does not exist.
    if (!kind->ToggleCustomNameAt)
        return enuObjectWrite::NoSwitch;
    const QString procedure =
        kNameManager + QStringLiteral("Toggle") + QLatin1String(kind->word) + QStringLiteral("CustomNameState");
    return RunWrite(procedure, [&] {
        // Sorting exchanges objects between positions, so the ID is resolved at the moment of the
        // write. Positions start at 1, which leaves 0 free to mean not found.
        const int32_t index = kind->IndexFromID(document, id);
        if (index == 0)
            return enuObjectWrite::NotFound;
        return kind->ToggleCustomNameAt(document, index, procedure) ? enuObjectWrite::Written
                                                                     : enuObjectWrite::Refused;
    });
}

enuObjectWrite ApplyOwner(CDatabaseSchema& document, const QString& tag, int32_t id, const QString& owner,
                          QString& ownerCell)
{
    const udtSchemaKindRow* kind = SchemaKindRowOf(KindOfOwnerTag(tag));
    if (!kind)
        return enuObjectWrite::UnknownKind;
    // "  dbo " becomes "dbo"; an owner of blanks becomes empty and is still passed to the setter.
    const QString trimmed = owner.trimmed();
    const QString procedure = kOwnerManager + QStringLiteral("Apply") + QLatin1String(kind->word) + QStringLiteral("Owner");
    return RunWrite(procedure, [&] {
        const int32_t index = kind->IndexFromID(document, id);
        if (index == 0)
            return enuObjectWrite::NotFound;
        const bool written = kind->SetOwnerAt(document, index, trimmed, procedure);
        // Read back whether or not the write was taken, so after a refusal the cell shows what the
        // object really holds. With an unknown kind, a missing object or a setter that throws,
        // ownerCell keeps the caller's value.
        ownerCell = kind->OwnerAt(document, index);
        return written ? enuObjectWrite::Written : enuObjectWrite::Refused;
    });
}

Qt::CheckState CheckAllState(const std::vector<enuCustomIcon>& icons)
{
    bool someChecked = false;
    bool someUnchecked = false;
    for (enuCustomIcon icon : icons) {
        if (icon == enuCustomIcon::UnCheckedBold)
            someUnchecked = true;
        else if (icon == enuCustomIcon::CheckedBold)
            someChecked = true;
    }
    // Also the answer for an empty list or one of crossed icons alone. One checked and one crossed
    // icon give Checked; adding an unchecked one gives PartiallyChecked.
    if (!someChecked)
        return Qt::Unchecked;
    return someUnchecked ? Qt::PartiallyChecked : Qt::Checked;
}

Qt::CheckState NextCheckAllState(Qt::CheckState current)
{
    return current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

} // namespace objectmanagers
