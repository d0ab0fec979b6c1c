#pragma once
// A Check / Uncheck All box with three states: the program sets checked,
// grayed (some checked) or unchecked; a user's click makes it checked when it
// was unchecked or grayed and unchecked when it was checked, never grayed.

#include <QCheckBox>

class CCheckAllBox : public QCheckBox {
public:
    explicit CCheckAllBox(QWidget* parent = nullptr) : QCheckBox(parent) { setTristate(true); }

protected:
    void nextCheckState() override;
};
