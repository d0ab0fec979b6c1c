// The "Trigger" element of the document file and of clipboard texts: the
// parent by root name and kind and the naming in attributes, owner,
// activation, actions and body in six children.

#include "CTrigger.h"
#include "CTriggerInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "CView.h"
#include "modApplicationSettings.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using textconstants::CRLF;
using textconstants::TAB;
using triggerdetail::TriggerKind;

// ---- Writing ----------------------------------------------------------------------------------

bool CTrigger::SaveTrigger(pugi::xml_node parent, const QString& indentation)
{
    try {
        // A trigger whose table or view is gone is left out.
        bool isTable = false;
        // Leaving the trigger out counts as success, so the caller sees no failure. The dirty flag
        // is not touched on this path.
        if (!HasValidParentTable(isTable))
            return true;
        const QString i1 = DeeperIndentation(indentation);
        AppendLine(parent, i1);
        // The comment node carries the built full name. The element itself stores only the root
        // name and the naming parts, from which strTriggerName() builds the name again after
        // loading.
        AppendCommentNode(parent, strTriggerName(), i1);
        pugi::xml_node element = AppendNode(parent, "Trigger", QString(), i1, true);
        bool written = SaveTriggerAttributes(element, isTable);
        // The call stands before "&& written" on purpose. The other way round, a failure in the
        // attributes would skip the children through short-circuit evaluation, and the element
        // would lose its owner, actions and body as well.
        written = SaveTriggerProperties(element, i1) && written;
        // This comes after both parts are in, so that the layout text ends up behind the last
        // child and in front of the closing tag.
        AppendLine(element, i1);
        AppendText(element, i1);
        // The flag is cleared only when attributes and children were both written. After a partial
        // failure the trigger still counts as changed.
        if (written)
            m_blnDirty = false;
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SaveTrigger"));
        return false;
    }
}

// The parent is stored by root name and kind, not by its ID. LoadTriggerAttributes looks the two
// up in the document and gets the ID from there. The caller must have set parentIsTable through
// HasValidParentTable.
bool CTrigger::SaveTriggerAttributes(pugi::xml_node element, bool parentIsTable)
{
    try {
        QString parentRootName;
        if (parentIsTable) {
            if (const CTable* table = tblParentTable())
                parentRootName = table->strRootName();
        } else if (const CView* view = clsParentView()) {
            parentRootName = view->udtViewProperties().strRootName;
        }
        SetAttribute(element, "strParentObjectRootName", parentRootName);
        // The reader takes TABLE as a table and every other text as a view, so these two words
        // have to agree with the comparison in LoadTriggerAttributes.
        SetAttribute(element, "strParentObjectType",
                     parentIsTable ? QStringLiteral("TABLE") : QStringLiteral("VIEW"));
        SetAttribute(element, "strRootName", m_properties.strRootName);
        // Prefix and suffix mean something only with a custom name, so all three attributes are
        // left out without one.
        if (m_properties.blnUseCustomName) {
            SetAttribute(element, "blnUseCustomName", QStringLiteral("True"));
            SetAttribute(element, "strPrefix", m_properties.udtCustomNamingItem.strPrefix);
            SetAttribute(element, "strSuffix", m_properties.udtCustomNamingItem.strSuffix);
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SaveTriggerAttributes"));
        return false;
    }
}

bool CTrigger::SaveTriggerProperties(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString i2 = DeeperIndentation(indentation);
        // Each property becomes a child on a line of its own, one level deeper than the element.
        // The order of the calls below is the order in the file. The reader matches by name and
        // does not depend on it.
        const auto write = [&](const char* name, const QString& text) {
            AppendLine(element, i2);
            AppendNode(element, name, text, i2, false);
        };
        write("strOwner", TrimBlanks(m_properties.strOwner));
        // The enum is saved as words. Any value other than enuActivationAfter is written as
        // INSTEAD OF, while the reader takes any text other than INSTEAD OF as AFTER.
        write("strActivationType", m_properties.enuActivationType == enuActivationAfter
                                                       ? QStringLiteral("AFTER")
                                                       : QStringLiteral("INSTEAD OF"));
        write("blnInsert", FlagText(m_properties.blnInsert));
        write("blnUpdate", FlagText(m_properties.blnUpdate));
        write("blnDelete", FlagText(m_properties.blnDelete));
        write("strTriggerSQL", m_properties.strTriggerSQL);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::SaveTriggerProperties"));
        return false;
    }
}

