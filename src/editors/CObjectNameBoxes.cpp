// The name frame of an object editor: typing, commits, the custom switch,
// the owner and the guard.
#include "CObjectNameBoxes.h"

#include "CDialogForm.h"
#include "CNamingConvention.h"
#include "modCheckConstraintEditorRules.h"
#include "modDialogControls.h"
#include "modUtilities.h"
#include "modUtilitiesForms.h"
#include "modWriteLogUtilities.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

// Ties the name boxes of a form to the name parts of one object, which it reaches only through the
// adapter's functions. Leaving a box commits its part by reading the record, comparing, writing
// and reloading; the check box switches between a custom name and the convention's in the same
// way. Both hold the guard while they run, and handlers that test it return at once, so a reload
// that sets text does not start another commit. Both also wait for the dialog's loaded flag. Show
// fills the boxes from the stored parts.
CObjectNameBoxes::CObjectNameBoxes(CDialogForm& dialog, CFocusTracker& focus, const Boxes& boxes, Adapter adapter,
                                   Options options)
    : m_dialog(dialog), m_boxes(boxes), m_adapter(std::move(adapter)), m_options(std::move(options))
{
    m_rootLimit = SetUpNameBoxes(focus, m_boxes.prefix, m_boxes.root, m_boxes.suffix, m_options.rootLimit,
                                 m_options.prefixPassing, m_options.suffixPassing);
    if (m_boxes.owner != nullptr) {
        InstallKeyFilter(m_boxes.owner, true, true, true);
        CTypingLimit::Apply(m_boxes.owner, 128);
        focus.SelectAllOnFocus(m_boxes.owner);
    }
    for (const Part part : {Part::Prefix, Part::Root, Part::Suffix}) {
        QObject::connect(Box(part), &QLineEdit::textChanged, this, [this, part] { Typed(part); });
        // A root with its own commitRoot is committed on leaving even in a WhileTyping frame,
        // where the other parts have no such handler.
        if (m_options.commit == CommitMode::OnLeaving || (part == Part::Root && m_adapter.commitRoot))
            focus.OnLostFocus(Box(part), [this, part] { Commit(part); });
    }
    if (m_boxes.owner != nullptr) {
        QObject::connect(m_boxes.owner, &QLineEdit::textChanged, this, [this] { OwnerTyped(); });
        if (m_options.ownerCommit == OwnerCommitMode::OnLeaving)
            focus.OnLostFocus(m_boxes.owner, [this] { CommitOwner(); });
    }
    QObject::connect(m_boxes.custom, &QAbstractButton::toggled, this, [this] { CustomNameClicked(); });
    // The dialog can keep this step longer than the object lives; the QPointer is then null and
    // the step answers true, so it does not hold up the ending.
    if (m_options.commitBeforeEnding)
        dialog.AddEndingStep([self = QPointer<CObjectNameBoxes>(this)] { return self == nullptr || self->CommitAll(); });
}

CObjectNameBoxes::~CObjectNameBoxes() = default;

QLineEdit* CObjectNameBoxes::Box(Part part) const
{
    return part == Part::Prefix ? m_boxes.prefix : part == Part::Root ? m_boxes.root : m_boxes.suffix;
}

QString& CObjectNameBoxes::Field(Parts& parts, Part part)
{
    return part == Part::Prefix ? parts.prefix : part == Part::Root ? parts.root : parts.suffix;
}

QString CObjectNameBoxes::LogName(Part part) const
{
    const char* which = part == Part::Prefix ? "Prefix" : part == Part::Root ? "Root" : "Suffix";
    return QStringLiteral("Update") + m_options.kind + QLatin1String(which) + QStringLiteral("Name");
}

bool CObjectNameBoxes::Loaded() const
{
    return m_dialog.blnControlsLoaded();
}

bool CObjectNameBoxes::Guarded() const
{
    // Only a pointer to the form's own flag is kept, so that flag has to live as long as this
    // object.
    return m_options.guard != nullptr ? *m_options.guard : m_dialog.GetFormEvent();
}

