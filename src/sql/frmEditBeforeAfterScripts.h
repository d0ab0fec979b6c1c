#pragma once
// The "Before/After Scripts" dialog: the ten before-script and ten
// after-script pages of a document, one tab per kind, each with one SQL box
// that shows one page at a time (the other pages held as plain texts) and a
// page list. The pages are read from the document on the first activation.
// blnDirty: a box changed its page, or a page was left after a change (an
// undone edit counts). OK gives 1 only when something changed; Cancel asks
// "Cancel Before/After Scripts?" then. GetFormValues hands back both page
// lists, the shown pages from their boxes.
//
// Aids: Alt+PageUp/Alt+PageDown move the pages of the tab in front; on the
// After Script tab Paste Insert (Alt+I, the button, Enter in the table list)
// puts a boilerplate INSERT of the chosen table at the after-script box's
// caret on lines of its own, and Alt+Up/Alt+Down move through the table
// list; Ctrl+S and the syntax buttons hand the visible page to the
// document's syntax check; Alt+Enter maximizes or restores. In a box Ctrl+Tab
// and Shift+Tab leave it; plain Tab indents.
//
// Layout: frmEditBeforeAfterScripts.ui (the two tabs, OK and Cancel centred).
// Resizable; the SQL boxes take the room.

#include "CDialogForm.h"
#include "IDocumentDialogs.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CKeyPreview;
class QComboBox;
class ctlSQLTextBox;

namespace Ui {
class frmEditBeforeAfterScripts;
}

class frmEditBeforeAfterScripts : public CDialogForm, public IEditBeforeAfterScriptsDialog {
    Q_OBJECT
public:
    explicit frmEditBeforeAfterScripts(QWidget* parent = nullptr);
    ~frmEditBeforeAfterScripts() override;

    void SetFormValues(CDatabaseSchema* document, bool before) override;
    void GetFormValues(QStringList& beforePages, QStringList& afterPages) const override;

    Ui::frmEditBeforeAfterScripts* ui() const { return m_ui.get(); }
    ctlSQLTextBox* rtbBeforeScript() const { return m_rtbBeforeScript; }
    ctlSQLTextBox* rtbAfterScript() const { return m_rtbAfterScript; }

    void BeforeScriptsPageUp();
    void BeforeScriptsPageDown();
    void AfterScriptsPageUp();
    void AfterScriptsPageDown();
    void ValidateSQLSyntax();
    bool CanIValidateSyntax();
    void CreateTableInsertStatement();
    QString PrepareInsertStatement(const QString& statement) const;

    void btnOK_Click() override;
    void btnCancel_Click() override;

    // Opens at its designed size (the modal show sizes a dialog to this).
    QSize sizeHint() const override;

    // The minimum size in twips.
    static constexpr int32_t MinimumWidthTwips = 6000;
    static constexpr int32_t MinimumHeightTwips = 5190;

protected:
    void Form_Activate() override;

private:
    void Clear();
    void WireControls();
    void LoadFormControls();
    void LoadScriptPages();
    void PageList_Click(bool before);
    void PageStep(bool before, int step);
    void tabScripts_Click(int tabLeft);
    bool Form_KeyDown(int key, int16_t shift, bool act);
    bool HandleBeforeScriptTabKeyDown(int key, int16_t shift, bool act);
    bool HandleAfterScriptTabKeyDown(int key, int16_t shift, bool act);
    void rtbScript_KeyDown(bool before, int& keyCode, int& shift);
    ctlSQLTextBox* VisibleScriptBox() const;

    std::unique_ptr<Ui::frmEditBeforeAfterScripts> m_ui;
    ctlSQLTextBox* m_rtbBeforeScript = nullptr;
    ctlSQLTextBox* m_rtbAfterScript = nullptr;
    CKeyPreview* m_keys = nullptr;
    CDatabaseSchema* m_dbsSourceDatabaseSchema = nullptr;
    bool m_blnShowBeforeScript = true;
    QStringList m_strBeforeScriptPages;
    QStringList m_strAfterScriptPages;
    int32_t m_lngBeforeScriptPage = 0;
    int32_t m_lngAfterScriptPage = 0;
    int m_intCurrentTab = 0;
};