// ---- Reading ----------------------------------------------------------------------------------

namespace {

// The attributes the trigger's reader takes, found in one walk.
enum TriggerAttribute { TriggerRootName, TriggerParentRootName, TriggerParentType, TriggerUseCustomName,
                        TriggerPrefix, TriggerSuffix, TriggerAttributeCount };
// The names must stay in the order of the enum, because its values index both this table and the
// array of values found. TriggerPrefix is 4, so entry 4 here has to be strPrefix; swapping two
// names would silently swap two properties. A new attribute needs an entry in both, ahead of
// TriggerAttributeCount.
constexpr std::string_view TriggerAttributeNames[TriggerAttributeCount] = {
    "strRootName", "strParentObjectRootName", "strParentObjectType", "blnUseCustomName", "strPrefix", "strSuffix"};

} // namespace

// Reads in two steps into a separate record and stores that record only when both succeed. A false
// return still does not leave the trigger untouched: the root name, and depending on how far the
// attributes got, the parent ID and the custom-name flag are by then set in the members.
bool CTrigger::LoadTriggerFromXMLNode(pugi::xml_node element)
{
    try {
        // Named first, so that messages during the load name the trigger.
        m_properties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_properties.strRootName, true);
        // An empty record: empty texts, false flags, zero numbers.
        ::udtTriggerProperties record;
        // The attributes have to come first: they set m_lngParentTableID, which the reference
        // count below is taken from, and a trigger without a parent is given up before its body is
        // read.
        if (!LoadTriggerAttributes(element, record))
            return false;
        if (!LoadTriggerProperties(element, record))
            return false;
        // Not in the collection yet: one more than the parent's triggers.
        StoreReadRecord(record, m_dbsParent ? m_dbsParent->GetTriggerReferenceCount(m_lngParentTableID) : 1);
        // Cleared last, once the record is stored, because the trigger now agrees with the element
        // it was read from.
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTrigger::LoadTriggerFromXMLNode(") + strTriggerName()
                          + QStringLiteral(").  "));
        return false;
    }
}

