#pragma once
// Where a sorted list box or combo box places a new entry: after every entry
// whose text sorts before or equal to it, letter case ignored (so entries of
// equal text keep the order they were added in).

#include <QString>
#include <cstdint>
#include <functional>

int32_t SortedEntryPosition(int32_t count, const std::function<QString(int32_t)>& textAt, const QString& text);
