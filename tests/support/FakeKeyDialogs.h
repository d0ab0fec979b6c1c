/*
 * Hands out dialogs that work on script state held by FakeKeyDialogs. Each dialog gets a reference
 * to its script or function, so a test can change an answer after the dialog is made, and records
 * add up over several dialogs of one kind. Calls are expected in the order SetFormValues,
 * ShowModal, GetResult: apart from the foreign-key editor, which reads its result straight from
 * the script, a dialog settles its result in ShowModal and answers 2 until then. The
 * FakeKeyDialogs object must outlive its dialogs.
 */
#pragma once
// The key dialogs with answers the tests script: the foreign-key editor
// answers from a script and records what it was given; the unique-constraint
// editor and the two key-column resolution forms call a scripted function
// while "shown", so a test may change the live document as the real dialogs
// do; the substitute-column picker answers a scripted position (0 cancels)
// and records each request.

#include "CDatabaseSchema.h"
#include "CUniqueConstraint.h"
#include "IKeyDialogs.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace testsupport {

class FakeForeignKeyEditor : public IAddEditForeignKeyDialog {
public:
    struct Script {
        // Only 1 makes the editor report itself dirty; the default 2 leaves it unchanged.
        int32_t result = 2;
        int32_t childTableID = 0;
        int32_t parentTableID = 0;
        int32_t constraintID = -1;
        udtForeignKeyProperties properties;
        ForeignKeyColumnList columns{1};
        // What SetFormValues received.
        bool add = false;
        int32_t givenChild = 0;
        int32_t givenParent = 0;
        int32_t givenConstraint = 0;
        bool givenChildLock = false;
        bool givenUseCustomName = false;
        int shows = 0;
    };
    explicit FakeForeignKeyEditor(Script& script) : m_script(script) {}
    // Of the properties only the custom-name flag is kept, and the column list is not recorded, so
    // a test cannot check the columns through this script.
    void SetFormValues(bool add, CDatabaseSchema*, int32_t, int32_t childTableID, int32_t parentTableID,
                       int32_t constraintID, const udtForeignKeyProperties& properties, const ForeignKeyColumnList&,
                       bool childLock) override
    {
        m_script.add = add;
        m_script.givenChild = childTableID;
        m_script.givenParent = parentTableID;
        m_script.givenConstraint = constraintID;
        m_script.givenChildLock = childLock;
        m_script.givenUseCustomName = properties.blnUseCustomName;
    }
    void ShowModal() override { ++m_script.shows; }
    bool blnDirty() const override { return m_script.result == 1; }
    int32_t GetResult() const override { return m_script.result; }
    // Every argument is overwritten from the script, never from what SetFormValues received. A
    // test that wants the given IDs back must script them; otherwise the caller gets tables 0 and
    // 0 and constraint -1.
    void GetFormValues(int32_t& childTableID, int32_t& parentTableID, int32_t& constraintID,
                       udtForeignKeyProperties& properties, ForeignKeyColumnList& columns) override
    {
        childTableID = m_script.childTableID;
        parentTableID = m_script.parentTableID;
        constraintID = m_script.constraintID;
        properties = m_script.properties;
        columns = m_script.columns;
    }

private:
    Script& m_script;
};

class FakeUniqueConstraintEditor : public IAddEditUniqueConstraintDialog {
public:
    struct Script {
        // Changes the live constraint while "open"; returns the result.
        std::function<int32_t(CDatabaseSchema*, int32_t)> onShow;
        // Scripted apart from the result, so a test can pair a changed constraint with any result
        // onShow returns.
        bool dirty = false;
        // Written only when the shown ID is found in the document; otherwise it keeps its earlier
        // value.
        bool sawBeingEdited = false;
        int shows = 0;
    };
    explicit FakeUniqueConstraintEditor(Script& script) : m_script(script) {}
    void SetFormValues(bool, CDatabaseSchema* dbs, int32_t id) override
    {
        m_dbs = dbs;
        m_id = id;
    }
    void ShowModal() override
    {
        ++m_script.shows;
        int32_t index = 0;
        // The flag is read before onShow runs, since onShow may change the live document and the
        // index found here might then no longer fit.
        if (m_dbs && m_dbs->IsValidUniqueConstraintID(m_id, index))
            m_script.sawBeingEdited = m_dbs->clsUniqueConstraint(index)->blnBeingEdited();
        m_result = m_script.onShow ? m_script.onShow(m_dbs, m_id) : 2;
    }
    bool blnDirty() const override { return m_script.dirty; }
    int32_t GetResult() const override { return m_result; }

private:
    Script& m_script;
    CDatabaseSchema* m_dbs = nullptr;
    int32_t m_id = 0;
    int32_t m_result = 2;
};

