// The name frame's part on a bare dialog, its adapter over a record in
// memory: what a commit writes and when it writes nothing, the commit before
// OK of a box still being typed, the guard against re-entry, typed text in
// both commit modes and the custom switch.

#include "CDialogForm.h"
#include "CObjectNameBoxes.h"
#include "modDialogControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Part = CObjectNameBoxes::Part;
using Trimming = CObjectNameBoxes::Trimming;

// Drives the name boxes of a dialog against a record held in memory and counts what comes back
// through the adapter. Text put in a box reaches the record when its part is committed or, in the
// other commit mode, as soon as the text changes; a commit that writes also marks the dialog and
// reloads. The constructor fills the boxes from the record before it declares the controls loaded.
// The tests build their own frames, so no count carries over from one case to the next.
class NameFrame {
public:
    explicit NameFrame(CObjectNameBoxes::Options options = {})
    {
        for (QLineEdit** box : {&prefix, &root, &suffix})
            *box = new QLineEdit(&dialog);
        custom = new QCheckBox(&dialog);
        custom->setObjectName(QStringLiteral("chkUseCustomName"));
        record = {QStringLiteral("pk"), QStringLiteral("Orders"), QStringLiteral("sf"), true};
        CObjectNameBoxes::Adapter adapter;
        adapter.read = [this](CObjectNameBoxes::Parts& parts) {
            parts = record;
            return true;
        };
        adapter.write = [this](const CObjectNameBoxes::Parts& parts) {
            record = parts;
            ++writes;
        };
        // This reload does not refill the boxes, so text pending in another box survives a commit.
        // The hook runs inside the commit, which lets a test call back into the part while its
        // guard is up.
        adapter.reload = [this] {
            ++reloads;
            if (onReload)
                onReload();
        };
        adapter.caption = [this] { ++captions; };
        adapter.markChanged = [this] { ++marks; };
        adapter.busy = [](bool) {};
        names = std::make_unique<CObjectNameBoxes>(dialog, *new CFocusTracker(&dialog),
                                                   CObjectNameBoxes::Boxes{prefix, root, suffix, custom},
                                                   std::move(adapter), std::move(options));
        {
            // The scope makes the part treat these texts as a fill and not as typing. It closes
            // before the controls are declared loaded, so a frame starts with its boxes equal to
            // the record and the dialog unmarked.
            const auto filling = names->Filling();
            custom->setChecked(true);
            prefix->setText(record.prefix);
            root->setText(record.root);
            suffix->setText(record.suffix);
        }
        dialog.setControlsLoaded(true);
    }
    QLineEdit* Box(Part part) const { return part == Part::Prefix ? prefix : part == Part::Root ? root : suffix; }

    CDialogForm dialog{QStringLiteral("frmNameBoxesTest")};
    QLineEdit* prefix = nullptr;
    QLineEdit* root = nullptr;
    QLineEdit* suffix = nullptr;
    QCheckBox* custom = nullptr;
    CObjectNameBoxes::Parts record;
    std::function<void()> onReload;
    int writes = 0;
    int reloads = 0;
    int captions = 0;
    int marks = 0;
    // Declared last and so destroyed first, while the dialog, the boxes and the record that its
    // adapter uses still exist.
    std::unique_ptr<CObjectNameBoxes> names;
};

