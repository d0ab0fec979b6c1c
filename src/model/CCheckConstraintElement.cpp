// The "CheckConstraint" element of the document file and of clipboard texts
// (the table by root name and the naming in attributes, the condition in one
// child), the checks a loaded constraint passes before the document takes
// it, and the constraint's ALTER TABLE text.

#include "CCheckConstraint.h"
#include "CCheckConstraintInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "modApplicationSettings.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

using checkconstraintdetail::CheckConstraintKind;
using textconstants::CRLF;
using textconstants::TAB;

// ---- Writing ----------------------------------------------------------------------------------

bool CCheckConstraint::SaveCheckConstraint(pugi::xml_node parent, const QString& indentation)
{
    // An exception that reaches this method is reported and gives false, and the dirty flag then
    // stays as it was, because it is cleared only after the last node has been appended.
    // SaveCheckConstraintAttributes catches its own failures, so those do not end the save.
    try {
        const QString i1 = indentation + TAB;
        // Line breaks and indentation go into the tree as text of their own, so every append here
        // is part of the file's layout and their order matters.
        AppendText(parent, i1 + CRLF);
        AppendCommentNode(parent, strCheckConstraintName(), i1);
        pugi::xml_node element = AppendNode(parent, QStringLiteral("CheckConstraint"), QString(), i1, true);
        SaveCheckConstraintAttributes(element);
        AppendText(element, i1 + CRLF);
        // The condition is written as stored. An element whose condition is empty is refused by
        // ValidateLoadedProperties when it is read back.
        AppendNode(element, QStringLiteral("strCheckConstraintSQL"), m_properties.strCheckConstraintSQL, i1 + TAB,
                   false);
        AppendText(element, i1 + CRLF);
        AppendText(element, i1);
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::SaveCheckConstraint"));
        return false;
    }
}

