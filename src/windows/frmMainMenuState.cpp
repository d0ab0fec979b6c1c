// Which commands can run now: the enabled, checked and caption states of the
// menu items and toolbar buttons, and the "Zoom" panel.

#include "frmMain.h"

#include "CPrinter.h"
#include "modIconRegistry.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

namespace frmMainMenuState_ {

// Turns the state of the current document into what the main window offers: enabled flags, check
// marks, captions and icons on menu items and their matching toolbar buttons.
// ConfigureStandardMenuOptions is the broad pass, driven by whether a document is current, and
// ends in ConfigurePrintFunctionality, which also wants a printer. The other Configure methods
// take flags from their caller and set one group each, so menu and toolbar stay in step.
// ConfigureAlignmentFunctionality applies the lock to its flags before handing them to the menu,
// toolbar and lock display methods. The printer test goes through a replaceable function pointer.
bool SystemHasPrinter()
{
    // The printer list is read anew at every menu refresh.
    Printer().Refresh();
    return Printer().PrinterCount() > 0;
}

// Holds the test that HasPrinter runs. It starts at the real printer query and is shared by all
// frames, as it belongs to the namespace and not to an object.
bool (*g_hasPrinter)() = &SystemHasPrinter;

} // namespace frmMainMenuState_

void frmMain::SetPrinterCheck(bool (*hasPrinter)())
{
    // Null restores the real query, so HasPrinter can call the pointer without testing it.
    frmMainMenuState_::g_hasPrinter = hasPrinter ? hasPrinter : &frmMainMenuState_::SystemHasPrinter;
}

bool frmMain::HasPrinter()
{
    return frmMainMenuState_::g_hasPrinter();
}

// Sets the coarse state from one fact, whether a document is current. Finer flags such as undo,
// paste or zoom come from the other Configure methods, and a later call here overwrites what they
// set on the buttons in its loops.
void frmMain::ConfigureStandardMenuOptions()
{
    try {
        const bool document = frmCurrentDatabaseSchema() != nullptr;
        const auto enable = [this](const char* name, bool value) {
            // A name with no menu item is skipped, so the lists below may hold names that are
            // absent.
            if (QAction* item = MenuItem(QString::fromLatin1(name)))
                item->setEnabled(value);
        };
        enable("mnuFile", true);
        for (const char* name : {"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "mnuFilePrintSetup",
                                 "mnuFilePrintPreview", "mnuFilePrint"})
            enable(name, document);
        enable("mnuEdit", document);
        for (const char* name : {"mnuEditSearchAndReplace", "mnuEditSelectAll", "mnuEditClearSelection"})
            enable(name, document);
        for (const char* name : {"mnuInsert", "mnuFormat", "mnuSchema"})
            enable(name, document);
        enable("mnuView", true);
        for (const char* name :
             {"mnuViewNormalSize", "mnuViewRefresh", "mnuViewSchemaExplorer", "mnuViewZoomIn", "mnuViewZoomOut"})
            enable(name, document);
        enable("mnuTools", true);
        enable("mnuToolsReverseEngineer", document);
        enable("mnuWindow", document);
        enable("mnuHelp", true);
        // Covers buttons 3 to 25, both included; 1 and 2 are left as they are, with or without a
        // document.
        for (int32_t index = 3; index <= 25; ++index)
            StandardButton(index)->setEnabled(document);
        for (int32_t index = 1; index <= 8; ++index) {
            FormatButton(index)->setEnabled(document);
            // Not every format button has a drop-down; where there is one, it follows its button.
            if (QToolButton* dropDown = FormatDropDown(index))
                dropDown->setEnabled(document);
        }
        ApplyDialogAvailability();
        // Has to follow the loops above, which set the print items and button 6 from the document
        // alone. With a document open but no printer, the loops enable Print and this call greys
        // it again.
        ConfigurePrintFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureStandardMenuOptions"), false);
    }
}

// Narrows printing to three conditions: a current document, a printer, and an empty tw_note on the
// item itself. It can be called alone, since it works out the full state and does not build on the
// earlier one.
void frmMain::ConfigurePrintFunctionality()
{
    try {
        // The document is tested first, so without one the printer query, which refreshes the
        // printer list, is not run.
        const bool on = frmCurrentDatabaseSchema() != nullptr && HasPrinter();
        // An item whose dialog is missing keeps its note and stays greyed.
        for (const char* name : {"mnuFilePrint", "mnuFilePrintSetup"}) {
            if (QAction* item = MenuItem(QString::fromLatin1(name)))
                item->setEnabled(on && item->property("tw_note").toString().isEmpty());
        }
        // Button 6 is the toolbar's counterpart of the print items and is checked against its own
        // note, not theirs.
        QAction* button = StandardButton(6);
        button->setEnabled(on && button->property("tw_note").toString().isEmpty());
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigurePrintFunctionality"), false);
    }
}

