#pragma once
// The program's icon registry: one set of pictures under their image keys
// ("FileNew", "AlignLefts", "CheckedBold", "Table" ...) for the main window's
// menus and toolbars, the context menus, the editors and the SQL editor
// control. A key with a desktop-theme counterpart takes the theme's icon;
// every key also has the program's own picture in the platform layer's
// resources, so the program looks complete without a theme.
//
// The image lists name which keys each user expects, in index order; a
// picture belongs to its key, not to a list, so one key shows the same
// picture in every list that holds it.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

enum class enuImageList {
    MenuShortCuts,             // 12 x 12, menus and context menus
    StandardToolbarShortcuts,  // 16 x 16, the standard toolbar
    FormatToolbarShortcuts,    // 16 x 16, the format toolbar
    MoveTo,                    // 16 x 16, move buttons of ordering lists
    ObjectIcons,               // 16 x 16, the icon drawn in boxes
    Miscellaneous,             // 16 x 16, explorer pin and sizing bar
    StateImages,               // 16 x 16, check, cross, radio and sort images
};

// Every list, in declaration order.
QList<enuImageList> AllImageLists();
// The list's keys in index order; an entry without a key is an empty text.
QStringList ImageListKeys(enuImageList list);
// The picture size of the list, in pixels.
QSize ImageListSize(enuImageList list);
// True when the key names a picture of the registry.
bool IsIconRegistryKey(const QString& key);

// The icon under the key: the desktop theme's icon where the key has one and
// the theme holds it, else the program's own picture. A null icon (logged)
// for an unknown key.
QIcon IconRegistryIcon(const QString& key);
// The program's own icon at 16, 32, 48 and 256 pixels (main.cpp gives it to
// the application, so every window and dialog shows it).
QIcon ApplicationIcon();
// The program's own picture under the key at the size, ignoring the theme
// (for pictures drawn into documents, which must not change with the
// desktop); a null image for an unknown key.
QImage IconRegistryImage(const QString& key, const QSize& size = QSize(16, 16));
// The theme name the key asks the desktop for; empty when it has none.
QString IconRegistryThemeName(const QString& key);
// Leaves the user's icon folder out of the desktop theme's search folders
// while it holds nothing but the program's own icons, which the program never
// looks up by name. That folder has no icon cache, so every theme look-up
// would try the name in each of the theme's many folders there. With anything
// else in it (another program's icons, a theme) the search keeps it. Called
// once at start, before the first icon is asked for.
void LeaveOwnIconFolderOutOfThemeSearch();
// Whether IconRegistryIcon consults the desktop theme (on by default; tests
// switch it off to see the own pictures).
void SetIconRegistryUsesTheme(bool useTheme);
bool IconRegistryUsesTheme();
