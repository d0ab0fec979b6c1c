#pragma once
// A QTreeWidget as the table editor's index list: columns "Index Name" and
// "Index Type" and the index ID in a hidden third column. Widths given in
// twips become pixels through the platform's twips conversion. While frozen
// the widget neither repaints nor emits signals.

#include "CWidgetUpdateFreeze.h"
#include "ITableIndexListTarget.h"

#include <QPointer>

class QTreeWidget;

class CTreeWidgetIndexListTarget : public ITableIndexListTarget {
public:
    explicit CTreeWidgetIndexListTarget(QTreeWidget* list);
    ~CTreeWidgetIndexListTarget() override = default;
    CTreeWidgetIndexListTarget(const CTreeWidgetIndexListTarget&) = delete;
    CTreeWidgetIndexListTarget& operator=(const CTreeWidgetIndexListTarget&) = delete;

    void BeginUpdate() override;
    void EndUpdate() override;
    void SetReportStyle() override;
    int32_t HeaderCount() const override;
    void SetHeaderTexts(const QString& first, const QString& second) override;
    void ReplaceHeaders(const QString& first, int32_t firstWidth, const QString& second,
                        int32_t secondWidth) override;
    int32_t Width() const override;
    void Clear() override;
    void AddRow(const QString& name, const QString& typeName, const QString& id,
                const QString& toolTip) override;
    int32_t RowCount() const override;
    int32_t TopRow() const override;
    int32_t SelectedRow() const override;
    void SelectRow(int32_t row, int32_t topRow) override;

private:
    QPointer<QTreeWidget> m_list;
    CWidgetUpdateFreeze m_freeze;
};
