// Menu items and toolbar buttons whose command always opens a dialog are
// greyed while that dialog is missing: its area still has the headless
// default (nothing installed it) or the installed factory gives no form.
// Resting on such an item says so. Asking a factory builds the form, so each
// item's answer is kept until a factory is installed again; an item whose
// dialog is there follows its own states.

#include "frmMain.h"

#include "IApplicationDialogs.h"
#include "ICodeObjectDialogs.h"
#include "IDatabaseSchemaPrinting.h"
#include "IDiagramDialogs.h"
#include "IDocumentDialogs.h"
#include "IGenerateSQLDialogs.h"
#include "IKeyDialogs.h"
#include "IManageDialogs.h"
#include "IObjectDialogs.h"
#include "IReverseEngineerReader.h"
#include "ITableDialogs.h"
#include "IViewDialogs.h"
#include "modWriteLogUtilities.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QToolButton>

namespace frmMainDialogAvailability_ {

// True when the area's installed factory is not its headless default.
template <typename Interface, typename Default>
bool Installed(Interface& (*installed)(), Default& (*headless)())
{
    // Both functions return references, so identity is decided by comparing addresses. The
    // default's address is first converted to the interface type, because the base part of an
    // object need not start at the object's own address.
    return &installed() != static_cast<Interface*>(&headless());
}

// Names the question that decides an item's availability. None marks an item this code leaves
// alone. Document and Manage cover several dialogs each, so AreaAvailable needs the item name as
// well for those two.
enum class Area { None, Never, Document, Printing, Manage, Search, Goto, CheckConstraint, Comment, Rule, Type, Table,
                  Index, View, CodeObject, ForeignKey, UniqueConstraint, GenerateSQL, ApplicationSettings,
                  NamingConventions, About, ReleaseNotes, ReverseEngineer };

// The manage kind of each Schema > Manage item.
const QHash<QString, enuManageDialog>& ManageItemKinds()
{
    // Built on first use and handed out by reference. AreaAvailable relies on that: it compares an
    // iterator from one call with the end iterator from another, which is valid only because both
    // calls give the same hash.
    static const QHash<QString, enuManageDialog> kinds = {
        {QStringLiteral("mnuSchemaManageTables"), enuManageDialog::Tables},
        {QStringLiteral("mnuSchemaManageViews"), enuManageDialog::Views},
        {QStringLiteral("mnuSchemaManageComments"), enuManageDialog::Comments},
        {QStringLiteral("mnuSchemaManageForeignKeys"), enuManageDialog::ForeignKeys},
        {QStringLiteral("mnuSchemaManageIndexes"), enuManageDialog::Indexes},
        {QStringLiteral("mnuSchemaManageUniqueConstraints"), enuManageDialog::UniqueConstraints},
        {QStringLiteral("mnuSchemaManageCheckConstraints"), enuManageDialog::CheckConstraints},
        {QStringLiteral("mnuSchemaManageStoredProcedures"), enuManageDialog::StoredProcedures},
        {QStringLiteral("mnuSchemaManageFunctions"), enuManageDialog::Functions},
        {QStringLiteral("mnuSchemaManageTriggers"), enuManageDialog::Triggers},
        {QStringLiteral("mnuSchemaManageRules"), enuManageDialog::Rules},
        {QStringLiteral("mnuSchemaManageTypes"), enuManageDialog::Types},
    };
    return kinds;
}

// Looks for an exact name first, then for the manage prefix, and answers None for the rest. The
// order matters: mnuSchemaManageObjectNames also starts with the prefix, but its table entry sends
// it to Document, while mnuSchemaManageTables has no entry and falls through to Manage.
Area ItemArea(const QString& name)
{
    static const QHash<QString, Area> areas = {
        {QStringLiteral("mnuFileNew"), Area::Document},
        {QStringLiteral("mnuFilePrint"), Area::Printing},
        {QStringLiteral("mnuFilePrintPreview"), Area::Printing},
        {QStringLiteral("mnuFilePrintSetup"), Area::Printing},
        {QStringLiteral("mnuEditSearchAndReplace"), Area::Search},
        {QStringLiteral("mnuEditGoto"), Area::Goto},
        {QStringLiteral("mnuInsertCheckConstraint"), Area::CheckConstraint},
        {QStringLiteral("mnuInsertComment"), Area::Comment},
        {QStringLiteral("mnuInsertRule"), Area::Rule},
        {QStringLiteral("mnuInsertType"), Area::Type},
        {QStringLiteral("mnuInsertForeignKey"), Area::ForeignKey},
        {QStringLiteral("mnuInsertUniqueConstraint"), Area::UniqueConstraint},
        {QStringLiteral("mnuInsertFunction"), Area::CodeObject},
        {QStringLiteral("mnuInsertStoredProcedure"), Area::CodeObject},
        {QStringLiteral("mnuInsertTrigger"), Area::CodeObject},
        {QStringLiteral("mnuInsertIndex"), Area::Index},
        {QStringLiteral("mnuInsertTable"), Area::Table},
        {QStringLiteral("mnuInsertView"), Area::View},
        {QStringLiteral("mnuSchemaTargetDatabase"), Area::Document},
        {QStringLiteral("mnuSchemaProperties"), Area::Document},
        {QStringLiteral("mnuSchemaGenerateSQL"), Area::GenerateSQL},
        {QStringLiteral("mnuSchemaManageBeforeAfterScripts"), Area::Document},
        {QStringLiteral("mnuSchemaManageObjectNames"), Area::Document},
        {QStringLiteral("mnuSchemaManageObjectOwners"), Area::Document},
        {QStringLiteral("mnuSchemaManageObjectPermissions"), Area::Document},
        {QStringLiteral("mnuToolsApplicationSettings"), Area::ApplicationSettings},
        {QStringLiteral("mnuToolsNamingConventions"), Area::NamingConventions},
        {QStringLiteral("mnuToolsReverseEngineer"), Area::ReverseEngineer},
        {QStringLiteral("mnuHelpAbout"), Area::About},
        {QStringLiteral("mnuHelpReleaseNotes"), Area::ReleaseNotes},
    };
    const auto found = areas.constFind(name);
    if (found != areas.constEnd())
        return found.value();
    // The bare name mnuSchemaManage is kept out and gets None. With Manage it would find no kind
    // in ManageItemKinds and be reported as unavailable.
    if (name.startsWith(QStringLiteral("mnuSchemaManage")) && name != QStringLiteral("mnuSchemaManage"))
        return Area::Manage;
    return Area::None;
}

// True when the document dialog factory answers the item's dialog.
bool DocumentItemBuilt(const QString& name)
{
    // Called after AreaAvailable has seen that the document factory is not the default, so the
    // dialogs asked for below come from an installed factory.
    IDocumentDialogs& dialogs = DocumentDialogs();
    if (name == QStringLiteral("mnuSchemaManageObjectPermissions"))
        return dialogs.NewManagePermissions() != nullptr;
    // New and Properties open the same add/edit dialog, so one request answers for both.
    if (name == QStringLiteral("mnuFileNew") || name == QStringLiteral("mnuSchemaProperties"))
        return dialogs.NewAddEditDatabaseSchema() != nullptr;
    if (name == QStringLiteral("mnuSchemaTargetDatabase"))
        return dialogs.NewEditTargetDatabase() != nullptr;
    if (name == QStringLiteral("mnuSchemaManageBeforeAfterScripts"))
        return dialogs.NewEditBeforeAfterScripts() != nullptr;
    if (name == QStringLiteral("mnuSchemaManageObjectNames"))
        return dialogs.NewManageObjectNames() != nullptr;
    if (name == QStringLiteral("mnuSchemaManageObjectOwners"))
        return dialogs.NewManageObjectOwners() != nullptr;
    // An item of the Document area without a branch above counts as built, and then the installed
    // check alone decides it. A new Document entry in ItemArea therefore needs its own branch here
    // if its dialog can be missing.
    return true;
}

// Each case first asks whether the factory was replaced and, where the area has a form to try,
// whether the factory gives one. The && stops at the first false, so a headless default is not
// asked to build anything. This function keeps no answer itself; callers go through
// IsItemDialogAvailable to avoid building forms again.
bool AreaAvailable(Area area, const QString& name)
{
    switch (area) {
    case Area::None:
        return true;
    case Area::Never:
        return false;
    case Area::Document:
        return Installed(&DocumentDialogs, &DefaultDocumentDialogs) && DocumentItemBuilt(name);
    // Printing, code objects, SQL generation and reverse engineering stop at the installed check.
    // No form is requested for them, so an installed factory is enough to make their items
    // available.
    case Area::Printing:
        return Installed(&DatabaseSchemaPrintingFactory, &DefaultDatabaseSchemaPrintingFactory);
    case Area::Manage: {
        // The kind is looked up by the full item name. A name that reached this area through the
        // prefix but has no entry in ManageItemKinds is unavailable, and the end test must come
        // before kind.value(), which may not be read from an end iterator.
        const auto kind = ManageItemKinds().constFind(name);
        return Installed(&ManageDialogs, &DefaultManageDialogs) && kind != ManageItemKinds().constEnd() &&
               ManageDialogs().NewManageDialog(kind.value()) != nullptr;
    }
    case Area::Search:
        return Installed(&ManageDialogs, &DefaultManageDialogs) && ManageDialogs().NewDatabaseSchemaSearch() != nullptr;
    case Area::Goto:
        return Installed(&DiagramDialogs, &DefaultDiagramDialogs) && DiagramDialogs().NewDatabaseSchemaGoto() != nullptr;
    case Area::CheckConstraint:
        return Installed(&ObjectDialogs, &DefaultObjectDialogs) && ObjectDialogs().NewAddEditCheckConstraint() != nullptr;
    case Area::Comment:
        return Installed(&ObjectDialogs, &DefaultObjectDialogs) && ObjectDialogs().NewAddEditComment() != nullptr;
    case Area::Rule:
        return Installed(&ObjectDialogs, &DefaultObjectDialogs) && ObjectDialogs().NewAddEditRule() != nullptr;
    case Area::Type:
        return Installed(&ObjectDialogs, &DefaultObjectDialogs) && ObjectDialogs().NewAddEditType() != nullptr;
    case Area::Table:
        return Installed(&TableDialogs, &DefaultTableDialogs) && TableDialogs().NewAddEditTable() != nullptr;
    case Area::Index:
        return Installed(&TableDialogs, &DefaultTableDialogs) && TableDialogs().NewAddEditIndex() != nullptr;
    case Area::View:
        return Installed(&ViewDialogs, &DefaultViewDialogs) && ViewDialogs().NewAddEditView() != nullptr;
    case Area::CodeObject:
        return Installed(&CodeObjectDialogs, &DefaultCodeObjectDialogs);
    case Area::ForeignKey:
        return Installed(&KeyDialogs, &DefaultKeyDialogs) && KeyDialogs().NewAddEditForeignKey() != nullptr;
    case Area::UniqueConstraint:
        return Installed(&KeyDialogs, &DefaultKeyDialogs) && KeyDialogs().NewAddEditUniqueConstraint() != nullptr;
    case Area::GenerateSQL:
        return Installed(&GenerateSQLDialogs, &DefaultGenerateSQLDialogs);
    case Area::ApplicationSettings:
        return Installed(&ApplicationDialogs, &DefaultApplicationDialogs) &&
               ApplicationDialogs().NewManageDatabaseSchemaDefaults() != nullptr;
    case Area::NamingConventions:
        return Installed(&ApplicationDialogs, &DefaultApplicationDialogs) &&
               ApplicationDialogs().NewManageNamingConventions() != nullptr;
    case Area::About:
        return Installed(&ApplicationDialogs, &DefaultApplicationDialogs) && ApplicationDialogs().NewAbout() != nullptr;
    case Area::ReleaseNotes:
        return Installed(&ApplicationDialogs, &DefaultApplicationDialogs) &&
               ApplicationDialogs().NewReleaseNotes() != nullptr;
    case Area::ReverseEngineer:
        // The login dialog comes with the database layer's reader.
        return Installed(&ReverseEngineerReaderFactory, &DefaultReverseEngineerReaderFactory);
    }
    // Each enumerator returns inside the switch; this line covers a value outside the enumeration
    // and leaves the item usable.
    return true;
}

// Items whose enabled state the menu-state procedures keep.
const QSet<QString>& StatefulItems()
{
    // ApplyDialogAvailability enables an item whose dialog is there unless it is listed here.
    // Without its entry, mnuFilePrint would be switched on by that method even when its own state
    // says it should be grey. A missing dialog still greys the listed items.
    static const QSet<QString> items = {
        QStringLiteral("mnuFilePrint"), QStringLiteral("mnuFilePrintPreview"), QStringLiteral("mnuFilePrintSetup"),
        QStringLiteral("mnuEditSearchAndReplace"), QStringLiteral("mnuToolsReverseEngineer")};
    return items;
}

// The standard toolbar's insert buttons and the items whose dialog they open.
const std::pair<int32_t, const char*> InsertButtons[] = {
    {16, "mnuInsertComment"}, {17, "mnuInsertForeignKey"}, {18, "mnuInsertStoredProcedure"},
    {19, "mnuInsertTable"},   {20, "mnuInsertUniqueConstraint"}, {21, "mnuInsertView"},
    {1, "mnuFileNew"},        {5, "mnuFilePrintPreview"}, {6, "mnuFilePrint"}};

// Asking a factory builds the dialog: each item's answer is kept until a
// factory is installed again.
struct KeptAnswers {
    // The start value needs no special care: the hash starts empty, so a factory generation that
    // is also 0 finds no stale answer.
    uint64_t generation = 0;
    QHash<QString, bool> available;
};

// One cache serves the whole process, because the answers depend on the installed factories and
// not on a particular frame. This also lets the const method IsItemDialogAvailable fill it.
KeptAnswers& Kept()
{
    static KeptAnswers kept;
    return kept;
}

} // namespace frmMainDialogAvailability_

