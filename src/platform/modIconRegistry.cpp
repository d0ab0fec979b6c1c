// The program's icon registry: pictures under their image keys, from the resources or the theme.
#include "modIconRegistry.h"

#include "App.h"

#include "modRegistry.h"
#include "modWriteLogUtilities.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>

#include <algorithm>

// Outside any namespace: the resource initialiser is a global function.
static void InitializePlatformIconResources()
{
    // Registers the compiled-in resource file by name. A resource linked in from a static library
    // is not registered by itself, and its paths would then not be found.
    Q_INIT_RESOURCE(platform);
}

namespace IconRegistry_ {

// Every picture path is this prefix followed directly by the key, so the trailing slash must stay
// and a resource's alias must match its key exactly, including case.
const QString ResourcePrefix = QStringLiteral(":/iconregistry/");

bool& UsesTheme()
{
    // A function-local static, handed out by reference so that the setter and the readers share
    // one flag.
    static bool useTheme = true;
    return useTheme;
}

void LoadResources()
{
    // The initialiser of a local static runs once, so repeated calls cost only a check. Call this
    // before touching a path under ResourcePrefix.
    static const bool loaded = [] {
        InitializePlatformIconResources();
        return true;
    }();
    Q_UNUSED(loaded)
}

// The freedesktop names of the keys the desktop themes draw. Pictures drawn
// into documents (the box icons) and the list-view state images keep the
// program's own pictures everywhere.
const QHash<QString, QString>& ThemeNames()
{
    // Built once, on first use. A key missing here has no theme counterpart, so IconRegistryIcon
    // gives it the program's own picture; adding a pair is enough to let the theme draw that key.
    static const QHash<QString, QString> names = {
        {QStringLiteral("FileNew"), QStringLiteral("document-new")},
        {QStringLiteral("FileOpen"), QStringLiteral("document-open")},
        {QStringLiteral("FileSave"), QStringLiteral("document-save")},
        {QStringLiteral("Print"), QStringLiteral("document-print")},
        {QStringLiteral("PrintPreview"), QStringLiteral("document-print-preview")},
        {QStringLiteral("EditUndo"), QStringLiteral("edit-undo")},
        {QStringLiteral("EditRedo"), QStringLiteral("edit-redo")},
        {QStringLiteral("EditCut"), QStringLiteral("edit-cut")},
        {QStringLiteral("EditCopy"), QStringLiteral("edit-copy")},
        {QStringLiteral("EditPaste"), QStringLiteral("edit-paste")},
        {QStringLiteral("EditSearch"), QStringLiteral("edit-find-replace")},
        {QStringLiteral("EditDelete"), QStringLiteral("edit-delete")},
        {QStringLiteral("Properties"), QStringLiteral("document-properties")},
        {QStringLiteral("ZoomOut"), QStringLiteral("zoom-out")},
        {QStringLiteral("Zoom"), QStringLiteral("zoom-original")},
        {QStringLiteral("ZoomIn"), QStringLiteral("zoom-in")},
        {QStringLiteral("Refresh"), QStringLiteral("view-refresh")},
        {QStringLiteral("WindowNext"), QStringLiteral("go-next")},
        {QStringLiteral("WindowPrevious"), QStringLiteral("go-previous")},
        {QStringLiteral("Top"), QStringLiteral("go-top")},
        {QStringLiteral("Up"), QStringLiteral("go-up")},
        {QStringLiteral("Down"), QStringLiteral("go-down")},
        {QStringLiteral("Bottom"), QStringLiteral("go-bottom")},
        {QStringLiteral("Locked"), QStringLiteral("object-locked")},
        {QStringLiteral("Unlocked"), QStringLiteral("object-unlocked")},
    };
    return names;
}

QStringList Keys(std::initializer_list<const char*> keys)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(keys.size()));
    // Empty literals are kept as empty texts, because dropping one would shift the index of each
    // key after it.
    for (const char* key : keys)
        list.append(QString::fromLatin1(key));
    return list;
}

} // namespace IconRegistry_

QList<enuImageList> AllImageLists()
{
    // Written out by hand: a new enumerator must be added here as well as in ImageListKeys, since
    // nothing derives one from the other.
    return {enuImageList::MenuShortCuts, enuImageList::StandardToolbarShortcuts, enuImageList::FormatToolbarShortcuts,
            enuImageList::MoveTo,        enuImageList::ObjectIcons,              enuImageList::Miscellaneous,
            enuImageList::StateImages};
}

