#pragma once
// The view editor's least size and its two sizing bars: the split between
// the Select and From frames on the Wizard tab, and between the generated
// statement and the user SQL on the SQL tab. A press shows a drag line that
// follows the mouse inside its band; the release applies the new split (with
// a beep when the band clamped it). A resize keeps the lower boxes' splits
// while the page leaves room for them. Positions are in the coordinates of
// the bar's page; no drag starts while the SQL is hand-written.

#include "IViewEditorFrame.h"

#include <QObject>

class QEvent;

class CViewEditorSizingBars : public QObject {
public:
    // Makes the drag lines, watches the bars' paint and mouse (their cursor is the
    // design's) and the dialog's resize, and applies the design splits and the least size.
    CViewEditorSizingBars(IViewEditorFrame& frame, udtViewSizingBar wizard, udtViewSizingBar sql);

    // A drag in progress stops, its split unchanged; False when none was.
    bool EndSizing();

    void SizingBarPress(bool sqlBar, Qt::MouseButton button, int y);
    void SizingBarRelease(bool sqlBar, int y);
    bool blnSQLSizing() const { return m_bars[1].sizing; }
    bool blnWizardSizing() const { return m_bars[0].sizing; }
    int FromFrameSplit() const { return m_bars[0].lowerHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bar {
        udtViewSizingBar shape;
        int32_t leastTwips;
        int lowerHeight;
        bool sizing = false;
        QWidget* dragLine = nullptr;
    };
    void ApplySplits();
    void SizingBarMove(bool sqlBar, int y);

    IViewEditorFrame& m_frame;
    Bar m_bars[2];
};
