#pragma once
// The base of the editors that hand back a code object's whole CREATE text
// (the stored-procedure and function editors): a values dialog over one SQL
// editor control. The object's name and owner are read out of the text for
// the caption and the checks; OK refuses a name that is taken, blank or
// starts with a digit, listing every problem; Ctrl+S runs the syntax check
// of the whole, untrimmed text; Alt+Enter maximizes and restores; Esc and
// the close box take the Cancel path, which asks only after a change. No
// button is the default: Enter is a line break in the text.
//
// A subclass describes its kind (CodeTextEditorKind), builds its form, hands
// the shared controls to SetUpCodeTextEditor and answers the object's text.

#include "CLiveEditorForm.h"

#include <QString>

#include <cstdint>

class CDatabaseSchema;
class CKeyPreview;
class QBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class ctlSQLTextBox;

struct CodeTextEditorKind {
    QString formName;          // "frmAddEditFunction"
    int32_t createKind = 0;    // the ExtractNameFromCreateSQL kind
    QString objectWord;        // "Function", "Stored Procedure"
    int32_t widthTwips = 0;    // the size it first opens with
    int32_t heightTwips = 0;
};

class CCodeTextEditorForm : public CLiveEditorForm {
    Q_OBJECT
public:
    CCodeTextEditorForm(const CodeTextEditorKind& kind, QWidget* parent);
    ~CCodeTextEditorForm() override;

    // Accepts the document and the object's ID, or logs why not.
    void SetCodeObjectValues(bool add, CDatabaseSchema* document, int32_t objectID);
    // The box's whole text, untrimmed.
    QString GetCodeText() const;

    ctlSQLTextBox* rtbSQL() const { return m_rtbSQL; }

    void UpdateNameInCaption();
    bool ValidName(QString& problems);
    bool ValidData() override;
    bool CanIValidateSyntax();
    void ValidateSQLSyntax();
    void btnOK_Click() override;
    void btnCancel_Click() override;
    // The window keys: True when consumed.
    virtual bool Form_KeyDown(int key, int16_t shift);
    // At least the kind's opening size.
    QSize sizeHint() const override;

    // "Add Function " or "Edit Function " with owner.name (or the name alone).
    static QString CodeTextCaption(const QString& objectWord, bool add, const QString& createText, int32_t createKind);

protected:
    // The shared controls; the box goes into layout at index.
    void SetUpCodeTextEditor(QWidget* frame, QBoxLayout* layout, int index, QPushButton* validate, QPushButton* ok,
                             QPushButton* cancel, QLabel* maximize);
    void Form_Activate() override;
    // Loading and the steps after it.
    virtual void LoadFormControls();
    virtual void AfterFirstActivation() {}
    // The kind's look-ups.
    virtual bool IsValidObjectID(const CDatabaseSchema& document, int32_t objectID) const = 0;
    // The object's stored text; false when the object is missing.
    virtual bool ReadStoredText(QString& text) const = 0;
    // Where Ctrl+Shift+Tab in the box goes.
    virtual QWidget* BackTabTarget() const = 0;
    // The window keys beyond Ctrl+S and Alt+Enter.
    virtual bool WouldConsumeExtraKey(int key, int16_t shift) const;

private:
    void rtbSQL_KeyDown(int& keyCode, int& shift);

    CodeTextEditorKind m_kind;
    ctlSQLTextBox* m_rtbSQL = nullptr;
    QPushButton* m_btnValidateSyntax = nullptr;
    CKeyPreview* m_keys = nullptr;
};