void frmMain::ConfigureUndoRedoFunctionality(bool blnUndo, bool blnRedo)
{
    try {
        MenuItem(QStringLiteral("mnuEditRedo"))->setEnabled(blnRedo);
        MenuItem(QStringLiteral("mnuEditUndo"))->setEnabled(blnUndo);
        StandardButton(8)->setEnabled(blnUndo);
        StandardButton(9)->setEnabled(blnRedo);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureUndoRedoFunctionality"), false);
    }
}

void frmMain::ConfigureCutCopyPastFunctionality(bool blnCutCopy, bool blnPaste, bool blnCopyInsertStatement,
                                                bool blnCopySQL)
{
    try {
        // With no current document the caller's flags are overridden, so everything below is
        // greyed even if paste was passed as true.
        if (!frmCurrentDatabaseSchema()) {
            blnCutCopy = false;
            blnPaste = false;
            blnCopyInsertStatement = false;
            blnCopySQL = false;
        }
        MenuItem(QStringLiteral("mnuEditPaste"))->setEnabled(blnPaste);
        MenuItem(QStringLiteral("mnuEditCut"))->setEnabled(blnCutCopy);
        MenuItem(QStringLiteral("mnuEditCopy"))->setEnabled(blnCutCopy);
        StandardButton(11)->setEnabled(blnCutCopy);
        StandardButton(12)->setEnabled(blnCutCopy);
        StandardButton(13)->setEnabled(blnPaste);
        MenuItem(QStringLiteral("mnuEditCopySpecialCopyInsertStatement"))->setEnabled(blnCopyInsertStatement);
        MenuItem(QStringLiteral("mnuEditCopySpecialCopySQL"))->setEnabled(blnCopySQL);
        // The submenu stays open to the user as long as one of its two entries can run: with the
        // insert statement off and SQL on, it is enabled.
        MenuItem(QStringLiteral("mnuEditCopySpecial"))->setEnabled(blnCopyInsertStatement || blnCopySQL);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureCutCopyPastFunctionality"), false);
    }
}

// Sets each zoom command on its menu item and its button, then the status panel. The three flags
// are taken as given and are not derived from the percentage.
void frmMain::ConfigureZoomFunctionality(bool blnZoomOut, bool blnNormalSize, bool blnZoomIn,
                                         int32_t lngZoomPercentage)
{
    try {
        MenuItem(QStringLiteral("mnuViewZoomIn"))->setEnabled(blnZoomIn);
        StandardButton(25)->setEnabled(blnZoomIn);
        MenuItem(QStringLiteral("mnuViewNormalSize"))->setEnabled(blnNormalSize);
        StandardButton(24)->setEnabled(blnNormalSize);
        MenuItem(QStringLiteral("mnuViewZoomOut"))->setEnabled(blnZoomOut);
        StandardButton(23)->setEnabled(blnZoomOut);
        QLabel* panel = StatusPanel(QStringLiteral("Zoom"));
        // Only 1 to 100 is shown: 75 gives "Zoom: 75%", while 0 or 150 empties the panel. A caller
        // can therefore pass 0 to blank it.
        if (lngZoomPercentage >= 1 && lngZoomPercentage <= 100)
            panel->setText(QStringLiteral("Zoom: ") + QString::number(lngZoomPercentage) + QLatin1Char('%'));
        else
            panel->clear();
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureZoomFunctionality"), false);
    }
}

void frmMain::ConfigureAlignmentFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                              bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                              bool blnResetAll, bool blnResetSelected, bool blnLocked,
                                              bool blnDeleteSelection)
{
    try {
        // The lock wins over each of the other flags. They are cleared here, before the two calls
        // below, so menu and toolbar receive the same reduced set; blnAlign true with blnLocked
        // true reaches both as false.
        if (blnLocked) {
            blnAlign = blnCenterInPage = blnCenterInSchema = blnOrder = false;
            blnStraightenAll = blnStraightenSelected = blnResetAll = blnResetSelected = false;
            blnDeleteSelection = false;
        }
        ConfigureMenuFormatFunctionality(blnAlign, blnCenterInPage, blnCenterInSchema, blnOrder, blnStraightenAll,
                                         blnStraightenSelected, blnResetAll, blnResetSelected, blnLocked,
                                         blnDeleteSelection);
        ConfigureToolbarFormatFunctionality(blnAlign, blnCenterInPage, blnCenterInSchema, blnOrder, blnStraightenAll,
                                            blnStraightenSelected, blnLocked, blnDeleteSelection);
        ConfigureFormatLockDisplay(blnLocked);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureAlignmentFunctionality"), false);
    }
}

