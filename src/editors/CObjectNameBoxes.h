#pragma once
// CObjectNameBoxes: the name frame of an object editor, written once. It
// binds the prefix, root and suffix boxes, the custom-name check box and an
// optional owner box to a small adapter of the form (read the object's name
// parts, write them back, show the stored name again, refresh the caption)
// and holds the handlers every such frame has:
//
// - Typing: the prefix and suffix take letters and their passing
//   characters, up to 10; the root letters and digits, up to its limit
//   (SetRootLimit; a stored root longer than that is shown whole); the owner
//   letters and digits, up to 128. Each box selects its text on GotFocus.
// - Typed text refreshes the caption and marks the dialog changed, unless
//   the controls are not loaded, a guarded command runs or the form is
//   filling the boxes (Filling). WhileTyping frames (the form edits its own
//   copy of the record) write each typed part at once instead, and have no
//   commits.
// - Leaving a box (or CommitAll) commits its part: trimmed, then written,
//   marked and shown again only when it differs from the stored part (a
//   change of letter case is a change). A locked prefix or suffix
//   (read-only) commits nothing; a locked root does unless the frame says
//   otherwise.
// - The custom-name check box writes its state, marks the dialog changed
//   and shows the stored name again.
// - The owner box: its typed text goes into the object at once, refreshing
//   the caption and marking the dialog; or (committed on leaving) typing
//   only refreshes and marks, and leaving the box writes it.
// - The guard: the dialog's form event (or a flag of the form's own), held
//   while a commit or the custom switch runs, so that neither runs again
//   from inside, and held by the form's own commands to keep these quiet.
// - CommitAll commits the three parts before OK or Cancel and answers
//   whether OK or Cancel may go on (False while a guarded command runs);
//   with commitBeforeEnding the dialog's OK and Cancel run it themselves.
//
// A failure is logged under the form's names: Update<kind>PrefixName,
// Update<kind>RootName, Update<kind>SuffixName, Update<kind>OwnerName (an
// owner committed on leaving), <check box>_Click and <owner box>_Change.

#include <QObject>
#include <QString>

#include <functional>

class CDialogForm;
class CFocusTracker;
class CNamingConvention;
class CTypingLimit;
class QAbstractButton;
class QLineEdit;

// A QObject only as the context of its connections: they end with it.
class CObjectNameBoxes : public QObject {
public:
    enum class Part { Prefix, Root, Suffix };

    // The stored name parts of the object.
    struct Parts {
        QString prefix;
        QString root;
        QString suffix;
        bool custom = false;
    };

    struct Boxes {
        QLineEdit* prefix = nullptr;
        QLineEdit* root = nullptr;
        QLineEdit* suffix = nullptr;
        // The custom-name check box (checked: custom, unless inverted).
        QAbstractButton* custom = nullptr;
        QLineEdit* owner = nullptr;
    };

    struct Adapter {
        // The object's parts; False when the object is gone.
        std::function<bool(Parts&)> read;
        // Writes the parts back into the object.
        std::function<void(const Parts&)> write;
        // Shows the stored name in the boxes again (the form's load of its
        // name, which calls Show).
        std::function<void()> reload;
        // The caption from the boxes.
        std::function<void()> caption;
        // The owner box's text into the object; False when the form takes
        // no owner now (nothing more happens). Needed with an owner box.
        std::function<bool(const QString&)> writeOwner;
        // Optional: the busy state (default the dialog's busy cursor) and
        // the changed mark (default the dialog's blnDirty).
        std::function<void(bool)> busy;
        std::function<void()> markChanged;
        // Optional: replaces the default handler of typed text.
        std::function<void(Part)> typed;
        // Optional: replaces the root's commit.
        std::function<void()> commitRoot;
        // Optional: runs after the custom switch's reload (what else of the
        // form follows the switch).
        std::function<void()> switched;