// One class serves three factories; what sets them apart is the function each passes in and the
// counter it raises, if any.
class FakeResolutionDialog : public IKeyColumnResolutionDialog {
public:
    explicit FakeResolutionDialog(std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)>& onShow)
        : m_onShow(onShow) {}
    void SetFormValues(CDatabaseSchema* dbs, int32_t id, int32_t position) override
    {
        m_dbs = dbs;
        m_id = id;
        m_position = position;
    }
    // The function's return value becomes the result, so returning 1 also makes the dialog dirty.
    // With no function set the dialog acts as cancelled, with 2.
    void ShowModal() override { m_result = m_onShow ? m_onShow(m_dbs, m_id, m_position) : 2; }
    bool blnDirty() const override { return m_result == 1; }
    int32_t GetResult() const override { return m_result; }

private:
    // A reference, not a copy: a function assigned after the dialog was made is still the one that
    // runs.
    std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)>& m_onShow;
    CDatabaseSchema* m_dbs = nullptr;
    int32_t m_id = 0;
    int32_t m_position = 0;
    int32_t m_result = 2;
};

class FakeSubstituteColumnPicker : public ISelectSubstituteColumnByDataTypeDialog {
public:
    struct Script {
        // The position picked; 0 or less cancels.
        int32_t answer = 0;
        // "column/dataType/tableIndex" for every request.
        QStringList calls;
    };
    explicit FakeSubstituteColumnPicker(Script& script) : m_script(script) {}
    // Logged here and not in ShowModal, so a request counts even if the picker is never shown.
    // Column "Price" of type "Money" with table index 3 gives "Price/Money/3".
    void SetFormValues(CDatabaseSchema*, const QString& columnName, const QString& dataType,
                       int32_t tableIndex) override
    {
        m_script.calls.append(columnName + QStringLiteral("/") + dataType + QStringLiteral("/")
                              + QString::number(tableIndex));
    }
    // An answer of 4 gives result 1 and position 4; an answer of 0 or -1 gives result 2.
    void ShowModal() override { m_result = m_script.answer > 0 ? 1 : 2; }
    bool blnDirty() const override { return false; }
    int32_t GetResult() const override { return m_result; }
    void GetFormValues(int32_t& columnPosition) const override { columnPosition = m_script.answer; }

private:
    Script& m_script;
    int32_t m_result = 2;
};

class FakeKeyDialogs : public IKeyDialogs {
public:
    std::unique_ptr<IAddEditForeignKeyDialog> NewAddEditForeignKey() override
    {
        return std::make_unique<FakeForeignKeyEditor>(foreignKey);
    }
    std::unique_ptr<IAddEditUniqueConstraintDialog> NewAddEditUniqueConstraint() override
    {
        return std::make_unique<FakeUniqueConstraintEditor>(uniqueConstraint);
    }
    std::unique_ptr<IKeyColumnResolutionDialog> NewAddPrimaryKeyColumnToForeignKeys() override
    {
        return std::make_unique<FakeResolutionDialog>(onResolution);
    }
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessAddedUniqueConstraintColumnReferences() override
    {
        // The primary-key form shares onResolution but raises no counter, so this count tells a
        // test which of the two was asked for. It counts dialogs made, not shown.
        ++uniqueResolutions;
        return std::make_unique<FakeResolutionDialog>(onResolution);
    }
    std::unique_ptr<ISelectSubstituteColumnByDataTypeDialog> NewSelectSubstituteColumnByDataType() override
    {
        return std::make_unique<FakeSubstituteColumnPicker>(picker);
    }
    std::unique_ptr<IKeyColumnResolutionDialog> NewProcessForeignKeyColumnDataTypeChange() override
    {
        ++dataTypeChanges;
        return std::make_unique<FakeResolutionDialog>(onDataTypeChange);
    }

    FakeForeignKeyEditor::Script foreignKey;
    FakeUniqueConstraintEditor::Script uniqueConstraint;
    // Receives the document, ID and position given to SetFormValues, and serves both the
    // primary-key and the unique-constraint form.
    std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)> onResolution;
    int uniqueResolutions = 0;
    FakeSubstituteColumnPicker::Script picker;
    // "Data Type Changed": acts on the live document, returns the result.
    std::function<int32_t(CDatabaseSchema*, int32_t, int32_t)> onDataTypeChange;
    int dataTypeChanges = 0;
};

} // namespace testsupport
