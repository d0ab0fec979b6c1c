// The SQL text box: defaults, stored settings, font and layout.

#include "SQLTextBoxTestHost.h"

#include "modGraphicsValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

using namespace SQLTextBoxTesting;

namespace SQLTextBoxPropertiesTests_ {

// Checks the control's stored state and its geometry: defaults, settings read and written back,
// the font it holds, and how the editor, check box and status bar share the height. Most tests
// create ctlSQLTextBox directly, as no keystrokes are needed; the FormatSQL test uses the host
// dialog to type and undo first. WriteProperties is the common probe: it lists just what differs
// from a default, and Names and Written read that list. Layout expectations start in twips and are
// converted to pixels with the current screen's ratio.
class SQLTextBoxProperties : public UiTest {};

// The setting's value, or an invalid value when it was not written.
QVariant Written(const SQLTextBoxSettings& settings, const char* name)
{
    // The comparison is case-sensitive, so callers must give the spelling WriteProperties uses,
    // "FontSize" and not "fontsize".
    for (const udtSQLTextBoxSetting& setting : settings) {
        if (setting.strName == QString::fromLatin1(name))
            return setting.varValue;
    }
    return QVariant();
}

QStringList Names(const SQLTextBoxSettings& settings)
{
    // The order of the list is kept, so comparing the result checks the order of writing as well
    // as the names.
    QStringList names;
    for (const udtSQLTextBoxSetting& setting : settings)
        names << setting.strName;
    return names;
}

// Expected pixel sizes take their rounding from TwipsToPixels. At 15 twips per pixel, for example,
// 5200 twips are about 346.7 pixels and must become a whole number.
int Twips(int twips, double perPixel)
{
    return TwipsToPixels(twips, perPixel);
}

} // namespace SQLTextBoxPropertiesTests_

using namespace SQLTextBoxPropertiesTests_;

TEST_F(SQLTextBoxProperties, ControlWithoutSettingsHasTheDefaults)
{
    ctlSQLTextBox box;
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.Font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(box.Font().pointSizeF(), 10.0);
    EXPECT_TRUE(box.FormatSQL());
    EXPECT_TRUE(box.ShowStatus());
    EXPECT_EQ(box.UserControlledHighlighting(), 2);
    EXPECT_FALSE(box.WordWrap());
    EXPECT_FALSE(box.Locked());
    EXPECT_TRUE(box.Enabled());
    EXPECT_FALSE(box.HideSelection());
    EXPECT_EQ(box.MaxLength(), 64000);
    EXPECT_FALSE(box.blnDirty());
    EXPECT_EQ(box.hWnd()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The editor's built-in undo stays off because the control keeps its own undo and redo points.
    // With both active, Ctrl+Z would have two histories.
    EXPECT_TRUE(box.hWnd()->isUndoRedoEnabled() == false);
    // The control is never shown in this test, so isVisible would be false for every part.
    // isHidden tells whether a part was hidden explicitly.
    EXPECT_TRUE(box.chkEnableSyntaxHighlighting()->isHidden());
    // The hidden check box still carries the state of FormatSQL.
    EXPECT_TRUE(box.chkEnableSyntaxHighlighting()->isChecked());
    EXPECT_FALSE(box.sbrStatus()->isHidden());
    EXPECT_FALSE(box.sbrStatus()->isSizeGripEnabled());
    // Each pair is the key given to StatusPanel and the tool tip expected on that panel.
    const char* const panels[][2] = {{"Line", "Current Line Number"},
                                     {"Column", "Current Column"},
                                     {"Undo", "Available Undo Points"},
                                     {"Redo", "Available Redo Points"},
                                     {"CharacterCount", "Character Count"}};
    for (const auto& panel : panels) {
        const QLabel* label = box.StatusPanel(QString::fromLatin1(panel[0]));
        ASSERT_TRUE(label) << panel[0];
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(panel[1]));
    }
    EXPECT_EQ(box.StatusPanel(QStringLiteral("CharacterCount"))->text(), QStringLiteral("0 of 64000 characters"));
    // The interval is set from the start, but the timer does not run on an untouched control.
    EXPECT_EQ(box.tmrTimer()->interval(), 1000);
    EXPECT_FALSE(box.tmrTimer()->isActive());
    // The menu offers the switch, ticked.
    const std::unique_ptr<QMenu> menu = box.BuildRightClickMenu();
    ASSERT_TRUE(menu);
    // Without this flag the loop would pass silently if the menu had no such item.
    bool switchFound = false;
    for (QAction* action : menu->actions()) {
        if (action->data().toInt() == SQLMenuEnableSyntaxHighlighting) {
            switchFound = true;
            EXPECT_TRUE(action->isChecked());
        }
    }
    EXPECT_TRUE(switchFound);
    // Nothing differs from a default, so nothing is written.
    EXPECT_TRUE(box.WriteProperties().empty()) << Names(box.WriteProperties()).join(QLatin1Char(',')).toStdString();
}

