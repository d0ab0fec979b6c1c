// The document's side of the Align, Center and Spacing commands: each is
// refused under the formatting lock and without enough selected boxes;
// otherwise the work of modDatabaseSchemaFormatUtilities runs inside a
// snapshot that is put back when it reports failure. The Format commands
// are refreshed in every case.

#include "CDatabaseSchema.h"

#include "modDatabaseSchemaFormatUtilities.h"
#include "modWriteLogUtilities.h"

#include <iterator>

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

// ---- The commands, in the order of enuFormatCommand --------------------------------------

// Alignment on the reference box (the last selected of the kind hit
// last), every selected box in turn, kinds tables, views, comments; at
// least two boxes selected. Centring moves the selection as one block
// into the middle of its page or of the page grid; one box is enough.
// Spacing over the selection sorted across (down): Make Equal needs
// three boxes, the others two. Each runs inside a snapshot put back when
// it fails, ends with the repair of boxes outside the pages, refreshes
// the Format commands and is refused (false, untouched) under the
// formatting lock.
namespace CDatabaseSchemaFormat_ {

// least: the fewest selected boxes the command works on; procedure: the
// name its failure is reported under.
struct udtFormatCommandRow {
    int32_t least;
    bool (*work)(CDatabaseSchema*);
    const char* procedure;
};

constexpr udtFormatCommandRow FormatCommandRows[] = {
    {2, fmt::LeftAlignSelectedDatabaseSchemaObjects, "LeftAlignSelectedObjects"},
    {2, fmt::CenterAlignSelectedDatabaseSchemaObjects, "CenterAlignSelectedObjects"},
    {2, fmt::RightAlignSelectedDatabaseSchemaObjects, "RightAlignSelectedObjects"},
    {2, fmt::TopAlignSelectedDatabaseSchemaObjects, "TopAlignSelectedObjects"},
    {2, fmt::MiddleAlignSelectedDatabaseSchemaObjects, "MiddleAlignSelectedObjects"},
    {2, fmt::BottomAlignSelectedDatabaseSchemaObjects, "BottomAlignSelectedObjects"},
    {1, fmt::CenterSelectedDatabaseSchemaObjectsInPageHorizontal, "CenterSelectedObjectsInPageHorizontal"},
    {1, fmt::CenterSelectedDatabaseSchemaObjectsInPageVertical, "CenterSelectedObjectsInPageVertical"},
    {1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal, "CenterSelectedObjectsInSchemaHorizontal"},
    {1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaVertical, "CenterSelectedObjectsInSchemaVertical"},
    {3, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual, "SpaceSelectedObjects_HorizontalMakeEqual"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease, "SpaceSelectedObjects_HorizontalIncrease"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease, "SpaceSelectedObjects_HorizontalDecrease"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalRemove, "SpaceSelectedObjects_HorizontalRemove"},
    {3, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual, "SpaceSelectedObjects_VerticalMakeEqual"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalIncrease, "SpaceSelectedObjects_VerticalIncrease"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalDecrease, "SpaceSelectedObjects_VerticalDecrease"},
    {2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalRemove, "SpaceSelectedObjects_VerticalRemove"},
};
static_assert(std::size(FormatCommandRows) == size_t(CDatabaseSchema::enuFormatCommand::SpaceVerticalRemove) + 1);

} // namespace CDatabaseSchemaFormat_

bool CDatabaseSchema::FormatSelectedObjects(enuFormatCommand command)
{
    const CDatabaseSchemaFormat_::udtFormatCommandRow& row = CDatabaseSchemaFormat_::FormatCommandRows[int(command)];
    return RunFormatCommand(*this, row.least, row.work, row.procedure);
}