// Answers from the cache when it can and otherwise asks the factories through ItemArea and
// AreaAvailable. A failure counts as unavailable, so the item is greyed instead of opening a
// dialog that could not be built.
bool frmMain::IsItemDialogAvailable(const QString& itemName) const
{
    using namespace frmMainDialogAvailability_;
    try {
        KeptAnswers& kept = Kept();
        // A changed generation drops the whole cache, not just the items of one area. If answers
        // were kept at generation 3 and an install raises it to 4, the first question afterwards
        // clears them and each item is asked again when next needed.
        if (kept.generation != DialogFactoryGeneration()) {
            kept.generation = DialogFactoryGeneration();
            kept.available.clear();
        }
        const auto found = kept.available.constFind(itemName);
        if (found != kept.available.constEnd())
            return found.value();
        const bool available = AreaAvailable(ItemArea(itemName), itemName);
        // Stored after AreaAvailable has returned. If building the form throws, no answer is kept
        // and the next call tries again.
        kept.available.insert(itemName, available);
        return available;
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::IsItemDialogAvailable"), false);
        return false;
    }
}

// An empty result means there is nothing to say: the item does not exist or its dialog is there.
// ApplyDialogAvailability uses that emptiness to decide whether a toolbar button must be greyed.
QString frmMain::DialogNote(const QString& itemName) const
{
    QAction* item = MenuItem(itemName);
    if (!item || IsItemDialogAvailable(itemName))
        return QString();
    // The ampersand that marks the shortcut letter is taken out for display, so an item text of
    // "&Print" gives "Not available yet: Print".
    return QStringLiteral("Not available yet: ") + QString(item->text()).remove(QLatin1Char('&'));
}