TEST_F(SQLTextBoxProperties, StoredSettingsRoundTrip)
{
    // The names read may be in any case; the names written have one fixed spelling.
    struct Case {
        const char* what;
        SQLTextBoxSettings read;
        QStringList written;   // names written back, in order
    };
    // A value equal to its default is dropped on writing: size 10.0 gives an empty list, while
    // 9.75 comes back as "FontSize". In the mixed case row "LOCKED" and "showStatus" return as
    // "Locked" and "ShowStatus".
    const Case cases[] = {
        {"editor table", {{QStringLiteral("fontsize"), 9.75}}, {QStringLiteral("FontSize")}},
        {"size 10 is the default", {{QStringLiteral("FontSize"), 10.0}}, {}},
        {"view editor, lower case",
         {{QStringLiteral("locked"), true}, {QStringLiteral("fontsize"), 9.75}},
         {QStringLiteral("Locked"), QStringLiteral("FontSize")}},
        {"view column, mixed case",
         {{QStringLiteral("LOCKED"), true}, {QStringLiteral("showStatus"), false}, {QStringLiteral("FontSize"), 9.75}},
         {QStringLiteral("Locked"), QStringLiteral("ShowStatus"), QStringLiteral("FontSize")}},
        {"locked and disabled",
         {{QStringLiteral("Locked"), true}, {QStringLiteral("Enabled"), false}},
         {QStringLiteral("Locked"), QStringLiteral("Enabled")}},
        {"every setting",
         {{QStringLiteral("text"), QStringLiteral("SELECT 1")}, {QStringLiteral("wordwrap"), true},
          {QStringLiteral("hideselection"), true}, {QStringLiteral("maxlength"), 100},
          {QStringLiteral("formatsql"), false}, {QStringLiteral("usercontrolledhighlighting"), 3},
          {QStringLiteral("fontbold"), true}, {QStringLiteral("fontcharset"), 2}, {QStringLiteral("fontitalic"), true},
          {QStringLiteral("fontname"), QStringLiteral("Consolas")}, {QStringLiteral("fontstrikethrough"), true},
          {QStringLiteral("fontunderline"), true}},
         {QStringLiteral("Text"), QStringLiteral("WordWrap"), QStringLiteral("HideSelection"),
          QStringLiteral("MaxLength"), QStringLiteral("FormatSQL"), QStringLiteral("UserControlledHighlighting"),
          QStringLiteral("FontBold"), QStringLiteral("FontCharset"), QStringLiteral("FontItalic"),
          QStringLiteral("FontName"), QStringLiteral("FontStrikethrough"), QStringLiteral("FontUnderline")}},
    };
    for (const Case& c : cases) {
        ctlSQLTextBox first(c.read);
        const SQLTextBoxSettings written = first.WriteProperties();
        EXPECT_EQ(Names(written), c.written) << c.what;
        // Read back, written again: the same values.
        ctlSQLTextBox second(written);
        const SQLTextBoxSettings again = second.WriteProperties();
        // The loop below pairs the two lists by index, which makes sense only once the second list
        // has the expected names in the expected order, hence the assertion.
        ASSERT_EQ(Names(again), c.written) << c.what;
        for (size_t i = 0; i < again.size(); ++i)
            EXPECT_EQ(again[i].varValue, written[i].varValue) << c.what << " " << again[i].strName.toStdString();
    }
    ctlSQLTextBox box({{QStringLiteral("fontsize"), 9.75}, {QStringLiteral("locked"), true},
                       {QStringLiteral("enabled"), false}});
    // The fraction matters: 9.75 points survive only through the floating-point size, as QFont's
    // whole-number size cannot hold them.
    EXPECT_DOUBLE_EQ(box.Font().pointSizeF(), 9.75);
    EXPECT_EQ(Written(box.WriteProperties(), "FontSize").toDouble(), 9.75);
    EXPECT_TRUE(box.Locked());
    EXPECT_FALSE(box.Enabled());
    EXPECT_TRUE(box.isEnabled()) << "Enabled acts on the editing surface alone";
    // Applying stored settings is not an edit, so it neither marks the text dirty nor records an
    // undo point.
    EXPECT_FALSE(box.blnDirty());
    EXPECT_EQ(box.lngUndoPointCount(), 0);
}