        // read and write over an object's properties record: lookup answers
        // the object (null when gone), get and set its record, item the
        // record's naming item; the root is strRootName, the switch
        // blnUseCustomName.
        template <typename Lookup, typename Object, typename Record, typename Setter, typename Item>
        void BindRecord(Lookup lookup, Record (Object::*get)() const, Setter set, Item Record::*item)
        {
            read = [=](Parts& parts) {
                const Object* object = lookup();
                if (object == nullptr)
                    return false;
                const Record record = (object->*get)();
                parts = {(record.*item).strPrefix, record.strRootName, (record.*item).strSuffix,
                         record.blnUseCustomName};
                return true;
            };
            write = [=](const Parts& parts) {
                Object* object = lookup();
                if (object == nullptr)
                    return;
                Record record = (object->*get)();
                (record.*item).strPrefix = parts.prefix;
                record.strRootName = parts.root;
                (record.*item).strSuffix = parts.suffix;
                record.blnUseCustomName = parts.custom;
                (object->*set)(record);
            };
        }
    };

    // How a committed part is trimmed: the ends' white space, the box set
    // to the trimmed text every time (Always) or only when there was some
    // (WhenPadded); or the ends' spaces alone, set only when there were some.
    enum class Trimming { Always, WhenPadded, SpacesWhenPadded };
    enum class CommitMode { OnLeaving, WhileTyping };
    enum class OwnerCommitMode { WhileTyping, OnLeaving };

    struct Options {
        // The log names' stem ("Index": UpdateIndexPrefixName).
        QString kind;
        int rootLimit = 128;
        QString prefixPassing;
        QString suffixPassing = QStringLiteral("%");
        Trimming trimming = Trimming::Always;
        // A locked root commits all the same.
        bool lockedRootCommits = true;
        // Following the naming convention locks the root as well (Show).
        bool conventionLocksRoot = true;
        CommitMode commit = CommitMode::OnLeaving;
        OwnerCommitMode ownerCommit = OwnerCommitMode::WhileTyping;
        // The check box says "use the naming convention" (checked: not custom).
        bool inverted = false;
        // The switch writes the record also when it holds that state already.
        bool customWritesWhenSame = true;
        // The guard flag of the form's own; null: the dialog's form event.
        bool* guard = nullptr;
        // CommitAll is an ending step of the dialog (before its OK and Cancel).
        bool commitBeforeEnding = false;
    };

    CObjectNameBoxes(CDialogForm& dialog, CFocusTracker& focus, const Boxes& boxes, Adapter adapter,
                     Options options);
    ~CObjectNameBoxes() override;
    CObjectNameBoxes(const CObjectNameBoxes&) = delete;
    CObjectNameBoxes& operator=(const CObjectNameBoxes&) = delete;

    // Commits one part now (what leaving its box does).
    void Commit(Part part);
    // Commits the three parts before OK or Cancel; True when OK or Cancel
    // may go on.
    bool CommitAll();
    // The custom-name check box's handler.
    void CustomNameClicked();

    // Shows the stored name (read through the adapter): the prefix and
    // suffix (the convention's for the kind unless custom), the root's limit
    // from the prefix and suffix shown, the root, and the three boxes locked
    // unless custom (the root only with conventionLocksRoot). False when the
    // object is gone.
    bool Show(const CNamingConvention* convention, const QString& conventionKind,
              const std::function<int(const QString& prefix, const QString& suffix)>& rootLimit);
    void SetRootLimit(int limit);
    int RootLimit() const;

    // True while a guarded command runs.
    bool Guarded() const;

    // While one lives the form fills the boxes: typed text is ignored.
    class FillingScope {
    public:
        explicit FillingScope(CObjectNameBoxes& boxes) : m_boxes(boxes), m_was(boxes.m_filling)
        {
            m_boxes.m_filling = true;
        }
        ~FillingScope() { m_boxes.m_filling = m_was; }
        FillingScope(const FillingScope&) = delete;
        FillingScope& operator=(const FillingScope&) = delete;

    private:
        CObjectNameBoxes& m_boxes;
        bool m_was;
    };
    [[nodiscard]] FillingScope Filling() { return FillingScope(*this); }

private:
    QLineEdit* Box(Part part) const;
    static QString& Field(Parts& parts, Part part);
    QString LogName(Part part) const;
    void SetGuard(bool on);
    void Busy(bool on);
    void MarkChanged();
    void Typed(Part part);
    void OwnerTyped();
    void CommitOwner();
    bool Loaded() const;

    CDialogForm& m_dialog;
    Boxes m_boxes;
    Adapter m_adapter;
    Options m_options;
    CTypingLimit* m_rootLimit = nullptr;
    bool m_filling = false;
};
