#pragma once
// The text windows of the running program (ITextWindows.h): each text opens
// in a new window of its own, apart from every dialog; a window goes when
// the user closes it, and those still open go with this object.

#include "ITextWindows.h"

#include <QPointer>
#include <vector>

class frmTextWindow;

class CTextWindows : public ITextWindows {
public:
    CTextWindows() = default;
    ~CTextWindows() override;
    CTextWindows(const CTextWindows&) = delete;
    CTextWindows& operator=(const CTextWindows&) = delete;

    bool ShowText(const QString& text, const QString& title) override;
    bool CloseTextWindows() override;
    // The windows still open, first opened first.
    std::vector<frmTextWindow*> OpenWindows() const;

private:
    std::vector<QPointer<frmTextWindow>> m_windows;
};