TEST_F(SQLTextBoxProperties, FormatSQLSetToItsOwnValueStillRelaysTheText)
{
    SQLTextBoxHost host;
    host.Load(QStringLiteral("SELECT a"));
    host.ShowWithFocus();
    host.editor()->moveCursor(QTextCursor::End);
    // Typing ", b" and undoing once takes back the "b" alone. Both lists then hold points and the
    // text is "SELECT a, ".
    TypeText(host.editor(), QStringLiteral(", b"));
    QTest::keyClick(host.editor(), Qt::Key_Z, Qt::ControlModifier);
    // These two are preconditions: if a list were already empty, finding it empty afterwards would
    // prove nothing.
    ASSERT_GT(host.box->lngUndoPointCount(), 0);
    ASSERT_GT(host.box->lngRedoPointCount(), 0);
    // FormatSQL is true already, yet setting it again empties both lists and clears blnDirty while
    // the text stays. A shortcut for an unchanged value in the setter would break this.
    host.box->setFormatSQL(true);
    EXPECT_EQ(host.box->lngUndoPointCount(), 0);
    EXPECT_EQ(host.box->lngRedoPointCount(), 0);
    EXPECT_FALSE(host.box->blnDirty());
    EXPECT_EQ(host.box->Text(), QStringLiteral("SELECT a, "));
}

TEST_F(SQLTextBoxProperties, FontSetTakesACopyAndKeepsTheNameGiven)
{
    ctlSQLTextBox box;
    QFont font(QStringLiteral("No Such Face Anywhere"));
    font.setPointSizeF(12);
    box.setFont(font);
    // Changing the caller's font after the call must not reach the control, which still reports 12
    // points and not bold.
    font.setPointSizeF(20);
    font.setBold(true);
    EXPECT_DOUBLE_EQ(box.Font().pointSizeF(), 12.0);
    EXPECT_FALSE(box.Font().bold());
    EXPECT_EQ(box.Font().family(), QStringLiteral("No Such Face Anywhere"));
    // The font passed in had no style hint, so Monospace is added by the control. It steers the
    // substitution when the named face is not installed, while family() keeps the requested name.
    EXPECT_EQ(box.Font().styleHint(), QFont::Monospace);
    EXPECT_EQ(Written(box.WriteProperties(), "FontName").toString(), QStringLiteral("No Such Face Anywhere"));
}

TEST_F(SQLTextBoxProperties, LayoutKeepsTheMinimumAndStacksTheParts)
{
    const double perPixelX = TwipsPerPixelX();
    const double perPixelY = TwipsPerPixelY();
    ctlSQLTextBox box;
    // Qt delays resize events for hidden widgets, so the control is shown before its layout is
    // measured.
    box.show();
    // Both sizes are below the minimum, 4000 under 5200 and 500 under 800, so each is raised to
    // it.
    box.resize(Twips(4000, perPixelX), Twips(500, perPixelY));
    EXPECT_EQ(box.width(), Twips(5200, perPixelX));
    EXPECT_EQ(box.height(), Twips(800, perPixelY));

    const int width = Twips(8000, perPixelX);
    const int height = Twips(4000, perPixelY);
    box.resize(width, height);
    const int statusHeight = box.sbrStatus()->sizeHint().height();
    // Highlighting code 2: the box reaches the status bar, which ends the
    // control.
    EXPECT_EQ(box.hWnd()->geometry(), QRect(0, 0, width, height - statusHeight));
    EXPECT_EQ(box.sbrStatus()->geometry().top(), height - statusHeight);
    EXPECT_EQ(box.sbrStatus()->width(), width);

    // Without the status bar and with code 1: the check box sits right under
    // the box.
    box.setShowStatus(false);
    // The geometry is read right after the setters without running the event loop, so both must
    // lay the parts out at once.
    box.setUserControlledHighlighting(1);
    const int checkHeight = box.chkEnableSyntaxHighlighting()->sizeHint().height();
    EXPECT_TRUE(box.sbrStatus()->isHidden());
    EXPECT_FALSE(box.chkEnableSyntaxHighlighting()->isHidden());
    EXPECT_EQ(box.hWnd()->height(), height - checkHeight);
    // QRect::bottom() is the last row inside the rectangle, so the next free row is one further
    // down.
    EXPECT_EQ(box.chkEnableSyntaxHighlighting()->geometry().top(), box.hWnd()->geometry().bottom() + 1);
    // Code 2 without the status bar: the box reaches the bottom.
    box.setUserControlledHighlighting(2);
    EXPECT_EQ(box.hWnd()->height(), height);

    // The minimum height without the status bar: 800 twips less the status
    // bar's height, counted in twips too.
    const int statusTwips = RoundHalfEven(statusHeight * perPixelY);
    EXPECT_EQ(box.MinimumHeight(), 800 - statusTwips);
    // Two methods differ by their first letter alone: MinimumHeight is the control's value in
    // twips, minimumHeight is Qt's in pixels.
    EXPECT_EQ(box.minimumHeight(), Twips(800 - statusTwips, perPixelY));
    box.setShowStatus(true);
    EXPECT_EQ(box.MinimumHeight(), 800);
}
