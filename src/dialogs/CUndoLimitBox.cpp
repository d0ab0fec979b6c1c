// The undo/redo limit box: key filter, arrow keys and change rules.
#include "CUndoLimitBox.h"

#include "IUserInterface.h"
#include "modDialogControls.h"
#include "modSchemaPropertiesRules.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace schemaproperties;

// Keeps a spin box, its line edit and the caller's limit in step. Typed text runs through
// UndoLimitChange; a text the rules replace is set again and judged once more, and one they leave
// alone reaches m_store and m_changed. The event filter takes Up and Down before the spin box can
// step by itself, and value changes signalled by the spin box arrive in nudUndoRedo_Change. Load
// sends a stored limit through the same text rules, so loading also calls both callbacks.
CUndoLimitBox::CUndoLimitBox(QSpinBox* nudUndoRedo, bool enterBeeps, std::function<void(int32_t)> store,
                             std::function<void()> changed)
    : QObject(nudUndoRedo), m_spin(nudUndoRedo), m_enterBeeps(enterBeeps), m_store(std::move(store)),
      m_changed(std::move(changed))
{
    m_spin->setRange(0, MaximumUndoRedoLimit);
    m_spin->setWrapping(false);
    m_spin->setAccelerated(false);
    m_box = m_spin->findChild<QLineEdit*>();
    m_box->setObjectName(QStringLiteral("txtUndoRedoLimit"));
    m_box->setToolTip(m_spin->toolTip());
    m_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rules judge every text, so the spin box's own validator goes.
    m_box->setValidator(nullptr);
    CTypingLimit::Apply(m_box, 2);
    InstallKeyFilter(m_box, false, true, true);
    // Qt runs the filter installed last first, so this object sees a key before filters put on the
    // box earlier.
    m_box->installEventFilter(this);
    m_spin->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) { txtUndoRedoLimit_Change(text); });
    connect(m_spin, &QSpinBox::valueChanged, this, [this] { nudUndoRedo_Change(); });
}

void CUndoLimitBox::Load(int32_t limit)
{
    m_spin->setMaximum(MaximumUndoRedoLimit);
    const QString text = QString::number(limit);
    // setText with the same text emits no textChanged, so the rules are then run by hand.
    if (m_box->text() == text)
        txtUndoRedoLimit_Change(text);
    else
        m_box->setText(text);
}

QString CUndoLimitBox::Text() const
{
    // The QPointer turns null once the line edit is destroyed; the text is then empty.
    return m_box ? m_box->text() : QString();
}

bool CUndoLimitBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_box || watched == m_spin)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            return txtUndoRedoLimit_KeyDown(key->key());
        if (m_enterBeeps && watched == m_box && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            UserInterface().Beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CUndoLimitBox::txtUndoRedoLimit_KeyDown(int key)
{
    try {
        // The step starts from the text, not from the spin box's value: "49" and Up give 50, while
        // at 50 neither branch runs.
        const int32_t value = UndoLimitValue(m_box->text());
        if (key == Qt::Key_Up && value < m_spin->maximum()) {
            m_spin->setValue(value + 1);
            m_box->setText(QString::number(value + 1));
            m_changed();
        } else if (key == Qt::Key_Down && value > m_spin->minimum()) {
            m_spin->setValue(value - 1);
            m_box->setText(QString::number(value - 1));
            m_changed();
        }
    } catch (...) {
        ReportFailure(m_spin->window()->objectName() + QStringLiteral("::txtUndoRedoLimit_KeyDown"));
    }
    // The key is consumed at the bounds and after a failure too, so the spin box never steps a
    // second time.
    return true;
}

void CUndoLimitBox::txtUndoRedoLimit_Change(const QString& text)
{
    try {
        const udtUndoLimitChange change = UndoLimitChange(text, m_spin->maximum());
        if (change.text != text) {
            // The replaced text runs these rules once more.
            m_box->setText(change.text);
            if (change.beep) {
                UserInterface().Beep();
                // Selected only now, because setText above drops any selection.
                m_box->selectAll();
            }
            // The nested run has already stored the replacement.
            return;
        }
        if (m_spin->value() != change.value) {
            // Without the blocker, valueChanged would run nudUndoRedo_Change in the middle of this
            // change.
            const QSignalBlocker quiet(m_spin);
            m_spin->setValue(change.value);
            // setValue writes the number into the line edit in the spin box's own form, so a
            // differing text is put back.
            if (m_box->text() != text)
                m_box->setText(text);
        }
        m_store(change.value);
        m_changed();
    } catch (...) {
        ReportFailure(m_spin->window()->objectName() + QStringLiteral("::txtUndoRedoLimit_Change"));
    }
}

void CUndoLimitBox::nudUndoRedo_Change()
{
    try {
        if (IsBlankText(m_box->text()))
            m_box->setText(QStringLiteral("0"));
        m_store(UndoLimitValue(m_box->text()));
        m_changed();
    } catch (...) {
        ReportFailure(m_spin->window()->objectName() + QStringLiteral("::nudUndoRedo_Change"));
    }
}
