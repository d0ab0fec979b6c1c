#pragma once
// A list of schema objects that records what a filler does: its entries
// (text and item data) as a list box or combo box would hold them, sorted
// (letter case ignored) when asked, the selected entry, the scroll position,
// the freezes and the horizontal extent. Every character is 7 pixels wide
// and the scroll bar 17.

#include "IObjectListTarget.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace testsupport {

class FakeObjectListTarget : public IObjectListBoxTarget {
public:
    struct Entry {
        QString text;
        int32_t itemData = 0;
    };

    explicit FakeObjectListTarget(bool sorted = false) : sorted(sorted) {}

    void BeginUpdate() override
    {
        ++begins;
        ++frozen;
    }
    void EndUpdate() override
    {
        ++ends;
        --frozen;
    }
    void Clear() override
    {
        ++clears;
        entries.clear();
        selected = -1;
        top = 0;
    }
    int32_t AddEntry(const QString& text, int32_t itemData) override
    {
        int32_t position = int32_t(entries.size());
        if (sorted) {
            position = 0;
            while (position < int32_t(entries.size())
                   && QString::compare(entries[size_t(position)].text, text, Qt::CaseInsensitive) <= 0)
                ++position;
        }
        entries.insert(entries.begin() + position, Entry{text, itemData});
        if (selected >= position)
            ++selected;
        return position;
    }
    void Select(int32_t entryIndex) override { selected = entryIndex; }
    int32_t SelectedEntry() const override { return selected; }
    int32_t EntryCount() const override { return int32_t(entries.size()); }
    int32_t EntryData(int32_t entryIndex) const override
    {
        return entryIndex >= 0 && entryIndex < EntryCount() ? entries[size_t(entryIndex)].itemData : 0;
    }
    int32_t TopEntry() const override { return top; }
    void SelectAndScroll(int32_t entryIndex, int32_t topEntry) override
    {
        if (entries.empty())
            return;
        const int32_t last = EntryCount() - 1;
        selected = std::clamp(entryIndex, 0, last);
        top = std::clamp(topEntry, 0, last);
    }
    int32_t TextWidth(const QString& text) const override { return 7 * int32_t(text.size()); }
    int32_t ScrollBarWidth() const override { return 17; }
    void SetHorizontalExtent(int32_t width) override { extent = width; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Entry& entry : entries)
            texts.append(entry.text);
        return texts;
    }
    QString SelectedText() const { return selected >= 0 && selected < EntryCount() ? entries[size_t(selected)].text : QString(); }

    bool sorted = false;
    std::vector<Entry> entries;
    int32_t selected = -1;
    int32_t top = 0;
    int32_t extent = -1;
    int begins = 0;
    int ends = 0;
    int frozen = 0;
    int clears = 0;
};

} // namespace testsupport