// Can run again after a factory is installed: notes and enabled states are worked out afresh,
// while the hover handlers are connected once. Menu items come first, then the toolbar buttons
// that open the same dialogs.
void frmMain::ApplyDialogAvailability()
{
    using namespace frmMainDialogAvailability_;
    try {
        for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
            // Items without a dialog area keep both their note and their enabled state untouched.
            if (ItemArea(it.key()) == Area::None)
                continue;
            const bool available = IsItemDialogAvailable(it.key());
            // The note is written in both cases, so that a dialog that has become available also
            // clears the note left from when it was missing.
            it.value()->setProperty("tw_note", available ? QString() : DialogNote(it.key()));
            if (!available)
                it.value()->setEnabled(false);
            else if (!StatefulItems().contains(it.key()))
                it.value()->setEnabled(true);   // an item with no state of its own
        }
        // A button takes its answer from the menu item with the same command. It is greyed when
        // the dialog is missing but not enabled here when the dialog is there, so its other states
        // stand.
        for (const auto& [index, name] : InsertButtons) {
            QAction* button = StandardButton(index);
            const QString note = DialogNote(QString::fromLatin1(name));
            button->setProperty("tw_note", note);
            if (!note.isEmpty())
                button->setEnabled(false);
            ApplyButtonToolTip(false, index);
        }
        if (!m_menuNotesConnected) {
            // Guards against connecting twice: a second connection would run the hover and hide
            // handlers twice for one event. Popups added to m_popups after this point are not
            // picked up here.
            m_menuNotesConnected = true;
            for (QMenu* popup : m_popups)
                ShowNotesOnHover(popup, false);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ApplyDialogAvailability"), false);
    }
}

