// List and sorting helpers of modUtilities. Lists are 1-based: element 0 is
// never used and a list smaller than one element was never sized.

#include "modUtilities.h"

#include "modWriteLogUtilities.h"

#include <algorithm>
#include <utility>

namespace {

// Raised for an unsized list or a segment outside the list. The helpers below catch it themselves
// and pass it to ReportFailure, so their callers see a log entry and not an exception.
constexpr int32_t kSubscriptOutOfRange = 9;

// A sized list has at least the unused element 0, so size 1 means sized but holding no values and
// passes. Only a list of size 0 raises.
template <typename List>
void RequireSized(const List& list)
{
    if (list.size() < 1)
        RaiseError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

// Both ends are inclusive, so high may be at most size - 1. A low of 0 passes too, which lets a
// caller sort element 0 along with the rest.
template <typename List>
void RequireSegment(const List& list, int32_t low, int32_t high)
{
    if (low < 0 || high >= static_cast<int32_t>(list.size()))
        RaiseError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

template <typename List>
void QuickSortSegment(List& list, int32_t low, int32_t high)
{
    // Recurse into the shorter segment and loop over the longer one, so the
    // depth stays logarithmic.
    while (low < high) {
        // Middle position, a half rounded to the even position.
        const int64_t sum = static_cast<int64_t>(low) + high;
        // The sum is 64-bit, so two large positions cannot overflow. Positions 1 and 4 give 5 / 2
        // = 2, already even; 1 and 6 give 3, odd, so it becomes 4.
        int64_t middle = sum / 2;
        if ((sum & 1) != 0 && (middle & 1) != 0)
            ++middle;
        // A copy, not a reference: the swaps below may move the element out of the middle position
        // while the scans still compare against its value.
        const auto pivot = list[static_cast<size_t>(middle)];
        int32_t left = low;
        int32_t right = high;
        while (left <= right) {
            // Both scans stop at values equal to the pivot, so a run of equal values is swapped
            // and split near the middle. The tests against high and low keep the scans inside the
            // segment.
            while (left < high && list[static_cast<size_t>(left)] < pivot)
                ++left;
            while (right > low && pivot < list[static_cast<size_t>(right)])
                --right;
            // When both meet on one element it is swapped with itself, and both indexes still move
            // on; without that step the outer loop would not end.
            if (left <= right) {
                std::swap(list[static_cast<size_t>(left)], list[static_cast<size_t>(right)]);
                ++left;
                --right;
            }
        }
        // Now low..right holds nothing above the pivot and left..high nothing below it. For 3, 1,
        // 2 at 1..3 the pivot is 1, the first pass gives 1, 3, 2 with left 2 and right 1, and the
        // loop goes on with 2..3.
        if (right - low < high - left) {
            if (low < right)
                QuickSortSegment(list, low, right);
            low = left;
        } else {
            if (left < high)
                QuickSortSegment(list, left, high);
            high = right;
        }
    }
}

template <typename List>
void QuickSortImpl(List& list, int32_t low, int32_t high)
{
    try {
        // Tested before the range check, so sorting 1..0 of a list without values, or of an
        // unsized one, does nothing and reports nothing.
        if (low >= high)
            return;
        // One check is enough for the whole sort, since each later segment lies within this one.
        RequireSegment(list, low, high);
        QuickSortSegment(list, low, high);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::QuickSort"));
    }
}

} // namespace

bool IsLongInArray(int32_t value, const std::vector<int32_t>& list, int32_t& position)
{
    // Position 0 means not found, which is unambiguous because element 0 is never used. It is set
    // first so that it also holds after a failure.
    position = 0;
    try {
        RequireSized(list);
        for (size_t i = 1; i < list.size(); ++i) {
            if (list[i] == value) {
                // The search runs upward, so with duplicates the lowest position is returned.
                position = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::IsLongInArray"));
        return false;
    }
}

void AddLongToEndOfArray(int32_t value, std::vector<int32_t>& list)
{
    try {
        RequireSized(list);
        // On a list that holds only element 0 the value lands at position 1, the first one in use.
        list.push_back(value);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::AddLongToEndOfArray"));
    }
}

void AddStringToEndOfArray(const QString& text, QStringList& list)
{
    try {
        RequireSized(list);
        list.append(text);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::AddStringToEndOfArray"));
    }
}

// Expects a list already in ascending order, because the scan stops at the first element that is
// not smaller than the value.
void InsertLongIntoArrayAscending(int32_t value, std::vector<int32_t>& list, bool allowDuplicates)
{
    try {
        RequireSized(list);
        for (size_t i = 1; i < list.size(); ++i) {
            // With 2, 5, 9 and a value of 5 the scan stops at position 2: duplicates allowed gives
            // 2, 5, 5, 9, otherwise the equal value returns below and the list stays as it was.
            if (list[i] > value || (list[i] == value && allowDuplicates)) {
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), value);
                return;
            }
            if (list[i] == value)
                return;
        }
        // Past every smaller value, or an empty list: the value goes last.
        list.push_back(value);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::InsertLongIntoArrayAscending"));
    }
}

bool DeleteLongFromArray(int32_t value, std::vector<int32_t>& list)
{
    try {
        RequireSized(list);
        // Removes every occurrence and closes the gaps, keeping the order of the rest. Starting at
        // begin() + 1 spares element 0 even if it happens to equal the value.
        list.erase(std::remove(list.begin() + 1, list.end(), value), list.end());
        // True means the list was sized and processed, not that the value was found.
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::DeleteLongFromArray"));
        return false;
    }
}

void CopyLongArray(const std::vector<int32_t>& source, std::vector<int32_t>& destination)
{
    try {
        RequireSized(source);
        // The size is taken over exactly and the unused element 0 is set to 0 whatever the source
        // holds there.
        destination.assign(source.size(), 0);
        for (size_t i = 1; i < source.size(); ++i)
            destination[i] = source[i];
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CopyLongArray"));
    }
}

void CopyStringArray(const QStringList& source, QStringList& destination)
{
    try {
        RequireSized(source);
        // A destination of the same size keeps its storage, and its element 0 is left as it is,
        // since the copy starts at 1.
        if (destination.size() != source.size()) {
            destination.clear();
            destination.resize(source.size());
        }
        for (qsizetype i = 1; i < source.size(); ++i)
            destination[i] = source.at(i);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CopyStringArray"));
    }
}

void ConcatenateArrayOfLongs(const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                             std::vector<int32_t>& destination)
{
    try {
        RequireSized(first);
        RequireSized(second);
        // Joined in a list of its own, so the destination may be the same object as one of the
        // inputs.
        std::vector<int32_t> joined = NewLongArray();
        // The two unused elements become one: sizes 4 and 3 hold 3 and 2 values, and the result
        // needs 4 + 3 - 1 = 6.
        joined.reserve(first.size() + second.size() - 1);
        joined.insert(joined.end(), first.begin() + 1, first.end());
        joined.insert(joined.end(), second.begin() + 1, second.end());
        CopyLongArray(joined, destination);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::ConcatenateArrayOfLongs"));
    }
}

void ConcatenateArrayOfStrings(const QStringList& first, const QStringList& second,
                               QStringList& destination)
{
    try {
        RequireSized(first);
        RequireSized(second);
        QStringList joined = NewStringArray();
        joined.reserve(first.size() + second.size() - 1);
        // mid(1) leaves out the unused element 0 of each input, so no gap appears between the two
        // parts.
        joined.append(first.mid(1));
        joined.append(second.mid(1));
        CopyStringArray(joined, destination);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::ConcatenateArrayOfStrings"));
    }
}

// Moves the filled strings to the front in their old order and leaves the empty ones behind them.
// The list keeps its size; each string is replaced by its SuperTrim result on the way.
void CompactStringArray(QStringList& list)
{
    try {
        RequireSized(list);
        qsizetype emptySlot = 0;   // 0: none known yet
        for (qsizetype i = 1; i < list.size(); ++i) {
            list[i] = SuperTrim(list.at(i));
            if (emptySlot == 0) {
                if (list.at(i).isEmpty())
                    emptySlot = i;
                continue;
            }
            if (list.at(i).isEmpty())
                continue;
            // emptySlot is the lowest empty position before i. For "", "a", "", "b" the "a" moves
            // to 1 and the slot becomes 2, then "b" moves to 2, giving "a", "b", "", "".
            list[emptySlot] = list.at(i);
            list[i].clear();
            const qsizetype filled = emptySlot;
            // The search ends at i at the latest, since that element was just cleared, so
            // emptySlot stays a valid position.
            for (emptySlot = filled + 1; emptySlot <= i; ++emptySlot) {
                if (list.at(emptySlot).isEmpty())
                    break;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::CompactStringArray"));
    }
}

void QuickSort(std::vector<int32_t>& list, int32_t low, int32_t high)
{
    QuickSortImpl(list, low, high);
}

// Strings are ordered by QString's operator<, which compares character codes, so "Zebra" comes
// before "apple".
void QuickSort(QStringList& list, int32_t low, int32_t high)
{
    QuickSortImpl(list, low, high);
}
