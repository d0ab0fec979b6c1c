#pragma once
// The editing surface of the SQL text box: a plain-text edit without its
// own undo and without Qt's context menu, whose limit on characters holds
// for the user's direct input only. A typed character beyond the limit is
// refused with a beep; a paste or a drop inserts what fits, with a beep when
// it was cut. Text laid in by code is never cut.

#include <QPlainTextEdit>

#include <cstdint>

class CSQLTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CSQLTextEdit(QWidget* parent = nullptr);

    // The most characters the user's input may bring the text to (a line
    // break counts one); 0 means no limit.
    int32_t MaxLength() const { return m_maxLength; }
    void SetMaxLength(int32_t maxLength) { m_maxLength = maxLength; }

    // How many characters of an insertion of the given length fit in place
    // of the current selection.
    int32_t RoomFor(int32_t length) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int32_t m_maxLength = 0;
};
