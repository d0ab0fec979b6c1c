// The status frame that every pass of a paste merge shares.

#pragma once

#include "IUserInterface.h"
#include "modUtilities.h"

#include <QString>

#include <cstdint>

namespace pasting {

// The frame every pass shares: nothing for an empty kind; "<stem> 0%", the
// stem with each object's percentage, merge(i, stop) per object, events let
// through every yieldEvery objects, "<stem> 100%". A refusal with stop set
// ends the kind and the pass still succeeds; any other refusal fails it.
template <typename Merge>
bool RunPastePass(const QString& stem, int32_t count, int32_t yieldEvery, Merge&& merge)
{
    if (count <= 0)
        return true;
    SetStatus(stem + QStringLiteral(" 0%"));
    for (int32_t i = 1; i <= count; ++i) {
        SetStatusWithPercentage(stem, i, count);
        bool stop = false;
        if (!merge(i, stop)) {
            if (!stop)
                return false;
            break;
        }
        CatchUp(i, yieldEvery);
    }
    SetStatus(stem + QStringLiteral(" 100%"));
    return true;
}

} // namespace pasting
