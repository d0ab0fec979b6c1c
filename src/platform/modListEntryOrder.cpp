// Where a sorted list box or combo box places a new entry, letter case ignored.
#include "modListEntryOrder.h"

int32_t SortedEntryPosition(int32_t count, const std::function<QString(int32_t)>& textAt, const QString& text)
{
    // The first entry that sorts after the text (the entries are in order).
    int32_t low = 0;
    int32_t high = count;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (QString::compare(text, textAt(middle), Qt::CaseInsensitive) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}
