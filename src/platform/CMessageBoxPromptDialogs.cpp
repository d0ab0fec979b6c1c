// The Ignore / Ignore All / Cancel prompt as a plain message box.
#include "CMessageBoxPromptDialogs.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// Shows the box with its buttons (text, answer, role) and answers the one
// clicked; Escape, the close box and anything else answer cancelAnswer.
int32_t RunBox(QMessageBox& box, const std::vector<std::pair<QString, int32_t>>& buttons, int32_t cancelAnswer)
{
    std::vector<std::pair<QAbstractButton*, int32_t>> choices;
    for (const auto& [text, answer] : buttons) {
        QAbstractButton* button =
            box.addButton(text, answer == cancelAnswer ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        choices.emplace_back(button, answer);
        if (answer == cancelAnswer)
            box.setEscapeButton(button);
        if (choices.size() == 1)
            box.setDefaultButton(static_cast<QPushButton*>(button));
    }
    box.setEnabled(true);
    box.exec();
    for (const auto& [button, answer] : choices) {
        if (button == box.clickedButton())
            return answer;
    }
    return cancelAnswer;
}

} // namespace

QWidget* CMessageBoxPromptDialogs::Owner(QObject* owner) const
{
    if (QWidget* widget = qobject_cast<QWidget*>(owner))
        return widget;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_mainWindow;
}

int32_t CMessageBoxPromptDialogs::IgnoreIgnoreAllCancel(const QString& failureText, QObject* owner)
{
    try {
        QMessageBox box(Owner(owner));
        box.setWindowTitle(QStringLiteral("Ignore - Ignore All - Cancel"));
        box.setIcon(QMessageBox::Warning);
        box.setTextFormat(Qt::PlainText);
        const QString message = SuperTrim(failureText);
        box.setText(QStringLiteral("The following error has occured:") + QStringLiteral("\n\n")
                    + (message.isEmpty() ? QStringLiteral("Error message not provided") : message));
        return RunBox(box,
                      {{QStringLiteral("&Ignore"), vbIgnore},
                       {QStringLiteral("Ignore &All"), vbYes},
                       {QStringLiteral("&Cancel"), vbCancel}},
                      vbCancel);
    } catch (...) {
        ReportFailure(QStringLiteral("CMessageBoxPromptDialogs::IgnoreIgnoreAllCancel"), false);
        return vbCancel;
    }
}
