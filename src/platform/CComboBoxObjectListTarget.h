#pragma once
// A combo box as a list of schema objects (IObjectListTarget): each entry's
// item data is the object's ID. A sorted combo box places every new entry in
// its sorted place (letter case ignored); adding never changes the current
// entry (the current one may move down a place), and an empty box stays
// without a current entry.

#include "CWidgetUpdateFreeze.h"
#include "IObjectListTarget.h"

#include <QPointer>

class QComboBox;

class CComboBoxObjectListTarget : public IObjectListTarget {
public:
    CComboBoxObjectListTarget(QComboBox* comboBox, bool sorted);
    CComboBoxObjectListTarget(const CComboBoxObjectListTarget&) = delete;
    CComboBoxObjectListTarget& operator=(const CComboBoxObjectListTarget&) = delete;

    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    int32_t AddEntry(const QString& text, int32_t itemData) override;
    void Select(int32_t entryIndex) override;
    int32_t SelectedEntry() const override;
    int32_t EntryCount() const override;
    int32_t EntryData(int32_t entryIndex) const override;

private:
    QPointer<QComboBox> m_comboBox;
    bool m_sorted = false;
    CWidgetUpdateFreeze m_freeze;
};
