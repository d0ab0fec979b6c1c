#pragma once
// The shapes every editor and manager of the document runs in, shared by the
// files of CDatabaseSchema that open them (CDatabaseSchemaEditing.cpp,
// CDatabaseSchemaAdding.cpp and the kinds' own files). A new editor or
// manager uses one of these; never write another.

#include "CDatabaseSchema.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QString>
#include <memory>

namespace schemaediting {

// Runs a manager that changes the live document while it is open: run()
// opens it and answers true only for result 1 (OK after a change). Any other
// answer puts the document back from a snapshot, the database target
// included; the snapshot is released in every case and no progress is shown.
// A failure puts the document back and answers false.
template <typename Run>
bool RunInsideSnapshot(CDatabaseSchema& document, Run run, const QString& procedure)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    bool answer = false;
    try {
        snapshot = document.TakeSnapshot();
        if (!snapshot)
            return false;
        answer = run();
        document.RestoreDatabaseSchema(snapshot.get(), !answer, true, true, false);
    } catch (...) {
        ReportFailure(procedure);
        answer = false;
        if (snapshot)
            document.RestoreDatabaseSchema(snapshot.get(), true, true, true, false);
    }
    snapshot.reset();
    return answer;
}

// The same for a manager opened by hand: handInputs gives the dialog its
// inputs; the dialog is shown modally, pending events run once, and it is
// unloaded whatever the outcome.
template <typename Dialog, typename HandInputs>
bool RunManagerInsideSnapshot(CDatabaseSchema& document, std::unique_ptr<Dialog> dialog, HandInputs handInputs,
                              const QString& procedure)
{
    if (!dialog)
        return false;
    const bool answer = RunInsideSnapshot(
        document,
        [&] {
            handInputs(*dialog);
            dialog->ShowModal();
            UserInterface().ProcessEvents();
            return dialog->GetResult() == 1;
        },
        procedure);
    dialog.reset();
    return answer;
}

// Runs an object editor that changes the live document while it is open:
// edit() opens it and, on OK, finishes the change and answers true; any
// other outcome puts the document back from the snapshot taken before (the
// database target stays as it is). With restoreOnCancel, a Cancel puts it
// back only when the flag (which edit() sets, the editor's report of a
// change) is true; a failure always does. Given currentCopy, a copy of the
// document exactly as it stands now that its owner keeps (a window command's
// copy taken with nothing changed since), that copy is the snapshot: no other
// is taken, and putting the document back leaves it whole.
template <typename Edit>
bool EditInsideSnapshot(CDatabaseSchema& document, Edit edit, const QString& procedure,
                        const bool* restoreOnCancel = nullptr, CDatabaseSchema* currentCopy = nullptr)
{
    std::unique_ptr<CDatabaseSchema> snapshot;
    CDatabaseSchema* before = currentCopy;
    try {
        if (!before) {
            snapshot = document.TakeSnapshot();
            if (!snapshot)
                return false;
            before = snapshot.get();
        }
        const bool accepted = edit();
        if (!accepted && (!restoreOnCancel || *restoreOnCancel))
            document.RestoreDatabaseSchema(before, true, snapshot != nullptr, false, false);
        return accepted;
    } catch (...) {
        ReportFailure(procedure);
        if (before)
            document.RestoreDatabaseSchema(before, true, snapshot != nullptr, false, false);
        return false;
    }
}

// Runs the editor of one object held as its own copy: the object is copied
// first and copied back unless the editor ends with OK. Copy(target, source)
// copies one object into another for the document.
template <typename T, typename Copy, typename Edit>
bool EditOnBackupCopy(T& object, Copy copy, Edit edit, const QString& procedure)
{
    auto backup = std::make_unique<T>();
    try {
        copy(*backup, object);
        const bool accepted = edit();
        if (!accepted)
            copy(object, *backup);
        backup->Clear();
        return accepted;
    } catch (...) {
        ReportFailure(procedure);
        copy(object, *backup);
        backup->Clear();
        return false;
    }
}

} // namespace schemaediting
