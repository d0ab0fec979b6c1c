#pragma once
// A combo box as the list a naming convention fills with its data types.
// While frozen the combo box neither repaints nor emits signals (blocked as
// a QSignalBlocker would, but safe should the combo box go away while
// frozen); adding an entry never changes the current entry, as in the
// platform's own combo box.

#include "CWidgetUpdateFreeze.h"
#include "IDataTypeListTarget.h"

#include <QPointer>

class QComboBox;

class CComboBoxListTarget : public IDataTypeListTarget {
public:
    explicit CComboBoxListTarget(QComboBox* comboBox);
    ~CComboBoxListTarget() override = default;
    CComboBoxListTarget(const CComboBoxListTarget&) = delete;
    CComboBoxListTarget& operator=(const CComboBoxListTarget&) = delete;

    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    void AddEntry(const QString& text, int32_t itemData) override;
    void Select(int32_t entryIndex) override;

private:
    QPointer<QComboBox> m_comboBox;
    CWidgetUpdateFreeze m_freeze;
};
