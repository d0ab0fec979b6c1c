#pragma once
// Shared test support: the program folder of the test run, a recording
// desktop launcher, and a fixture that gives each test fresh state.

#include "support/FakeDesktopLauncher.h"
#include "support/FakeTextWindows.h"
#include "IUserInterface.h"

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// The temporary folder TABLEWRIGHT_HOME points at for this test program.
QString HomeFolder();

// The launcher every test program installs; nothing is ever started.
FakeDesktopLauncher& Launcher();
// The text windows every test program installs; nothing is shown.
FakeTextWindows& TextWindowsShown();

// Reads a whole file as bytes.
QByteArray ReadFile(const QString& path);
// Writes bytes to a file, creating its folder.
bool WriteFile(const QString& path, const QByteArray& bytes);
// A saved document's text without its last-modified time, which is the
// clock's, and without its appearance elements: a document a test builds has
// no appearance of its own (empty fonts), which a reopen reads as the
// defaults. Two saves of one such document then compare equal.
QString DocumentTextWithoutSaveTimeOrLook(const QString& path);

} // namespace testsupport

// Base fixture: clears the headless user interface, the recording launcher
// and the recording text windows before each test.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    HeadlessUserInterface& ui() { return HeadlessUI(); }
};
