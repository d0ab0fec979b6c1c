#pragma once
// The decisions of the view column editor that need no window: the text in
// front of the caret and its last word, the derived name, the caption, the
// problem and warning lines of OK, the syntax check's problems, the values
// handed back, the source tree's nodes and the completion list's names.

#include "CView.h"
#include "modCheckConstraintEditorRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CDatabaseSchema;

namespace viewcolumneditor {

// The character that parts a column node's key: alias, U+0000, column name.
inline constexpr QChar kColumnKeySeparator = QChar(0);

// The first selStart characters of the box's text (CR LF) as the box counts
// them: a CR LF is one character.
QString TextBeforeCaret(const QString& text, int32_t selStart);
// The text's last word: trimmed of blanks, everything after its last white
// space (8, 9, 10, 13, 32, 160; nothing above 255 is white space).
QString GetLastWord(const QString& text);

// "Add View Column: " or "Edit View Column: " and the name.
QString ViewColumnCaption(bool add, const QString& name);

// The name built from the select text: the column parts of every
// alias.column match joined, made unique among the view's other columns
// (columnIndex skipped), trimmed. Empty without a reference.
QString DerivedColumnName(const CView& view, const QString& selectText, int32_t columnIndex);

// ValidColumn: the select-text problem (False: blank, or holding a "/*" that
// is not closed) and one warning line per unrecognised reference.
bool ValidColumn(const CView& view, const QString& selectText, bool computed, QString& problems, QString& warnings);
// ValidColumnName: name is cleaned in place (the box takes it back); the
// blank or unique problem, then the digit problem.
bool ValidColumnName(const CView& view, QString& name, bool customName, int32_t columnIndex, QString& problems);
QString WarningBoxText(const QString& warnings);

// The problems of the syntax check, SuperTrim-ed (empty: it may run), and
// the box text (the check-constraint editor's).
QString SyntaxCheckProblems(bool computed, const QString& selectText);
using checkconstrainteditor::SyntaxCheckBoxText;

// What GetFormValues hands back.
void FormValues(const CView& view, const QString& selectText, const QString& nameText, bool customName,
                bool computed, udtViewColumnProperties& record, std::vector<udtSubColumn>& subColumns);

// A column node's key; and the alias and column name of a key (False for a
// source node's key).
QString ColumnNodeKey(const QString& alias, const QString& columnName);
bool IsColumnNodeKey(const QString& key, QString& alias, QString& columnName);

// One source of the tree with its columns' names.
struct udtSourceNode {
    QString strKey;
    QString strText;
    QStringList columnNames;
};
// The view's sources in order; a source whose table or view is gone is left
// out; a hand-written source view lists the names read from its SQL.
std::vector<udtSourceNode> SourceTreeNodes(const CDatabaseSchema& document, const CView& view);

// The names the completion list offers after "word.": the columns of the
// source with that alias (ignoring case), in order; empty when the word is no
// alias or the source is gone.
QStringList CompletionNames(const CDatabaseSchema& document, const CView& view, const QString& word);

// True for the key releases in the select box that leave the dialog
// unchanged: arrows, page keys, Home, End, Insert, Shift and Ctrl.
bool IsNavigationKeyRelease(int key);

} // namespace viewcolumneditor
