/*
 * Plays the view dialogs from script structs that a test fills in beforehand and inspects
 * afterwards. FakeViewDialogs owns the scripts, and each factory call builds a dialog that keeps a
 * reference to its own script, reading the answers from it and writing back what it was handed.
 * The view editor changes the live view through the document it receives; the others only record
 * and answer. The seen values are overwritten by the next dialog of the same kind, while the shown
 * counts add up.
 */
#pragma once
// The view dialogs with answers the tests script: each dialog records what
// it was handed and answers the scripted result (Cancel unless set).

#include "CDatabaseSchema.h"
#include "CView.h"
#include "IViewDialogs.h"

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace testsupport {

// Asks about switching a view to hand-written SQL, but changes no view itself; acting on the
// answer is left to the caller.
class FakeConfirmSetViewManualEditOn : public IConfirmSetViewManualEditOnDialog {
public:
    struct Script {
        int32_t result = 2;
        // Returned by GetFormValues whatever the box was seeded with; the seed goes to
        // seenDeleteReferences only, so a test can set the two apart.
        bool tickDeleteReferences = false;   // the box as the user leaves it
        QString seenViewName;
        bool seenDeleteReferences = false;
        // Counts ShowModal calls, whereas the seen values are written by SetFormValues. A seen
        // name with shown at 0 means the dialog was filled but never opened.
        int shown = 0;
    };
    explicit FakeConfirmSetViewManualEditOn(Script& script) : m_script(script) {}

    void SetFormValues(const QString& viewName, bool deleteReferences) override
    {
        m_script.seenViewName = viewName;
        m_script.seenDeleteReferences = deleteReferences;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }
    bool GetFormValues() const override { return m_script.tickDeleteReferences; }

private:
    Script& m_script;
};

// The view editor: while "open" it makes the scripted changes to the view
// in place, as the real editor does, and reports dirty when it made any.
class FakeAddEditView : public IAddEditViewDialog {
public:
    // One call to AddFromObjectSilently; the sources are added in list order, before any column.
    struct Source {
        int32_t objectID = 0;
        int32_t kind = 11;
        QString alias;         // empty: generated
        QString parentAlias;
    };
    struct Column {
        udtViewColumnProperties record;
        std::vector<udtSubColumn> subColumns;
    };
    // The changes are made whatever result says. A script with result 2 still alters the view and
    // reports dirty, which lets a test see what the caller does with a cancelled but changed view.
    struct Script {
        int32_t result = 2;
        // Unset leaves the field as it is, while a set but empty string writes an empty value.
        std::optional<QString> rootName;      // record writes
        std::optional<QString> description;
        std::vector<Source> sources;
        std::vector<Column> columns;
        std::optional<QString> manualEditSQL;  // switches to hand-written SQL
        // Throws std::runtime_error after the showing is counted and before the view is touched,
        // so the view is unchanged and seenBeingEdited keeps its earlier value.
        bool fail = false;                     // the dialog fails while shown
        bool seenAdd = false;
        int32_t seenViewID = 0;
        bool seenBeingEdited = false;          // the view's flag while open
        int shown = 0;
    };
    explicit FakeAddEditView(Script& script) : m_script(script) {}

    void SetFormValues(bool add, CDatabaseSchema* document, int32_t viewID) override
    {
        m_script.seenAdd = add;
        m_script.seenViewID = viewID;
        int32_t position = 0;
        // A null document or an unknown ID leaves m_view null. ShowModal then only counts the
        // showing, and GetResult answers 2 even if the script says otherwise. The lookup runs
        // before clsView because && evaluates from left to right.
        m_view = document && document->IsValidViewID(viewID, position) ? document->clsView(position) : nullptr;
    }
    void ShowModal() override
    {
        ++m_script.shown;
        if (!m_view)
            return;
        if (m_script.fail)
            throw std::runtime_error("the view editor failed");
        m_script.seenBeingEdited = m_view->blnBeingEdited();
        ::udtViewProperties record = m_view->udtViewProperties();
        // Name and description are collected into one record and written once. With neither set,
        // no write happens and the view does not become dirty on their account.
        bool recordChanged = false;
        if (m_script.rootName) {
            record.strRootName = *m_script.rootName;
            recordChanged = true;
        }
        if (m_script.description) {
            record.strDescription = *m_script.description;
            recordChanged = true;
        }
        if (recordChanged) {
            m_view->setUdtViewProperties(record);
            m_dirty = true;
        }
        // The |= evaluates its right side even when m_dirty is already true, so each source is
        // still added; a short-circuiting || would stop after the first success. An add that
        // returns false leaves m_dirty as it was.
        for (const Source& source : m_script.sources)
            m_dirty |= m_view->AddFromObjectSilently(source.objectID, source.kind, source.alias, source.parentAlias);
        for (Column& column : m_script.columns)
            m_dirty |= m_view->AddColumnSilently(column.record, column.subColumns);
        if (m_script.manualEditSQL) {
            // Read again because the sources and columns were added since the first copy was
            // taken; writing that older copy back could undo what they changed in the record.
            record = m_view->udtViewProperties();
            record.blnManualEdit = true;
            record.strViewSQL = *m_script.manualEditSQL;
            m_view->setUdtViewProperties(record);
            m_dirty = true;
        }
    }
    bool blnDirty() const override { return m_dirty; }
    // Without a view there is nothing to accept, so the script's result is passed over.
    int32_t GetResult() const override { return m_view ? m_script.result : 2; }

private:
    Script& m_script;
    CView* m_view = nullptr;
    bool m_dirty = false;
};

// Hands back a scripted column without touching the view; adding or replacing the column is the
// caller's work.
class FakeAddEditViewColumn : public IAddEditViewColumnDialog {
public:
    struct Script {
        int32_t result = 2;
        udtViewColumnProperties record;          // handed back on OK
        std::vector<udtSubColumn> subColumns;
        bool seenAdd = false;
        int32_t seenViewID = 0;
        int32_t seenPosition = 0;
        int shown = 0;
    };
    explicit FakeAddEditViewColumn(Script& script) : m_script(script) {}

    // The document is ignored, so the IDs are recorded as they come, with no check that the view
    // exists.
    void SetFormValues(bool add, CDatabaseSchema*, int32_t viewID, int32_t position) override
    {
        m_script.seenAdd = add;
        m_script.seenViewID = viewID;
        m_script.seenPosition = position;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }
    // Gives copies of the script's values whatever the result, and leaves the script intact for
    // the next opening.
    void GetFormValues(udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns) const override
    {
        record = m_script.record;
        subColumns = m_script.subColumns;
    }

private:
    Script& m_script;
};

// Works like the column dialog, with a from-object as the value handed back.
class FakeAddEditViewFromObject : public IAddEditViewFromObjectDialog {
public:
    struct Script {
        int32_t result = 2;
        udtFromObject fromObject;                // handed back on OK
        bool seenAdd = false;
        int32_t seenViewID = 0;
        int shown = 0;
    };
    explicit FakeAddEditViewFromObject(Script& script) : m_script(script) {}

    // The from-object the dialog is seeded with is not recorded; a test sees only the view ID and
    // the add flag.
    void SetFormValues(bool add, CDatabaseSchema*, int32_t viewID, const udtFromObject&) override
    {
        m_script.seenAdd = add;
        m_script.seenViewID = viewID;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }
    void GetFormValues(udtFromObject& fromObject) const override { fromObject = m_script.fromObject; }

private:
    Script& m_script;
};

// Both deletion confirmations: Yes is 1, No 2.
struct ConfirmScript {
    int32_t result = 2;
    int32_t seenViewID = 0;
    int32_t seenIndex = 0;          // from-object position or column index
    // Set by the from-object confirmation only; for a column deletion it stays as the test left
    // it.
    bool seenDeleteChildren = false;
    int shown = 0;
};

// Records the request and answers it; nothing is deleted here, and the children flag is only
// noted.
class FakeConfirmDeleteViewFromObject : public IConfirmDeleteViewFromObjectDialog {
public:
    explicit FakeConfirmDeleteViewFromObject(ConfirmScript& script) : m_script(script) {}
    void SetFormValues(CDatabaseSchema*, int32_t viewID, int32_t fromObjectIndex, bool deleteChildren) override
    {
        m_script.seenViewID = viewID;
        m_script.seenIndex = fromObjectIndex;
        m_script.seenDeleteChildren = deleteChildren;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }

private:
    ConfirmScript& m_script;
};

// Shares the script type with the from-object confirmation, but FakeViewDialogs gives each its own
// instance, so their answers and counts do not mix.
class FakeConfirmDeleteViewColumn : public IConfirmDeleteViewColumnDialog {
public:
    explicit FakeConfirmDeleteViewColumn(ConfirmScript& script) : m_script(script) {}
    void SetFormValues(CDatabaseSchema*, int32_t viewID, int32_t columnIndex) override
    {
        m_script.seenViewID = viewID;
        m_script.seenIndex = columnIndex;
    }
    void ShowModal() override { ++m_script.shown; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_script.result; }

private:
    ConfirmScript& m_script;
};

// Must outlive the dialogs it hands out, since they refer to its script members. Scripts are not
// used up: opening the view editor twice applies the same sources and columns twice and brings
// shown to 2, unless the test changes the script in between.
class FakeViewDialogs : public IViewDialogs {
public:
    std::unique_ptr<IAddEditViewDialog> NewAddEditView() override
    {
        return addEditViewBuilt ? std::make_unique<FakeAddEditView>(addEditView) : nullptr;
    }
    std::unique_ptr<IAddEditViewColumnDialog> NewAddEditViewColumn() override
    {
        return std::make_unique<FakeAddEditViewColumn>(addEditColumn);
    }
    std::unique_ptr<IAddEditViewFromObjectDialog> NewAddEditViewFromObject() override
    {
        return std::make_unique<FakeAddEditViewFromObject>(addEditFromObject);
    }
    std::unique_ptr<IConfirmDeleteViewFromObjectDialog> NewConfirmDeleteViewFromObject() override
    {
        return std::make_unique<FakeConfirmDeleteViewFromObject>(confirmDeleteFromObject);
    }
    std::unique_ptr<IConfirmDeleteViewColumnDialog> NewConfirmDeleteViewColumn() override
    {
        return std::make_unique<FakeConfirmDeleteViewColumn>(confirmDeleteColumn);
    }
    std::unique_ptr<IConfirmSetViewManualEditOnDialog> NewConfirmSetViewManualEditOn() override
    {
        return std::make_unique<FakeConfirmSetViewManualEditOn>(confirmManualEdit);
    }

    FakeAddEditView::Script addEditView;
    // When false, NewAddEditView returns null in place of a dialog, so a test can see how the
    // caller copes without an editor; the script is then neither read nor written.
    bool addEditViewBuilt = true;
    FakeAddEditViewColumn::Script addEditColumn;
    FakeAddEditViewFromObject::Script addEditFromObject;
    ConfirmScript confirmDeleteFromObject;
    ConfirmScript confirmDeleteColumn;
    FakeConfirmSetViewManualEditOn::Script confirmManualEdit;
};

} // namespace testsupport
