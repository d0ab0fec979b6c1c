#pragma once
// The decisions of the from-object editor that need no window: its caption
// and the problem lines of OK with their box text.

#include <QString>

class CView;

namespace viewfromobjecteditor {

// "Add From Object", "Add <name>" or "Edit <name>" ("Edit From Object" with
// nothing chosen), then " AS " and the alias trimmed when there is one.
// entryName is empty when no entry is chosen.
QString FromObjectCaption(bool add, const QString& entryName, const QString& alias);

// The problem lines of ValidData in the order of its checks; empty when the
// dialog may close. alias is the box's trimmed text, presentAlias the alias
// the source has now (empty when adding).
QString FromObjectProblems(const CView& view, bool entryChosen, const QString& alias, const QString& presentAlias,
                           bool customAlias, bool joinTypeChosen);
// "You must repair the following error(s):", a blank line, the lines with
// the blanks at their ends removed.
QString FromObjectErrorText(const QString& problems);

} // namespace viewfromobjecteditor
