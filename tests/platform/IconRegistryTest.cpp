// The icon registry: every key of the seven image lists resolves to a picture
// of its list's size, with and without a desktop theme; the theme is asked
// only for keys it draws, and not in a user's icon folder that holds only the
// program's icons; unknown keys give nothing.

#include "App.h"
#include "modIconRegistry.h"
#include "modRegistry.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace IconRegistryTests_ {

class IconRegistryTest : public UiTest {
protected:
    void TearDown() override
    {
        SetIconRegistryUsesTheme(true);
        QIcon::setThemeName(savedTheme);
        QIcon::setThemeSearchPaths(savedPaths);
    }
    QString savedTheme = QIcon::themeName();
    QStringList savedPaths = QIcon::themeSearchPaths();
};

// A theme of one folder of 16-pixel action icons, empty.
void WriteEmptyTheme(const QString& root, const QString& name)
{
    QDir(root).mkpath(name + QStringLiteral("/16x16/actions"));
    testsupport::WriteFile(root + QLatin1Char('/') + name + QStringLiteral("/index.theme"),
                           "[Icon Theme]\nName=" + name.toUtf8() +
                               "\nDirectories=16x16/actions\n\n"
                               "[16x16/actions]\nSize=16\nType=Fixed\n");
}

// A solid red "document-new" in the theme.
void WriteRedDocumentNew(const QString& root, const QString& name)
{
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(root + QLatin1Char('/') + name + QStringLiteral("/16x16/actions/document-new.png"));
}

// A one-icon theme whose "document-new" is solid red.
void WriteRedTheme(const QString& root)
{
    WriteEmptyTheme(root, QStringLiteral("redtheme"));
    WriteRedDocumentNew(root, QStringLiteral("redtheme"));
}

std::string Joined(const QStringList& paths)
{
    return paths.join(QLatin1Char('\n')).toStdString();
}

QColor Centre(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

TEST_F(IconRegistryTest, EveryListedKeyResolvesAtItsListSize)
{
    const std::pair<enuImageList, int> counts[] = {
        {enuImageList::MenuShortCuts, 48}, {enuImageList::StandardToolbarShortcuts, 20},
        {enuImageList::FormatToolbarShortcuts, 22}, {enuImageList::MoveTo, 5},
        {enuImageList::ObjectIcons, 3},   {enuImageList::Miscellaneous, 6},
        {enuImageList::StateImages, 16}};
    for (bool useTheme : {false, true}) {
        SetIconRegistryUsesTheme(useTheme);
        for (const auto& [list, count] : counts) {
            const QStringList keys = ImageListKeys(list);
            ASSERT_EQ(keys.size(), count);
            const QSize size = ImageListSize(list);
            for (const QString& key : keys) {
                if (key.isEmpty())
                    continue;   // entries without a key are never looked up
                SCOPED_TRACE(key.toStdString());
                EXPECT_TRUE(IsIconRegistryKey(key));
                const QIcon icon = IconRegistryIcon(key);
                ASSERT_FALSE(icon.isNull());
                EXPECT_FALSE(icon.pixmap(size).isNull());
                const QImage image = IconRegistryImage(key, size);
                EXPECT_EQ(image.size(), size);
            }
        }
    }
    EXPECT_EQ(ImageListSize(enuImageList::MenuShortCuts), QSize(12, 12));
    EXPECT_EQ(ImageListSize(enuImageList::StateImages), QSize(16, 16));
}

TEST_F(IconRegistryTest, OwnPicturesAreDrawnNotEmpty)
{
    // "Blank" is the one picture meant to show nothing.
    for (enuImageList list : AllImageLists())
        for (const QString& key : ImageListKeys(list)) {
            if (key.isEmpty() || key == QStringLiteral("Blank"))
                continue;
            const QImage image = IconRegistryImage(key, QSize(16, 16));
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) != 0;
            EXPECT_TRUE(drawn) << key.toStdString();
        }
}

TEST_F(IconRegistryTest, TheProgramsOwnIconComesInFourSizesAndEveryWindowShowsIt)
{
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        // Opaque in the middle, see-through at the corner.
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << size.width();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size.width();
    }
    // Given to the application, a window and a dialog without an icon of
    // their own show it.
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(icon);
    QWidget window;
    QDialog dialog(&window);
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(dialog.windowIcon().cacheKey(), icon.cacheKey());
    QApplication::setWindowIcon(before);
}

