// Form and control helpers of modUtilities that work on widgets.

#include "modUtilitiesForms.h"

#include "modDialogControls.h"

#include "CBusyCursor.h"
#include "IDesktopLauncher.h"
#include "modGraphicsValues.h"
#include "modUtilities.h"
#include "IPromptDialogs.h"
#include "IUserInterface.h"
#include "modWriteLogUtilities.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Applies small operations to Qt widgets: form state and focus, list and combo box selection, hit
// testing, text trimming, opening web addresses, closing windows and ordering list texts. The list
// box arithmetic rests on two private measures, the first visible row and the height of row 0, so
// it takes rows to be equally high. Selecting a list row clamps it, positions the list, and then
// corrects the scroll if the row is still out of view. Functions with a try block report
// exceptions there and, where they return something, hand back a fallback value.
constexpr int32_t kDivisionByZero = 11;

// Callers dereference the pointer right after this check, so it relies on RaiseObjectNotSet
// leaving by an exception.
void RequireObject(const void* object)
{
    if (!object)
        RaiseObjectNotSet();
}

int32_t ItemCount(const QListWidget* list)
{
    return static_cast<int32_t>(list->count());
}

// The first visible row.
int32_t TopIndex(const QListWidget* list)
{
    // The point is in viewport pixels, so the top left corner finds the first row even when that
    // row is only partly in view.
    const QModelIndex index = list->indexAt(QPoint(0, 0));
    if (index.isValid())
        return index.row();
    // Reached when no item lies at the corner, as in an empty list. The scroll bar's value is a
    // row number only when scrolling goes item by item; in pixel mode it is a distance, so 0 is
    // used instead.
    if (list->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
        return list->verticalScrollBar()->value();
    return 0;
}

void SetTopIndex(QListWidget* list, int32_t row)
{
    // A row outside the list gives a null item, and the scroll position then stays as it is.
    QListWidgetItem* item = list->item(row);
    if (item)
        list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// The height of one row in pixels; a list whose rows have no height cannot
// be measured.
int32_t RowHeight(const QListWidget* list)
{
    int32_t height = 0;
    if (list->count() > 0)
        height = list->visualItemRect(list->item(0)).height();
    // Falls back on the size hint when the first item has no laid-out height. For an empty list
    // the hint is -1, so that case ends in the error below.
    if (height <= 0)
        height = list->sizeHintForRow(0);
    // Callers divide by the result, so only a positive height may be returned.
    if (height <= 0)
        RaiseError(kDivisionByZero, QStringLiteral("Division by zero"));
    return height;
}

bool IsTextField(QWidget* widget)
{
    if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        return true;
    if (!qobject_cast<QLineEdit*>(widget))
        return false;
    // The editors inside combo and spin boxes are not text fields of their own.
    QWidget* parent = widget->parentWidget();
    return !qobject_cast<QComboBox*>(parent) && !qobject_cast<QAbstractSpinBox*>(parent);
}

// An address without a scheme; "host:port" counts as no scheme.
bool HasScheme(const QString& address)
{
    // The digits must run to the end or to a slash, question mark or hash. "host:80/x" therefore
    // counts as host and port, although "host:" alone would also fit the scheme pattern below;
    // that is why this pattern is tried first.
    static const QRegularExpression hostAndPort(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*:[0-9]+(?:[/?#]|$)"));
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (hostAndPort.match(address).hasMatch())
        return false;
    return scheme.match(address).hasMatch();
}

bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // The scheme alone is not enough: "http:page" parses, but it names no host and is refused.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return IsSameText(scheme, QStringLiteral("http"), 1)
        || IsSameText(scheme, QStringLiteral("https"), 1);
}

} // namespace

bool SetBusyCursor(QWidget* form, bool busy)
{
    // Declared outside the try block so that the handler can return the state read before a
    // failure; a null form gives false.
    bool wasEnabled = false;
    try {
        RequireObject(form);
        wasEnabled = form->isEnabled();
        // On a repeated busy call the form is already disabled and has lost its focus widget, so
        // nothing is remembered the second time.
        if (busy) {
            // Disabling a window clears its focus widget: keep it to give back.
            if (wasEnabled)
                RememberBusyFocus(form);
            form->setCursor(Qt::WaitCursor);
            form->setEnabled(false);
        } else {
            // The form must be enabled before the focus is restored, because a disabled widget
            // cannot take keyboard focus.
            form->unsetCursor();
            form->setEnabled(true);
            RestoreBusyFocus(form);
        }
        return wasEnabled;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SetBusyCursor"));
        return wasEnabled;
    }
}



void DropMaximiseButton(QWidget* window)
{
    if (window == nullptr)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    // Flags that already carry the customize hint keep their own choice of title bar parts; only
    // the two size buttons are taken from them.
    if (!(flags & Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // Setting window flags hides a window that is already shown, so it is done only when the flags
    // really change.
    if (flags != window->windowFlags())
        window->setWindowFlags(flags);
}

bool SetObjectFocus(QWidget* control, QWidget* fallback)
{
    try {
        // This also ends the recursion below: the fallback is tried with a null fallback of its
        // own, so at most two controls are considered.
        if (!control)
            return false;
        // Visible in effect: a control inside a hidden panel passes the focus on.
        if (control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return SetObjectFocus(fallback, nullptr);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SetObjectFocus"));
        return false;
    }
}

void HighlightNextInListBox(QListWidget* list, int32_t& index)
{
    try {
        RequireObject(list);
        const int32_t count = ItemCount(list);
        if (count <= 0)
            return;
        // With 5 items, an index of 5 becomes 4, and the caller sees the change. This suits a
        // caller that has just removed the last row and wants its neighbour selected.
        if (index >= count)
            index = count - 1;
        // Passing the present top row keeps the list from jumping unless the selected row is out
        // of view.
        SelectListBoxItem(list, index, TopIndex(list));
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::HighlightNextInListBox"));
    }
}

void SelectListBoxItem(QListWidget* list, int32_t index, int32_t topIndex)
{
    try {
        if (!list || list->count() == 0)
            return;
        const int32_t last = ItemCount(list) - 1;
        RangeCheck(topIndex, 0, last, true, true, false);
        // The requested top row is applied first and the visibility check runs last, so showing
        // the selected row wins when the two conflict.
        SetTopIndex(list, topIndex);
        RangeCheck(index, 0, last, true, true, false);
        list->setCurrentRow(index);
        EnsureListBoxItemVisible(list, index);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SelectListBoxItem"));
    }
}

int32_t GetListBoxTopIndex(const QListWidget* list)
{
    try {
        return list ? TopIndex(list) : 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::GetListBoxTopIndex"));
        return 0;
    }
}

void SelectListBoxItemByItemData(QListWidget* list, int32_t value)
{
    try {
        if (!list)
            return;
        for (int row = 0; row < list->count(); ++row) {
            const QVariant data = list->item(row)->data(Qt::UserRole);
            // An item without data would convert to 0 and wrongly match a search for 0, hence the
            // validity test. Without a match the current row stays.
            if (data.isValid() && data.toInt() == value) {
                list->setCurrentRow(row);
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SelectListBoxItemByItemData"));
    }
}

void SelectComboBoxItem(QComboBox* combo, int32_t value)
{
    try {
        if (!combo)
            return;
        for (int row = 0; row < combo->count(); ++row) {
            const QVariant data = combo->itemData(row);
            // As in the list box search, unset data must not pass for 0; the first match wins, and
            // no match leaves the selection alone.
            if (data.isValid() && data.toInt() == value) {
                combo->setCurrentIndex(row);
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SelectComboBoxItem"));
    }
}

void EnsureListBoxItemVisible(QListWidget* list, int32_t index)
{
    try {
        RequireObject(list);
        if (list->count() == 0)
            return;
        RangeCheck(index, 0, ItemCount(list) - 1, true, true, false);
        const int32_t rowHeight = RowHeight(list);
        // Integer division counts whole rows only, so a row cut off at the bottom edge counts as
        // not visible.
        const int32_t visibleRows = list->viewport()->height() / rowHeight;
        const int32_t top = TopIndex(list);
        // With rows 20 high, a viewport of 110 holds 5 rows. If the top is 3, rows 3 to 7 are in
        // view: row 2 becomes the new top, row 7 moves nothing, and row 9 makes the top 9 - 5 + 1
        // = 5, which puts it last in view.
        if (index < top)
            SetTopIndex(list, index);
        else if (index + 1 > top + visibleRows)
            SetTopIndex(list, std::max(0, index - visibleRows + 1));
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::EnsureListBoxItemVisible"));
    }
}

int32_t HitTestListBox(QListWidget* list, float y)
{
    try {
        RequireObject(list);
        const int32_t rowHeight = RowHeight(list);
        // With top row 3 and rows 20 high, y = 45 gives 3 + 45 / 20 = 5. A position below the last
        // item gives an index past the end, which is turned into -1.
        const int32_t index = TopIndex(list) + RoundHalfEven(y) / rowHeight;
        if (index < 0 || index >= ItemCount(list))
            return -1;
        return index;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::HitTestListBox"));
        return 0;
    }
}

void SetListBoxItemToolTip(QListWidget* list, float y)
{
    try {
        RequireObject(list);
        const int32_t index = HitTestListBox(list, y);
        // The upper bound matters for an empty list: measuring it raises an error, the hit test
        // then answers 0, and there is no item 0 to read.
        if (index >= 0 && index < ItemCount(list))
            list->setToolTip(list->item(index)->text());
        else
            list->setToolTip(QString());
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SetListBoxItemToolTip"));
    }
}

int32_t HitTestToolbarButtons(QToolBar* toolbar, float x, float y)
{
    try {
        RequireObject(toolbar);
        if (y < 0 || y > toolbar->height() || x < 0 || x > toolbar->width())
            return 0;
        const QList<QAction*> actions = toolbar->actions();
        // Hidden and disabled actions are skipped but still counted. If the first action is
        // hidden, a hit on the second returns 2.
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QAction* action = actions.at(i);
            if (!action->isVisible() || !action->isEnabled())
                continue;
            const QWidget* button = toolbar->widgetForAction(action);
            if (!button)
                continue;
            const QRect rect = button->geometry();
            // Both ends are included: a button at 10 with width 24 takes x from 10 to 34. Where
            // neighbours share an edge, the earlier action wins. The height was checked against
            // the whole toolbar only.
            if (rect.left() <= x && x <= rect.left() + rect.width())
                return static_cast<int32_t>(i + 1);
        }
        return 0;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::HitTestToolbarButtons"));
        return 0;
    }
}

void TrimAllFormTextBoxes(QWidget* form)
{
    try {
        RequireObject(form);
        // The search is recursive, so fields inside nested panels and group boxes are trimmed too.
        const QList<QWidget*> children = form->findChildren<QWidget*>();
        for (QWidget* child : children) {
            // An editing surface that asks to keep its text (SQL) is passed over.
            if (!IsTextField(child) || child->property("tw_keepUntrimmed").toBool())
                continue;
            if (auto* line = qobject_cast<QLineEdit*>(child)) {
                const QString trimmed = TrimBlanks(line->text());
                // Writing the text back resets the cursor and the undo history, so a field with
                // nothing to trim is left untouched. The other two field kinds follow the same
                // rule.
                if (trimmed != line->text())
                    line->setText(trimmed);
            } else if (auto* rich = qobject_cast<QTextEdit*>(child)) {
                const QString text = rich->toPlainText();
                const QString trimmed = TrimBlanks(text);
                if (trimmed != text)
                    rich->setPlainText(trimmed);
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(child)) {
                const QString text = plain->toPlainText();
                const QString trimmed = TrimBlanks(text);
                if (trimmed != text)
                    plain->setPlainText(trimmed);
            }
        }
    } catch (...) {
        ReportFailureLine(QStringLiteral("modUtilities::TrimAllFormTextBoxes(). "));
    }
}

void BrowseURL(QWidget* form, const QString& address)
{
    try {
        // The busy look around the call; what was there before comes back
        // at the end, also after a failure.
        CBusyCursor busy;
        busy.Initialize(form);
        busy.SetBusyCursor(true);
        QString target = address.trimmed();
        if (!HasScheme(target))
            target = QStringLiteral("http://") + target;
        // An address with another scheme, such as "ftp:", gets no prefix above and so is stopped
        // here; the log entry shows it as the caller gave it.
        if (!IsWebAddress(target)) {
            LogError(QStringLiteral("modUtilities"), QStringLiteral("BrowseURL"),
                     QStringLiteral("Only web addresses (http or https) are opened: ") + address,
                     0, QString(), false);
            return;
        }
        DesktopLauncher().OpenUrl(target);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::BrowseURL"));
    }
}


void ExitApplication()
{
    try {
        // The loaded forms in the order their windows were opened; forms
        // whose window was never made come last.
        QList<QWidget*> forms;
        const QWidgetList widgets = QApplication::topLevelWidgets();
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow* window : windows) {
            for (QWidget* widget : widgets) {
                // Windows are matched to widgets by handle; a window that belongs to no widget
                // adds nothing.
                if (widget->windowHandle() == window && !forms.contains(widget))
                    forms.append(widget);
            }
        }
        for (QWidget* widget : widgets) {
            if (!forms.contains(widget))
                forms.append(widget);
        }
        // Guarded pointers turn null when their widget is destroyed, which the closing loop tests.
        // That loop runs backwards, so forms without a window, last in the list, are closed first.
        QList<QPointer<QWidget>> guarded;
        for (QWidget* widget : forms)
            guarded.append(widget);
        // Closing one form may close others: those are skipped.
        for (qsizetype i = guarded.size() - 1; i >= 0; --i) {
            if (guarded.at(i))
                guarded.at(i)->close();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::ExitApplication"));
    }
}

int32_t PromptIgnoreIgnoreAllCancel(const QString& failureText, QWidget* owner)
{
    // Cancel stands if the prompt itself fails. If only the event processing after it fails, the
    // user's answer is kept.
    int32_t answer = vbCancel;
    try {
        answer = PromptDialogs().IgnoreIgnoreAllCancel(failureText, owner);
        UserInterface().ProcessEvents();
        return answer;
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::PromptIgnoreIgnoreAllCancel"));
        return answer;
    }
}

bool ListTextLess(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    // "ABC" and "abc" are equal when folded, so the exact comparison decides and puts "ABC" first.
    // Only identical texts are left as equal.
    return a.compare(b, Qt::CaseSensitive) < 0;
}

std::u32string ListTextKey(const QString& text)
{
    // Folded as Qt's case-blind comparison folds: unit by unit, a low
    // surrogate after a high one standing for the folded pair.
    std::u32string key;
    key.reserve(size_t(text.size()));
    char16_t previous = 0;
    for (const QChar unit : text) {
        char32_t point = unit.unicode();
        // The key keeps one entry per UTF-16 unit. The pair D801 DC00 gives D801 and then 10428,
        // the folded code point; its lower-case form D801 DC28 gives the same key.
        if (QChar::isLowSurrogate(point) && QChar::isHighSurrogate(previous))
            point = QChar::surrogateToUcs4(previous, char16_t(point));
        // The raw unit is kept, not the folded one, since the next step needs it to recognise and
        // join a pair.
        previous = unit.unicode();
        key.push_back(QChar::toCaseFolded(point));
    }
    return key;
}

bool ListTextKeyLess(const std::u32string& keyA, const QString& a, const std::u32string& keyB, const QString& b)
{
    // Each key must have been made from the text passed beside it, because the exact texts are
    // consulted only when the keys are equal.
    const int folded = keyA.compare(keyB);
    return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

void SortListBox(QListWidget* list)
{
    try {
        if (!list || list->count() < 2)
            return;
        // Emptying and refilling the list would otherwise signal current-item changes to
        // listeners. The block lasts until the function returns, so restoring the current item is
        // silent too.
        const QSignalBlocker quiet(list);
        QListWidgetItem* current = list->currentItem();
        std::vector<QListWidgetItem*> items;
        items.reserve(static_cast<size_t>(list->count()));
        // Taking an item hands its ownership to this function until addItem gives it back. Taking
        // from the front preserves the old order, which the stable sort keeps for identical texts.
        while (list->count() > 0)
            items.push_back(list->takeItem(0));
        std::stable_sort(items.begin(), items.end(),
                         [](const QListWidgetItem* a, const QListWidgetItem* b) { return ListTextLess(a->text(), b->text()); });
        for (QListWidgetItem* item : items)
            list->addItem(item);
        // The item pointer is still good after the sort, whereas the old row number would not be.
        // A list that had no current item is not given one here.
        if (current != nullptr)
            list->setCurrentItem(current);
    } catch (...) {
        ReportFailure(QStringLiteral("modUtilities::SortListBox"));
    }
}
