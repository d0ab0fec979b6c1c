#pragma once
// The "Overwrite File?" prompt: the path of a file that already exists,
// shortened from its start with "..." to the width of its label, and five
// buttons: "&Yes" (6), "Yes to All" (6, to all), "&No" (7), "No to All" (7,
// to all), "&Cancel" (2; also Esc and the close box). GetFormValues reads the
// answer whatever closed the prompt; 2 until a button is pressed. An empty or
// blank path is logged and closes the prompt at once with 2.
//
// Layout: frmConfirmFileOverwrite.ui (picture and path, the question, the
// button row). Fixed size; no default button, "&Yes" has the focus first.

#include "CDialogForm.h"

#include <QString>

#include <cstdint>
#include <memory>

class QFontMetrics;

namespace Ui {
class frmConfirmFileOverwrite;
}

class frmConfirmFileOverwrite : public CDialogForm {
    Q_OBJECT
public:
    explicit frmConfirmFileOverwrite(QWidget* parent = nullptr);
    ~frmConfirmFileOverwrite() override;

    void SetFormValues(const QString& path);
    void GetFormValues(int32_t& answer, bool& toAll) const;

    Ui::frmConfirmFileOverwrite* ui() const { return m_ui.get(); }

    // The path as the label shows it within width pixels of the font: whole
    // when it fits, else "..." and the path without its first k characters,
    // k the smallest from 4 up for which it fits (or the measure stops
    // shrinking).
    static QString FitPathToWidth(const QString& path, const QFontMetrics& metrics, int width);

    void btnCancel_Click() override;

protected:
    void Form_Activate() override;

private:
    void Clear();
    void LoadFormControls();
    void Answer(int32_t answer, bool toAll);

    std::unique_ptr<Ui::frmConfirmFileOverwrite> m_ui;
    QString m_strPath;
    int32_t m_lngAnswer = 2;
    bool m_blnToAll = false;
};
