#pragma once
// The document window over the box fixture's document: Customers at
// (100, 100) and Orders at (400, 100), the comment "Note" at (100, 400),
// every box 200 by 100, on one portrait page of 720 by 960 pixels. The
// window is 600 by 400, loaded, shown and active, with the canvas focused
// and a recording main window whose key wrappers call back into it. Undo
// keeps 20 steps.
// Points are canvas points: at 100 % and scrolled to 0 they are diagram
// units too.

#include "CClientAreaCanvas.h"
#include "CTimer.h"
#include "CToolTip.h"
#include "WindowTestFixture.h"
#include "document/BoxTestFixture.h"
#include "modWindows32API.h"

#include <QScrollBar>
#include <QTest>

class CanvasInputTest : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        Place(customers, 100, 100);
        Place(orders, 400, 100);
        note = AddComment(QStringLiteral("Note"), 100, 400);
        dbs->setLngSchemaUndoRedoLimit(20);
        AddObjects();
        InstallMainWindowServices(&mainWindow);
        form = std::make_unique<frmDatabaseSchema>();
        mainWindow.window = form.get();
        form->resize(600, 400);
        document = dbs.get();
        form->setDbsDatabaseSchema(std::move(dbs));
        form->Form_Load();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->DrawDatabaseSchema(false, false);
        form->picClientArea()->setFocus();
        HeadlessUI().Clear();
        mainWindow.Clear();
    }
    void TearDown() override
    {
        ReleaseButtons();
        if (form) {
            form->setBlnDirty(false);
            form->Form_Unload();
            form.reset();
        }
        InstallMainWindowServices(nullptr);
        UnClipMouseCursor();
        BoxTest::TearDown();
    }

    // More objects of a fixture, added before the window takes the document.
    virtual void AddObjects() {}

    QWidget* viewport() const { return form->picClientArea()->viewport(); }
    // The viewport point of a canvas point at the present scroll values.
    QPoint Client(QPoint canvas) const
    {
        return canvas - QPoint(form->hsbClientArea()->value(), form->vsbClientArea()->value());
    }

    void Press(QPoint canvas, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(viewport(), button, modifiers, Client(canvas));
        held |= button;
    }
    // A move with the button held, once the throttle has let the last one
    // go; the cursor goes along (the window reads it after a scroll).
    void MoveTo(QPoint canvas)
    {
        WaitForThrottle();
        QCursor::setPos(viewport()->mapToGlobal(Client(canvas)));
        QMouseEvent move(QEvent::MouseMove, QPointF(Client(canvas)), QPointF(viewport()->mapToGlobal(Client(canvas))),
                         Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    void Release(QPoint canvas, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(viewport(), button, modifiers, Client(canvas));
        held &= ~Qt::MouseButtons(button);
    }
    void ReleaseButtons()
    {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & button)
                QTest::mouseRelease(viewport(), button, Qt::NoModifier, QPoint(1, 1));
        held = Qt::NoButton;
    }
    // A move while idle (hover): a plain move event.
    void Hover(QPoint canvas)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(Client(canvas)), QPointF(viewport()->mapToGlobal(Client(canvas))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    void WaitForThrottle()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->clsMouseMoveTimer || !form->clsMouseMoveTimer->blnTimerActive(); }));
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(from, modifiers);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to, modifiers);
    }
    void SetZoomLevel(int32_t level) { form->Zoom(level); }
    // A double-click where the cursor stands (the window reads the cursor).
    void DoubleClick(QPoint canvas, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCursor::setPos(viewport()->mapToGlobal(Client(canvas)));
        QTest::mouseDClick(viewport(), Qt::LeftButton, modifiers, Client(canvas));
        QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, Client(canvas));
    }

    static QString LastStatus()
    {
        const QStringList& texts = HeadlessUI().statusTexts;
        return texts.isEmpty() ? QString() : texts.last();
    }

    QStringList SelectedTables() const
    {
        QStringList names;
        for (const CTable* table : document->Tables())
            if (document->IsTableSelected(table->lngTableID()))
                names.append(table->strTableName());
        return names;
    }

    windowtest::RecordingMainWindow mainWindow;
    std::unique_ptr<frmDatabaseSchema> form;
    CDatabaseSchema* document = nullptr;
    CComment* note = nullptr;
    Qt::MouseButtons held = Qt::NoButton;
};
