/*
 * Serves two kinds of dialog from one shared object. Each factory call makes a small dialog that
 * keeps a reference to its owner, so the scripted answers and the recorded inputs outlive the
 * dialog and stay readable once it is gone. Answers are looked up when the caller asks for them,
 * not when the dialog is made, so a test may still change them in between. The owner must outlive
 * every dialog it hands out.
 */
#pragma once
// A generate options dialog whose answer the test sets: it records what it
// was handed and, after OK (result 1), hands back the test's values.

#include "IGenerateSQLDialogs.h"

#include <optional>

namespace testsupport {

class FakeGenerateSQLDialogs : public IGenerateSQLDialogs {
public:
    // What the dialog was handed on its last showing.
    struct Inputs {
        // The order of these members matters: Dialog::SetFormValues fills the struct by position,
        // so swapping two neighbours of one type, such as tableIDs and viewIDs, would compile and
        // silently trade their values.
        CDatabaseSchema* document = nullptr;
        int32_t generateTo = -1;
        QString folder;
        QString fileName;
        bool dropAllDatabaseObjects = false;
        std::vector<int32_t> tableIDs;
        std::vector<int32_t> viewIDs;
        std::vector<int32_t> storedProcedureIDs;
        std::vector<int32_t> functionIDs;
        bool includeBeforeScripts = false;
        bool includeAfterScripts = false;
    };

    std::unique_ptr<IGenerateSQLDialog> NewGenerateSQL() override { return std::make_unique<Dialog>(*this); }
    std::unique_ptr<IConfirmDropDatabaseObjectsDialog> NewConfirmDropDatabaseObjects() override
    {
        return std::make_unique<ConfirmDrop>(*this);
    }

    // The drop confirmation: answers confirmDropResult and, after OK, hands
    // back confirmDropLists (or the lists it was given when that is unset).
    int32_t confirmDropResult = 2;
    std::optional<udtGenerateSQLFormValues> confirmDropLists;
    int32_t confirmDropShownCount = 0;

    int32_t result = 1;
    udtGenerateSQLFormValues values;
    Inputs inputs;
    int32_t shownCount = 0;

private:
    class ConfirmDrop : public IConfirmDropDatabaseObjectsDialog {
    public:
        explicit ConfirmDrop(FakeGenerateSQLDialogs& owner) : m_owner(owner) {}
        void ShowModal() override { ++m_owner.confirmDropShownCount; }
        bool blnDirty() const override { return false; }
        int32_t GetResult() const override { return m_owner.confirmDropResult; }
        void SetFormValues(CDatabaseSchema*, CDatabaseSchemaConnection*, const udtGenerateSQLFormValues& lists) override
        {
            m_lists = lists;
        }
        void GetFormValues(udtGenerateSQLFormValues& lists) const override
        {
            // An engaged but empty confirmDropLists is not the same as an unset one: the first
            // hands back empty lists, the second echoes what this dialog was given.
            lists = m_owner.confirmDropLists ? *m_owner.confirmDropLists : m_lists;
        }

    private:
        FakeGenerateSQLDialogs& m_owner;
        udtGenerateSQLFormValues m_lists;
    };

    class Dialog : public IGenerateSQLDialog {
    public:
        explicit Dialog(FakeGenerateSQLDialogs& owner) : m_owner(owner) {}
        void ShowModal() override { ++m_owner.shownCount; }
        bool blnDirty() const override { return false; }
        int32_t GetResult() const override { return m_owner.result; }
        void SetFormValues(CDatabaseSchema* document, int32_t generateTo, const QString& folder,
                           const QString& fileName, bool dropAllDatabaseObjects,
                           const std::vector<int32_t>& tableIDs, const std::vector<int32_t>& viewIDs,
                           const std::vector<int32_t>& storedProcedureIDs, const std::vector<int32_t>& functionIDs,
                           bool includeBeforeScripts, bool includeAfterScripts) override
        {
            // Replaces the whole record, so nothing from an earlier dialog lingers. The ID lists
            // are copied, but document stays a plain pointer and is valid only as long as the
            // schema lives.
            m_owner.inputs = {document,       generateTo,          folder,          fileName,
                              dropAllDatabaseObjects, tableIDs,     viewIDs,         storedProcedureIDs,
                              functionIDs,    includeBeforeScripts, includeAfterScripts};
        }
        // Does not look at result: the values are copied after a Cancel too.
        void GetFormValues(udtGenerateSQLFormValues& values) const override { values = m_owner.values; }

    private:
        FakeGenerateSQLDialogs& m_owner;
    };
};

} // namespace testsupport
