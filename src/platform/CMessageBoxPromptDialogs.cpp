// The overwrite prompt and the Ignore / Ignore All / Cancel prompt as plain message boxes.
#include "CMessageBoxPromptDialogs.h"

#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// The widest path the overwrite prompt shows, in pixels.
constexpr int kPathWidth = 420;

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

QString CMessageBoxPromptDialogs::ShortenedPath(const QString& path, int width)
{
    const QFontMetrics metrics(QApplication::font());
    QString shown = path;
    // Drop characters from the start behind "..." until the rest fits.
    for (qsizetype cut = 1; cut < path.size() && metrics.horizontalAdvance(shown) > width; ++cut)
        shown = QStringLiteral("...") + path.mid(cut);
    return shown;
}

QWidget* CMessageBoxPromptDialogs::Owner(QObject* owner) const
{
    if (QWidget* widget = qobject_cast<QWidget*>(owner))
        return widget;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_mainWindow;
}

int32_t CMessageBoxPromptDialogs::ConfirmFileOverwrite(const QString& path, bool& toAll)
{
    toAll = false;
    try {
        QMessageBox box(Owner(nullptr));
        box.setWindowTitle(QStringLiteral("Overwrite File?"));
        box.setIcon(QMessageBox::Question);
        box.setTextFormat(Qt::PlainText);
        box.setText(ShortenedPath(TrimBlanks(path), kPathWidth) + QLatin1Char('\n')
                    + QStringLiteral("already exists.  Do you want to overwrite it?"));
        // Answers 8 and 9 stand for the two "to all" buttons.
        const int32_t answer = RunBox(box,
                                      {{QStringLiteral("&Yes"), vbYes},
                                       {QStringLiteral("Yes to All"), 8},
                                       {QStringLiteral("&No"), vbNo},
                                       {QStringLiteral("No to All"), 9},
                                       {QStringLiteral("&Cancel"), vbCancel}},
                                      vbCancel);
        if (answer == 8 || answer == 9) {
            toAll = true;
            return answer == 8 ? vbYes : vbNo;
        }
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("CMessageBoxPromptDialogs::ConfirmFileOverwrite"), false);
        return vbCancel;
    }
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
