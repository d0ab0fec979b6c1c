/*
 * Puts a three-part version value through its whole life: the fresh text, loading from a string,
 * writing single parts, clearing and copying. What ties the tests together is the dirty flag,
 * which must follow accepted changes and stay untouched by refused ones, so it is brought to a
 * known state before a call is judged by it. Refused loads go through the log module, whose error
 * cache lies outside the version object. The fixture therefore resets that module on both sides of
 * a test.
 */
#include "CVersion.h"
#include "modWriteLogUtilities.h"
#include "TestSupport.h"

class VersionTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetWriteLogState();
    }
    // One test ends with error caching still started; without this reset, later tests would
    // collect messages instead of showing them.
    void TearDown() override { ResetWriteLogState(); }
};

TEST_F(VersionTest, NewAndClearedValueIsOneZeroZeroAndClean)
{
    CVersion version;
    EXPECT_EQ(version.GetVersionString(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(version.blnDirty());
    // Moves both the text and the flag away from their starting values, so that Clear has
    // something to undo.
    version.LoadFromString(QStringLiteral("4.5.6"), true);
    ASSERT_TRUE(version.blnDirty());
    version.Clear();
    EXPECT_EQ(version.GetVersionString(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(version.blnDirty());
}

TEST_F(VersionTest, LoadAcceptsThreeDottedParts)
{
    struct Case { QString text; QString major, minor, revision; };
    // Surrounding spaces are dropped, and ASCII letters, digits and | count as part characters.
    // "999.|z|.99" sits exactly at the length limits: three characters for major and minor, two
    // for the revision.
    const Case cases[] = {
        {QStringLiteral("  2.10.5  "), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("5")},
        {QStringLiteral("a.B.c"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")},
        {QStringLiteral("999.|z|.99"), QStringLiteral("999"), QStringLiteral("|z|"), QStringLiteral("99")},
        {QStringLiteral("1.0.0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("Z9a.|.zZ"), QStringLiteral("Z9a"), QStringLiteral("|"), QStringLiteral("zZ")},
    };
    for (const Case& c : cases) {
        CVersion version;
        version.LoadFromString(c.text, true);
        EXPECT_EQ(version.strMajor(), c.major) << c.text.toStdString();
        EXPECT_EQ(version.strMinor(), c.minor) << c.text.toStdString();
        EXPECT_EQ(version.strRevision(), c.revision) << c.text.toStdString();
        EXPECT_TRUE(version.blnDirty()) << c.text.toStdString();
    }
    EXPECT_TRUE(ui().messageBoxes.empty());
}

TEST_F(VersionTest, LoadRefusesEverythingElseAndLogsIt)
{
    // Breaks one rule or another: a part too long ("1.2.345", "1234.0.0"), too few or too many
    // parts, an empty part, or a wrong separator. The characters [ ` { @ are the direct neighbours
    // of A-Z and a-z in ASCII, so a range check that is off by one would let them in.
    const QString refused[] = {
        QStringLiteral("1.2.345"), QStringLiteral("1234.0.0"), QStringLiteral("1.0"), QStringLiteral("1.0.0.0"),
        QString(), QStringLiteral("1-0-0"), QStringLiteral("1x0x0"), QStringLiteral("1..0"),
        QStringLiteral("1.0.0\n"), QStringLiteral("1.0.-1"), QStringLiteral("1. 0.0"), QStringLiteral("\u00e9.0.0"),
        QStringLiteral("1.0.0."), QStringLiteral(".1.0"), QStringLiteral("1.0."), QStringLiteral("1.\u00bd.0"),
        QStringLiteral("1.0.\U0001F600"), QStringLiteral("[.0.0"), QStringLiteral("`.{.@"),
    };
    for (const QString& text : refused) {
        HeadlessUI().Clear();
        CVersion version;
        version.LoadFromString(QStringLiteral("3.1.4"), true);
        // Cleared after the good load; otherwise a refused load that wrongly set the flag would go
        // unnoticed.
        version.setBlnDirty(false);
        // The added spaces must be missing from the reported text, while the line feed of
        // "1.0.0\n" must still be there: spaces are trimmed, line feeds are not.
        version.LoadFromString(QStringLiteral(" ") + text + QStringLiteral(" "), true);
        EXPECT_EQ(version.GetVersionString(), QStringLiteral("3.1.4")) << text.toStdString();
        EXPECT_FALSE(version.blnDirty()) << text.toStdString();
        ASSERT_EQ(ui().messageBoxes.size(), 1u) << text.toStdString();
        EXPECT_EQ(ui().messageBoxes[0].prompt, QStringLiteral("Unknown Version Format: ") + text);
    }
    CVersion quiet;
    quiet.LoadFromString(QStringLiteral("1-0-0"), false);
    // Caching starts after the first quiet load, so the cache holds one entry, not two. It also
    // shows that a false second argument still sends the refusal to the log.
    StartErrorCaching();
    quiet.LoadFromString(QStringLiteral("1-0-0"), false);
    EXPECT_EQ(CachedErrorText(), QStringLiteral("Unknown Version Format: 1-0-0") + EntrySeparator());
}

TEST_F(VersionTest, PartWritesStoreOnlyValidTrimmedTexts)
{
    CVersion version;
    version.setStrMajor(QStringLiteral(" 7 "));
    EXPECT_EQ(version.strMajor(), QStringLiteral("7"));
    EXPECT_TRUE(version.blnDirty());

    version.setBlnDirty(false);
    // These four writes break the length or character rules or are empty. Unlike a refused load
    // they report nothing: the old parts and the clean flag simply stay.
    version.setStrMajor(QStringLiteral("1234"));
    version.setStrMinor(QStringLiteral("a.b"));
    version.setStrRevision(QStringLiteral("123"));
    version.setStrRevision(QString());
    EXPECT_EQ(version.GetVersionString(), QStringLiteral("7.0.0"));
    EXPECT_FALSE(version.blnDirty());
    EXPECT_TRUE(ui().messageBoxes.empty());

    // Writing the same value still marks it changed.
    version.setStrMinor(QStringLiteral("0"));
    EXPECT_TRUE(version.blnDirty());
    version.setStrRevision(QStringLiteral("|"));
    EXPECT_EQ(version.strRevision(), QStringLiteral("|"));

    struct Case { QString text; bool majorOrMinor; bool revision; };
    // "123" separates the two checks: three characters fit a major or minor part but are one too
    // many for a revision.
    const Case cases[] = {
        {QStringLiteral("|"), true, true},   {QStringLiteral("12"), true, true},
        {QStringLiteral("123"), true, false}, {QStringLiteral("1234"), false, false},
        {QString(), false, false},           {QStringLiteral("1 2"), false, false},
        {QStringLiteral("1_"), false, false}, {QStringLiteral("Zz"), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(version.ValidMajorOrMinor(c.text), c.majorOrMinor) << c.text.toStdString();
        EXPECT_EQ(version.ValidRevision(c.text), c.revision) << c.text.toStdString();
    }
}

TEST_F(VersionTest, CopyTakesThePartsAndTheDirtyFlag)
{
    CVersion source;
    source.LoadFromString(QStringLiteral("3.1.4"), true);
    source.setBlnDirty(false);
    CVersion target;
    // This write leaves the target dirty and with a different major part, so the clean flag after
    // the copy can only have come from the source.
    target.setStrMajor(QStringLiteral("9"));
    target.CopyVersion(source);
    EXPECT_EQ(target.GetVersionString(), QStringLiteral("3.1.4"));
    EXPECT_FALSE(target.blnDirty());

    source.setBlnDirty(true);
    CVersion other;
    other.CopyVersion(source);
    EXPECT_TRUE(other.blnDirty());
}