TEST(ObjectNameBoxes, ACommitWritesOnlyARealChangeOfAnUnlockedPart)
{
    // Trimming "  Orders " gives "Orders", which equals the record, so only the box changes. Under
    // SpacesWhenPadded " \tsx " loses its blanks, keeps the tab and is stored as "\tsx". The
    // comparison minds case, so "ORDERS" is a write. A read-only box holds back a prefix or
    // suffix; for the root, lockedRootCommits decides.
    const struct Case {
        const char* what;
        Part part;
        QString text;
        Trimming trimming;
        bool locked;
        bool lockedRootCommits;
        QString shown;    // the box after the commit
        QString stored;   // the record's part after it; empty: unchanged
    } cases[] = {
        {"a new root", Part::Root, "Sales", Trimming::Always, false, true, "Sales", "Sales"},
        {"a change of case alone", Part::Root, "ORDERS", Trimming::Always, false, true, "ORDERS", "ORDERS"},
        {"blanks at the ends only", Part::Root, "  Orders ", Trimming::Always, false, true, "Orders", ""},
        {"tabs at the ends, white space trimmed", Part::Prefix, "\tpx ", Trimming::WhenPadded, false, true, "px", "px"},
        {"tabs at the ends, spaces trimmed", Part::Suffix, " \tsx ", Trimming::SpacesWhenPadded, false, true, "\tsx",
         "\tsx"},
        {"a locked prefix", Part::Prefix, "px", Trimming::Always, true, true, "px", ""},
        {"a locked suffix", Part::Suffix, "sx", Trimming::Always, true, true, "sx", ""},
        {"a locked root that commits", Part::Root, "Sales", Trimming::Always, true, true, "Sales", "Sales"},
        {"a locked root that does not", Part::Root, "Sales", Trimming::Always, true, false, "Sales", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CObjectNameBoxes::Options options;
        options.trimming = c.trimming;
        options.lockedRootCommits = c.lockedRootCommits;
        NameFrame frame(options);
        QLineEdit* box = frame.Box(c.part);
        box->setText(c.text);
        box->setReadOnly(c.locked);
        // Setting the text above already marked the dialog, so the count restarts to see the
        // commit alone.
        frame.marks = 0;
        frame.names->Commit(c.part);
        EXPECT_EQ(box->text(), c.shown);
        CObjectNameBoxes::Parts parts = frame.record;
        const QString stored = c.part == Part::Prefix ? parts.prefix : c.part == Part::Root ? parts.root : parts.suffix;
        // An empty expectation stands for no write, so this table cannot describe a commit that
        // stores an empty part.
        const bool written = !c.stored.isEmpty();
        EXPECT_EQ(frame.writes, written ? 1 : 0);
        EXPECT_EQ(frame.marks, written ? 1 : 0);
        EXPECT_EQ(frame.reloads, written ? 1 : 0);
        if (written) {
            EXPECT_EQ(stored, c.stored);
        }
        EXPECT_FALSE(frame.names->Guarded());
    }
}

TEST(ObjectNameBoxes, OKCommitsTheBoxStillBeingTyped)
{
    NameFrame frame;
    frame.dialog.show();
    frame.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame.dialog));
    frame.root->setFocus();
    QApplication::processEvents();
    frame.root->selectAll();
    QTest::keyClicks(frame.root, QStringLiteral("Sales"));
    // The root box must still have the focus here: then no leaving event has committed the text,
    // and the later write can only come from CommitAll.
    ASSERT_TRUE(frame.root->hasFocus());
    EXPECT_EQ(frame.record.root, QStringLiteral("Orders"));
    EXPECT_GT(frame.captions, 0);
    EXPECT_TRUE(frame.names->CommitAll());
    EXPECT_EQ(frame.record.root, QStringLiteral("Sales"));
    EXPECT_EQ(frame.writes, 1);
}

TEST(ObjectNameBoxes, TheGuardKeepsCommitsFromRunningInsideEachOther)
{
    NameFrame frame;
    frame.root->setText(QStringLiteral("Sales"));
    // The suffix stays pending to show which commit picks it up: neither the commit of the root
    // nor the one inside its reload, but the last CommitAll, after the guard is released.
    frame.suffix->setText(QStringLiteral("sx"));
    // A reload that commits again (as OK pressed from inside a commit would)
    // writes nothing more and is told to wait.
    bool innerAnswer = true;
    frame.onReload = [&] { innerAnswer = frame.names->CommitAll(); };
    frame.names->Commit(Part::Root);
    EXPECT_FALSE(innerAnswer);
    EXPECT_EQ(frame.writes, 1);
    EXPECT_EQ(frame.record.suffix, QStringLiteral("sf"));
    frame.onReload = nullptr;
    // While a guarded command of the form runs, nothing commits and OK waits.
    ASSERT_TRUE(frame.dialog.SetFormEvent(true, false));
    EXPECT_FALSE(frame.names->CommitAll());
    frame.custom->setChecked(false);
    EXPECT_EQ(frame.writes, 1);
    EXPECT_TRUE(frame.record.custom);
    frame.dialog.SetFormEvent(false, false);
    EXPECT_TRUE(frame.names->CommitAll());
    EXPECT_EQ(frame.record.suffix, QStringLiteral("sx"));
}

