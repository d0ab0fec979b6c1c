/*
 * Turns a view editor dialog into a set of typed pointers to its child widgets, so that a test can
 * read and drive them directly. Ctl builds the struct from the dialog, and the constructor fills
 * each member through Find. The struct owns no widget and keeps no link to the dialog, so its
 * pointers are good only while those widgets live. A lookup that matches nothing leaves a null
 * pointer and reports no failure by itself.
 */
#pragma once
// The view editor's controls found by name, for the tests that drive it:
// Ctl(dialog).tvwColumns and so on.

#include "CTreeView.h"
#include "ctlSQLTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

struct ViewEditorControls {
    // A const dialog is enough: findChild is a const method but returns a pointer through which
    // the child can be changed.
    explicit ViewEditorControls(const QWidget& d)
        : tabViewMode(Find<QTabWidget>(d, "tabViewMode")), txtPrefix(Find<QLineEdit>(d, "txtPrefix")),
          txtViewRootName(Find<QLineEdit>(d, "txtViewRootName")), txtSuffix(Find<QLineEdit>(d, "txtSuffix")),
          chkUseCustomName(Find<QCheckBox>(d, "chkUseCustomName")), tvwColumns(Find<CTreeView>(d, "tvwColumns")),
          lstColumns(Find<QListWidget>(d, "lstColumns")), optShowColumns0(Find<QRadioButton>(d, "optShowColumns_0")),
          optShowColumns1(Find<QRadioButton>(d, "optShowColumns_1")),
          btnAddColumn(Find<QPushButton>(d, "btnAddColumn")), btnEditColumn(Find<QPushButton>(d, "btnEditColumn")),
          btnDeleteColumn(Find<QPushButton>(d, "btnDeleteColumn")),
          btnMoveColumnToTop(Find<QPushButton>(d, "btnMoveColumnToTop")),
          btnMoveColumnUp(Find<QPushButton>(d, "btnMoveColumnUp")),
          btnMoveColumnDown(Find<QPushButton>(d, "btnMoveColumnDown")),
          btnMoveColumnToBottom(Find<QPushButton>(d, "btnMoveColumnToBottom")),
          tvwFromObjects(Find<CTreeView>(d, "tvwFromObjects")), btnAddFrom(Find<QPushButton>(d, "btnAddFrom")),
          btnEditFrom(Find<QPushButton>(d, "btnEditFrom")), btnDeleteFrom(Find<QPushButton>(d, "btnDeleteFrom")),
          chkEditSQL(Find<QCheckBox>(d, "chkEditSQL")), rtbSQL(Find<ctlSQLTextBox>(d, "rtbSQL")),
          rtbUserSQL(Find<ctlSQLTextBox>(d, "rtbUserSQL")),
          btnValidateSyntax(Find<QPushButton>(d, "btnValidateSyntax")),
          txtDescription(Find<QPlainTextEdit>(d, "txtDescription")), chkDisplay(Find<QCheckBox>(d, "chkDisplay")),
          optJoinLocation1(Find<QRadioButton>(d, "optJoinLocation_1")),
          optJoinLocation2(Find<QRadioButton>(d, "optJoinLocation_2")), txtOwner(Find<QLineEdit>(d, "txtOwner")),
          btnOK(Find<QPushButton>(d, "btnOK")), btnCancel(Find<QPushButton>(d, "btnCancel")),
          picWizardSizingBar(Find<QWidget>(d, "picWizardSizingBar")),
          picSQLSizingBar(Find<QWidget>(d, "picSQLSizingBar")),
          picWizardDragLine(Find<QWidget>(d, "picWizardDragLine")), picSQLDragLine(Find<QWidget>(d, "picSQLDragLine"))
    {
    }

    QTabWidget* tabViewMode;
    QLineEdit* txtPrefix;
    QLineEdit* txtViewRootName;
    QLineEdit* txtSuffix;
    QCheckBox* chkUseCustomName;
    CTreeView* tvwColumns;
    QListWidget* lstColumns;
    // The members drop the underscore of the object names, so optShowColumns0 is the button named
    // optShowColumns_0.
    QRadioButton* optShowColumns0;
    QRadioButton* optShowColumns1;
    QPushButton* btnAddColumn;
    QPushButton* btnEditColumn;
    QPushButton* btnDeleteColumn;
    QPushButton* btnMoveColumnToTop;
    QPushButton* btnMoveColumnUp;
    QPushButton* btnMoveColumnDown;
    QPushButton* btnMoveColumnToBottom;
    CTreeView* tvwFromObjects;
    QPushButton* btnAddFrom;
    QPushButton* btnEditFrom;
    QPushButton* btnDeleteFrom;
    QCheckBox* chkEditSQL;
    ctlSQLTextBox* rtbSQL;
    ctlSQLTextBox* rtbUserSQL;
    QPushButton* btnValidateSyntax;
    QPlainTextEdit* txtDescription;
    QCheckBox* chkDisplay;
    QRadioButton* optJoinLocation1;
    QRadioButton* optJoinLocation2;
    QLineEdit* txtOwner;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // Looked up as plain QWidget, so these match whatever widget class the dialog uses for them.
    QWidget* picWizardSizingBar;
    QWidget* picSQLSizingBar;
    QWidget* picWizardDragLine;
    QWidget* picSQLDragLine;

private:
    template <class W>
    static W* Find(const QWidget& dialog, const char* name)
    {
        // findChild searches nested children too, so a control inside a tab page or frame is
        // found. Both the object name and the type W must match; a right name on another class
        // gives null.
        return dialog.findChild<W*>(QString::fromLatin1(name));
    }
};

// Returned by value. Each call repeats the lookups, so it also sees widgets created since the last
// one.
inline ViewEditorControls Ctl(const QWidget& dialog)
{
    return ViewEditorControls(dialog);
}