void frmMain::ConfigureMenuFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                               bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                               bool blnResetAll, bool blnResetSelected, bool blnLocked,
                                               bool blnDeleteSelection)
{
    try {
        const auto enable = [this](const char* name, bool value) {
            MenuItem(QString::fromLatin1(name))->setEnabled(value);
        };
        enable("mnuFormatAlign", blnAlign);
        // The parent entry needs just one usable child: page centring alone enables it, and the
        // schema child below stays grey.
        enable("mnuFormatCenter", blnCenterInPage || blnCenterInSchema);
        enable("mnuFormatCenterPage", blnCenterInPage);
        enable("mnuFormatCenterSchema", blnCenterInSchema);
        // Spacing has no flag of its own and follows blnAlign, as format button 6 does on the
        // toolbar.
        enable("mnuFormatSpacing", blnAlign);
        enable("mnuFormatBringToFront", blnOrder);
        enable("mnuFormatSendToBack", blnOrder);
        enable("mnuEditDelete", blnDeleteSelection);
        enable("mnuFormatForeignKeysStraightenAll", blnStraightenAll);
        enable("mnuFormatForeignKeysStraightenSelected", blnStraightenSelected);
        enable("mnuFormatForeignKeysResetEndPointsAll", blnResetAll);
        enable("mnuFormatForeignKeysResetEndPointsSelected", blnResetSelected);
        enable("mnuToolsReverseEngineer", !blnLocked);
        // The arrangement refuses at once under the lock, so its item greys.
        enable("mnuFormatArrangeSchemaObjects", !blnLocked);
        enable("mnuFormatForeignKeys", blnStraightenAll || blnStraightenSelected);
        // setChecked does not emit triggered, so showing the lock state this way does not run a
        // handler tied to that signal.
        MenuItem(QStringLiteral("mnuFormatLock"))->setChecked(blnLocked);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureMenuFormatFunctionality"), false);
    }
}

void frmMain::ConfigureToolbarFormatFunctionality(bool blnAlign, bool blnCenterInPage, bool blnCenterInSchema,
                                                  bool blnOrder, bool blnStraightenAll, bool blnStraightenSelected,
                                                  bool blnLocked, bool blnDeleteSelection)
{
    try {
        // Keeps a button and its drop-down in the same state; a button without one gets null here
        // and is handled alone.
        const auto enableButton = [this](int32_t index, bool value) {
            FormatButton(index)->setEnabled(value);
            if (QToolButton* dropDown = FormatDropDown(index))
                dropDown->setEnabled(value);
        };
        enableButton(4, blnAlign);
        // Button 5 serves both kinds of centring, so either flag enables it and the four entries
        // below are then set one by one. With page true and schema false, the button and its two
        // page entries are on and the two schema entries are off.
        enableButton(5, blnCenterInPage || blnCenterInSchema);
        FormatDropDownItem(5, QStringLiteral("CenterPageHorizontal"))->setEnabled(blnCenterInPage);
        FormatDropDownItem(5, QStringLiteral("CenterPageVertical"))->setEnabled(blnCenterInPage);
        FormatDropDownItem(5, QStringLiteral("CenterSchemaHorizontal"))->setEnabled(blnCenterInSchema);
        FormatDropDownItem(5, QStringLiteral("CenterSchemaVertical"))->setEnabled(blnCenterInSchema);
        enableButton(6, blnAlign);
        enableButton(1, blnOrder);
        enableButton(2, blnOrder);
        StandardButton(14)->setEnabled(blnDeleteSelection);
        FormatButton(8)->setChecked(blnLocked);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureToolbarFormatFunctionality"), false);
    }
}

void frmMain::ConfigureFormatLockDisplay(bool blnLocked)
{
    try {
        const QString key = blnLocked ? QStringLiteral("Locked") : QStringLiteral("Unlocked");
        QAction* lock = MenuItem(QStringLiteral("mnuFormatLock"));
        // The caption names what a click will do, while the icon key names the present state: a
        // locked document shows "Un&Lock Formatting" beside the Locked icon.
        lock->setText(blnLocked ? QStringLiteral("Un&Lock Formatting") : QStringLiteral("&Lock Formatting"));
        // Buttons count from 1 and the key array from 0, so slot 7 belongs to button 8. The
        // button's icon is set only when the key changes; the slot must be updated with it or
        // later comparisons go wrong.
        if (m_formatImageKeys[7] != key) {
            FormatButton(8)->setIcon(IconRegistryIcon(key));
            m_formatImageKeys[7] = key;
        }
        lock->setIcon(IconRegistryIcon(key));
        // Records the key under the item's object name, so the stored key matches the icon just
        // set.
        m_itemImageKeys.insert(lock->objectName(), key);
        ApplyButtonToolTip(true, 8);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureFormatLockDisplay"), false);
    }
}

void frmMain::ConfigureSchemaExplorerVisiblity(bool blnVisible)
{
    try {
        // Only the check mark changes here; whether the item is enabled is decided in
        // ConfigureStandardMenuOptions.
        MenuItem(QStringLiteral("mnuViewSchemaExplorer"))->setChecked(blnVisible);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ConfigureSchemaExplorerVisiblity"), false);
    }
}