QStringList ImageListKeys(enuImageList list)
{
    using IconRegistry_::Keys;
    switch (list) {
    case enuImageList::MenuShortCuts:
        // The position in the list is the image index, so a key inserted in the middle renumbers
        // those behind it. Counting from 0, Print is 3 and PrintPreview is 4 here.
        return Keys({"FileNew", "FileOpen", "FileSave", "Print", "PrintPreview", "EditUndo", "EditRedo", "EditCut",
                     "EditCopy", "EditPaste", "EditSearch", "EditDelete", "InsertComment", "InsertForeignKey",
                     "InsertStoredProcedure", "InsertTable", "InsertUniqueConstraint", "InsertView", "BringToFront",
                     "SendToBack", "AlignLefts", "AlignCenters", "AlignRights", "AlignTops", "AlignMiddles",
                     "AlignBottoms", "EqualHorizontalSpacing", "IncreaseHorizontalSpacing",
                     "DecreaseHorizontalSpacing", "RemoveHorizontalSpacing", "EqualVerticalSpacing",
                     "IncreaseVerticalSpacing", "DecreaseVerticalSpacing", "RemoveVerticalSpacing",
                     "StraightenForeignKeyLines", "ResetForeignKeyEndPoints", "Locked", "Unlocked", "Properties",
                     "ZoomOut", "Zoom", "ZoomIn", "Refresh", "WindowNext", "WindowPrevious", "WindowCascade",
                     "WindowTileHorizontally", "WindowTileVertically"});
    case enuImageList::StandardToolbarShortcuts:
        // PrintPreview comes before Print here, the reverse of the menu list, so an index from one
        // list must not be used in another; the key is what they share.
        return Keys({"FileNew", "FileOpen", "FileSave", "PrintPreview", "Print", "EditUndo", "EditRedo", "EditCut",
                     "EditCopy", "EditPaste", "EditDelete", "InsertComment", "InsertForeignKey",
                     "InsertStoredProcedure", "InsertTable", "InsertUniqueConstraint", "InsertView", "ZoomOut", "Zoom",
                     "ZoomIn"});
    case enuImageList::FormatToolbarShortcuts:
        return Keys({"BringToFront", "SendToBack", "AlignLefts", "AlignCenters", "AlignRights", "AlignTops",
                     "AlignMiddles", "AlignBottoms", "CenterPageHorizontal", "CenterPageVertical",
                     "CenterSchemaHorizontal", "CenterSchemaVertical", "EqualHorizontalSpacing",
                     "IncreaseHorizontalSpacing", "DecreaseHorizontalSpacing", "RemoveHorizontalSpacing",
                     "EqualVerticalSpacing", "IncreaseVerticalSpacing", "DecreaseVerticalSpacing",
                     "RemoveVerticalSpacing", "Locked", "Unlocked"});
    case enuImageList::MoveTo:
        return Keys({"Top", "Up", "Insert", "Down", "Bottom"});
    case enuImageList::ObjectIcons:
        return Keys({"Comment", "Table", "View"});
    case enuImageList::Miscellaneous:
        // The empty text holds index 4, counting from 0, so that Checkmark stays at 5.
        return Keys({"Pinned", "UnPinned", "VerticalSize", "HorizontalSize", "", "Checkmark"});
    case enuImageList::StateImages:
        // The empty texts hold indexes 5 and 7, counting from 0, which keeps XedBold at 6, Xed at
        // 8 and XedDisabled at 15.
        return Keys({"Blank", "UnCheckedBold", "CheckedBold", "UnChecked", "Checked", "", "XedBold", "", "Xed",
                     "UnSelectedRadioBold", "SelectedRadioBold", "UnSelectedRadio", "SelectedRadio",
                     "SortDescending", "SortAscending", "XedDisabled"});
    }
    // Reached only by a value outside the enumerators handled above; it yields an empty list.
    return {};
}

QSize ImageListSize(enuImageList list)
{
    return list == enuImageList::MenuShortCuts ? QSize(12, 12) : QSize(16, 16);
}

bool IsIconRegistryKey(const QString& key)
{
    // An empty key would leave only the bare prefix, which names the folder and not a picture. The
    // gaps in the image lists therefore answer false.
    if (key.isEmpty())
        return false;
    // Must come before the lookup, or the resource might not be registered yet and a valid key
    // would seem unknown.
    IconRegistry_::LoadResources();
    return QFile::exists(IconRegistry_::ResourcePrefix + key);
}

