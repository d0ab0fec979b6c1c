/*
 * Checks the window as the fixture delivers it: counted once, bound to its document, with the
 * explorer collapsed but pinned and the mouse idle.
 */
#include "WindowTestFixture.h"

using windowtest::WindowTest;

TEST_F(WindowTest, LoadedWindowIsCountedBoundAndCollapsed)
{
    EXPECT_EQ(mainWindow.lngOpenDatabaseSchemaCount(), 1);
    ASSERT_NE(window->dbsDatabaseSchema(), nullptr);
    EXPECT_EQ(document().frmTarget(), window.get());
    EXPECT_EQ(window->lngSchemaExplorerState, 1);
    EXPECT_TRUE(window->blnSchemaExplorerPinned);
    EXPECT_EQ(window->lngSchemaExplorerWidth, 190);
    EXPECT_EQ(window->lngMouseState, 0);
}
