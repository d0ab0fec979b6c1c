/*
 * Stands in for real document windows so that tests can drive the main window and check what it
 * asks of them. The fixture builds the frame, installs a factory that hands it recording windows,
 * then runs its start-up. When the frame sends a command to such a window, the window copies the
 * frame's busy state before it answers, and the answer comes from public fields that a test sets
 * beforehand. The frame and its windows share the open-schema count, which the load and unload
 * operations move up and down.
 */
#pragma once
// The main window on the offscreen platform with recording document windows:
// each records the operations it is asked to run, with the busy flag, the
// busy states and the repaint it saw at that moment.

#include "CBusyCursor.h"
#include "IDocumentCommandTarget.h"
#include "IMainWindowServices.h"
#include "IMainWindowSettings.h"
#include "IUserInterface.h"
#include "frmMain.h"
#include "modWriteLogUtilities.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace frametest {

// One operation as the recording window saw it.
struct RecordedOperation {
    QString operation;
    QVariantList arguments;
    bool flagHeld = false;        // the frame's busy flag
    bool frameEnabled = true;     // false under either busy state
    int32_t nestedCount = 0;      // the frame's nested busy cursor
    bool repaintedFirst = false;  // a repaint came right before it
};

// Holds a plain pointer to the frame and reads it during each recorded operation, so the frame
// must still exist whenever an operation runs.
class RecordingDocumentWindow : public QWidget, public IDocumentCommandTarget {
public:
    explicit RecordingDocumentWindow(frmMain* frame) : m_frame(frame)
    {
        auto* layout = new QVBoxLayout(this);
        tree = new QLineEdit(this);
        canvas = new QLineEdit(this);
        layout->addWidget(tree);
        layout->addWidget(canvas);
    }

    bool RunDocumentOperation(const QString& operation, const QVariantList& arguments, QVariant* result) override
    {
        // Refused before anything is recorded, so an operation listed in unknown leaves no trace
        // in operations and does not use up a pending repaint.
        if (unknown.contains(operation))
            return false;
        // Activation follows the frame's current window; counted apart.
        if (operation == QStringLiteral("Form_Activate") || operation == QStringLiteral("Form_Deactivate")) {
            activations.append(operation);
            return true;
        }
        RecordedOperation seen;
        seen.operation = operation;
        seen.arguments = arguments;
        seen.flagHeld = m_frame->blnFormEvent();
        seen.frameEnabled = m_frame->isEnabled();
        // A frame without a busy cursor counts as 0, the same as a cursor that is not nested.
        seen.nestedCount = m_frame->clsBusyCursor() ? m_frame->clsBusyCursor()->BusyCount() : 0;
        seen.repaintedFirst = m_repaintPending;
        // One repaint counts for one operation: after RepaintNow and two operations, the first has
        // repaintedFirst true and the second false. An activation in between returns earlier and
        // leaves the flag pending.
        m_repaintPending = false;
        operations.push_back(seen);
        if (operation == QStringLiteral("LoadDatabaseSchemaFile")) {
            if (result)
                *result = loadSucceeds;
            // A failed load keeps the old path. With no arguments, value(0) is an empty QVariant
            // and the path becomes empty.
            if (loadSucceeds)
                path = arguments.value(0).toString();
        } else if (operation == QStringLiteral("Form_QueryUnload")) {
            if (result)
                *result = cancelClose;
        } else if (operation == QStringLiteral("Form_Load")) {
            // The window keeps the frame's count itself: one Form_Load takes it from 0 to 1 and
            // the matching Form_Unload back to 0.
            m_frame->setLngOpenDatabaseSchemaCount(m_frame->lngOpenDatabaseSchemaCount() + 1);
        } else if (operation == QStringLiteral("Form_Unload")) {
            m_frame->setLngOpenDatabaseSchemaCount(m_frame->lngOpenDatabaseSchemaCount() - 1);
        } else if (operation == QStringLiteral("EditSchemaProperties")) {
            if (result)
                *result = propertiesAccepted;
        } else if (operation == QStringLiteral("ReverseEngineer")) {
            if (result)
                *result = reverseEngineerSucceeds;
        } else if (result) {
            *result = true;
        }
        // Runs last, when the operation is already recorded and its result written, so a hook can
        // inspect the record or change the frame in the middle of a command.
        if (onOperation)
            onOperation(operation);
        return true;
    }
    void RepaintNow() override { m_repaintPending = true; }
    QWidget* ExplorerTree() override { return tree; }
    bool HasDocument() const override { return true; }
    QString strPathAndFileName() const override { return path; }
    bool blnDirty() const override { return dirty; }
    void setBlnDirty(bool value) override { dirty = value; }

    QStringList OperationNames() const
    {
        QStringList names;
        for (const RecordedOperation& each : operations)
            names.append(each.operation);
        return names;
    }
    // The operations other than the window's own life cycle.
    QStringList CommandNames() const
    {
        QStringList names;
        for (const QString& name : OperationNames())
            if (!name.startsWith(QStringLiteral("Form_")))
                names.append(name);
        return names;
    }

    std::vector<RecordedOperation> operations;
    QStringList activations;
    QStringList unknown;
    QString path;
    bool dirty = false;
    bool loadSucceeds = true;
    bool cancelClose = false;
    bool propertiesAccepted = true;
    bool reverseEngineerSucceeds = true;
    std::function<void(const QString&)> onOperation;
    QLineEdit* tree = nullptr;
    QLineEdit* canvas = nullptr;

private:
    frmMain* m_frame;
    bool m_repaintPending = false;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeadlessUI().Clear();
        frame = std::make_unique<frmMain>();
        // The lambda keeps this and is stored in a static hook, which is why TearDown has to
        // remove it before the fixture goes.
        frmMain::SetDocumentWindowFactory([this] {
            auto* window = new RecordingDocumentWindow(frame.get());
            created.push_back(window);
            return window;
        });
        InstallMainWindowServices(frame.get());
        InstallMainWindowSettings(frame.get());
        frame->PerformInitialization();
        ASSERT_TRUE(frame->FinishStartUp());
        // Drops what start-up itself reported, so a test counts messages and beeps from zero.
        HeadlessUI().Clear();
    }
    void TearDown() override
    {
        frmMain::SetDocumentWindowFactory(nullptr);
        frmMain::SetPrinterCheck(nullptr);
        InstallMainWindowServices(nullptr);
        InstallMainWindowSettings(nullptr);
        frame->MDIForm_Unload(true);
        frame.reset();
        HeadlessUI().Clear();
        ResetWriteLogState();   // the silencer a termination signal leaves on
    }

    // A document window added directly, as New or LoadFile would.
    RecordingDocumentWindow* OpenWindow()
    {
        // Bypasses the factory, so this window is not in created.
        auto* window = new RecordingDocumentWindow(frame.get());
        frame->AddDocumentWindow(window);
        window->RunDocumentOperation(QStringLiteral("Form_Load"), {}, nullptr);
        // Form_Load has to run for the open count, but its record is dropped so that a test sees
        // just its own operations.
        window->operations.clear();
        return window;
    }

    std::unique_ptr<frmMain> frame;
    // Plain pointers to the windows the factory made, in order of creation. The list does not own
    // them, and an entry stays after its window has gone.
    std::vector<RecordingDocumentWindow*> created;
};

} // namespace frametest
