// The "View" element of the document file and of clipboard texts, with its
// "FromObject" and "Column" children: the writer and the reader of the view
// and of its columns.

#include "CView.h"
#include "CViewColumn.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modElementValues.h"
#include "modKeyUtilities.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

using textconstants::CRLF;
using textconstants::TAB;

QString viewdetail::StoredText(const QString& text)
{
    return RepairSingleLineFeedCharacters(TrimBlanks(text));
}

namespace {

// A text of the element as the reader stores it.
QString TrimmedLines(const pugi::xml_node& node)
{
    return viewdetail::StoredText(NodeText(node));
}


// Walks the element children of a node in document order, given the
// element alone (a visit tells the names in place with IsNodeNameUpper);
// text and comment nodes are skipped. The visit returns false to end the walk.
template <typename Visit>
void WalkChildElementNodes(const pugi::xml_node& parent, Visit visit)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsSkippedNode(child))
            continue;
        if (!visit(child))
            return;
    }
}

// The same walk with each name upper-cased.
template <typename Visit>
void WalkChildElements(const pugi::xml_node& parent, Visit visit)
{
    WalkChildElementNodes(parent, [&](const pugi::xml_node& child) { return visit(NodeNameUpper(child), child); });
}

} // namespace

// ---- Writing ----------------------------------------------------------------------------------

bool CView::SaveView(pugi::xml_node parent, const QString& indentation, int32_t zOrder)
{
    try {
        const QString i1 = DeeperIndentation(indentation);
        AppendLine(parent, i1);
        AppendCommentNode(parent, strViewName(), i1);
        pugi::xml_node view = AppendNode(parent, "View", QString(), i1, true);
        // Every step runs; the view counts as saved only when none failed.
        bool written = SaveViewProperties(view, i1, zOrder);
        if (!m_properties.blnManualEdit) {
            written = SaveAllFromObjects(view, i1) && written;
            written = SaveAllColumns(view, i1) && written;
        }
        AppendLine(view, i1);
        AppendText(view, i1);
        if (written)
            setBlnDirty(false);
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SaveView"));
        return false;
    }
}

bool CView::SaveViewProperties(pugi::xml_node viewElement, const QString& indentation, int32_t zOrder)
{
    try {
        const QString i2 = DeeperIndentation(indentation);
        const QString i3 = DeeperIndentation(i2);
        AppendLine(viewElement, i2);
        pugi::xml_node properties = AppendNode(viewElement, "ViewProperties", QString(), i2, true);
        auto write = [&](const QString& separator, const char* name, const QString& value) {
            AppendLine(properties, separator);
            return AppendNode(properties, name, value, i3, false);
        };
        write(i3, "strRootName", m_properties.strRootName);
        pugi::xml_node custom =
            write(i3, "blnUseCustomName", FlagText(m_properties.blnUseCustomName));
        if (m_properties.blnUseCustomName) {
            SetAttribute(custom, "strPrefix", m_properties.udtCustomNamingItem.strPrefix);
            SetAttribute(custom, "strSuffix", m_properties.udtCustomNamingItem.strSuffix);
        }
        write(i3, "strJoinLocation",
              m_properties.enuJoinLocation == enuJoinLocationFromClause ? QStringLiteral("FromClause")
                                                                         : QStringLiteral("WhereClause"));
        AppendText(properties, CRLF);
        bool written = SaveDisplayProperties(properties, i2, zOrder);
        write(QString(), "strDescription", m_properties.strDescription);
        if (m_properties.blnManualEdit) {
            write(i3, "strViewSQL", TrimBlanks(m_properties.strViewSQL));
        } else {
            write(i3, "strUserSQL", TrimBlanks(m_properties.strUserSQL));
            write(i3, "strOwner", TrimBlanks(m_properties.strOwner));
        }
        AppendLine(properties, i3);
        AppendText(properties, i2);
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SaveViewProperties"));
        return false;
    }
}

