// The rules of the view column editor that need no window.
#include "modViewColumnEditorRules.h"

#include "CColumn.h"
#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CViewColumn.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QSet>
#include <Qt>

using textconstants::CRLF;

namespace viewcolumneditor {

namespace {

// Matches any character other than an ASCII letter, a digit or an underscore; ValidColumnName
// hands it to CleanString.
const QString kViewColumnNamePattern = QStringLiteral("[^a-zA-Z_0-9]");

bool IsWordBreak(QChar character)
{
    const char16_t code = character.unicode();
    // The bound must come before the cast, which keeps only the low byte: U+0120 would turn into
    // 0x20, a space, and split a word in the middle.
    return code <= 255 && IsWhiteSpace(static_cast<uint8_t>(code));
}

// The names a source of the view offers: a table's columns, a view's columns
// or, for a hand-written view, the names read from its statement.
bool SourceColumnNames(const CDatabaseSchema& document, const udtFromObject& source, bool viewKindOnly,
                       QString& name, QStringList& columns, bool& manualEdit)
{
    // The list and the flag are reset on each call, but the name is left alone on False, so
    // callers must use it only after True.
    columns.clear();
    manualEdit = false;
    if (source.enuFromObjectType == 11) {
        // Positions count from 1, and anything not above 0 means the object is not in the
        // document. The source is then refused as a whole.
        const int32_t position = document.GetTableIndexFromID(source.lngObjectID);
        const CTable* table = position > 0 ? document.clsTable(position) : nullptr;
        if (table == nullptr)
            return false;
        name = table->strTableName();
        for (int32_t i = 1; i <= table->lngColumnCount(); ++i) {
            if (const CColumn* column = table->clsColumn(i))
                columns.append(column->strColumnName());
        }
        return true;
    }
    // Type 11 was handled as a table above; the rest is looked up as a view. SourceTreeNodes asks
    // for type 15 strictly, while CompletionNames lets other types through to the view lookup.
    if (viewKindOnly && source.enuFromObjectType != 15)
        return false;
    const int32_t position = document.GetViewIndexFromID(source.lngObjectID);
    const CView* view = position > 0 ? document.clsView(position) : nullptr;
    if (view == nullptr)
        return false;
    name = view->strViewName();
    const udtViewProperties record = view->udtViewProperties();
    if (record.blnManualEdit) {
        manualEdit = true;
        QStringList parsed;
        // If the statement cannot be parsed, the list stays empty and the answer is still True, so
        // the view remains a source, only without columns.
        if (CView::ParseColumnsNamesFromViewSQL(record.strViewSQL, parsed, false))
            columns = parsed;
        return true;
    }
    for (int32_t i = 1; i <= view->lngColumnCount(); ++i) {
        if (const CViewColumn* column = view->clsColumn(i))
            columns.append(column->strColumnName());
    }
    return true;
}

} // namespace

QString TextBeforeCaret(const QString& text, int32_t selStart)
{
    QString before;
    int32_t counted = 0;
    for (qsizetype i = 0; i < text.size() && counted < selStart; ++i) {
        // A CR LF pair counts as one caret position but is copied as two characters. For "a", CR
        // LF, "b" and a selStart of 2 the result is "a" with its line break. A selStart of 0 or
        // less gives an empty text, one past the end the whole text.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            before += CRLF;
            ++i;
        } else {
            before += text.at(i);
        }
        ++counted;
    }
    return before;
}

QString GetLastWord(const QString& text)
{
    try {
        // Trimming first keeps blanks after the word from hiding it. The scan then runs back to
        // the nearest white space: "a + o.Name" gives "o.Name", and a text without a break is
        // returned whole.
        const QString trimmed = TrimBlanks(text);
        for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
            if (IsWordBreak(trimmed.at(i)))
                return trimmed.mid(i + 1);
        }
        return trimmed;
    } catch (...) {
        ReportFailure(QStringLiteral("frmAddEditViewColumn::GetLastWord"));
        return QString();
    }
}

