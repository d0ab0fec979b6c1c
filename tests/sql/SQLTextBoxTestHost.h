#pragma once
// A small host dialog for the SQL text box, as the editor dialogs will hold
// it: built from a constant table of stored settings, with MaxLength and
// Text set at load, every event recorded, and handlers a test may set.

#include "TestSupport.h"
#include "ctlSQLTextBox.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <functional>

namespace SQLTextBoxTesting {

// The settings every editor dialog stores for its editors.
inline const SQLTextBoxSettings& EditorSettings()
{
    static const SQLTextBoxSettings settings = {{QStringLiteral("fontsize"), 9.75}};
    return settings;
}

class SQLTextBoxHost : public QDialog {
public:
    explicit SQLTextBoxHost(const SQLTextBoxSettings& settings = EditorSettings())
    {
        auto* layout = new QVBoxLayout(this);
        box = new ctlSQLTextBox(settings, this);
        layout->addWidget(box);
        resize(640, 400);
        QObject::connect(box, &ctlSQLTextBox::KeyDown, this, [this](int& code, int& shift) {
            events.push_back(QStringLiteral("KeyDown ") + QString::number(code) + QLatin1Char(' ')
                             + QString::number(shift));
            if (onKeyDown)
                onKeyDown(code, shift);
        });
        QObject::connect(box, &ctlSQLTextBox::KeyPress, this, [this](int& code) {
            events.push_back(QStringLiteral("KeyPress ") + QString::number(code));
            if (onKeyPress)
                onKeyPress(code);
        });
        QObject::connect(box, &ctlSQLTextBox::KeyUp, this, [this](int& code, int& shift) {
            events.push_back(QStringLiteral("KeyUp ") + QString::number(code) + QLatin1Char(' ')
                             + QString::number(shift));
        });
        QObject::connect(box, &ctlSQLTextBox::MouseDown, this, [this](int& button, int& shift, int&, int&) {
            events.push_back(QStringLiteral("MouseDown ") + QString::number(button) + QLatin1Char(' ')
                             + QString::number(shift));
        });
        QObject::connect(box, &ctlSQLTextBox::MouseUp, this, [this](int& button, int& shift, int&, int&) {
            events.push_back(QStringLiteral("MouseUp ") + QString::number(button) + QLatin1Char(' ')
                             + QString::number(shift));
            if (onMouseUp)
                onMouseUp(button, shift);
        });
        QObject::connect(box, &ctlSQLTextBox::Change, this, [this]() { ++changeCount; });
        QObject::connect(box, &ctlSQLTextBox::SelChange, this, [this]() { ++selChangeCount; });
    }

    // Load as an editor dialog does: the limit, then the text.
    void Load(const QString& text)
    {
        box->setMaxLength(64000);
        box->setText(text);
    }

    // Shown, active and with the focus in the editor.
    void ShowWithFocus()
    {
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
        box->hWnd()->setFocus();
        QApplication::processEvents();
    }

    QPlainTextEdit* editor() const { return box->hWnd(); }

    ctlSQLTextBox* box = nullptr;
    QStringList events;
    int changeCount = 0;
    int selChangeCount = 0;
    std::function<void(int&, int&)> onKeyDown;
    std::function<void(int&)> onKeyPress;
    std::function<void(int&, int&)> onMouseUp;
};

// Types the text key by key into the editor (CR LF or LF as Return).
inline void TypeText(QWidget* editor, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('\n'))
            QTest::keyClick(editor, Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (c.unicode() < 0x80)
            QTest::keyClick(editor, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The foreground colour the highlighter gives the character at the
// position of the editor (invalid for the palette's colour).
inline QColor ShownColour(QPlainTextEdit* editor, int position)
{
    const QTextBlock block = editor->document()->findBlock(position);
    const int offset = position - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format.hasProperty(QTextFormat::ForegroundBrush) ? range.format.foreground().color()
                                                                           : QColor();
    }
    return QColor();
}

} // namespace SQLTextBoxTesting
