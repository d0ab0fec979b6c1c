#pragma once
// A text window of the program's own: an editable text the program handed
// over (the combined script, the collected errors), coloured as SQL, with
// copy, find and replace, and Save As. It writes no file until the user
// saves, and a failed save leaves an earlier file at that path whole.
// Closing a window whose text the user edited asks whether to save first.
// It is a plain top-level widget, never a QMainWindow, so that it is never
// taken for the program's main window.

#include <QWidget>
#include <QString>

#include <memory>

class ctlSQLTextBox;
namespace Ui {
class frmTextWindow;
}

class frmTextWindow : public QWidget {
    Q_OBJECT
public:
    explicit frmTextWindow(QWidget* parent = nullptr);
    ~frmTextWindow() override;

    // The text, and the caller's title as the caption ("Untitled - " and the
    // product name when empty). The text counts as unedited.
    void SetText(const QString& text, const QString& title);
    // The text as the window holds it, line breaks as CR LF.
    QString Text() const;
    ctlSQLTextBox* rtbText() const { return m_rtbText; }
    // Sized and placed over the window the user worked in (the main window),
    // inside the screen's free area.
    void PlaceOver(const QWidget* owner);

    // Asks for a path (the Save As dialog) and writes the text there; false
    // when cancelled or the write failed (the reason is shown).
    bool SaveAs();
    // Writes the text as UTF-8 to the path through a temporary file that
    // replaces the file only when complete; a failure shows the file and the
    // system's reason and is logged.
    bool SaveTo(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void WireMenus();

    std::unique_ptr<Ui::frmTextWindow> m_ui;
    ctlSQLTextBox* m_rtbText = nullptr;
    QString m_title;
};
