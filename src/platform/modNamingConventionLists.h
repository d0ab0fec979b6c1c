#pragma once
// The ".xnc" files of the naming-convention folder in a list: the list box
// takes names ending in lower-case ".xnc" and selects an exact match (its
// widest name, with the scroll bar, goes to the property
// "tw_horizontalExtent"); the combo box takes any case and selects ignoring
// case. With warnWhenEmpty an empty folder says "No Naming Conventions
// Found.".

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

void LoadListBoxWithLocalNamingConventions(QListWidget* lstNamingConventions, QWidget* frmOwner,
                                           const QString& strSelectedFilename, bool blnWarnWhenEmpty);
void LoadComboBoxWithLocalNamingConventions(QComboBox* cmbNamingConventions, const QString& strSelectedFilename,
                                            bool blnWarnWhenEmpty);
