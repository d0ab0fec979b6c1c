// The document's side of the Align, Center and Spacing commands: each is
// refused under the formatting lock and without enough selected boxes;
// otherwise the work of modDatabaseSchemaFormatUtilities runs inside a
// snapshot that is put back when it reports failure. The Format commands
// are refreshed in every case.

#include "CDatabaseSchema.h"

#include "modDatabaseSchemaFormatUtilities.h"
#include "modWriteLogUtilities.h"

namespace CDatabaseSchemaFormat_ {

// least: the fewest selected boxes the command works on.
bool RunFormatCommand(CDatabaseSchema& document, int32_t least, bool (*work)(CDatabaseSchema*),
                      const char* procedure)
{
    bool result = false;
    std::unique_ptr<CDatabaseSchema> copy;
    try {
        if (!document.blnLockSchemaFormatting() && document.lngSelectedObjectCount() >= least) {
            copy = document.TakeSnapshot();
            if (copy) {
                result = work(&document);
                document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
                copy.reset();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::") + QLatin1String(procedure));
        result = false;
        if (copy)
            document.RestoreDatabaseSchema(copy.get(), true, true, true, false);
    }
    document.ConfigureFormatFunctionality();
    return result;
}

} // namespace CDatabaseSchemaFormat_

using CDatabaseSchemaFormat_::RunFormatCommand;
namespace fmt = modDatabaseSchemaFormatUtilities;

// ---- Alignment: two boxes at least -------------------------------------------------------

// Alignment on the reference box (the last selected of the kind hit
// last), every selected box in turn, kinds tables, views, comments; at
// least two boxes selected. Centring moves the selection as one block
// into the middle of its page or of the page grid; one box is enough.
// Spacing over the selection sorted across (down): Make Equal needs
// three boxes, the others two. Each runs inside a snapshot put back when
// it fails, ends with the repair of boxes outside the pages, refreshes
// the Format commands and is refused (false, untouched) under the
// formatting lock.
bool CDatabaseSchema::LeftAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::LeftAlignSelectedDatabaseSchemaObjects, "LeftAlignSelectedObjects");
}
bool CDatabaseSchema::CenterAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::CenterAlignSelectedDatabaseSchemaObjects, "CenterAlignSelectedObjects");
}
bool CDatabaseSchema::RightAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::RightAlignSelectedDatabaseSchemaObjects, "RightAlignSelectedObjects");
}
bool CDatabaseSchema::TopAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::TopAlignSelectedDatabaseSchemaObjects, "TopAlignSelectedObjects");
}
bool CDatabaseSchema::MiddleAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::MiddleAlignSelectedDatabaseSchemaObjects, "MiddleAlignSelectedObjects");
}
bool CDatabaseSchema::BottomAlignSelectedObjects()
{
    return RunFormatCommand(*this, 2, fmt::BottomAlignSelectedDatabaseSchemaObjects, "BottomAlignSelectedObjects");
}

// ---- Centring: one box is enough ---------------------------------------------------------

bool CDatabaseSchema::CenterSelectedObjectsInPageHorizontal()
{
    return RunFormatCommand(*this, 1, fmt::CenterSelectedDatabaseSchemaObjectsInPageHorizontal,
                            "CenterSelectedObjectsInPageHorizontal");
}
bool CDatabaseSchema::CenterSelectedObjectsInPageVertical()
{
    return RunFormatCommand(*this, 1, fmt::CenterSelectedDatabaseSchemaObjectsInPageVertical,
                            "CenterSelectedObjectsInPageVertical");
}
bool CDatabaseSchema::CenterSelectedObjectsInSchemaHorizontal()
{
    return RunFormatCommand(*this, 1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal,
                            "CenterSelectedObjectsInSchemaHorizontal");
}
bool CDatabaseSchema::CenterSelectedObjectsInSchemaVertical()
{
    return RunFormatCommand(*this, 1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaVertical,
                            "CenterSelectedObjectsInSchemaVertical");
}

// ---- Spacing: Make Equal needs three boxes, the others two -------------------------------

bool CDatabaseSchema::SpaceSelectedObjects_HorizontalMakeEqual()
{
    return RunFormatCommand(*this, 3, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual,
                            "SpaceSelectedObjects_HorizontalMakeEqual");
}
bool CDatabaseSchema::SpaceSelectedObjects_HorizontalIncrease()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease,
                            "SpaceSelectedObjects_HorizontalIncrease");
}
bool CDatabaseSchema::SpaceSelectedObjects_HorizontalDecrease()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease,
                            "SpaceSelectedObjects_HorizontalDecrease");
}
bool CDatabaseSchema::SpaceSelectedObjects_HorizontalRemove()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalRemove,
                            "SpaceSelectedObjects_HorizontalRemove");
}
bool CDatabaseSchema::SpaceSelectedObjects_VerticalMakeEqual()
{
    return RunFormatCommand(*this, 3, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual,
                            "SpaceSelectedObjects_VerticalMakeEqual");
}
bool CDatabaseSchema::SpaceSelectedObjects_VerticalIncrease()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalIncrease,
                            "SpaceSelectedObjects_VerticalIncrease");
}
bool CDatabaseSchema::SpaceSelectedObjects_VerticalDecrease()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalDecrease,
                            "SpaceSelectedObjects_VerticalDecrease");
}
bool CDatabaseSchema::SpaceSelectedObjects_VerticalRemove()
{
    return RunFormatCommand(*this, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalRemove,
                            "SpaceSelectedObjects_VerticalRemove");
}