// Call once per menu, since nothing here detects an earlier connection. With withSubMenus set, the
// same handlers are attached down through the nested menus; a null menu is ignored.
void frmMain::ShowNotesOnHover(QMenu* menu, bool withSubMenus)
{
    using namespace frmMainDialogAvailability_;
    try {
        if (!menu)
            return;
        // Menus keep the platform's style: the arrow keys pass over greyed
        // items, and a greyed item's note shows where the style lets it be
        // hovered.
        connect(menu, &QMenu::hovered, this, [this](QAction* action) {
            // The note is read from the action at the moment of hovering, so later changes by
            // ApplyDialogAvailability show without connecting again.
            const QString note = action->property("tw_note").toString();
            if (!action->isEnabled() && !note.isEmpty()) {
                SetStatus(note);
                // Remembered so that the hide handler can tell this note from a status message
                // written by something else.
                m_shownMenuNote = note;
            }
        });
        // The note goes with the menu.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // The status is cleared only while it still shows the note. If a command has written
            // "Load Complete: ..." in the meantime, that message stays.
            if (!m_shownMenuNote.isEmpty() && StatusPanel(QStringLiteral("Status")) &&
                StatusPanel(QStringLiteral("Status"))->text() == m_shownMenuNote)
                SetStatus(QString());
            m_shownMenuNote.clear();
        });
        if (withSubMenus)
            for (QAction* action : menu->actions())
                if (action->menu())
                    ShowNotesOnHover(action->menu(), true);
    } catch (...) {
        ReportFailure(QStringLiteral("frmMain::ShowNotesOnHover"), false);
    }
}
