// List and sorting helpers.

#include "modUtilities.h"

#include "TestSupport.h"

#include <algorithm>
#include <random>

namespace {

using Longs = std::vector<int32_t>;

// A 1-based list holding the values.
Longs L(std::initializer_list<int32_t> values)
{
    // NewLongArray supplies element 0, so the values appended here start at index 1. Comparing
    // against L(...) therefore compares element 0 as well.
    Longs list = NewLongArray();
    list.insert(list.end(), values);
    return list;
}

// Text counterpart of L: element 0 comes from NewStringArray and the first text lands at index 1.
QStringList T(std::initializer_list<QString> values)
{
    QStringList list = NewStringArray();
    for (const QString& value : values)
        list.append(value);
    return list;
}

class ArrayHelpers : public UiTest {};

TEST_F(ArrayHelpers, IsLongInArrayFindsTheFirstPosition)
{
    // Starts at -1 so that the 0 expected after a miss can only come from the call itself.
    int32_t position = -1;
    EXPECT_TRUE(IsLongInArray(7, L({3, 7, 7}), position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(IsLongInArray(5, L({3, 7, 7}), position));
    EXPECT_EQ(position, 0);
    // The previous miss left 0 here, which would hide a call that never writes the position.
    position = -1;
    EXPECT_FALSE(IsLongInArray(0, NewLongArray(), position));   // element 0 is not a value
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ArrayHelpers, AddToEndGrowsByOne)
{
    Longs longs = NewLongArray();
    AddLongToEndOfArray(1, longs);
    EXPECT_EQ(longs, L({1}));
    // UBound is the highest index, not the size: one value plus element 0 gives 1.
    EXPECT_EQ(UBound(longs), 1);
    AddLongToEndOfArray(-4, longs);
    EXPECT_EQ(longs, L({1, -4}));

    QStringList texts = NewStringArray();
    AddStringToEndOfArray(QStringLiteral("GRANT SELECT"), texts);
    // An empty text still takes a place of its own, so UBound reaches 2.
    AddStringToEndOfArray(QString(), texts);
    EXPECT_EQ(texts, T({QStringLiteral("GRANT SELECT"), QString()}));
    EXPECT_EQ(UBound(texts), 2);
}

TEST_F(ArrayHelpers, InsertLongIntoArrayAscendingKeepsTheOrder)
{
    // The duplicates flag matters only when the value is already present: 4 into {2, 4, 8} changes
    // nothing with false and gives {2, 4, 4, 8} with true.
    struct Case { int32_t value; bool duplicates; Longs expected; };
    const Case cases[] = {
        {5, false, L({2, 4, 5, 8})},
        {9, false, L({2, 4, 8, 9})},
        {1, false, L({1, 2, 4, 8})},
        {4, false, L({2, 4, 8})},
        {4, true, L({2, 4, 4, 8})},
        {8, false, L({2, 4, 8})},
        {8, true, L({2, 4, 8, 8})},
    };
    for (const Case& c : cases) {
        Longs list = L({2, 4, 8});
        InsertLongIntoArrayAscending(c.value, list, c.duplicates);
        EXPECT_EQ(list, c.expected) << c.value << " duplicates " << c.duplicates;
    }
    Longs empty = NewLongArray();
    InsertLongIntoArrayAscending(3, empty, false);
    EXPECT_EQ(empty, L({3}));
}

TEST_F(ArrayHelpers, DeleteLongFromArrayRemovesEveryOccurrence)
{
    // The {0, 0, 1} case has adjacent matches, so a removal that skipped the element moving into
    // the freed place would leave one 0 behind.
    struct Case { Longs list; int32_t value; Longs expected; };
    const Case cases[] = {
        {L({3, 7, 9, 7}), 7, L({3, 9})},
        {L({3, 7, 9, 7}), 4, L({3, 7, 9, 7})},
        {L({5}), 5, NewLongArray()},
        {L({0, 0, 1}), 0, L({1})},     // element 0 stays in place
        {NewLongArray(), 1, NewLongArray()},
    };
    for (const Case& c : cases) {
        Longs list = c.list;
        // True means the list could be processed, not that something was removed: the cases
        // without a match expect it too.
        EXPECT_TRUE(DeleteLongFromArray(c.value, list));
        EXPECT_EQ(list, c.expected) << c.value;
    }
}

TEST_F(ArrayHelpers, CopyAndConcatenate)
{
    // Longer than the source, so values left over from the old content would show up in the
    // comparison.
    Longs destination = L({9, 9, 9, 9});
    CopyLongArray(L({1, 2}), destination);
    EXPECT_EQ(destination, L({1, 2}));
    CopyLongArray(NewLongArray(), destination);
    EXPECT_EQ(destination, NewLongArray());

    const Longs first = L({1, 2});
    const Longs second = L({3});
    ConcatenateArrayOfLongs(first, second, destination);
    EXPECT_EQ(destination, L({1, 2, 3}));
    EXPECT_EQ(first, L({1, 2}));
    EXPECT_EQ(second, L({3}));
    // The destination still holds {1, 2, 3} here, so two empty sources must clear it.
    ConcatenateArrayOfLongs(NewLongArray(), NewLongArray(), destination);
    EXPECT_EQ(destination, NewLongArray());

    // Has no element 0 yet; the concatenation has to size the destination itself.
    QStringList texts;
    ConcatenateArrayOfStrings(T({QStringLiteral("a")}), T({QStringLiteral("b"), QStringLiteral("c")}),
                              texts);
    EXPECT_EQ(texts, T({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // The destination may be one of the sources.
    ConcatenateArrayOfStrings(texts, T({QStringLiteral("d")}), texts);
    // Three old texts plus one. Clearing the destination before reading the sources would lose a,
    // b and c.
    EXPECT_EQ(UBound(texts), 4);
    EXPECT_EQ(texts.last(), QStringLiteral("d"));
    ConcatenateArrayOfLongs(destination, L({4}), destination);
    EXPECT_EQ(destination, L({4}));
}

TEST_F(ArrayHelpers, CopyStringArrayIntoAFixedPageArrayOverwritesInPlace)
{
    QStringList pages(11);   // ten script pages at 1 to 10
    for (int i = 1; i <= 10; ++i)
        pages[i] = QStringLiteral("old %1").arg(i);
    QStringList source = NewStringArray();
    for (int i = 1; i <= 10; ++i)
        source.append(QStringLiteral("new %1").arg(i));
    // constData reads the buffer address without detaching the list, so taking it cannot itself
    // move the texts.
    const QString* storage = pages.constData();
    CopyStringArray(source, pages);
    EXPECT_EQ(pages.size(), 11);
    // A plain list assignment would share the source's buffer and change this address.
    EXPECT_EQ(pages.constData(), storage);   // not reallocated
    // Element 0 is left out of the comparison.
    EXPECT_EQ(pages.mid(1), source.mid(1));

    // A different size is resized to the source's, dropping the old texts.
    QStringList other = T({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    CopyStringArray(T({QStringLiteral("only")}), other);
    EXPECT_EQ(other, T({QStringLiteral("only")}));
}

TEST_F(ArrayHelpers, CompactStringArrayPacksNonEmptyTextsToTheFront)
{
    const QString junk = QString(QLatin1Char(' ')) + QChar(0) + QStringLiteral("\t");
    // The length is kept: kept texts move forward in order, trimmed, and empty ones fill the end.
    // A text of only spaces, tabs or null characters, such as junk, counts as empty.
    struct Case { QStringList list; QStringList expected; };
    const Case cases[] = {
        {T({"A", "", "   ", "B", ""}), T({"A", "B", "", "", ""})},
        {T({" A "}), T({"A"})},
        {T({"", "", "C"}), T({"C", "", ""})},
        {T({"", "x", "", "y", "z", junk, "w"}), T({"x", "y", "z", "w", "", "", ""})},
        {T({"a", "b"}), T({"a", "b"})},
        {NewStringArray(), NewStringArray()},
    };
    for (const Case& c : cases) {
        QStringList list = c.list;
        CompactStringArray(list);
        EXPECT_EQ(list, c.expected) << c.list.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ArrayHelpers, QuickSortSortsTheSegment)
{
    Longs list = L({5, 1, 4, 1, 3});
    QuickSort(list, 1, 5);
    EXPECT_EQ(list, L({1, 1, 3, 4, 5}));

    Longs partial = L({9, 8, 7, 6});
    // Both bounds are inclusive: only 8 and 7 at indexes 2 and 3 trade places, while 9 and 6 stay.
    QuickSort(partial, 2, 3);
    EXPECT_EQ(partial, L({9, 7, 8, 6}));
    QuickSort(partial, 4, 4);   // one element
    EXPECT_EQ(partial, L({9, 7, 8, 6}));

    QStringList texts = T({"b", "B", "a", "c"});
    QuickSort(texts, 1, 4);
    EXPECT_EQ(texts, T({"B", "a", "b", "c"}));   // by character code

    // Against the standard sort on shapes that stress the partitioning.
    std::mt19937 random(7);
    std::vector<Longs> inputs;
    Longs ascending = NewLongArray(), descending = NewLongArray(), equal = NewLongArray(),
          shuffled = NewLongArray();
    for (int32_t i = 0; i < 2000; ++i) {
        ascending.push_back(i);
        descending.push_back(2000 - i);
        equal.push_back(3);
        // Values run from -25 to 24, so 2000 of them repeat heavily. The cast comes before the
        // subtraction because the generator's unsigned result would wrap below zero. The fixed
        // seed repeats the same input on each run.
        shuffled.push_back(static_cast<int32_t>(random() % 50) - 25);
    }
    for (Longs input : {ascending, descending, equal, shuffled}) {
        Longs expected = input;
        // Skips element 0 to match the segment from 1 that QuickSort is given.
        std::sort(expected.begin() + 1, expected.end());
        QuickSort(input, 1, UBound(input));
        EXPECT_EQ(input, expected);
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(ArrayHelpers, ListsThatWereNeverSizedAreReported)
{
    // Without even element 0, this differs from the empty list NewLongArray returns, which the
    // other tests accept without a message.
    Longs unsized;
    int32_t position = 5;
    EXPECT_FALSE(IsLongInArray(1, unsized, position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(DeleteLongFromArray(1, unsized));
    AddLongToEndOfArray(1, unsized);
    EXPECT_TRUE(unsized.empty());
    QStringList texts;
    CompactStringArray(texts);
    Longs sized = L({2, 1});
    // The highest index is 2, so a bound of 9 is reported and the order stays untouched.
    QuickSort(sized, 1, 9);   // past the end
    EXPECT_EQ(sized, L({2, 1}));
    // One message for each failing call, in call order: search, delete, add, compact, sort. It is
    // an ASSERT because the lines below index into the list.
    ASSERT_EQ(ui().messageBoxes.size(), 5u);
    EXPECT_TRUE(ui().messageBoxes[0].prompt.startsWith(
        QStringLiteral("modUtilities::IsLongInArray().  Error#9: ")));
    // The prefix stops before the number, so this check accepts whichever error QuickSort reports.
    EXPECT_TRUE(ui().messageBoxes[4].prompt.startsWith(
        QStringLiteral("modUtilities::QuickSort().  Error#")));
}

} // namespace
