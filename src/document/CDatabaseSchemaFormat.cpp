// The document's side of the Align, Center and Spacing commands: each is
// refused under the formatting lock and without enough selected boxes;
// otherwise the work of modDatabaseSchemaFormatUtilities runs inside a
// snapshot that is put back when it reports failure. The Format commands
// are refreshed in every case.

#include "CDatabaseSchema.h"

#include "modDatabaseSchemaFormatUtilities.h"
#include "modWriteLogUtilities.h"

#include <iterator>

namespace fmt = modDatabaseSchemaFormatUtilities;

// Alignment on the reference box (the last selected of the kind hit
// last), every selected box in turn, kinds tables, views, comments; at
// least two boxes selected. Centring moves the selection as one block
// into the middle of its page or of the page grid; one box is enough.
// Spacing over the selection sorted across (down): Make Equal needs
// three boxes, the others two. Each runs inside a snapshot put back when
// it fails, ends with the repair of boxes outside the pages, refreshes
// the Format commands and is refused (false, untouched) under the
// formatting lock.
namespace {

using Command = CDatabaseSchema::enuFormatCommand;

// least: the fewest selected boxes the command works on; procedure: the
// name its failure is reported under.
struct udtFormatCommandRow {
    Command command;
    int32_t least;
    bool (*work)(CDatabaseSchema*);
    const char* procedure;
};

// One row per command, in the order of enuFormatCommand.
constexpr udtFormatCommandRow FormatCommandRows[] = {
    {Command::LeftAlign, 2, fmt::LeftAlignSelectedDatabaseSchemaObjects, "LeftAlignSelectedObjects"},
    {Command::CenterAlign, 2, fmt::CenterAlignSelectedDatabaseSchemaObjects, "CenterAlignSelectedObjects"},
    {Command::RightAlign, 2, fmt::RightAlignSelectedDatabaseSchemaObjects, "RightAlignSelectedObjects"},
    {Command::TopAlign, 2, fmt::TopAlignSelectedDatabaseSchemaObjects, "TopAlignSelectedObjects"},
    {Command::MiddleAlign, 2, fmt::MiddleAlignSelectedDatabaseSchemaObjects, "MiddleAlignSelectedObjects"},
    {Command::BottomAlign, 2, fmt::BottomAlignSelectedDatabaseSchemaObjects, "BottomAlignSelectedObjects"},
    {Command::CenterInPageHorizontal, 1, fmt::CenterSelectedDatabaseSchemaObjectsInPageHorizontal,
     "CenterSelectedObjectsInPageHorizontal"},
    {Command::CenterInPageVertical, 1, fmt::CenterSelectedDatabaseSchemaObjectsInPageVertical,
     "CenterSelectedObjectsInPageVertical"},
    {Command::CenterInSchemaHorizontal, 1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaHorizontal,
     "CenterSelectedObjectsInSchemaHorizontal"},
    {Command::CenterInSchemaVertical, 1, fmt::CenterSelectedDatabaseSchemaObjectsInSchemaVertical,
     "CenterSelectedObjectsInSchemaVertical"},
    {Command::SpaceHorizontalMakeEqual, 3, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalMakeEqual,
     "SpaceSelectedObjects_HorizontalMakeEqual"},
    {Command::SpaceHorizontalIncrease, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalIncrease,
     "SpaceSelectedObjects_HorizontalIncrease"},
    {Command::SpaceHorizontalDecrease, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalDecrease,
     "SpaceSelectedObjects_HorizontalDecrease"},
    {Command::SpaceHorizontalRemove, 2, fmt::SpaceSelectedDatabaseSchemaObjects_HorizontalRemove,
     "SpaceSelectedObjects_HorizontalRemove"},
    {Command::SpaceVerticalMakeEqual, 3, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalMakeEqual,
     "SpaceSelectedObjects_VerticalMakeEqual"},
    {Command::SpaceVerticalIncrease, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalIncrease,
     "SpaceSelectedObjects_VerticalIncrease"},
    {Command::SpaceVerticalDecrease, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalDecrease,
     "SpaceSelectedObjects_VerticalDecrease"},
    {Command::SpaceVerticalRemove, 2, fmt::SpaceSelectedDatabaseSchemaObjects_VerticalRemove,
     "SpaceSelectedObjects_VerticalRemove"},
};

constexpr bool EveryRowStandsAtItsCommand()
{
    for (size_t at = 0; at < std::size(FormatCommandRows); ++at) {
        if (size_t(FormatCommandRows[at].command) != at)
            return false;
    }
    return std::size(FormatCommandRows) == size_t(Command::SpaceVerticalRemove) + 1;
}
static_assert(EveryRowStandsAtItsCommand());

} // namespace

bool CDatabaseSchema::FormatSelectedObjects(enuFormatCommand command)
{
    const udtFormatCommandRow& row = FormatCommandRows[size_t(command)];
    bool result = false;
    std::unique_ptr<CDatabaseSchema> copy;
    try {
        if (!blnLockSchemaFormatting() && lngSelectedObjectCount() >= row.least) {
            copy = TakeSnapshot();
            if (copy) {
                result = row.work(this);
                RestoreDatabaseSchema(copy.get(), !result, true, true, false);
                copy.reset();
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::") + QLatin1String(row.procedure));
        result = false;
        if (copy)
            RestoreDatabaseSchema(copy.get(), true, true, true, false);
    }
    ConfigureFormatFunctionality();
    return result;
}
