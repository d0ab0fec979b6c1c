// The nested busy state on a real form: enabled state, cursors, nesting,
// kinds and what destruction puts back.

#include "CBusyCursor.h"

#include "TestSupport.h"

#include <QWidget>

namespace {

class BusyCursorTest : public UiTest {
protected:
    void TearDown() override { ui().mousePointer = vbDefault; }

    bool FormIsBusy() const
    {
        return !form.isEnabled() && form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor;
    }
    bool FormIsNormal() const { return form.isEnabled() && form.cursor().shape() == Qt::ArrowCursor; }

    QWidget form;
};

TEST_F(BusyCursorTest, NestedRequestsKeepTheBusyLookUntilTheLastOne)
{
    CBusyCursor busy;
    busy.Initialize(&form);
    busy.SetBusyCursor(true);
    busy.SetBusyCursor(true);
    EXPECT_TRUE(FormIsBusy());
    EXPECT_EQ(ui().mousePointer, vbHourglass);
    busy.SetBusyCursor(false);
    EXPECT_TRUE(busy.blnBusy());
    EXPECT_TRUE(FormIsBusy());
    busy.SetBusyCursor(false);
    EXPECT_FALSE(busy.blnBusy());
    EXPECT_TRUE(FormIsNormal());
    EXPECT_EQ(ui().mousePointer, vbDefault);

    // An extra request sets the normal look again; the count stays 0.
    form.setEnabled(false);
    ui().mousePointer = vbHourglass;
    busy.SetBusyCursor(false);
    EXPECT_TRUE(FormIsNormal());
    EXPECT_EQ(ui().mousePointer, vbDefault);
    EXPECT_EQ(busy.BusyCount(), 0);

    // Reset while three deep ends the busy look at once.
    for (int i = 0; i < 3; ++i)
        busy.SetBusyCursor(true);
    busy.SetBusyCursor(false, true);
    EXPECT_TRUE(FormIsNormal());
    EXPECT_EQ(busy.BusyCount(), 0);
}

TEST_F(BusyCursorTest, KindsActOnThePointerTheFormOrBoth)
{
    struct Case { int32_t kind; bool pointer; bool form; };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        QWidget widget;
        CBusyCursor busy;
        busy.Initialize(&widget);
        EXPECT_EQ(busy.SetBusyCursorType(c.kind), 2);
        busy.SetBusyCursor(true);
        EXPECT_EQ(ui().mousePointer == vbHourglass, c.pointer) << c.kind;
        EXPECT_EQ(!widget.isEnabled(), c.form) << c.kind;
        busy.SetBusyCursor(false);
        EXPECT_TRUE(widget.isEnabled());
        EXPECT_EQ(ui().mousePointer, vbDefault);
    }

    CBusyCursor busy;
    busy.SetBusyCursor(true);
    EXPECT_EQ(busy.SetBusyCursorType(1), 2);   // busy: unchanged
    EXPECT_EQ(busy.enuBusyCursor(), 2);
    busy.SetBusyCursor(false);
    EXPECT_EQ(busy.SetBusyCursorType(5), 2);   // not a kind
    EXPECT_EQ(busy.SetBusyCursorType(1), 2);
    EXPECT_EQ(busy.enuBusyCursor(), 1);
}

TEST_F(BusyCursorTest, BindingIsLockedAndDestructionRestoresWhatWasThere)
{
    QWidget other;
    {
        CBusyCursor busy;
        busy.SetBusyCursor(false);
        busy.Initialize(&form);   // locked by SetBusyCursor: nothing bound
        busy.SetBusyCursor(true);
        EXPECT_TRUE(form.isEnabled());
        busy.SetBusyCursor(false);
    }

    form.setCursor(Qt::CrossCursor);
    ui().mousePointer = vbHourglass;
    {
        CBusyCursor busy;
        busy.Initialize(&form);
        busy.Initialize(&other);   // a second binding is ignored
        busy.SetBusyCursor(true);
        EXPECT_TRUE(other.isEnabled());
        busy.SetBusyCursor(false);
        EXPECT_EQ(ui().mousePointer, vbDefault);
    }
    // Back to the pointer found at creation and the form's own cursor.
    EXPECT_EQ(ui().mousePointer, vbHourglass);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::CrossCursor);

    // A form that goes first is simply forgotten.
    auto* shortLived = new QWidget;
    CBusyCursor busy;
    busy.Initialize(shortLived);
    busy.SetBusyCursor(true);
    delete shortLived;
    busy.SetBusyCursor(false);
    EXPECT_EQ(ui().mousePointer, vbDefault);
}

} // namespace
