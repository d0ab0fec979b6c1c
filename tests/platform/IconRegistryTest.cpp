// The icon registry: every key of the seven image lists resolves to a picture
// of its list's size, with and without a desktop theme; the theme is asked
// only for keys it draws, and unknown keys give nothing.

#include "modIconRegistry.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

// A one-icon theme whose "document-new" is solid red.
void WriteRedTheme(const QString& root)
{
    QDir(root).mkpath(QStringLiteral("redtheme/16x16/actions"));
    testsupport::WriteFile(root + QStringLiteral("/redtheme/index.theme"),
                           "[Icon Theme]\nName=redtheme\nDirectories=16x16/actions\n\n"
                           "[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(root + QStringLiteral("/redtheme/16x16/actions/document-new.png"));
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
