#pragma once
// A list box as a list of schema objects (IObjectListBoxTarget): each entry's
// item data (Qt::UserRole) is the object's ID. A sorted list places every new
// entry in its sorted place (letter case ignored); adding never changes the
// selected entry. Text is measured in the list's font; the list scrolls
// sideways by itself across entries wider than it, and keeps the extent the
// document gives (lngHorizontalExtent).

#include "CWidgetUpdateFreeze.h"
#include "IObjectListTarget.h"

#include <QPointer>

class QListWidget;

class CListWidgetObjectListTarget : public IObjectListBoxTarget {
public:
    CListWidgetObjectListTarget(QListWidget* list, bool sorted);
    CListWidgetObjectListTarget(const CListWidgetObjectListTarget&) = delete;
    CListWidgetObjectListTarget& operator=(const CListWidgetObjectListTarget&) = delete;

    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    int32_t AddEntry(const QString& text, int32_t itemData) override;
    void Select(int32_t entryIndex) override;
    int32_t SelectedEntry() const override;
    int32_t EntryCount() const override;
    int32_t EntryData(int32_t entryIndex) const override;
    int32_t TopEntry() const override;
    void SelectAndScroll(int32_t entryIndex, int32_t topEntry) override;
    int32_t TextWidth(const QString& text) const override;
    int32_t ScrollBarWidth() const override;
    void SetHorizontalExtent(int32_t width) override;

    int32_t lngHorizontalExtent() const { return m_horizontalExtent; }

private:
    QPointer<QListWidget> m_list;
    bool m_sorted = false;
    CWidgetUpdateFreeze m_freeze;
    int32_t m_horizontalExtent = 0;
};