bool CView::SaveDisplayProperties(pugi::xml_node propertiesElement, const QString& indentation, int32_t zOrder)
{
    try {
        const QString i3 = DeeperIndentation(indentation);
        pugi::xml_node display = AppendNode(propertiesElement, "Display", QString(), i3, false);
        SetNumberAttribute(display, "lngTop", m_properties.lngTop);
        SetNumberAttribute(display, "lngLeft", m_properties.lngLeft);
        SetNumberAttribute(display, "lngZOrder", zOrder);
        if (!m_properties.blnDisplay)
            SetAttribute(display, "blnDisplay", QStringLiteral("False"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SaveDisplayProperties"));
        return false;
    }
}

bool CView::SaveAllFromObjects(pugi::xml_node viewElement, const QString& indentation)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const QString i2 = DeeperIndentation(indentation);
        const QString i3 = DeeperIndentation(i2);
        AppendLine(viewElement, i2);
        pugi::xml_node list = AppendNode(viewElement, "FromObjects", QString(), i2, true);
        AppendLine(list, i2);
        for (const ::udtFromObject& source : m_fromObjects) {
            // A source whose table or view is gone is left out.
            const bool isTable = source.enuFromObjectType == 11;
            QString rootName;
            if (isTable) {
                const int32_t position = m_dbsParent->GetTableIndexFromID(source.lngObjectID);
                if (position <= 0)
                    continue;
                rootName = TrimBlanks(m_dbsParent->clsTable(position)->strRootName());
            } else {
                const int32_t position = m_dbsParent->GetViewIndexFromID(source.lngObjectID);
                if (position <= 0)
                    continue;
                rootName = m_dbsParent->clsView(position)->m_properties.strRootName;
            }
            pugi::xml_node element = AppendNode(list, "FromObject", QString(), i3, false);
            SetAttribute(element, "enuFromObjectType",
                         isTable ? QStringLiteral("TABLE") : QStringLiteral("VIEW"));
            SetAttribute(element, "strObjectRootName", rootName);
            if (isTable && !source.strParentTableAlias.isEmpty())
                SetAttribute(element, "strParentTableAlias", source.strParentTableAlias);
            SetAttribute(element, "strAlias", TrimBlanks(source.strAlias));
            // Written only where they differ from what an older file means
            // by their absence: a generated alias and an inner join.
            if (source.blnUseCustomAlias)
                SetAttribute(element, "blnUseCustomAlias", QStringLiteral("True"));
            if (source.enuJoinType != enuJoinInner)
                SetNumberAttribute(element, "enuJoinType", source.enuJoinType);
        }
        AppendLine(list, i2);
        AppendText(list, i2);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SaveAllFromObjects"));
        return false;
    }
}

bool CView::SaveAllColumns(pugi::xml_node viewElement, const QString& indentation)
{
    try {
        return WriteListElement(viewElement, "Columns", Columns(), indentation,
                                [](const CViewColumn& column, pugi::xml_node list, const QString& i3, const QString& i4) {
                                    return column.SaveColumnIndented(list, i3, i4);
                                });
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SaveAllColumns"));
        return false;
    }
}

bool CViewColumn::SaveColumn(pugi::xml_node parent, const QString& indentation) const
{
    try {
        const QString i3 = DeeperIndentation(indentation);
        return SaveColumnIndented(parent, i3, DeeperIndentation(i3));
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::SaveColumn"));
        return false;
    }
}

bool CViewColumn::SaveColumnIndented(pugi::xml_node parent, const QString& i3, const QString& i4) const
{
    try {
        const udtViewColumnProperties& properties = Shared().properties;
        AppendLine(parent, i3);
        pugi::xml_node column = AppendNode(parent, "Column", QString(), i3, true);
        if (!column)
            return false;
        SetAttribute(column, "strColumnName", properties.strColumnName);
        SetAttribute(column, "blnUseCustomName", FlagText(properties.blnUseCustomName));
        SetAttribute(column, "blnComputedColumn", FlagText(properties.blnComputedColumn));
        AppendLine(column, i3);
        AppendNode(column, "strComputedValue", properties.strComputedValue, i4, false);
        AppendLine(column, i3);
        AppendText(column, i3);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CViewColumn::SaveColumnIndented"));
        return false;
    }
}

