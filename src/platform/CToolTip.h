#pragma once
// A tooltip on one control: a plain box or a balloon (enuStyle 1) with an
// optional title and title icon (TTI_INFO, TTI_WARNING, TTI_ERROR), its own
// colours (0 keeps the palette's), delays and a text of lines split at
// CR LF, never wrapped. It is one frameless tooltip window of ours that
// never takes the focus.
//
// A standard tip shows after the mouse has rested on the control for
// lngDelayTime and hides after lngVisibleTime or when the mouse leaves. A
// tracking tip (blnCustomTracking at creation) shows only by Show and hides
// by Hide, a click on it, its close button (on a tracking balloon) or
// lngVisibleTime.

#include "ISubclass.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>

enum enuToolTipIcon : int32_t {
    TTI_NONE = 0,
    TTI_INFO = 1,
    TTI_WARNING = 2,
    TTI_ERROR = 3,
};

class CToolTip : public QObject, public ISubclass {
public:
    CToolTip();
    ~CToolTip() override;

    int32_t lngBackColor() const { return m_lngBackColor; }
    void setLngBackColor(int32_t color);
    int32_t lngForeColor() const { return m_lngForeColor; }
    void setLngForeColor(int32_t color);
    QString strTipTitle() const { return m_strTipTitle; }
    void setStrTipTitle(const QString& title);
    QString strTipText() const { return m_strTipText; }
    // Tabs become five blanks; a changed text builds the tip again.
    void setStrTipText(const QString& text);
    int32_t enuIcon() const { return m_enuIcon; }
    void setEnuIcon(int32_t icon);
    int32_t enuStyle() const { return m_enuStyle; }
    void setEnuStyle(int32_t style) { m_enuStyle = style; }
    int32_t lngVisibleTime() const { return m_lngVisibleTime; }
    void setLngVisibleTime(int32_t milliseconds) { m_lngVisibleTime = milliseconds; }
    int32_t lngDelayTime() const { return m_lngDelayTime; }
    void setLngDelayTime(int32_t milliseconds) { m_lngDelayTime = milliseconds; }
    bool blnCustomTracking() const { return m_blnCustomTracking; }
    void setBlnCustomTracking(bool tracking) { m_blnCustomTracking = tracking; }

    // Builds the tip for the control; nothing for no control (the control
    // known before stays).
    void CreateToolTip(QWidget* control);
    void Destroy();
    // Shows a tracking tip at the control's point, written back in global
    // coordinates.
    void Show(int& x, int& y);
    void Hide();

    // The tip window (null when none) and the control.
    QWidget* TipWindow() const { return m_tip; }
    QWidget* Control() const { return m_control; }

    // The longest part of the text split at CR (a LF after a CR counts in
    // the next part); -1 when that is 0.
    static int32_t GetLongestLineWidth(const QString& text);

    bool WindowProc(QObject* window, QEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTexts();
    void ApplyColors();
    void ShowAt(const QPoint& global);

    int32_t m_lngBackColor = 0;
    int32_t m_lngForeColor = 0;
    QString m_strTipTitle;
    QString m_strTipText;
    int32_t m_enuIcon = TTI_NONE;
    int32_t m_enuStyle = 0;
    int32_t m_lngVisibleTime = 5000;
    int32_t m_lngDelayTime = 500;
    bool m_blnCustomTracking = false;
    bool m_tracking = false;   // as the tip was built
    QPointer<QWidget> m_tip;
    QPointer<QWidget> m_control;
    QTimer m_delay;
    QTimer m_visible;
};