void CObjectNameBoxes::SetGuard(bool on)
{
    if (m_options.guard != nullptr)
        *m_options.guard = on;
    else
        m_dialog.SetFormEvent(on, false);
}

void CObjectNameBoxes::Busy(bool on)
{
    if (m_adapter.busy)
        m_adapter.busy(on);
    else
        SetBusyCursor(&m_dialog, on);
}

void CObjectNameBoxes::MarkChanged()
{
    if (m_adapter.markChanged)
        m_adapter.markChanged();
    else
        m_dialog.setBlnDirty(true);
}

void CObjectNameBoxes::SetRootLimit(int limit)
{
    m_rootLimit->SetLimit(limit);
}

int CObjectNameBoxes::RootLimit() const
{
    return m_rootLimit->Limit();
}

// ---- typing ---------------------------------------------------------------------

void CObjectNameBoxes::Typed(Part part)
{
    // The adapter's handler replaces all that follows, including the tests of the loaded flag, the
    // guard and m_filling.
    if (m_adapter.typed) {
        m_adapter.typed(part);
        return;
    }
    if (m_options.commit == CommitMode::WhileTyping) {
        // Every change reaches the record, also while loading; only the
        // changed mark waits for the loaded flag.
        Parts parts;
        // The record is read afresh, so the other parts and the switch are written back as they
        // stand. When the object is gone only the write is skipped.
        if (m_adapter.read(parts)) {
            Field(parts, part) = Box(part)->text();
            m_adapter.write(parts);
        }
        m_adapter.caption();
        if (Loaded())
            MarkChanged();
        return;
    }
    // textChanged is also raised when code sets the text, so these tests keep a load or a reload
    // from marking the dialog changed.
    if (!Loaded() || Guarded() || m_filling)
        return;
    m_adapter.caption();
    MarkChanged();
}

void CObjectNameBoxes::OwnerTyped()
{
    if (m_options.ownerCommit == OwnerCommitMode::OnLeaving) {
        m_adapter.caption();
        MarkChanged();
        return;
    }
    try {
        // Neither the loaded flag nor the guard is tested on this path, so text set by code
        // arrives here too; writeOwner decides whether it is taken.
        if (!m_adapter.writeOwner(m_boxes.owner->text()))
            return;
        m_adapter.caption();
        MarkChanged();
    } catch (...) {
        ReportFailure(m_dialog.FormName() + QStringLiteral("::") + m_boxes.owner->objectName() +
                      QStringLiteral("_Change"));
    }
}

// ---- commits --------------------------------------------------------------------

void CObjectNameBoxes::Commit(Part part)
{
    // Handed over ahead of the tests below, so commitRoot is called whether or not the root is
    // locked, the controls are loaded or the guard is held.
    if (part == Part::Root && m_adapter.commitRoot) {
        m_adapter.commitRoot();
        return;
    }
    QLineEdit* box = Box(part);
    const bool locked = box->isReadOnly() && (part != Part::Root || !m_options.lockedRootCommits);
    // The return has to come before the guard is raised: the end of this method lowers it without
    // restoring a former state, so a nested call that got further would release the outer
    // command's guard.
    if (m_options.commit == CommitMode::WhileTyping || locked || !Loaded() || Guarded())
        return;
    try {
        // Raised before the trimming, because setText raises textChanged and the default typing
        // handler would then mark the dialog changed for lost spaces alone.
        SetGuard(true);
        Busy(true);
        if (m_options.trimming == Trimming::Always) {
            box->setText(box->text().trimmed());
        } else {
            const QString trimmed = m_options.trimming == Trimming::WhenPadded
                                        ? box->text().trimmed()
                                        : checkconstrainteditor::ConditionToStore(box->text());
            // Setting equal text would still move the cursor and clear the undo history of the
            // box.
            if (trimmed != box->text())
                box->setText(trimmed);
        }
        Parts parts;
        if (m_adapter.read(parts)) {
            QString& field = Field(parts, part);
            // An exact comparison: a change of letter case alone is a change.
            if (!IsSameText(box->text(), field, 0)) {
                // With Orders stored, a box holding Orders and a trailing space is trimmed to the
                // same text and does not get here, while orders does.
                field = box->text();
                m_adapter.write(parts);
                MarkChanged();
                m_adapter.reload();
            }
        }
    } catch (...) {
        ReportFailure(m_dialog.FormName() + QStringLiteral("::") + LogName(part));
    }
    // Reached after a reported failure as well; a guard left raised would silence later commits
    // and make CommitAll answer false.
    Busy(false);
    SetGuard(false);
}