QString ViewColumnCaption(bool add, const QString& name)
{
    return (add ? QStringLiteral("Add View Column: ") : QStringLiteral("Edit View Column: ")) + name;
}

QString DerivedColumnName(const CView& view, const QString& selectText, int32_t columnIndex)
{
    std::vector<udtSubColumn> references;
    QStringList unrecognised;
    view.ParseComputedColumnTextForSubColumns(selectText, references, unrecognised, true, false);
    QString name;
    // The source column names are joined in the order of the references with nothing between them,
    // so First and Last give "FirstLast". RepairDuplicateColumnName then gets the joined name with
    // the column's own index. Unrecognised references add nothing.
    for (const udtSubColumn& reference : references)
        name += reference.strSourceColumnName;
    return TrimBlanks(view.RepairDuplicateColumnName(name, columnIndex));
}

// Problems make the answer False; warnings do not. A blank text or an unclosed comment returns
// before the text is parsed, so neither comes with warnings about unrecognized columns.
bool ValidColumn(const CView& view, const QString& selectText, bool computed, QString& problems, QString& warnings)
{
    if (IsBlankText(selectText)) {
        problems += (computed ? QStringLiteral(" - Computed Column cannot be blank.")
                              : QStringLiteral(" - You must select a Column.")) +
                    CRLF;
        return false;
    }
    if (HoldsUnclosedSQLBlockComment(selectText)) {
        problems += QStringLiteral(" - ") + UnclosedSQLBlockCommentText(QStringLiteral("Computed Column")) + CRLF;
        return false;
    }
    std::vector<udtSubColumn> references;
    QStringList unrecognised;
    view.ParseComputedColumnTextForSubColumns(selectText, references, unrecognised, true, true);
    for (const QString& reference : unrecognised)
        warnings += QStringLiteral(" - Unrecognized column: ") + reference + CRLF;
    return true;
}

bool ValidColumnName(const CView& view, QString& name, bool customName, int32_t columnIndex, QString& problems)
{
    // The name is cleaned in place, so the caller holds the cleaned name afterwards, even when the
    // answer is False. All the tests below judge that cleaned name.
    name = CleanString(name, kViewColumnNamePattern);
    bool valid = true;
    // A name that is not custom has only the blank rule to pass; uniqueness and the leading digit
    // are tested for custom names alone.
    if (!customName) {
        if (name.isEmpty()) {
            problems += QStringLiteral(" - Column Name cannot be blank.") + CRLF;
            valid = false;
        }
        return valid;
    }
    if (name.isEmpty()) {
        problems += QStringLiteral(" - Column name cannot be blank.") + CRLF;
        valid = false;
    } else if (view.IsDuplicateColumnName(name, columnIndex)) {
        problems += QStringLiteral(" - Column name must be unique.") + CRLF;
        valid = false;
    }
    // This test stands apart from the chain above, so a duplicate name that also begins with a
    // digit gets both lines.
    if (objectnames::BeginsWithDigit(name)) {
        problems += QStringLiteral(" - Column name cannot begin with a number.") + CRLF;
        valid = false;
    }
    return valid;
}

QString WarningBoxText(const QString& warnings)
{
    return QStringLiteral("The following error(s) were found:") + CRLF + warnings + CRLF +
           QStringLiteral("Would you like to continue?");
}

QString SyntaxCheckProblems(bool computed, const QString& selectText)
{
    // Both rules are tested, so two lines are possible. An empty result means neither was broken.
    QString problems;
    if (!computed)
        problems += QStringLiteral(" - This View Column must be a Computed Column.") + CRLF;
    if (SuperTrim(selectText).isEmpty())
        problems += QStringLiteral(" - There must be Computed Column SQL.");
    return SuperTrim(problems);
}