TEST(ObjectNameBoxes, TypedTextMarksTheDialogOrWritesTheCopy)
{
    // With OnLeaving, typing only marks the dialog, and only when the controls are loaded, no
    // guard is up and no fill runs. With WhileTyping the text goes to the record in each case
    // shown, even before loading or under the guard, and the mark depends on loading alone.
    const struct Case {
        const char* what;
        CObjectNameBoxes::CommitMode commit;
        bool loaded;
        bool guarded;
        bool filling;
        bool marked;
        bool written;
    } cases[] = {
        {"loaded", CObjectNameBoxes::CommitMode::OnLeaving, true, false, false, true, false},
        {"not loaded", CObjectNameBoxes::CommitMode::OnLeaving, false, false, false, false, false},
        {"guarded", CObjectNameBoxes::CommitMode::OnLeaving, true, true, false, false, false},
        {"filling", CObjectNameBoxes::CommitMode::OnLeaving, true, false, true, false, false},
        {"a copy, loaded", CObjectNameBoxes::CommitMode::WhileTyping, true, false, false, true, true},
        {"a copy, not loaded", CObjectNameBoxes::CommitMode::WhileTyping, false, false, false, false, true},
        {"a copy, guarded", CObjectNameBoxes::CommitMode::WhileTyping, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CObjectNameBoxes::Options options;
        options.commit = c.commit;
        NameFrame frame(options);
        frame.dialog.setControlsLoaded(c.loaded);
        frame.dialog.SetFormEvent(c.guarded, false);
        frame.marks = 0;
        {
            // Held by pointer so that the scope exists only in the filling case; it ends with this
            // block, before the counts are checked.
            std::unique_ptr<CObjectNameBoxes::FillingScope> filling;
            if (c.filling)
                filling = std::make_unique<CObjectNameBoxes::FillingScope>(*frame.names);
            frame.prefix->setText(QStringLiteral("px "));
        }
        EXPECT_EQ(frame.marks, c.marked ? 1 : 0);
        EXPECT_EQ(frame.record.prefix, c.written ? QStringLiteral("px ") : QStringLiteral("pk"));
        // A copy has nothing to commit: leaving the box or OK writes nothing more.
        frame.dialog.SetFormEvent(false, false);
        frame.dialog.setControlsLoaded(true);
        const int writes = frame.writes;
        frame.names->CommitAll();
        // With OnLeaving the changed prefix is still pending once the guard is released, so
        // CommitAll adds exactly one write.
        EXPECT_EQ(frame.writes, writes + (c.written ? 0 : 1));
    }
}

TEST(ObjectNameBoxes, TheCustomSwitchWritesAnUnchangedStateOnlyWhenTheFrameSaysSo)
{
    for (const bool writesWhenSame : {true, false}) {
        SCOPED_TRACE(writesWhenSame);
        CObjectNameBoxes::Options options;
        options.customWritesWhenSame = writesWhenSame;
        NameFrame frame(options);
        frame.custom->setChecked(false);
        EXPECT_FALSE(frame.record.custom);
        EXPECT_EQ(frame.writes, 1);
        // The record turned custom behind the box: the box's next click
        // (on) finds that state already stored.
        frame.record.custom = true;
        frame.custom->setChecked(true);
        // The first click made one write. The second finds custom already true, so the count
        // becomes 2 with the option and stays 1 without it, yet the mark and the reload happen in
        // both runs.
        EXPECT_EQ(frame.writes, writesWhenSame ? 2 : 1);
        EXPECT_EQ(frame.marks, 2);
        EXPECT_EQ(frame.reloads, 2);
    }
}

} // namespace
