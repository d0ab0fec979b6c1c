#pragma once
// Drives a dialog of the program offscreen as a person would: open it (shown,
// activated, its first activation run), let queued work settle, press OK or
// Cancel, and answer the next message box. The dialog's own checks, boxes
// and result are the form's; this only runs the events between the steps.

#include "CDialogForm.h"
#include "IUserInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Lets the queued work run: the first activation, queued refills, the
// commits that an editor queues from its own signals.
inline void Settle(int rounds = 6)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

// Shows a dialog whose values are given, makes it the active window and
// lets its first activation run.
inline void OpenDialog(QWidget& dialog)
{
    dialog.show();
    dialog.activateWindow();
    Settle();
}

// OK and Cancel as their buttons take them, then the events after.
inline void PressOK(CDialogForm& dialog)
{
    dialog.btnOK_Click();
    Settle();
}
inline void PressCancel(CDialogForm& dialog)
{
    dialog.btnCancel_Click();
    Settle();
}

// The answer the next message box gets (vbYes, vbNo, vbCancel...), after
// the answers queued before it.
inline void AnswerNextBox(int answer)
{
    HeadlessUI().queuedAnswers.push_back(answer);
}

// Shows a dialog modally that is to end its modal loop by itself (a bad
// start ends the first activation as Cancel). A dialog still shown after the
// time given fails the test and is hidden, so that its loop ends and the test
// goes on to report instead of hanging.
inline void ShowModalWithin(CDialogForm& dialog, int milliseconds = 30000)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &dialog, [&dialog, milliseconds] {
        ADD_FAILURE() << "the modal show did not end within " << milliseconds << " ms";
        dialog.hide();
    });
    limit.start(milliseconds);
    dialog.ShowModal();
}

// Runs the step on the modal dialog of type Form once it is the active modal
// window and its controls are loaded, polling from the event loop the test's
// modal show runs. A dialog that does not come within a minute fails the
// test, and the modal window then up is hidden, so that its loop ends and the
// test goes on to report instead of hanging.
template <typename Form>
void WhenModalLoaded(std::function<void(Form&)> step, QElapsedTimer started = QElapsedTimer())
{
    if (!started.isValid())
        started.start();
    QTimer::singleShot(5, [step = std::move(step), started]() mutable {
        auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
        if (form != nullptr && form->blnControlsLoaded()) {
            // Keys, access keys and the default button reach only the active
            // window: on a loaded machine the first polls can come before the
            // window system has activated the dialog, and a dialog that is
            // modal again after a dialog of its own closed may not be
            // activated at all. It is asked for, and given a few seconds.
            if (!form->isActiveWindow() && started.elapsed() < 5000) {
                form->activateWindow();
                WhenModalLoaded<Form>(std::move(step), started);
                return;
            }
            step(*form);
            return;
        }
        if (started.elapsed() > 60000) {
            ADD_FAILURE() << "the expected modal dialog was not shown";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
            return;
        }
        WhenModalLoaded<Form>(std::move(step), started);
    });
}

} // namespace testsupport

using testsupport::AnswerNextBox;
using testsupport::OpenDialog;
using testsupport::PressCancel;
using testsupport::PressOK;
using testsupport::Settle;
using testsupport::ShowModalWithin;
using testsupport::WhenModalLoaded;