TEST_F(IconRegistryTest, ThemeIconWinsWhereTheThemeHasOneElseOwnPicture)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    WriteRedTheme(root.path());
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setThemeName(QStringLiteral("redtheme"));

    const auto centre = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); };
    EXPECT_EQ(centre(IconRegistryIcon(QStringLiteral("FileNew"))), QColor(Qt::red));
    // A key the theme lacks ("edit-cut") and a key without a theme name.
    EXPECT_NE(centre(IconRegistryIcon(QStringLiteral("EditCut"))), QColor(Qt::red));
    EXPECT_FALSE(IconRegistryIcon(QStringLiteral("AlignLefts")).isNull());
    // Switched off, the theme is not asked; drawn pictures never ask it.
    SetIconRegistryUsesTheme(false);
    EXPECT_NE(centre(IconRegistryIcon(QStringLiteral("FileNew"))), QColor(Qt::red));
    SetIconRegistryUsesTheme(true);
    EXPECT_NE(IconRegistryImage(QStringLiteral("FileNew")).pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(IconRegistryTest, TheUsersIconFolderLeavesTheThemeSearchWhileItHoldsOnlyTheProgramsIcons)
{
    const QString folder = DesktopIconFolder();
    const auto writeOwnIcons = [] {
        for (const int size : App::ApplicationIconSizes())
            EXPECT_TRUE(testsupport::WriteFile(DesktopIconPath(size), "own icon"));
    };
    struct Case {
        const char* besides;   // what the folder holds besides the program's icons
        std::function<void(const QString& folder)> add;
        bool kept;
    };
    const Case cases[] = {
        {"nothing", [](const QString&) {}, false},
        {"another program's icon",
         [](const QString& folder) {
             testsupport::WriteFile(folder + QStringLiteral("/hicolor/48x48/apps/other.png"), "other");
         },
         true},
        {"another program's icon size",
         [](const QString& folder) {
             testsupport::WriteFile(folder + QStringLiteral("/hicolor/64x64/apps/tablewright.png"), "other");
         },
         true},
        {"an icon cache",
         [](const QString& folder) {
             testsupport::WriteFile(folder + QStringLiteral("/hicolor/icon-theme.cache"), "cache");
         },
         true},
        {"an empty theme folder", [](const QString& folder) { QDir(folder).mkpath(QStringLiteral("Papirus")); },
         true},
        {"a link to the program's icon",
         [](const QString& folder) {
             QFile::link(DesktopIconPath(48), folder + QStringLiteral("/hicolor/48x48/apps/link.png"));
         },
         true},
        {"the desktop's theme", [](const QString& folder) { WriteRedTheme(folder); }, true},
    };
    QIcon::setThemeName(QStringLiteral("redtheme"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.besides);
        QTemporaryDir system;
        ASSERT_TRUE(system.isValid());
        WriteRedTheme(system.path());
        QDir(folder).removeRecursively();
        writeOwnIcons();
        c.add(folder);
        QIcon::setThemeSearchPaths({folder, system.path(), QStringLiteral(":/icons")});

        LeaveOwnIconFolderOutOfThemeSearch();
        const QStringList expected = c.kept ? QStringList{folder, system.path(), QStringLiteral(":/icons")}
                                            : QStringList{system.path(), QStringLiteral(":/icons")};
        EXPECT_EQ(Joined(QIcon::themeSearchPaths()), Joined(expected));
        // The theme's icons still show, and the program's icons stay.
        EXPECT_EQ(Centre(IconRegistryIcon(QStringLiteral("FileNew"))), QColor(Qt::red));
        EXPECT_TRUE(QFileInfo::exists(DesktopIconPath(48)));
    }
    // A search without the folder, or a folder that is missing, is left as it is.
    QDir(folder).removeRecursively();
    const QString system = QStringLiteral(":/icons");
    for (const QStringList& paths : {QStringList{system}, QStringList{folder, system}}) {
        QIcon::setThemeSearchPaths(paths);
        LeaveOwnIconFolderOutOfThemeSearch();
        EXPECT_EQ(Joined(QIcon::themeSearchPaths()), Joined(paths));
    }
}

TEST_F(IconRegistryTest, UnknownKeysGiveNothing)
{
    for (const QString& key : {QString(), QStringLiteral("NoSuchKey"), QStringLiteral("filenew")}) {
        EXPECT_FALSE(IsIconRegistryKey(key));
        EXPECT_TRUE(IconRegistryIcon(key).isNull());
        EXPECT_TRUE(IconRegistryImage(key).isNull());
    }
    EXPECT_EQ(IconRegistryThemeName(QStringLiteral("FileOpen")), QStringLiteral("document-open"));
    EXPECT_TRUE(IconRegistryThemeName(QStringLiteral("CheckedBold")).isEmpty());
}

} // namespace IconRegistryTests_
