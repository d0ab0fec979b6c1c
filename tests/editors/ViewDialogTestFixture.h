#pragma once
// Shared fixture of the view column, source and confirmation dialog tests:
// the view fixture's document with the real view dialogs installed (the
// view editor itself stays null), and a helper that acts on a dialog once a
// model or document call has shown it modally.

#include "CViewDialogs.h"
#include "IDatabaseSyntaxCheck.h"
#include "model/ViewTestFixture.h"
#include "support/DialogDriver.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

class ViewDialogTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        InstallViewDialogs(&viewDialogs);
        ui().Clear();
    }
    void TearDown() override
    {
        InstallDatabaseSyntaxCheck(nullptr);
        InstallViewDialogs(nullptr);
        ViewTest::TearDown();
    }

    // Runs act on the modal dialog of type Form once it is shown and (with
    // loaded) has filled its controls. A dialog that never comes is not
    // waited for beyond a few seconds: the test then fails on what act
    // checks, and any modal dialog left is hidden.
    template <class Form>
    static void WhenShown(std::function<void(Form&)> act, bool loaded = true)
    {
        auto* timer = new QTimer;
        auto ticks = std::make_shared<int>(0);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, ticks, act, loaded] {
            auto* form = dynamic_cast<Form*>(QApplication::activeModalWidget());
            if (form != nullptr && form->isVisible() && (!loaded || form->blnControlsLoaded())) {
                timer->stop();
                timer->deleteLater();
                act(*form);
                return;
            }
            if (++*ticks > 1000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the dialog was not shown";
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->hide();
            }
        });
        timer->start();
    }

    CViewDialogs viewDialogs;
};
