#pragma once
// A data type list that records what it is given: the entries in order,
// the selected entry, how many outermost freezes it saw and how deep the
// freeze is now.

#include "IDataTypeListTarget.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace testsupport {

class FakeDataTypeListTarget : public IDataTypeListTarget {
public:
    struct Entry {
        QString text;
        int32_t itemData = 0;
    };

    void BeginUpdate() override
    {
        if (depth++ == 0)
            ++freezes;
    }
    void EndUpdate() override { --depth; }
    void Clear() override
    {
        entries.clear();
        selected = -1;
    }
    void AddEntry(const QString& text, int32_t itemData) override { entries.push_back({text, itemData}); }
    void Select(int32_t entryIndex) override { selected = entryIndex; }

    QString SelectedText() const
    {
        return selected >= 0 && size_t(selected) < entries.size() ? entries[size_t(selected)].text : QString();
    }

    std::vector<Entry> entries;
    int32_t selected = -1;
    int freezes = 0;
    int depth = 0;
};

} // namespace testsupport
