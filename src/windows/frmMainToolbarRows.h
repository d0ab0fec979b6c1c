#pragma once
// The rows of the frame's two toolbars, shared by their construction
// (frmMain.cpp) and their images and tips (frmMainIcons.cpp).

#include <array>
#include <cstdint>

namespace frmMain_ {

// The standard toolbar: image key (empty for a separator), own tip and
// toolbar tip of positions 1 to 25.
struct StandardButtonRow {
    const char* imageKey;
    const char* ownTip;
    const char* toolbarTip;
};

const std::array<StandardButtonRow, 25>& StandardButtonRows();

// The format toolbar: key, image key at start (empty for a separator), own
// tip and fixed toolbar tip (empty where the tip follows the button).
struct FormatButtonRow {
    const char* key;
    const char* imageKey;
    const char* ownTip;
    const char* toolbarTip;
};

const std::array<FormatButtonRow, 8>& FormatButtonRows();

} // namespace frmMain_
