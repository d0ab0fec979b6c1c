#pragma once
// The main window's font and colour dialogs with scripted answers: each
// answers with the queued font or colour (OK), or Cancel when none is
// queued; every request is counted. File and input dialogs answer Cancel.

#include "ICommonDialogControl.h"

#include <deque>

namespace testsupport {

class FakeCommonDialogControl : public ICommonDialogControl {
public:
    QString ShowOpen(const udtFileDialogRequest&) override { return QString(); }
    QString ShowSave(const udtFileDialogRequest&) override { return QString(); }
    bool ShowFont(QFont& font) override
    {
        ++fontRequests;
        seenFonts.push_back(font);
        if (fonts.empty())
            return false;
        font = fonts.front();
        fonts.pop_front();
        return true;
    }
    bool ShowColor(int32_t& color) override
    {
        ++colorRequests;
        seenColors.push_back(color);
        if (colors.empty())
            return false;
        color = colors.front();
        colors.pop_front();
        return true;
    }
    bool InputBox(const QString&, const QString&, QString&) override { return false; }

    std::deque<QFont> fonts;
    std::deque<int32_t> colors;
    std::vector<QFont> seenFonts;
    std::vector<int32_t> seenColors;
    int fontRequests = 0;
    int colorRequests = 0;
};

} // namespace testsupport