bool CObjectNameBoxes::CommitAll()
{
    // Each commit reads the record anew and lowers the guard when done, so the three can run in
    // turn and a later one keeps what an earlier one wrote.
    Commit(Part::Prefix);
    Commit(Part::Root);
    Commit(Part::Suffix);
    // While a commit runs (OK pressed from inside one), OK and Cancel wait.
    return !Guarded();
}

void CObjectNameBoxes::CommitOwner()
{
    if (!Loaded() || Guarded())
        return;
    try {
        SetGuard(true);
        m_adapter.writeOwner(m_boxes.owner->text());
        m_adapter.caption();
        // Leaving the owner box always marks the dialog changed.
        MarkChanged();
    } catch (...) {
        ReportFailure(m_dialog.FormName() + QStringLiteral("::Update") + m_options.kind + QStringLiteral("OwnerName"));
    }
    SetGuard(false);
}

void CObjectNameBoxes::CustomNameClicked()
{
    if (!Loaded() || Guarded())
        return;
    try {
        SetGuard(true);
        Busy(true);
        Parts parts;
        if (m_adapter.read(parts)) {
            // Checked gives custom when inverted is off; with inverted on, checked gives false and
            // unchecked gives true.
            const bool custom = m_boxes.custom->isChecked() != m_options.inverted;
            // When customWritesWhenSame is off and the state is already stored, only the write is
            // skipped; the mark and the reload still follow.
            if (m_options.customWritesWhenSame || custom != parts.custom) {
                parts.custom = custom;
                m_adapter.write(parts);
            }
            MarkChanged();
            m_adapter.reload();
            if (m_adapter.switched)
                m_adapter.switched();
        }
    } catch (...) {
        ReportFailure(m_dialog.FormName() + QStringLiteral("::") + m_boxes.custom->objectName() +
                      QStringLiteral("_Click"));
    }
    Busy(false);
    SetGuard(false);
}

// ---- showing a stored name ----------------------------------------------------------

bool CObjectNameBoxes::Show(const CNamingConvention* convention, const QString& conventionKind,
                            const std::function<int(const QString& prefix, const QString& suffix)>& rootLimit)
{
    // A copy read once before the boxes change. In a WhileTyping frame the setText calls below can
    // reach the record through Typed, and these values stay as they were read.
    Parts stored;
    if (!m_adapter.read(stored))
        return false;
    if (stored.custom) {
        m_boxes.prefix->setText(stored.prefix);
        m_boxes.suffix->setText(stored.suffix);
    } else {
        m_boxes.prefix->setText(convention != nullptr ? convention->GetPrefix(conventionKind) : QString());
        m_boxes.suffix->setText(convention != nullptr ? convention->GetSuffix(conventionKind) : QString());
    }
    // Worked out from the boxes, since the convention's prefix and suffix can differ from the
    // stored ones. A rootLimit that leaves the rest of 128, for example, would answer 121 for a
    // prefix of 3 and a suffix of 4 characters.
    SetRootLimit(rootLimit(m_boxes.prefix->text(), m_boxes.suffix->text()));
    m_boxes.root->setText(stored.root);
    // Commit skips a read-only prefix or suffix, so the lock also keeps the convention's text from
    // being committed as a custom part.
    SetNameBoxesLocked({m_boxes.prefix, m_boxes.suffix}, !stored.custom);
    if (m_options.conventionLocksRoot)
        SetNameBoxesLocked({m_boxes.root}, !stored.custom);
    return true;
}
