#pragma once
// The view editor's size and its two sizing bars: the split between the
// column and from-object frames on the General tab, and between the
// generated statement and the user SQL on the SQL tab. A press shows a drag
// line that follows the mouse inside its band; the release applies the new
// split (with a beep when the band clamped it). A resize keeps the lower
// boxes' splits while the page leaves room for them. Positions are in the
// coordinates of the bar's page.

#include <QObject>

class IViewEditorFrame;
class QEvent;
class QWidget;
class ctlSQLTextBox;

namespace Ui {
class frmAddEditView;
}

class CViewEditorSizingBars : public QObject {
public:
    explicit CViewEditorSizingBars(IViewEditorFrame& frame);

    // The drag lines, the bars' cursor and filter, the least and the first size.
    void Wire();
    void ApplySplits();
    // After the dialog's resize.
    void Resized();
    // The bars' paint and mouse; True when the event was a bar's.
    bool BarEvent(QObject* watched, QEvent* event);
    // A drag in progress stops, its split unchanged.
    void EndSizing();

    void SizingBarPress(bool sqlBar, Qt::MouseButton button, int y);
    void SizingBarRelease(bool sqlBar, int y);
    bool blnSQLSizing() const { return m_blnSQLSizing; }
    bool blnWizardSizing() const { return m_blnWizardSizing; }
    int FromFrameSplit() const { return m_fromHeight; }
    QWidget* WizardDragLine() const { return m_picWizardDragLine; }
    QWidget* SQLDragLine() const { return m_picSQLDragLine; }

private:
    void SizingBarMove(bool sqlBar, int y);

    IViewEditorFrame& m_frame;
    Ui::frmAddEditView& m_ui;
    ctlSQLTextBox* const m_rtbSQL;
    ctlSQLTextBox* const m_rtbUserSQL;
    bool m_blnSQLSizing = false;
    bool m_blnWizardSizing = false;
    int m_fromHeight = 0;
    int m_userSQLHeight = 0;
    QWidget* m_picWizardDragLine = nullptr;
    QWidget* m_picSQLDragLine = nullptr;
};
