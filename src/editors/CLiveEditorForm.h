#pragma once
// The base of the live editors: the dialogs that change one object of the
// document while they are open (the opener puts it back after Cancel).
// It takes the inputs of the live-editor protocol once for them all: add or
// edit, the document and the object's ID, checked as they are given.
//
// - A bad start (no document, or an ID that names no object of the editor's
//   kind) stores nothing and writes one log line: "<form>::SetFormValues().
//   Error: Object variable dbsSourceDatabaseSchema not set", or "... Error: "
//   + the kind's text + " ID Not Found: " + the ID.
// - The first activation of a dialog whose values were not set ends it as
//   Cancel (EndBadStart at the head of Form_Activate).
// - The editor holds no pointer to its object: it looks it up by the stored
//   ID at every use, in the document given here (LiveObject).

#include "CDialogForm.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class CDatabaseSchema;

class CLiveEditorForm : public CDialogForm {
    Q_OBJECT
public:
    // True when the document holds an object of the editor's kind with the ID.
    using IDCheck = std::function<bool(const CDatabaseSchema&, int32_t)>;
    // The document's check that also finds the object's position
    // (IsValidIndexID and its like).
    using PositionCheck = bool (CDatabaseSchema::*)(int32_t, int32_t&) const;

    // kindText names the kind in the log line of an unknown ID ("Rule",
    // "Check Constraint"); idCheck is the document's check of an ID
    // (&CDatabaseSchema::IsValidRuleID); without it only the document is
    // checked.
    CLiveEditorForm(const QString& formName, const QString& kindText, IDCheck idCheck, QWidget* parent = nullptr);
    CLiveEditorForm(const QString& formName, const QString& kindText, PositionCheck idCheck, QWidget* parent = nullptr);
    ~CLiveEditorForm() override;

protected:
    // Notes that the values were given, checks them and, when they pass,
    // stores them; answers whether the values are set. alsoValid, when
    // given, is a further condition of the ID line (the foreign key's
    // tables). A failure is logged as formName::SetFormValues.
    bool SetLiveEditorValues(bool add, CDatabaseSchema* document, int32_t objectID,
                             const std::function<bool(const CDatabaseSchema&)>& alsoValid = {});
    // A further input of the editor failed its check: the log line of a bad
    // start with this text, and the values count as not set.
    void RefuseLiveEditorValues(const QString& problem);
    // The values back to none (edit of nothing in no document).
    void ClearLiveEditorValues();
    // At the head of Form_Activate: when the values are not set, result 2
    // and hide, answering True (the activation stops there).
    bool EndBadStart();
    // At the head of Form_Activate: True when the activation stops there,
    // after a bad start (EndBadStart) or once the controls are loaded.
    bool ActivationStops() { return EndBadStart() || blnControlsLoaded(); }
    // The first activation of most editors: unless it stops there
    // (ActivationStops), the dialog is repainted, its result set to 2 and
    // load run; then the controls count as loaded and the dialog as
    // unchanged. True when it loaded.
    bool RunFirstActivation(const std::function<void()>& load);
    // The show of an editor that is not shown at all after a bad start: the
    // modal show when the values are set, else result 2 at once.
    void ShowWhenValuesSet();

    // The object with the ID in the editor's document: indexOf answers its
    // position (0: none), at the object at a position (GetRuleIndexFromID
    // and clsRule). No document, or (when missingFails) no such object, is
    // a failure logged as formName::procedure ("clsRule::Get"), after which
    // the dialog ends as Cancel; the answer is then null.
    template <typename IndexOf, typename At>
    auto LiveObject(const QString& procedure, int32_t id, IndexOf indexOf, At at, bool missingFails = true)
        -> decltype((std::declval<CDatabaseSchema&>().*at)(0))
    {
        try {
            if (m_dbsSourceDatabaseSchema == nullptr)
                RaiseLiveObjectNotSet();
            const int32_t position = (m_dbsSourceDatabaseSchema->*indexOf)(id);
            auto object = position > 0 ? (m_dbsSourceDatabaseSchema->*at)(position) : nullptr;
            if (object == nullptr && missingFails)
                RaiseLiveObjectNotSet();
            return object;
        } catch (...) {
            EndAfterLookUpFailure(procedure);
            return nullptr;
        }
    }

    bool m_blnAdd = true;
    CDatabaseSchema* m_dbsSourceDatabaseSchema = nullptr;
    int32_t m_lngObjectID = 0;
    bool m_blnFormValuesSet = false;

private:
    [[noreturn]] static void RaiseLiveObjectNotSet();
    // Inside the catch block of a failed look-up: logs it, result 2, hide.
    void EndAfterLookUpFailure(const QString& procedure);

    QString m_kindText;
    IDCheck m_idCheck;
};
