// The joins of a generated view. They are not stored: each statement derives
// them from the from-objects (a table from-object naming another as its
// parent) and the first foreign key of the document between the two tables,
// one comparison per column pair, and writes them either as nested ANSI joins
// in the FROM list or as WHERE conditions with the old outer-join operators.
//
// The join array holds one udtViewJoin per comparison; the ANSI writer
// consumes it, removing each join before it writes the join's subtree.

#include "CView.h"

#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <algorithm>
#include <memory>

using textconstants::CRLF;

namespace {

// One side of a comparison: alias.column, each through the identifier writer.
QString JoinOperand(const QString& alias, const QString& column)
{
    return SQLIdentifier(TrimBlanks(alias)) + QLatin1Char('.') + SQLIdentifier(TrimBlanks(column));
}

// Each keyword ends in a blank because the from-object's text follows directly. An unknown type,
// such as the -1 passed for a position out of range, gives no keyword at all.
QString JoinKeyword(int32_t joinType)
{
    switch (joinType) {
    case enuJoinInner:
        return QStringLiteral("INNER JOIN ");
    case enuJoinLeftOuter:
        return QStringLiteral("LEFT OUTER JOIN ");
    case enuJoinRightOuter:
        return QStringLiteral("RIGHT OUTER JOIN ");
    case enuJoinFullOuter:
        return QStringLiteral("FULL OUTER JOIN ");
    default:
        return QString();
    }
}

} // namespace

// ---- Building the join array -----------------------------------------------------------

bool CView::AreFromObjectsRelatives(int32_t a, int32_t b, bool& aIsParent) const
{
    // Meaningful only when the method returns true; it is set on every path so that the caller
    // never reads an old value.
    aIsParent = true;
    try {
        if (a == b || a < 1 || b < 1 || a > lngFromObjectCount() || b > lngFromObjectCount())
            return false;
        const ::udtFromObject& first = m_fromObjects[size_t(a - 1)];
        const ::udtFromObject& second = m_fromObjects[size_t(b - 1)];
        // Joins come from foreign keys, so both from-objects have to be tables.
        if (first.enuFromObjectType != 11 || second.enuFromObjectType != 11)
            return false;
        // With neither side naming a parent there is no relation, and a blank parent must not be
        // matched with a blank alias.
        if (IsBlankText(first.strParentTableAlias) && IsBlankText(second.strParentTableAlias))
            return false;
        // If O names C as its parent, the call (O, C) gives aIsParent false and (C, O) gives true.
        // This side is tested first, so when two from-objects name each other, a counts as the
        // child.
        if (IsSameText(first.strParentTableAlias, second.strAlias, 1)) {
            aIsParent = false;
            return true;
        }
        return IsSameText(first.strAlias, second.strParentTableAlias, 1);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AreFromObjectsRelatives"));
        return false;
    }
}

