#pragma once
// The failed-statement prompt: the error of a statement that failed while a
// generated script runs in a database, and Ignore (5), Ignore All (6) or
// Cancel (2; also Escape and the close box). The dialog sizes itself to the
// message (its text measured in the dialog's font, within 400 to 600 pixels
// wide and 90 to 250 high for the text) and never below 6450 x 3000 twips;
// it resizes with its border, Alt+Enter toggles maximized. Its first
// activation raises it, alerts and beeps.
//
// Layout: frmIgnoreIgnoreAllCancel.ui (the label, the read-only text box
// without wrapping, the borderless button frame centred below).

#include "CDialogForm.h"

#include <QString>
#include <cstdint>
#include <memory>

class CBusyCursor;

namespace Ui {
class frmIgnoreIgnoreAllCancel;
}

class frmIgnoreIgnoreAllCancel : public CDialogForm {
    Q_OBJECT
public:
    explicit frmIgnoreIgnoreAllCancel(QWidget* parent = nullptr);
    ~frmIgnoreIgnoreAllCancel() override;

    void SetFormValues(const QString& message);
    Ui::frmIgnoreIgnoreAllCancel* ui() const { return m_ui.get(); }
    const QString& strMessage() const { return m_strMessage; }

    void btnIgnore_Click();
    void btnIgnoreAll_Click();
    void btnCancel_Click() override;

    // The size SetOptimalFormSize gives the window for the message, in
    // pixels, before the minimum raises it.
    QSize OptimalSize() const;
    static QSize MinimumSizePixels();

protected:
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clear();
    void LoadFormControls();
    void SetOptimalFormSize();

    std::unique_ptr<Ui::frmIgnoreIgnoreAllCancel> m_ui;
    QString m_strMessage;
};

// Loads the prompt, hands it the message, shows it over the owner (none:
// application-modal, centred on the screen), reads the answer and unloads
// it: 5, 6 or 2 (also when anything fails).
int32_t RunIgnoreIgnoreAllCancelPrompt(const QString& failureText, QWidget* owner);
