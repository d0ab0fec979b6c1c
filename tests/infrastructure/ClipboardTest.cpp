// The system clipboard through CClipboard, on the offscreen platform's real
// clipboard.

#include "CClipboard.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

class Clipboard : public UiTest {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

} // namespace

TEST_F(Clipboard, TextGoesOnTheSystemClipboardAndComesBackWhole)
{
    const QString text = QString::fromUtf8("<?xml version=\"1.0\"?>\r\n<DatabaseSchema>\r\n\t<x a=\"\xc3\xa9\"/>\r\n"
                                           "</DatabaseSchema>\r\n");
    ASSERT_TRUE(CClipboard::SetText(text));
    EXPECT_TRUE(CClipboard::HasText());
    EXPECT_EQ(CClipboard::GetText(), text);
    // Other programs see it as the clipboard's plain text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    // Set again: the new text replaces the old one.
    ASSERT_TRUE(CClipboard::SetText(QStringLiteral("SELECT 1\r\nGO\r\n")));
    EXPECT_EQ(CClipboard::GetText(), QStringLiteral("SELECT 1\r\nGO\r\n"));

    ASSERT_TRUE(CClipboard::Clear());
    EXPECT_FALSE(CClipboard::HasText());
    EXPECT_EQ(CClipboard::GetText(), QString());
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(Clipboard, HasTextTellsPlainTextFromOtherContent)
{
    // Text another program put there counts.
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    EXPECT_TRUE(CClipboard::HasText());
    EXPECT_EQ(CClipboard::GetText(), QStringLiteral("from elsewhere"));

    // An image only: no text to paste.
    auto* data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_FALSE(CClipboard::HasText());
    EXPECT_EQ(CClipboard::GetText(), QString());
    EXPECT_TRUE(ui().messageBoxes.empty());
}