// ---- Reading ----------------------------------------------------------------------------------

bool CView::LoadViewFromXMLNode(pugi::xml_node element)
{
    int32_t zOrder = 0;
    return LoadViewFromXMLNode(element, zOrder);
}

bool CView::LoadViewFromXMLNode(pugi::xml_node element, int32_t& zOrder)
{
    zOrder = 0;
    // While the view is read its repairs neither mark it changed nor report
    // renames; a view just read is unchanged.
    m_blnLoading = true;
    m_blnBeingEdited = true;
    const auto restore = qScopeGuard([this] {
        m_blnDirty = false;
        m_blnBeingEdited = false;
        m_blnLoading = false;
    });
    try {
        // The properties come first, then the sources, then the columns, in
        // whatever order a file holds them: a hand-written statement makes
        // the lists be skipped, and a column's references count only when
        // they name a source already read.
        bool read = true;
        std::vector<pugi::xml_node> sources;
        std::vector<pugi::xml_node> columns;
        WalkChildElements(element, [&](const QString& name, const pugi::xml_node& child) {
            if (name == QLatin1String("VIEWPROPERTIES"))
                read = LoadViewProperties(child, zOrder) && read;
            else if (name == QLatin1String("FROMOBJECTS"))
                sources.push_back(child);
            else if (name == QLatin1String("COLUMNS"))
                columns.push_back(child);
            else
                ReportUnknownNode(QStringLiteral("CView::LoadViewFromXMLNode"), strViewName(), child);
            return true;
        });
        for (const pugi::xml_node& child : sources)
            read = LoadAllFromObjects(child) && read;
        for (const pugi::xml_node& child : columns)
            read = LoadAllColumns(child) && read;
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadViewFromXMLNode(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadViewProperties(const pugi::xml_node& element, int32_t& zOrder)
{
    bool read = true;
    try {
        WalkChildElements(element, [&](const QString& name, const pugi::xml_node& child) {
            if (name == QLatin1String("STRROOTNAME")) {
                // Trimmed again after the cut: a cut ending in a blank would
                // be trimmed by the next read. A control character never
                // belongs in a name and cannot be written back as XML.
                m_properties.strRootName = TrimBlanks(
                    LimitViewRootNameLength(TrimBlanks(RemoveControlCharacters(NodeText(child)))));
            } else if (name == QLatin1String("BLNUSECUSTOMNAME")) {
                m_properties.blnUseCustomName = ReadElementFlag(NodeText(child));
                if (m_properties.blnUseCustomName) {
                    udtNamingConventionItem& item = m_properties.udtCustomNamingItem;
                    item.strPrefix = GetAttribute(child, QStringLiteral("strPrefix"), QString(), false);
                    item.strSuffix = GetAttribute(child, QStringLiteral("strSuffix"), QString(), false);
                    item.strType = QStringLiteral("View");
                    if (CNamingConvention* convention = NamingConvention())
                        convention->EnsureItemIsValid(item);
                }
            } else if (name == QLatin1String("STRJOINLOCATION")) {
                m_properties.enuJoinLocation = IsSameText(NodeText(child), QStringLiteral("FromClause"), 1)
                                                   ? enuJoinLocationFromClause
                                                   : enuJoinLocationWhereClause;
            } else if (name == QLatin1String("DISPLAY")) {
                read = LoadDisplayProperties(child, zOrder) && read;
            } else if (name == QLatin1String("STRDESCRIPTION")) {
                // Cut after the line breaks are made CR LF, so the description
                // stays within its limit.
                m_properties.strDescription = TrimmedLines(child).left(MaximumDescriptionLength);
            } else if (name == QLatin1String("STRVIEWSQL")) {
                m_properties.strViewSQL = viewdetail::StoredText(ReadSQLText(
                    child, QStringLiteral("CView::LoadViewProperties( ") + strViewName() + QStringLiteral(" ).  "),
                    QStringLiteral("The text of the View ") + strViewName()));
                m_properties.blnManualEdit = true;
            } else if (name == QLatin1String("STRUSERSQL") || name == QLatin1String("STRADDITIONALWHERECLAUSE")) {
                m_properties.strUserSQL = viewdetail::StoredText(ReadSQLText(
                    child, QStringLiteral("CView::LoadViewProperties( ") + strViewName() + QStringLiteral(" ).  "),
                    QStringLiteral("The additional SQL of the View ") + strViewName()));
            } else if (name == QLatin1String("STROWNER")) {
                // Owners keep letters, digits and "_" on every way in.
                m_properties.strOwner =
                    CleanString(NodeText(child), objectnames::NamePattern()).left(objectnames::MaximumNameLength);
            } else {
                ReportUnknownNode(QStringLiteral("CView::LoadViewProperties"), strViewName(), child);
            }
            return true;
        });
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadViewProperties(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadDisplayProperties(const pugi::xml_node& element, int32_t& zOrder)
{
    try {
        m_properties.lngTop =
            ReadStrictInt32(GetAttribute(element, QStringLiteral("lngTop"), QStringLiteral("0"), false));
        m_properties.lngLeft =
            ReadStrictInt32(GetAttribute(element, QStringLiteral("lngLeft"), QStringLiteral("0"), false));
        const int32_t order =
            ReadStrictInt32(GetAttribute(element, QStringLiteral("lngZOrder"), QStringLiteral("0"), false));
        if (order == std::numeric_limits<int32_t>::min())
            RaiseError(6, QStringLiteral("Overflow"));
        zOrder = order < 0 ? -order : order;
        m_properties.blnDisplay =
            ReadElementFlag(GetAttribute(element, QStringLiteral("blnDisplay"), QStringLiteral("True"), true));
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadDisplayProperties(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadAllFromObjects(const pugi::xml_node& element)
{
    bool read = true;
    try {
        if (m_properties.blnManualEdit)
            return true;
        WalkChildElements(element, [&](const QString& name, const pugi::xml_node& child) {
            if (!(name == QLatin1String("FROMOBJECT"))) {
                ReportUnknownNode(QStringLiteral("CView::LoadAllFromObjects"), strViewName(), child);
                return true;
            }
            QString message;
            if (!CanIAddAnotherFromObject(message)) {
                WriteLog(QStringLiteral("CView::LoadAllFromObjects(") + strViewName() + QStringLiteral(").") + CRLF
                             + QStringLiteral("Error.  ") + message + CRLF
                             + QStringLiteral("The rest of the From Objects will not be loaded."),
                         true);
                return false;
            }
            read = LoadFromObject(child) && read;
            return true;
        });
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadAllFromObjects(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadFromObject(const pugi::xml_node& element)
{
    try {
        ::udtFromObject source;
        const QString kind = GetAttribute(element, QStringLiteral("enuFromObjectType"), QStringLiteral("TABLE"), true);
        source.enuFromObjectType = IsSameText(kind, QStringLiteral("TABLE"), 1) ? 11 : 15;
        source.strObjectRootName = GetAttribute(element, QStringLiteral("strObjectRootName"), QString(), true);
        source.strParentTableAlias = GetAttribute(element, QStringLiteral("strParentTableAlias"), QString(), true);
        source.strAlias = GetAttribute(element, QStringLiteral("strAlias"), QString(), true);
        source.lngObjectID = 0;
        // Alias mode and join type: absent in older files (a generated alias,
        // an inner join); a value that cannot be read counts as absent.
        try {
            source.blnUseCustomAlias = ReadElementFlag(
                GetAttribute(element, QStringLiteral("blnUseCustomAlias"), QStringLiteral("False"), true));
        } catch (...) {
            ReportFailureLine(QStringLiteral("CView::LoadFromObject(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
            source.blnUseCustomAlias = false;
        }
        try {
            int32_t joinType =
                ReadStrictInt32(GetAttribute(element, QStringLiteral("enuJoinType"), QStringLiteral("0"), false));
            RangeCheck(joinType, enuJoinInner, enuJoinFullOuter, true, true, false);
            source.enuJoinType = joinType;
        } catch (...) {
            ReportFailureLine(QStringLiteral("CView::LoadFromObject(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
            source.enuJoinType = enuJoinInner;
        }
        m_fromObjects.push_back(source);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadFromObject(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadAllColumns(const pugi::xml_node& element)
{
    bool read = true;
    try {
        if (m_properties.blnManualEdit)
            return true;
        // The names taken so far, by same-text key: each column read is
        // tested against them and then joins them.
        // Room for the columns held and one key an element read, taken
        // once: the set does not grow while the list is read.
        QSet<QString> takenKeys;
        takenKeys.reserve(lngColumnCount() + std::distance(element.begin(), element.end()));
        for (const auto& column : Columns())
            takenKeys.insert(SameTextKey(column.TrimmedColumnName().toString()));
        // The view each column read finds as its parent (the document's view
        // of this ID), looked up once: reading columns changes no view.
        const int32_t position = m_dbsParent ? m_dbsParent->GetViewIndexFromID(m_lngViewID) : 0;
        const CView* parent = position > 0 ? m_dbsParent->clsView(position) : nullptr;
        WalkChildElementNodes(element, [&](const pugi::xml_node& child) {
            const bool spelled = IsNodeNameUpper(child, "COLUMN");
            if (!spelled && IsNodeNameUpper(child, "SUBCOLUMNS"))
                return true;   // an element of older files, rebuilt from the select text
            if (!spelled) {
                ReportUnknownNode(QStringLiteral("CView::LoadAllColumns"), strViewName(), child);
                return true;
            }
            if (lngColumnCount() >= MaximumColumns) {
                QString message;
                if (!CanIAddAnotherColumn(message)) {
                    WriteLog(QStringLiteral("CView::LoadAllColumns(") + strViewName() + QStringLiteral(").") + CRLF
                                 + QStringLiteral("Error.  ") + message + CRLF
                                 + QStringLiteral("The rest of the columns will not be loaded."),
                             true);
                    return false;
                }
            }
            read = LoadViewColumn(child, takenKeys, parent) && read;
            return true;
        });
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadAllColumns(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CView::LoadViewColumn(const pugi::xml_node& element, QSet<QString>& takenKeys, const CView* parent)
{
    try {
        CViewColumn column;
        column.SetView(m_dbsParent, m_lngViewID);
        QString key;
        const bool read = column.LoadColumnFromXMLNode(element, &takenKeys, parent, &key);
        // The name read is kept trimmed as a rule: its key is made from it,
        // unless the read made it already.
        const QString name = column.strColumnName();
        const QStringView trimmed = column.TrimmedColumnName();
        if (key.isEmpty() || trimmed.size() != name.size())
            key = SameTextKey(trimmed.size() == name.size() ? name : trimmed.toString());
        takenKeys.insert(key);
        AppendColumn(std::move(column));
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CView::LoadViewColumn(") + strViewName() + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

bool CViewColumn::LoadColumnFromXMLNode(pugi::xml_node element, const QSet<QString>* takenKeys)
{
    return LoadColumnFromXMLNode(element, takenKeys, clsParentView());
}

bool CViewColumn::LoadColumnFromXMLNode(pugi::xml_node element, const QSet<QString>* takenKeys,
                                        const CView* parent, QString* keptKey)
{
    try {
        // A column being read is held by nobody else: its own block, taken
        // once.
        Data& data = Own();
        const bool read = LoadColumnAttributes(element);
        // The name is made valid and unique among the view's columns also
        // when a flag after it could not be read.
        const QString& asRead = data.properties.strColumnName;
        QString key;
        const bool kept = takenKeys && IsWellFormedColumnName(asRead)
                          && !takenKeys->contains(key = SameTextKey(asRead));
        if (!kept)
            data.properties.strColumnName = RepairInvalidViewColumnName(asRead);
        else if (keptKey)
            *keptKey = std::move(key);
        // One strComputedValue element: the last one read is the text.
        WalkChildElementNodes(element, [&](const pugi::xml_node& child) {
            if (!IsNodeNameUpper(child, "STRCOMPUTEDVALUE"))
                ReportUnknownNode(QStringLiteral("CViewColumn::LoadColumnFromXMLNode"), strColumnName(), child);
            else
                data.properties.strComputedValue = NodeText(child);
            return true;
        });
        ReadReferencesFromSelectText(parent);
        // The select text is the user's SQL: kept as read, and reported
        // when it would comment out the rest of the view's statement.
        if (HoldsUnclosedSQLBlockComment(data.properties.strComputedValue))
            WriteLog(QStringLiteral("CViewColumn::LoadColumnFromXMLNode( ")
                         + (parent ? parent->strViewName() + QLatin1Char('.') : QString()) + strColumnName()
                         + QStringLiteral(" ).") + CRLF + QStringLiteral("Error.  ")
                         + UnclosedSQLBlockCommentText(QStringLiteral("The Computed Column")) + CRLF
                         + QStringLiteral("Computed Column: ") + data.properties.strComputedValue,
                     true);
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CViewColumn::LoadColumnFromXMLNode(") + strColumnName()
                          + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}

void CViewColumn::ReadReferencesFromSelectText()
{
    ReadReferencesFromSelectText(clsParentView());
}

void CViewColumn::ReadReferencesFromSelectText(const CView* parent)
{
    Data& data = Own();
    if (!parent)
        RaiseObjectNotSet();
    const CView& view = *parent;
    // Only references to a from-object of the view count.
    std::vector<::udtSubColumn> references;
    QStringList unrecognised;
    view.ParseComputedColumnTextForSubColumns(data.properties.strComputedValue, references, unrecognised, true, false);
    data.subColumns.clear();
    for (::udtSubColumn& reference : references) {
        if (view.GetFromObjectIndexByAlias(reference.strAlias) > 0)
            data.subColumns.push_back(std::move(reference));
    }
    // The computed flag agrees with the references: a text that is one
    // reference and nothing else is a picked column; a text with none or
    // several is computed and named by the user.
    if (data.subColumns.size() == 1) {
        const ::udtSubColumn& only = data.subColumns.front();
        if (data.properties.strComputedValue.size() == only.strAlias.size() + 1 + only.strSourceColumnName.size())
            data.properties.blnComputedColumn = false;
    } else if (!data.properties.blnComputedColumn) {
        data.properties.blnComputedColumn = true;
        data.properties.blnUseCustomName = true;
    }
}

bool CViewColumn::LoadColumnAttributes(const pugi::xml_node& element)
{
    try {
        Data& data = Own();
        // The three attributes are found in one walk over the element's.
        static constexpr std::string_view names[] = {"strColumnName", "blnUseCustomName", "blnComputedColumn"};
        const char* values[3];
        AttributeValues(element, names, values, 3);
        data.properties.strColumnName = AttributeText(values[0], QString(), true);
        data.properties.blnUseCustomName = ReadAttributeFlag(values[1], QStringLiteral("False"), true);
        data.properties.blnComputedColumn = ReadAttributeFlag(values[2], QStringLiteral("False"), true);
        if (data.properties.blnComputedColumn)
            data.properties.blnUseCustomName = true;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CViewColumn::LoadColumnAttributes(") + strColumnName()
                          + QStringLiteral(")") + QStringLiteral(".  "));
        return false;
    }
}
