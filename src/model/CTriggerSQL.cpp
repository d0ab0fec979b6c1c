// The trigger's SQL: the CREATE TRIGGER text over the stored body, and the
// body taken out of a CREATE TRIGGER text read from a database.

#include "CTrigger.h"

#include "CTable.h"
#include "CView.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

QString CTrigger::SQLParentNameWithOwner() const
{
    // An empty result means that the parent could not be found. HasValidParentTable also tells
    // which of the two lookups applies.
    bool isTable = false;
    if (!HasValidParentTable(isTable))
        return QString();
    if (isTable) {
        const CTable* table = tblParentTable();
        return table ? table->SQLTableNameWithOwner() : QString();
    }
    const CView* view = clsParentView();
    return view ? view->SQLViewNameWithOwner() : QString();
}

QString CTrigger::SQLTriggerOwner() const
{
    // A trigger without an owner stays without one, whatever its parent has. Otherwise the
    // parent's owner wins: with dbo here and sales on the parent, the result is sales.
    const QString& owner = m_properties.strOwner;
    if (owner.isEmpty())
        return owner;
    bool isTable = false;
    if (!HasValidParentTable(isTable))
        return owner;
    // At most one of the two is looked up. After the null test below, a missing table means that
    // the view is there, which the choice of the parent's owner relies on.
    const CTable* table = isTable ? tblParentTable() : nullptr;
    const CView* view = isTable ? nullptr : clsParentView();
    if (!table && !view)
        return owner;
    const QString parentOwner = table ? table->udtTableProperties().strOwner : view->udtViewProperties().strOwner;
    if (IsSameText(owner, parentOwner, 1))
        return owner;
    // The server creates a trigger in its parent's schema only.
    if (!parentOwner.isEmpty())
        return parentOwner;
    // The parent names no owner here. Then only dbo is kept; an owner such as sales gives an empty
    // text, and the name is written unqualified.
    return IsSameText(owner, QStringLiteral("dbo"), 1) ? owner : QString();
}

QString CTrigger::GenerateSQL() const
{
    QString text;
    try {
        const QString name = strTriggerName();
        // A trigger that fires on nothing is no valid statement: it is
        // refused, and kept as it is in the document.
        if (!m_properties.blnInsert && !m_properties.blnUpdate && !m_properties.blnDelete) {
            WriteLog(QStringLiteral("CTrigger::GenerateSQL( ") + name + QStringLiteral(" ).") + CRLF
                         + QStringLiteral("Error.  The Trigger '") + name
                         + QStringLiteral("' has no Insert, Update or Delete action and cannot be generated."),
                     true);
            return QString();
        }
        text = QStringLiteral("CREATE TRIGGER ") + SQLQualifiedIdentifier(SQLTriggerOwner(), name) + CRLF;
        text += QStringLiteral("ON ") + SQLParentNameWithOwner() + CRLF;
        text += m_properties.enuActivationType == enuActivationAfter ? QStringLiteral("AFTER")
                                                                     : QStringLiteral("INSTEAD OF");
        bool first = true;
        // The first word follows a space and the later ones a comma, and the flag changes only
        // when a word is written. With Insert and Delete set, the clause ends in " INSERT,
        // DELETE".
        const auto action = [&](bool on, const QString& word) {
            if (!on)
                return;
            text += (first ? QStringLiteral(" ") : QStringLiteral(", ")) + word;
            first = false;
        };
        action(m_properties.blnInsert, QStringLiteral("INSERT"));
        action(m_properties.blnUpdate, QStringLiteral("UPDATE"));
        action(m_properties.blnDelete, QStringLiteral("DELETE"));
        // The body goes in exactly as stored. ExtractTriggerASTextFromCreateText does the reverse
        // and takes it from behind the AS.
        text += CRLF + QStringLiteral("AS") + CRLF + m_properties.strTriggerSQL;
        return text;
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::GenerateSQL"));
        return text;
    }
}

QString CTrigger::ExtractTriggerASTextFromCreateText(const QString& text)
{
    try {
        const int32_t position = FindStandaloneSQLWord(text, QStringLiteral("AS"));
        if (position <= 0)
            return QString();
        // The position counts from 1 while mid() counts from 0, so adding 1 skips both letters of
        // the word. In "X AS Y" the word is at 3, mid(4) gives " Y", and the trim leaves "Y".
        return RepairSingleLineFeedCharacters(SuperTrim(text.mid(position + 1)));
    } catch (...) {
        ReportFailure(QStringLiteral("CTrigger::ExtractTriggerASTextFromCreateText"));
        return QString();
    }
}
