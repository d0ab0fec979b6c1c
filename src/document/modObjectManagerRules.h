#pragma once
// What the object name and owner managers decide without a window: their
// filter entries, the rows each kind lists, the kind behind a row's type
// text or tag, the custom-name switch and the owner write of one object
// (both keep a trigger's activation), and the Check/Uncheck All state. Every
// step is one loop over the table of kinds (CSchemaKindTable.h): the name
// manager lists the kinds with a root name, the owner manager those with an
// owner; a row's type text is the kind's text, its tag the kind's letter.

#include <QString>
#include <QStringList>
#include <Qt>

#include <cstdint>
#include <vector>

class CDatabaseSchema;

namespace objectmanagers {

// One entry of a manager's filter, in the order the list shows it.
struct udtFilterEntry {
    QString text;
    int32_t kind = 0;   // enuSchemaObjectType; 0 for "All"
};
std::vector<udtFilterEntry> NameManagerFilterEntries();
std::vector<udtFilterEntry> OwnerManagerFilterEntries();
// The kinds a filter entry's code lists, in loading order (0: every kind
// of the manager; an unknown code: none).
std::vector<int32_t> NameManagerKinds(int32_t filterKind);
std::vector<int32_t> OwnerManagerKinds(int32_t filterKind);

// The picture of a name manager row's "Custom" cell.
enum class enuCustomIcon { UnCheckedBold, CheckedBold, Xed };
QString CustomIconKey(enuCustomIcon icon);

struct udtNameRow {
    enuCustomIcon icon = enuCustomIcon::Xed;
    bool ghosted = false;
    QString fullName;
    QString rootName;
    QString typeText;
    int32_t id = 0;
};

struct udtOwnerRow {
    QString name;
    QString owner;
    QString typeText;
    QString tag;
    int32_t id = 0;
};

// The rows of the kinds the filter lists, kind by kind, each kind in its
// collection order. A loader that fails is logged under its own name and
// ends; the rows it gave stay.
std::vector<udtNameRow> NameManagerRows(const CDatabaseSchema& document, int32_t filterKind);
std::vector<udtOwnerRow> OwnerManagerRows(const CDatabaseSchema& document, int32_t filterKind);

// The kind (enuSchemaObjectType) behind a name manager type text or an
// owner manager tag, compared exactly; 0 when it is none of them.
int32_t KindOfTypeText(const QString& typeText);
int32_t KindOfOwnerTag(const QString& tag);

enum class enuObjectWrite {
    Written,        // the object took the write
    NoSwitch,       // the kind has no custom-name switch
    NotFound,       // no object of the kind has the ID (the lookup reported it)
    Refused,        // a trigger that would have lost its activation: put back
    UnknownKind,    // a type text or tag outside the manager's kinds
    Failed,         // the write failed (logged)
};

// Inverts the object's custom-name switch through its record write.
enuObjectWrite ToggleCustomName(CDatabaseSchema& document, const QString& typeText, int32_t id);
// Gives the object the owner (trimmed here; cleaned by the object) through
// its record write, in the CREATE header too where the object keeps one.
// ownerCell receives the owner the object holds afterwards.
enuObjectWrite ApplyOwner(CDatabaseSchema& document, const QString& tag, int32_t id, const QString& owner,
                          QString& ownerCell);

// Check/Uncheck All from the icons listed ("Xed" rows left out): unchecked
// when none is checked, checked when all are, partly checked otherwise.
Qt::CheckState CheckAllState(const std::vector<enuCustomIcon>& icons);
// The state a user's click moves the box to: unchecked and partly checked
// to checked, checked to unchecked.
Qt::CheckState NextCheckAllState(Qt::CheckState current);

} // namespace objectmanagers