void FormValues(const CView& view, const QString& selectText, const QString& nameText, bool customName,
                bool computed, udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns)
{
    QStringList unrecognised;
    // Unrecognised references are dropped here, since ValidColumn is what turns them into
    // warnings. Only the four fields set below change; the rest of the record keeps what the
    // caller put in.
    view.ParseComputedColumnTextForSubColumns(selectText, subColumns, unrecognised, true, true);
    record.blnUseCustomName = customName;
    record.strColumnName = TrimBlanks(nameText);
    record.strComputedValue = TrimBlanks(selectText);
    record.blnComputedColumn = computed;
}

QString ColumnNodeKey(const QString& alias, const QString& columnName)
{
    return alias + kColumnKeySeparator + columnName;
}

bool IsColumnNodeKey(const QString& key, QString& alias, QString& columnName)
{
    // The split is at the first separator, so an alias must not contain it, though a column name
    // may. A key without one, such as the bare alias of a source node, gives False and leaves both
    // outputs as they were.
    const qsizetype separator = key.indexOf(kColumnKeySeparator);
    if (separator < 0)
        return false;
    alias = TrimBlanks(key.left(separator));
    columnName = TrimBlanks(key.mid(separator + 1));
    return true;
}

std::vector<udtSourceNode> SourceTreeNodes(const CDatabaseSchema& document, const CView& view)
{
    std::vector<udtSourceNode> nodes;
    // Aliases and column keys share this set, so each key is unique across the whole tree and not
    // just within its source.
    QSet<QString> keys;
    for (const udtFromObject& source : view.FromObjects()) {
        // The try block stands inside the loop so that a failure costs only its own source and the
        // remaining ones still load.
        try {
            QString name;
            QStringList columns;
            bool manualEdit = false;
            if (!SourceColumnNames(document, source, true, name, columns, manualEdit))
                continue;
            // The first source with an alias wins; a later one with the same alias gets no node.
            if (keys.contains(source.strAlias))
                continue;
            keys.insert(source.strAlias);
            udtSourceNode node{source.strAlias, name + QStringLiteral(" AS ") + source.strAlias, {}};
            if (manualEdit)
                node.strText += QStringLiteral(" ( Manual edit mode)");
            for (const QString& column : columns) {
                const QString key = ColumnNodeKey(source.strAlias, column);
                if (keys.contains(key)) {
                    // A hand-written view may name a column twice: its
                    // remaining columns are left out.
                    ReportExpectedFailure(QStringLiteral("frmAddEditViewColumn::LoadViewFromObject"), 35602,
                                          QStringLiteral("Key is not unique in collection"), false);
                    break;
                }
                keys.insert(key);
                node.columnNames.append(column);
            }
            // The node is added only after its columns are gathered, and also when a repeated name
            // cut them short. For table Orders with alias o its text reads "Orders AS o".
            nodes.push_back(std::move(node));
        } catch (...) {
            ReportFailure(QStringLiteral("frmAddEditViewColumn::LoadFromObjects"));
        }
    }
    return nodes;
}

QStringList CompletionNames(const CDatabaseSchema& document, const CView& view, const QString& word)
{
    // The word must be the alias of one of the view's sources; an index of 0 or less means it is
    // not, and nothing is offered.
    const int32_t index = view.GetFromObjectIndexByAlias(word);
    if (index <= 0)
        return {};
    QString name;
    QStringList columns;
    bool manualEdit = false;
    // Unlike the tree, completion does not insist on type 15 for a view. The name and the
    // manual-edit flag are filled only because the lookup needs somewhere to put them.
    if (!SourceColumnNames(document, view.udtFromObject(index), false, name, columns, manualEdit))
        return {};
    return columns;
}

bool IsNavigationKeyRelease(int key)
{
    // None of these keys types a character by itself. Keys that do, and editing keys such as
    // Backspace and Delete, fall to the default and give False.
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:
    case Qt::Key_Shift:
    case Qt::Key_Control:
        return true;
    default:
        return false;
    }
}

} // namespace viewcolumneditor
