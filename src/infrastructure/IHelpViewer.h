#pragma once
// The help book's window (the headless default and the install verb are in
// modUtilitiesUserInterface.cpp). DisplayHelp and DisplayFormHelp (modUtilities.h)
// hand it the help-file path, which names the book's index file, read anew
// at every call. The application installs the real window; until then the
// headless default records each request and answers false, so the caller
// says that help is not installed.

#include <QString>

#include <cstdint>
#include <vector>

class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    // Opens the book at the place asked for: the topic of a context number
    // when it is not 0, else the contents (1), the index (2), the search (3)
    // or the book's first page (any other command). False when no book could
    // be read.
    virtual bool ShowHelp(const QString& bookFile, int32_t contextNumber, int32_t helpCommand) = 0;
    // Opens the topic of a dialog, named as the dialog names itself
    // ("frmAddEditTable"); the book's first page when it has none.
    virtual bool ShowFormHelp(const QString& bookFile, const QString& formName) = 0;
    // Closes every help window (the program is ending; none must keep it
    // alive). A viewer that shows no window has nothing to close.
    virtual void CloseHelpWindows() {}
};

// The default: records every request, shows nothing and answers false.
class HeadlessHelpViewer : public IHelpViewer {
public:
    struct Request {
        QString bookFile;
        int32_t contextNumber = 0;
        int32_t helpCommand = 0;
        QString formName;   // empty for a ShowHelp request
    };
    bool ShowHelp(const QString& bookFile, int32_t contextNumber, int32_t helpCommand) override;
    bool ShowFormHelp(const QString& bookFile, const QString& formName) override;
    void CloseHelpWindows() override { ++closeRequests; }
    void Clear()
    {
        requests.clear();
        closeRequests = 0;
    }

    std::vector<Request> requests;
    int32_t closeRequests = 0;
};

// The installed viewer (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IHelpViewer& HelpViewer();
void InstallHelpViewer(IHelpViewer* viewer);
HeadlessHelpViewer& DefaultHelpViewer();