QString IconRegistryThemeName(const QString& key)
{
    // QHash::value gives an empty text for a key without an entry, which callers read as having no
    // theme name.
    return IconRegistry_::ThemeNames().value(key);
}

void LeaveOwnIconFolderOutOfThemeSearch()
{
    try {
        const QString folder = QDir::cleanPath(DesktopIconFolder());
        // Both sides are cleaned before comparing, so a trailing slash or a doubled separator does
        // not hide a match.
        const auto isFolder = [&folder](const QString& path) { return QDir::cleanPath(path) == folder; };
        QStringList paths = QIcon::themeSearchPaths();
        // The folder's contents are examined only if the folder is among the search paths at all,
        // because the first test short-circuits. If either condition fails, the theme search stays
        // untouched.
        if (std::none_of(paths.cbegin(), paths.cend(), isFolder) || !DesktopIconFolderHoldsOnlyOwnIcons())
            return;
        // Removes each matching entry, so a folder listed twice is gone completely; the order of
        // the others is kept.
        paths.removeIf(isFolder);
        QIcon::setThemeSearchPaths(paths);
    } catch (...) {
        ReportFailure(QStringLiteral("modIconRegistry::LeaveOwnIconFolderOutOfThemeSearch"), false);
    }
}

void SetIconRegistryUsesTheme(bool useTheme)
{
    // Affects later IconRegistryIcon calls only; icons already handed out stay as they are, and
    // IconRegistryImage does not look at the flag.
    IconRegistry_::UsesTheme() = useTheme;
}

bool IconRegistryUsesTheme()
{
    return IconRegistry_::UsesTheme();
}

QIcon IconRegistryIcon(const QString& key)
{
    try {
        // An unknown key is reported and answered with a null icon, so a caller can go on without
        // a picture.
        if (!IsIconRegistryKey(key)) {
            ReportExpectedFailure(QStringLiteral("modIconRegistry::IconRegistryIcon"), 35601,
                                  QStringLiteral("Element not found: ") + key, false);
            return QIcon();
        }
        QIcon own(IconRegistry_::ResourcePrefix + key);
        const QString themeName = IconRegistryThemeName(key);
        // The theme is used only when it is switched on, the key has a theme name and the theme
        // holds that icon. FileNew asks for document-new, while AlignLefts has no name and goes
        // straight to its own picture. The own icon is also passed as the fallback.
        if (IconRegistry_::UsesTheme() && !themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
            return QIcon::fromTheme(themeName, own);
        return own;
    } catch (...) {
        ReportFailure(QStringLiteral("modIconRegistry::IconRegistryIcon"), false);
        return QIcon();
    }
}

QImage IconRegistryImage(const QString& key, const QSize& size)
{
    try {
        // QSize::isEmpty is true when either side is zero or less, so such a size never reaches
        // the scaling or the cache.
        if (!IsIconRegistryKey(key) || size.isEmpty())
            return QImage();
        // Lives until the program ends and has no lock, so calls must not overlap on different
        // threads.
        static QHash<QString, QImage> cache;
        // The size is part of the cache key, for example Table@16x16, so each size of a picture
        // has its own entry.
        const QString cacheKey = key + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                                 QString::number(size.height());
        const auto found = cache.constFind(cacheKey);
        if (found != cache.constEnd())
            return *found;
        QImage image(IconRegistry_::ResourcePrefix + key);
        if (!image.isNull()) {
            // Converted before scaling, because smooth scaling of premultiplied pixels keeps the
            // colour of transparent ones from bleeding into the edges.
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (image.size() != size)
                image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // A picture that could not be decoded is stored too, as a null image, so it is not read
        // again on each call.
        cache.insert(cacheKey, image);
        return image;
    } catch (...) {
        ReportFailure(QStringLiteral("modIconRegistry::IconRegistryImage"), false);
        return QImage();
    }
}

QIcon ApplicationIcon()
{
    // Declared outside the try block so that after a failure the sizes added so far are still
    // returned.
    QIcon icon;
    try {
        for (const int size : App::ApplicationIconSizes())
            icon.addFile(App::ApplicationIconResource(size), QSize(size, size));
    } catch (...) {
        ReportFailure(QStringLiteral("modIconRegistry::ApplicationIcon"), false);
    }
    return icon;
}