// The table is written by root name and not by its ID: LoadCheckConstraintAttributes looks the
// name up in the document being filled and takes the ID it finds there. The ordinal is not written
// either, since the load counts it anew.
void CCheckConstraint::SaveCheckConstraintAttributes(pugi::xml_node element)
{
    try {
        // Without its table the constraint is written bare (the table lookup
        // reports it) and is dropped when the file is read again.
        const CTable* table = tblParentTable();
        if (!table)
            return;
        SetAttribute(element, QStringLiteral("strParentTableRootName"), table->strRootName());
        // Prefix and suffix belong to the constraint itself only with a custom name, and the load
        // reads them only when this flag is set.
        if (m_properties.blnUseCustomName) {
            SetAttribute(element, QStringLiteral("blnUseCustomName"), FlagText(true));
            SetAttribute(element, QStringLiteral("strCustomPrefix"), m_properties.udtNamingItem.strPrefix);
            SetAttribute(element, QStringLiteral("strCustomSuffix"), m_properties.udtNamingItem.strSuffix);
        }
        SetAttribute(element, QStringLiteral("strRootName"), m_properties.strRootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::SaveCheckConstraintAttributes"));
    }
}

// ---- Reading ----------------------------------------------------------------------------------

bool CCheckConstraint::LoadCheckConstraintFromXMLNode(pugi::xml_node element)
{
    try {
        // Named first, so that messages during the load name the constraint.
        m_properties.strRootName =
            GetAttribute(element, QStringLiteral("strRootName"), m_properties.strRootName, true);
        ::udtCheckConstraintProperties record;
        // Collects one line per reason to refuse the element, from the attributes and from the
        // validation. Only an empty text lets the constraint in.
        QString errors;
        // The attributes go first because they put the ordinal into m_properties, and the messages
        // of LoadCheckConstraintProperties build the constraint's name from it.
        LoadCheckConstraintAttributes(element, record, errors);
        LoadCheckConstraintProperties(element, record);
        // The element is read into a local record that replaces m_properties only when it passes.
        // A refused element has by then changed just the root name, the ordinal and the parent
        // table ID, which are set early.
        if (ValidateLoadedProperties(record, errors)) {
            m_properties = record;
            // Without a custom name the root follows the table, so a root name in the file that no
            // longer matches its table is replaced here. A custom name has already had its repair
            // in ValidateLoadedProperties.
            if (!record.blnUseCustomName)
                UpdateCheckConstraintName(false);
            m_blnDirty = false;
            // The condition is the user's SQL: kept as read, and reported
            // when it would comment out the rest of the statement.
            if (HoldsUnclosedSQLBlockComment(record.strCheckConstraintSQL))
                WriteLog(QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode( ") + strCheckConstraintName()
                             + QStringLiteral(" ).") + CRLF + QStringLiteral("Error.  ")
                             + UnclosedSQLBlockCommentText(QStringLiteral("The Check SQL")) + CRLF
                             + QStringLiteral("Check SQL: ") + record.strCheckConstraintSQL,
                         true);
            return true;
        }
        WriteLog(QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode(") + strCheckConstraintName()
                     + QStringLiteral(").  Error.") + CRLF + CRLF
                     + QStringLiteral("The follow error(s) were encountered while loading:") + CRLF + errors + CRLF
                     + QStringLiteral("The Check Constraint will be dropped."),
                 true);
        return false;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode(")
                          + strCheckConstraintName() + QStringLiteral(").  "));
        return false;
    }
}

// Fills the record from the attributes and binds the constraint to its table. A missing table ends
// the reading at once: the entry in errors makes the validation fail whatever the condition holds.
void CCheckConstraint::LoadCheckConstraintAttributes(const pugi::xml_node& element,
                                                     ::udtCheckConstraintProperties& record, QString& errors)
{
    // Built only when a message is written, so the name in it shows the ordinal known at that
    // moment.
    const auto opening = [this] {
        return QStringLiteral("CCheckConstraint::LoadCheckConstraintAttributes(") + strCheckConstraintName()
               + QStringLiteral(" ).  ");
    };
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        const QString tableRootName =
            GetAttribute(element, QStringLiteral("strParentTableRootName"), QString(), true);
        const CTable* table = m_dbsParent->GetTableFromName(tableRootName, false, 0);
        if (!table) {
            errors += QStringLiteral(" - Table Not Found: ") + tableRootName + CRLF;
            m_lngParentTableID = 0;
            return;
        }
        m_lngParentTableID = table->lngTableID();
        // Not yet in the collection: one more than the table's constraints
        // read so far, so a table's constraints are numbered in file order.
        record.lngReferenceCount = m_dbsParent->GetCheckConstraintReferenceCount(m_lngParentTableID);
        // Copied into the live record as well, because strCheckConstraintName reads m_properties
        // and would otherwise build names with the old ordinal until the record is accepted.
        m_properties.lngReferenceCount = record.lngReferenceCount;
        if (!ReadFlagAttribute(element, QStringLiteral("blnUseCustomName"), FlagText(blnGlobalUseCustomNames()),
                               record.blnUseCustomName)) {
            // Nothing is added to errors here, so a refused flag alone does not drop the
            // constraint. The custom prefix, suffix and root name stay unread, and the validation
            // works on what the record holds.
            ReportRefusedFlag(opening());
            return;
        }
        if (record.blnUseCustomName) {
            record.udtNamingItem.strPrefix = GetAttribute(element, QStringLiteral("strCustomPrefix"), QString(), false);
            record.udtNamingItem.strSuffix = GetAttribute(element, QStringLiteral("strCustomSuffix"), QString(), false);
            record.udtNamingItem.strType = CheckConstraintKind;
        }
        record.strRootName = GetAttribute(element, QStringLiteral("strRootName"), QString(), true);
    } catch (...) {
        ReportFailureLine(opening());
    }
}

// Looks for the condition among the child nodes, whatever the case of the node's name. Unknown
// nodes are reported and passed over; of two condition nodes the later one wins. When reading
// fails before a condition is stored, the text stays empty and ValidateLoadedProperties refuses
// it.
void CCheckConstraint::LoadCheckConstraintProperties(const pugi::xml_node& element,
                                                     ::udtCheckConstraintProperties& record)
{
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (NodeNameUpper(child) == QStringLiteral("STRCHECKCONSTRAINTSQL"))
                record.strCheckConstraintSQL = ReadSQLText(
                    child, QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode( ") + strCheckConstraintName()
                               + QStringLiteral(" ).  "),
                    QStringLiteral("The text of the Check Constraint ") + strCheckConstraintName());
            else
                ReportUnknownNode(QStringLiteral("CCheckConstraint::LoadCheckConstraintFromXMLNode"),
                                  strCheckConstraintName(), child);
        }
    } catch (...) {
        ReportFailureLine(QStringLiteral("CCheckConstraint::LoadCheckConstraintProperties(")
                          + strCheckConstraintName() + QStringLiteral(").  "));
    }
}

// Repairs what it can and refuses only what it cannot: names, naming item and ordinal are
// corrected in the record, while a missing condition is an error.
bool CCheckConstraint::ValidateLoadedProperties(::udtCheckConstraintProperties& record, QString& errors)
{
    try {
        record.strRootName = CleanString(record.strRootName, objectnames::NamePattern());
        // The XML reader hands line ends over as bare line feeds.
        record.strCheckConstraintSQL = SuperTrim(RepairSingleLineFeedCharacters(record.strCheckConstraintSQL));
        record.strRootName = SuperTrim(record.strRootName);
        record.udtNamingItem.strType = CheckConstraintKind;
        // The naming item and the ordinal must be in order before the root name is repaired,
        // because the repair builds full names from both to test their length and whether they are
        // taken.
        if (CNamingConvention* convention = NamingConvention())
            convention->EnsureItemIsValid(record.udtNamingItem);
        // Ordinals start at 1, so a record that still holds 0 is numbered 1.
        if (record.lngReferenceCount < 1)
            record.lngReferenceCount = 1;
        record.strRootName = RepairInvalidCheckConstraintRootName(record.strRootName, record.blnUseCustomName,
                                                                  record.udtNamingItem, record.lngReferenceCount);
        if (record.strCheckConstraintSQL.isEmpty())
            errors += QStringLiteral(" - Missing Check SQL") + CRLF;
        // The text may already hold lines from LoadCheckConstraintAttributes, so a constraint
        // without its table fails here even when its condition is sound.
        return errors.isEmpty();
    } catch (...) {
        ReportFailureLine(QStringLiteral("CCheckConstraint::ValidateLoadedProperties(") + strCheckConstraintName()
                          + QStringLiteral(").  "));
        return false;
    }
}

// ---- SQL --------------------------------------------------------------------------------------

QString CCheckConstraint::GenerateSQL() const
{
    // Writes two lines, the second with the condition in brackets: "Qty > 0" gives "CHECK ( Qty >
    // 0 )", while "Qty > 0 -- positive" has " )" on a line of its own.
    try {
        const CTable* table = tblParentTable();
        // Without a table there is no statement to write: the raise is caught and reported below,
        // and the caller gets an empty text.
        if (!table)
            RaiseObjectNotSet();
        // The condition is SQL by design and goes out as stored; one that
        // ends in an inline comment has the closing bracket on the next line.
        const QString& condition = m_properties.strCheckConstraintSQL;
        return QStringLiteral("ALTER TABLE ") + table->SQLTableNameWithOwner() + QStringLiteral(" ADD CONSTRAINT ")
               + SQLIdentifier(strCheckConstraintName()) + CRLF + QStringLiteral("CHECK ( ") + condition
               + SQLLineBreakAfterText(condition) + QStringLiteral(" )");
    } catch (...) {
        ReportFailure(QStringLiteral("CCheckConstraint::GenerateSQL"));
        return QString();
    }
}