// Gives the from-object positions in an order where a parent comes before its children. For O
// (parent C), C and I (parent O) at positions 1, 2 and 3 the result is 2, 1, 3.
std::vector<int32_t> CView::ParentFirstFromObjectOrder() const
{
    const int32_t count = lngFromObjectCount();
    std::vector<int32_t> order;
    try {
        // The parent of each from-object (0 for a root), as the joins see it.
        std::vector<int32_t> parent(size_t(count) + 1, 0);
        // The vectors have one element more than there are from-objects, so that positions from 1
        // can index them directly and 0 can stand for no parent. The first match in list order is
        // taken as the parent.
        for (int32_t i = 1; i <= count; ++i) {
            for (int32_t j = 1; j <= count; ++j) {
                bool iIsParent = true;
                if (AreFromObjectsRelatives(i, j, iIsParent) && !iIsParent) {
                    parent[size_t(i)] = j;
                    break;
                }
            }
        }
        // A from-object on a cycle of parents counts as a root.
        for (int32_t i = 1; i <= count; ++i) {
            // Walks up from parent to parent until it ends at a root or comes back to i. The limit
            // on n is needed for a from-object that hangs below a cycle: its walk goes round the
            // cycle without ever meeting i. When 1 and 2 name each other, 1 becomes a root, which
            // breaks the cycle, so 2 keeps 1 as its parent.
            int32_t step = parent[size_t(i)];
            for (int32_t n = 0; step != 0 && step != i && n < count; ++n)
                step = parent[size_t(step)];
            if (step == i)
                parent[size_t(i)] = 0;
        }
        // Each time the first from-object in list order whose parent is
        // placed, so a list already in that order stays as it is.
        std::vector<bool> placed(size_t(count) + 1, false);
        while (int32_t(order.size()) < count) {
            int32_t next = 0;
            for (int32_t i = 1; i <= count && next == 0; ++i) {
                if (!placed[size_t(i)] && (parent[size_t(i)] == 0 || placed[size_t(parent[size_t(i)])]))
                    next = i;
            }
            // Takes the first one not yet placed if no parent rule is met, so next is not 0 and
            // every pass of the outer loop places one.
            for (int32_t i = 1; i <= count && next == 0; ++i) {
                if (!placed[size_t(i)])
                    next = i;
            }
            placed[size_t(next)] = true;
            order.push_back(next);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ParentFirstFromObjectOrder"));
        // After a failure the partial order is thrown away and the plain list order returned, so
        // the caller still gets each position exactly once.
        order.clear();
        for (int32_t i = 1; i <= count; ++i)
            order.push_back(i);
    }
    return order;
}

// Collects the comparisons for every related pair, pads their left sides to a common width and
// sorts them. The result replaces whatever the array held.
void CView::GenerateJoinArray(std::vector<udtViewJoin>& joins, int32_t width, bool whereClause, bool operators,
                              const std::vector<int32_t>& rank) const
{
    try {
        joins.clear();
        int32_t longest = 0;
        for (int32_t i = 1; i <= lngFromObjectCount(); ++i) {
            if (m_fromObjects[size_t(i - 1)].enuFromObjectType != 11)
                continue;
            // Starting at i + 1 visits each pair once, so a join is not entered twice. Which of
            // the two is the parent is decided by the relation and not by the position.
            for (int32_t j = i + 1; j <= lngFromObjectCount(); ++j) {
                bool iIsParent = true;
                if (!AreFromObjectsRelatives(i, j, iIsParent))
                    continue;
                if (iIsParent)
                    GenerateRelatedFromObjectsJoinArray(joins, i, j, longest, operators);
                else
                    GenerateRelatedFromObjectsJoinArray(joins, j, i, longest, operators);
            }
        }
        // The WHERE form writes 4 characters before each of several
        // conditions, so their operands are padded to 4 less.
        if (width > longest) {
            // The wanted width applies only if it exceeds the longest left operand. With width 20,
            // a longest operand of 12 and three WHERE conditions the operands are padded to 16,
            // and the 4 characters in front bring the operators back to column 20.
            longest = width;
            if (whereClause && joins.size() > 1)
                longest -= 4;
        }
        AlignJoinArray(joins, longest);
        GenerateColumnWhereClauseSQL(joins, rank);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateJoinArray"));
    }
}

// A parent alias alone makes no join: if the document has no foreign key between the two tables,
// nothing is added to the array.
void CView::GenerateRelatedFromObjectsJoinArray(std::vector<udtViewJoin>& joins, int32_t parent, int32_t child,
                                                int32_t& width, bool operators) const
{
    try {
        if (!m_dbsParent)
            return;
        const int32_t parentID = m_fromObjects[size_t(parent - 1)].lngObjectID;
        const int32_t childID = m_fromObjects[size_t(child - 1)].lngObjectID;
        // Only the first key between the two tables, in either direction.
        for (int32_t k = 1; k <= m_dbsParent->lngForeignKeyCount(); ++k) {
            const CForeignKey* key = m_dbsParent->clsForeignKey(k);
            if (!key)
                continue;
            // The key may run against the from-objects' relation, because the view's parent can be
            // the child table of the key. JoinTables sorts out which column belongs to which side.
            if ((key->lngParentTableID() == parentID && key->lngChildTableID() == childID)
                || (key->lngChildTableID() == parentID && key->lngParentTableID() == childID)) {
                JoinTables(joins, key, parent, child, width, operators);
                // Stopping here keeps the conditions of a second key between the same tables from
                // being added to those of the first.
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateRelatedFromObjectsJoinArray"));
    }
}

// Adds one comparison for each column pair of the key, so a key of two columns gives two entries
// with the same parent and child. CombineAndExtractSimilarJoins brings them together again.
void CView::JoinTables(std::vector<udtViewJoin>& joins, const CForeignKey* key, int32_t parent, int32_t child,
                       int32_t& width, bool operators) const
{
    try {
        if (!key)
            return;
        const ::udtFromObject& parentSource = m_fromObjects[size_t(parent - 1)];
        const ::udtFromObject& childSource = m_fromObjects[size_t(child - 1)];
        // Tested first, so a key from a table to itself takes this branch.
        const bool keyFromParent = key->lngParentTableID() == parentSource.lngObjectID;
        const QString joinOperator = GenerateJoinHint(parent, child, operators);
        for (int32_t k = 1; k <= key->lngColumnCount(); ++k) {
            const ::udtForeignKeyColumn pair = key->udtForeignKeyColumn(k);
            // The left operand belongs to the parent from-object whichever way the key runs.
            // GenerateJoinHint depends on this, since "*=" and "=*" refer to the left and right
            // sides.
            const QString left = JoinOperand(parentSource.strAlias, keyFromParent ? pair.strParentTableColumnName
                                                                                  : pair.strChildTableColumnName);
            const QString right = JoinOperand(childSource.strAlias, keyFromParent ? pair.strChildTableColumnName
                                                                                  : pair.strParentTableColumnName);
            // Keeps the longest left operand over all pairs and keys so far; the caller needs it
            // to align the whole array.
            width = std::max(width, int32_t(left.size()));
            const QString text = left + QLatin1Char('\t') + joinOperator + QStringLiteral(" \t") + right;
            joins.push_back(udtViewJoin{parent, child, TrimBlanks(text)});
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::JoinTables"));
    }
}

QString CView::GenerateJoinHint(int32_t parent, int32_t child, bool operators) const
{
    Q_UNUSED(parent);
    try {
        // In ANSI form the join type is written as a keyword, so the comparison itself is a plain
        // "=". The blank after it makes it as wide as "*=" and "=*", which keeps the right
        // operands aligned.
        if (!operators || child < 1 || child > lngFromObjectCount())
            return QStringLiteral("= ");
        // "*=" keeps every row of the left (parent) side, "=*" of the right
        // (child) side. A full outer join has no operator: GenerateSQL writes
        // such a view with ANSI joins.
        switch (m_fromObjects[size_t(child - 1)].enuJoinType) {
        // The join type is read from the child, which is where it is stored: it says how the child
        // is joined to its parent.
        case enuJoinLeftOuter:
            return QStringLiteral("*=");
        case enuJoinRightOuter:
            return QStringLiteral("=*");
        default:
            return QStringLiteral("= ");
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateJoinHint"));
        return QStringLiteral("= ");
    }
}

// Pads the left operands with blanks to the given width. An operand that is already that wide is
// left as it is and is not cut.
void CView::AlignJoinArray(std::vector<udtViewJoin>& joins, int32_t width) const
{
    try {
        std::unique_ptr<CRegExp> operand;
        InitializeRegularExpression(operand, QStringLiteral("^([\\S]+)\\t*?=*?"), false, true, false, true, false);
        for (udtViewJoin& join : joins) {
            const std::vector<CRegExpMatch> matches = operand->Execute(join.strJoinSQL);
            if (matches.empty() || matches.front().subMatches.empty())
                continue;
            // The group takes the characters at the start up to the first white space. For
            // O.OrderID (9 characters) and a width of 12, three blanks are put behind it, before
            // the tab and the operator.
            const QString left = matches.front().subMatches.front().value;
            const int32_t blanks = width - int32_t(left.size());
            if (blanks <= 0)
                continue;
            const qsizetype at = join.strJoinSQL.indexOf(left);
            if (at >= 0)
                join.strJoinSQL.replace(at, left.size(), left + QString(blanks, QLatin1Char(' ')));
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::AlignJoinArray"));
    }
}

void CView::GenerateColumnWhereClauseSQL(std::vector<udtViewJoin>& joins, const std::vector<int32_t>& rank) const
{
    try {
        // By child, then by parent, then in the order of creation.
        const auto rankOf = [&rank](int32_t index) {
            // The rank is looked up by from-object position. A position the vector does not cover
            // counts as its own rank, so an empty vector gives plain list order.
            return index >= 0 && size_t(index) < rank.size() ? rank[size_t(index)] : index;
        };
        // A stable sort is needed because the entries of a key with several columns compare as
        // equal and would otherwise lose the order of its column pairs.
        std::stable_sort(joins.begin(), joins.end(), [&rankOf](const udtViewJoin& a, const udtViewJoin& b) {
            const int32_t childA = rankOf(a.lngChildIndex);
            const int32_t childB = rankOf(b.lngChildIndex);
            if (childA != childB)
                return childA < childB;
            return rankOf(a.lngParentIndex) < rankOf(b.lngParentIndex);
        });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateColumnWhereClauseSQL"));
    }
}

// ---- Finding and removing joins ----------------------------------------------------------

bool CView::IsFromObjectReferencedInJoinArray(int32_t index, const std::vector<udtViewJoin>& joins,
                                              bool skipParent, bool skipChild, int32_t& element) const
{
    // The result is a position counted from 1, as DeleteFromJoinArrayByIndex expects it; 0 means
    // that nothing was found.
    element = 0;
    try {
        if (skipParent && skipChild)
            return false;
        for (size_t k = 0; k < joins.size(); ++k) {
            // The flags leave out the joins in which the from-object plays that role. With both
            // false, as GenerateJoinSQL calls it, the first join that names it in either role is
            // returned.
            if (joins[k].lngParentIndex == index) {
                if (skipParent)
                    continue;
            } else if (joins[k].lngChildIndex != index || skipChild) {
                continue;
            }
            element = int32_t(k) + 1;
            return true;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsFromObjectReferencedInJoinArray"));
    }
    return false;
}

void CView::DeleteFromJoinArrayByIndex(int32_t element, std::vector<udtViewJoin>& joins) const
{
    try {
        if (joins.empty())
            return;
        RangeCheck(element, 1, int32_t(joins.size()), true, true, false);
        // The later joins move up by one, so a position found before this call may point to
        // another join afterwards.
        joins.erase(joins.begin() + (element - 1));
    } catch (...) {
        ReportFailure(QStringLiteral("CView::DeleteFromJoinArrayByIndex"));
    }
}

// Takes all comparisons between the two from-objects out of the array, in either direction, and
// returns their texts in array order. They become the conditions of a single ON clause.
void CView::CombineAndExtractSimilarJoins(int32_t a, int32_t b, std::vector<udtViewJoin>& joins,
                                          QStringList& conditions) const
{
    try {
        conditions.clear();
        size_t k = 0;
        while (k < joins.size()) {
            const udtViewJoin& join = joins[k];
            if ((join.lngParentIndex == a && join.lngChildIndex == b)
                || (join.lngParentIndex == b && join.lngChildIndex == a)) {
                // The text is copied first because the reference to the join is no longer good
                // once the entry is erased.
                conditions.append(TrimBlanks(join.strJoinSQL));
                // k stays where it is, as the next join has moved to this place.
                DeleteFromJoinArrayByIndex(int32_t(k) + 1, joins);
            } else {
                ++k;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::CombineAndExtractSimilarJoins"));
    }
}

// ---- ANSI form ---------------------------------------------------------------------------------

void CView::GenerateFromObjectJoinSQL(QString& text, std::vector<udtViewJoin>& joins, int32_t width) const
{
    try {
        // Shared by all passes, so a from-object written in one tree is not defined a second time
        // in a later one.
        std::vector<int32_t> written = NewLongArray();
        // An empty text means the FROM list has no entry yet. The first entry starts with a blank,
        // the root of a later tree with a comma.
        bool first = text.isEmpty();
        // One join tree per pass.
        while (!joins.empty()) {
            const size_t before = joins.size();
            // Each pass starts at the parent of the first join left. The call removes the joins it
            // writes, so the next pass begins with a join that belongs to another tree.
            const QString tree = GenerateJoinSQL(joins.front().lngParentIndex, joins, written, 0, width, first);
            if (!tree.isEmpty())
                text += tree;
            first = false;
            // A pass that failed before it took its join out must not repeat.
            if (joins.size() == before)
                DeleteFromJoinArrayByIndex(1, joins);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateFromObjectJoinSQL"));
    }
}

// Writes the from-object with everything joined to it. It and ExtractJoinSQLFromArray call each
// other, going one level deeper for each join. The recursion ends because each extraction shortens
// the array before it goes down.
QString CView::GenerateJoinSQL(int32_t index, std::vector<udtViewJoin>& joins, std::vector<int32_t>& written,
                               int32_t depth, int32_t width, bool first) const
{
    QString result;
    try {
        ++depth;
        bool found = false;
        int32_t element = 0;
        // The search starts from the front each time, since the call below may have removed
        // several joins and earlier positions no longer hold. A parent with two children comes
        // through here twice.
        while (IsFromObjectReferencedInJoinArray(index, joins, false, false, element)) {
            found = true;
            const size_t before = joins.size();
            result += ExtractJoinSQLFromArray(element, joins, written, depth, width, first);
            // If the extraction failed before it removed anything, the join is dropped here, or
            // the loop would find it for ever.
            if (joins.size() == before)
                DeleteFromJoinArrayByIndex(element, joins);
        }
        int32_t position = 0;
        // With no join left for it the from-object is the end of a branch and writes its own
        // definition. If a join was found, ExtractJoinSQLFromArray has taken care of that.
        if (!found && !IsLongInArray(index, written, position)) {
            result += GenerateJoinParentObjectDefinition(index, depth, width, first) + CRLF;
            AddLongToEndOfArray(index, written);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateJoinSQL"));
    }
    return result;
}

// Writes one join as the parent, the child's subtree and then the ON clause. For C with child O,
// which has child I, this gives C, INNER JOIN O, INNER JOIN I, the ON of O and I, and last the ON
// of C and O. The inner join is closed first, as nested ANSI joins require.
QString CView::ExtractJoinSQLFromArray(int32_t element, std::vector<udtViewJoin>& joins,
                                       std::vector<int32_t>& written, int32_t depth, int32_t width,
                                       bool first) const
{
    QString result;
    try {
        if (element < 1 || element > int32_t(joins.size()))
            return result;
        const int32_t parent = joins[size_t(element - 1)].lngParentIndex;
        const int32_t child = joins[size_t(element - 1)].lngChildIndex;
        // The join leaves the array before its subtree is written.
        QStringList conditions;
        CombineAndExtractSimilarJoins(parent, child, joins, conditions);
        int32_t position = 0;
        const bool parentWritten = IsLongInArray(parent, written, position);
        // Marked before the subtree is written, so nothing further down defines the parent again.
        if (!parentWritten)
            AddLongToEndOfArray(parent, written);
        const QString subtree = GenerateJoinSQL(child, joins, written, depth, width, false);
        // For a second child the parent already stands in the text, so just the child's part is
        // added after it.
        result = parentWritten ? subtree
                               : GenerateJoinParentObjectDefinition(parent, depth, width, first) + CRLF + subtree;
        result += BuildOnStatement(conditions, depth);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ExtractJoinSQLFromArray"));
    }
    return result;
}

QString CView::GenerateJoinParentObjectDefinition(int32_t index, int32_t depth, int32_t width, bool first) const
{
    try {
        const QString entry = GenerateFromObjectDefinition(index, width);
        // The blank takes the place of the comma in the next case, so the entries of the FROM list
        // line up.
        if (first)
            return QStringLiteral("\t ") + entry;
        // Depth 1 is the root of a tree. It has no join to what was written before, so it follows
        // as a new entry of the FROM list and its join type is not used.
        if (depth <= 1)
            return QStringLiteral("\t,") + entry;
        // The keyword comes from the from-object's own join type, because that is the one written
        // after it.
        const int32_t joinType =
            index >= 1 && index <= lngFromObjectCount() ? m_fromObjects[size_t(index - 1)].enuJoinType : -1;
        return CreateTabString(depth) + JoinKeyword(joinType) + entry;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateJoinParentObjectDefinition"));
        return QString();
    }
}

QString CView::BuildOnStatement(const QStringList& conditions, int32_t depth) const
{
    try {
        // Without conditions there is no ON clause, not even an empty pair of brackets.
        if (conditions.isEmpty())
            return QString();
        const QString tabs = CreateTabString(depth + 1);
        // With several conditions the first one gets 4 blanks. "ON ( " and those blanks make 9
        // characters, as many as the "     AND " of the following lines, so the conditions start
        // in the same column.
        QString statement = tabs + QStringLiteral("ON ( ") + (conditions.size() > 1 ? QStringLiteral("    ") : QString())
                            + conditions.front();
        for (qsizetype k = 1; k < conditions.size(); ++k)
            statement += CRLF + tabs + QStringLiteral("     AND ") + conditions[k];
        return statement + QStringLiteral(" )") + CRLF;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::BuildOnStatement"));
        return QString();
    }
}

// ---- WHERE form ---------------------------------------------------------------------------------

QString CView::GenerateWhereClauseSQL(int32_t width) const
{
    QString text;
    try {
        std::vector<udtViewJoin> joins;
        // The WHERE form has no join keywords, so outer joins have to be shown by the operators,
        // which the last argument asks for.
        GenerateJoinArray(joins, width, true, true);
        for (size_t k = 0; k < joins.size(); ++k) {
            // A single condition needs no lead. With several, the blanks and "AND " are both 4
            // characters wide, which is the 4 that GenerateJoinArray takes off the padding.
            const QString lead = joins.size() == 1 ? QString()
                                 : k == 0          ? QStringLiteral("    ")
                                                   : QStringLiteral("AND ");
            text += QLatin1Char('\t') + lead + joins[k].strJoinSQL + CRLF;
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GenerateWhereClauseSQL"));
    }
    // Stays empty when the view has no joins. Otherwise every condition ends with a line break,
    // the last one included.
    return text;
}
