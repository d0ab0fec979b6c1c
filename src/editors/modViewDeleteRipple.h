#pragma once
// What deleting a source of a view, or a view column, takes with it: the
// walks of the two delete confirmations as functions from (document, view,
// starting point) to the rows of their list ("View" or "Index" and a name).
//
// A column that draws only on the deleted source goes; with deleteChildren
// the sources joined to it go as well (each lists its view). A lost column
// takes along every column of another view that draws only on it, down the
// chain of views built on views, and every index holding a lost column lists
// its name. Rows are unique by name ignoring case, whatever their kind, in
// the order found. Each (view, alias) and each (view, column name) is
// followed once, so views that use each other, or sources joined in a circle,
// end the walk.

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

class CDatabaseSchema;

struct udtAffectedItem {
    QString strName;
    QString strKind;   // "View" or "Index"

    bool operator==(const udtAffectedItem&) const = default;
};

class CViewDeleteRipple {
public:
    explicit CViewDeleteRipple(const CDatabaseSchema& document) : m_document(document) {}

    // The source with the alias of the view goes.
    void FollowDeletedViewFromObjectRipple(int32_t viewID, const QString& alias, bool deleteChildren);
    // The column at the 1-based position of the view goes; with addView the
    // view itself is listed.
    void FollowDeletedViewColumnRipple(int32_t viewID, int32_t columnIndex, bool addView);

    const std::vector<udtAffectedItem>& Rows() const { return m_rows; }

private:
    void FollowDeletedViewColumnRippleThroughViews(int32_t viewID, const QString& columnName);
    void FollowDeletedViewColumnRippleThroughIndexes(int32_t viewID, const QString& columnName);
    void AddItemToList(const QString& name, const QString& kind);

    const CDatabaseSchema& m_document;
    std::vector<udtAffectedItem> m_rows;
    QSet<QString> m_rowNames;
    QSet<QString> m_followedAliases;
    QSet<QString> m_followedColumns;
};

// The rows of the source confirmation: the walk from the source at the
// 1-based position.
std::vector<udtAffectedItem> AffectedByViewFromObjectDelete(const CDatabaseSchema& document, int32_t viewID,
                                                            int32_t fromObjectIndex, bool deleteChildren);
// The rows of the column confirmation: the walk from the column, its own
// view not listed.
std::vector<udtAffectedItem> AffectedByViewColumnDelete(const CDatabaseSchema& document, int32_t viewID,
                                                        int32_t columnIndex);