bool CTrigger::LoadTriggerAttributes(const pugi::xml_node& element, ::udtTriggerProperties& record)
{
    try {
        // The parent can be found only through the document, so a missing one is raised as an
        // error before the lookups use the pointer.
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // All slots start as null. AttributeValues fills them by their position in
        // TriggerAttributeNames, and AttributeText gets a fallback for each as its second
        // argument.
        const char* values[TriggerAttributeCount] = {};
        AttributeValues(element, TriggerAttributeNames, values, TriggerAttributeCount);
        const QString rootName = AttributeText(values[TriggerRootName], QString(), true);
        // The member is set along with the record, so that strTriggerName() in the messages below
        // works with this root name.
        m_properties.strRootName = rootName;
        const QString parentRootName = AttributeText(values[TriggerParentRootName], QString(), true);
        const QString parentType = AttributeText(values[TriggerParentType], QStringLiteral("TABLE"), true);
        int32_t parentID = 0;
        // A missing kind counts as TABLE. The tables and views must already be in the document at
        // this point, since the parent is looked up by name in one of the two groups and never in
        // both.
        if (IsSameText(parentType, QStringLiteral("TABLE"), 1)) {
            if (const CTable* table = m_dbsParent->GetTableFromName(parentRootName, false, 0))
                parentID = table->lngTableID();
        } else if (const CView* view = m_dbsParent->GetViewFromName(parentRootName, false, 0)) {
            parentID = view->lngViewID();
        }
        // Zero means that neither lookup gave an object. For kind VIEW and the name Orders, a
        // table called Orders does not help: the ID stays 0, the loss is logged and the load ends
        // with false.
        if (parentID <= 0) {
            WriteLog(QStringLiteral("CTrigger::LoadTriggerAttributes( ") + strTriggerName() + QStringLiteral(" ).")
                         + CRLF + parentType + QStringLiteral(" Not Found: ") + parentRootName + CRLF + CRLF
                         + QStringLiteral("Trigger will be dropped."),
                     true);
            return false;
        }
        // The field holds the ID of a table or of a view, whichever the kind selected, in spite of
        // its name.
        m_lngParentTableID = parentID;
        // When the attribute is missing, the application-wide setting for custom names decides.
        record.blnUseCustomName =
            ReadElementFlag(AttributeText(values[TriggerUseCustomName], FlagText(blnGlobalUseCustomNames()), true));
        // The type of the naming item is not stored in the element, so it is filled in here.
        // Without a custom name, prefix and suffix attributes are ignored.
        if (record.blnUseCustomName) {
            record.udtCustomNamingItem.strPrefix = AttributeText(values[TriggerPrefix], QString(), false);
            record.udtCustomNamingItem.strSuffix = AttributeText(values[TriggerSuffix], QString(), false);
            record.udtCustomNamingItem.strType = TriggerKind;
            m_properties.blnUseCustomName = true;
        }
        record.strRootName = rootName;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTrigger::LoadTriggerAttributes(") + strTriggerName()
                          + QStringLiteral(" ).  "));
        return false;
    }
}

bool CTrigger::LoadTriggerProperties(const pugi::xml_node& element, ::udtTriggerProperties& record)
{
    try {
        // These values stand for children that are missing. An element with no activation and no
        // action children loads as an AFTER INSERT trigger.
        QString activation = QStringLiteral("AFTER");
        bool insert = true;
        bool update = false;
        bool remove = false;
        // An unknown child is reported and passed over, and the load goes on. When a child occurs
        // twice, the later one replaces the earlier.
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            // Such nodes have to be passed over before the names are compared, or they would end
            // in the unknown-node report.
            if (IsSkippedNode(child))
                continue;
            // Names are compared in upper case, so the letter case in the file does not matter. A
            // name added to this chain must be written in capitals.
            const QString name = NodeNameUpper(child);
            if (name == QLatin1String("STROWNER"))
                record.strOwner = TrimBlanks(NodeText(child));
            else if (name == QLatin1String("STRACTIVATIONTYPE"))
                activation = NodeText(child);
            else if (name == QLatin1String("BLNINSERT"))
                insert = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNUPDATE"))
                update = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("BLNDELETE"))
                remove = ReadElementFlag(NodeText(child));
            else if (name == QLatin1String("STRTRIGGERSQL"))
                record.strTriggerSQL = ReadSQLText(
                    child, QStringLiteral("CTrigger::LoadTriggerProperties( ") + strTriggerName() + QStringLiteral(" ).  "),
                    QStringLiteral("The text of the Trigger ") + strTriggerName());
            else
                ReportUnknownNode(QStringLiteral("CTrigger::LoadTriggerProperties"), strTriggerName(), child);
        }
        record.enuActivationType = IsSameText(activation, QStringLiteral("INSTEAD OF"), 1) ? enuActivationInsteadOf
                                                                                          : enuActivationAfter;
        // The flags are handed over only after the walk, so that the defaults above survive for
        // each child that did not occur.
        record.blnInsert = insert;
        record.blnUpdate = update;
        record.blnDelete = remove;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTrigger::LoadTriggerProperties(") + strTriggerName()
                          + QStringLiteral(" ).  "));
        return false;
    }
}
