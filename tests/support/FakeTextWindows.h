#pragma once
// Text windows that show nothing: they record every text handed over and
// answer result.

#include "ITextWindows.h"

#include <vector>

namespace testsupport {

class FakeTextWindows : public ITextWindows {
public:
    bool ShowText(const QString& text, const QString& title) override
    {
        shown.push_back({text, title});
        return result;
    }
    void Clear()
    {
        shown.clear();
        result = true;
    }

    std::vector<udtShownText> shown;
    bool result = true;
};

} // namespace testsupport
