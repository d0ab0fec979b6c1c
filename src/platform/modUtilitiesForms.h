#pragma once
// The form and control helpers of modUtilities that work on widgets: the busy
// state of a form, focus, list and combo box selection, hit testing, trimming
// a form's text fields, opening web addresses, closing every window and the
// Ignore / Ignore All / Cancel prompt. The widget-free helpers (the screen
// pointer, CatchUp, DisplayHelp) are in modUtilities.h.

#include "modUtilities.h"

#include <QString>

#include <cstdint>
#include <string>

class QComboBox;
class QListWidget;
class QToolBar;
class QWidget;

// Busy: hourglass pointer and the form disabled; not busy: default pointer
// and enabled. No nesting. Returns the form's enabled state before the call.
bool SetBusyCursor(QWidget* form, bool busy);
// A window of one size has nothing to maximise to: its maximise and
// minimise buttons go, and without the customize hint (where the platform
// draws every button) it names its own title, system menu and close box.
// Call before the window is shown.
void DropMaximiseButton(QWidget* window);
// Focuses the control when it is visible (in effect: it and every parent are
// shown) and enabled, else the fallback (when that is visible and enabled).
// True when a control got the focus.
bool SetObjectFocus(QWidget* control, QWidget* fallback = nullptr);
// The order of every sorted list of the program (list boxes, list views,
// the schema explorer): texts compared without regard to case, ties broken
// by exact comparison.
bool ListTextLess(const QString& a, const QString& b);
// A text's place in that order, made once: texts sorted by their keys, ties
// broken exactly, stand as ListTextLess puts them, without folding each text
// again at every comparison of a long sort.
std::u32string ListTextKey(const QString& text);
// ListTextLess of two texts given with their ListTextKey.
bool ListTextKeyLess(const std::u32string& keyA, const QString& a, const std::u32string& keyB, const QString& b);
// Puts the list box's items in that order, keeping the current item.
void SortListBox(QListWidget* list);
// Selects the item at index, or the last item when index is past the end
// (written back); an empty list is left alone.
void HighlightNextInListBox(QListWidget* list, int32_t& index);
// Sets the top row and the selected row (both clamped into the list) and
// scrolls the selected row into view.
void SelectListBoxItem(QListWidget* list, int32_t index, int32_t topIndex);
// Selects the first item whose data (Qt::UserRole) is the value.
void SelectListBoxItemByItemData(QListWidget* list, int32_t value);
void SelectComboBoxItem(QComboBox* combo, int32_t value);
// The first row in view (0 for an empty list).
int32_t GetListBoxTopIndex(const QListWidget* list);
// Scrolls so that the item (index clamped into the list) is visible.
void EnsureListBoxItemVisible(QListWidget* list, int32_t index);
// The item at the y position (viewport pixels), or -1.
int32_t HitTestListBox(QListWidget* list, float y);
// The list's tooltip becomes the text of the item at the y position, or empty.
void SetListBoxItemToolTip(QListWidget* list, float y);
// The 1-based index of the first visible, enabled button (action) of the
// toolbar whose horizontal extent holds x, or 0. Positions in toolbar pixels.
int32_t HitTestToolbarButtons(QToolBar* toolbar, float x, float y);
// Trims blanks (code 32) at both ends of every text field of the form.
void TrimAllFormTextBoxes(QWidget* form);
// Opens a web address in the browser. An address without a scheme gets
// "http://"; only http and https addresses are opened.
void BrowseURL(QWidget* form, const QString& address);
// Closes every top-level window, the last opened first.
void ExitApplication();
// The Ignore / Ignore All / Cancel question for a failed statement:
// 5 ignore, 6 ignore all, 2 cancel.
int32_t PromptIgnoreIgnoreAllCancel(const QString& failureText, QWidget* owner = nullptr);
