// The "Table" element of the document file and of clipboard texts.

#include "CTable.h"

#include "CDatabaseSchema.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>
#include <algorithm>
#include <cstring>

using textconstants::CRLF;

// ---- Writing --------------------------------------------------------------------------------

bool CTable::SaveTable(pugi::xml_node parent, const QString& indentation)
{
    // The layout text is written by hand between the nodes, so the calls must keep this order. The
    // table's full name goes only into a comment node; loading takes the root from the strRootName
    // element instead.
    try {
        const QString i1 = DeeperIndentation(indentation);
        AppendLine(parent, i1);
        AppendCommentNode(parent, strTableName(), i1);
        pugi::xml_node table = AppendNode(parent, "Table", QString(), i1, true);
        // Every step runs; the table is written whole only when none failed.
        bool written = SaveTableProperties(table, i1);
        // The call stands left of &&, so the columns are written even if the properties failed,
        // and an earlier false still remains in written.
        written = SaveAllColumns(table, i1) && written;
        written = SaveDisplayProperties(table, i1) && written;
        AppendLine(table, i1);
        AppendText(table, i1);
        setBlnDirty(false);
        return written;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SaveTable"));
        return false;
    }
}

// Writes one child element per property. LoadTableProperties knows them by the same names in upper
// case, so a property added or renamed here needs its branch there; otherwise it is reported as
// unknown on loading.
bool CTable::SaveTableProperties(pugi::xml_node tableElement, const QString& indentation)
{
    try {
        const QString i2 = DeeperIndentation(indentation);
        const QString i3 = DeeperIndentation(i2);
        AppendLine(tableElement, i2);
        pugi::xml_node properties = AppendNode(tableElement, "TableProperties", QString(), i2, true);
        AppendLine(properties, i3);
        auto write = [&](const char* name, const QString& value) {
            AppendNode(properties, name, value, i3, false);
            AppendLine(properties, i3);
        };
        write("strRootName", m_properties.strRootName);
        write("blnUsePrimaryKeyReferencesPrefix",
              FlagText(m_properties.blnUsePrimaryKeyReferencesPrefix, FlagLetterCase::Upper));
        write("strPrimaryKeyReferencesPrefix", m_strPrimaryKeyReferencesPrefix);
        write("blnUseNamingConvention", FlagText(m_properties.blnUseNamingConvention, FlagLetterCase::Upper));
        // Written only while the table does without the naming convention. With the flag true the
        // file has neither element, and the loader then takes neither value from it.
        if (!m_properties.blnUseNamingConvention) {
            write("strCustomPrefix", m_properties.udtCustomNamingConventionItem.strPrefix);
            write("strCustomSuffix", m_properties.udtCustomNamingConventionItem.strSuffix);
        }
        // An index type other than clustered is written as NonClustered, and the loader mirrors
        // this: what is not CLUSTERED is read as nonclustered.
        write("strPrimaryKeyType",
              m_properties.udtPrimaryKey.enuIndexType == enuIndexTypeClustered ? QStringLiteral("Clustered")
                                                                               : QStringLiteral("NonClustered"));
        write("lngFillFactor", QString::number(m_properties.udtPrimaryKey.lngFillFactor));
        write("strCreateOn", m_properties.strCreateOn.trimmed());
        write("strOwner", m_properties.strOwner.trimmed());
        write("strCreateTextImageOn", m_properties.strCreateTextImageOn.trimmed());
        write("strDescription", m_properties.strDescription.trimmed());
        AppendText(properties, i2);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SaveTableProperties"));
        return false;
    }
}

bool CTable::SaveAllColumns(pugi::xml_node tableElement, const QString& indentation)
{
    try {
        return WriteListElement(tableElement, "Columns", Columns(), indentation,
                                [](const CColumn& column, pugi::xml_node list, const QString& i3, const QString& i4) {
                                    return column.SaveColumnIndented(list, i3, i4);
                                });
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SaveAllColumns"));
        return false;
    }
}

bool CTable::SaveDisplayProperties(pugi::xml_node tableElement, const QString& indentation)
{
    try {
        const QString i2 = DeeperIndentation(indentation);
        AppendLine(tableElement, i2);
        pugi::xml_node display = AppendNode(tableElement, "Display", QString(), i2, false);
        SetNumberAttribute(display, "lngTop", m_properties.lngTop);
        SetNumberAttribute(display, "lngLeft", m_properties.lngLeft);
        // Written only for a table that is not displayed. An element without the attribute means
        // True, the default that LoadDisplayProperties asks for.
        if (!m_properties.blnDisplay)
            SetAttribute(display, "blnDisplay", QStringLiteral("False"));
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::SaveDisplayProperties"));
        return false;
    }
}

// ---- Reading ----------------------------------------------------------------------------------

bool CTable::LoadTableFromXMLNode(pugi::xml_node element)
{
    m_blnLoading = true;
    const auto restore = qScopeGuard([this] { m_blnLoading = false; });
    try {
        m_blnBeingEdited = true;
        // Every child is read; the table is read whole only when no step failed.
        bool read = true;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            // Names are compared in upper case, so the case used in the file does not matter. The
            // load call stands left of && so that one failed part does not keep the others from
            // being read. An unknown element is reported but leaves read as it is.
            if (name == QStringLiteral("TABLEPROPERTIES"))
                read = LoadTableProperties(child) && read;
            else if (name == QStringLiteral("COLUMNS"))
                read = LoadAllColumns(child) && read;
            else if (name == QStringLiteral("DISPLAY"))
                read = LoadDisplayProperties(child) && read;
            else
                ReportUnknownNode(QStringLiteral("CTable::LoadTableFromXMLNode"), strTableName(), child);
        }
        // Comes after the children have been read, so a change they marked is cleared and a
        // freshly read table counts as unchanged.
        m_blnDirty = false;
        m_blnBeingEdited = false;
        // While a document is read, the uses of every table's columns are
        // counted once after every object is read.
        if (m_dbsParent && m_dbsParent->blnLoadingSchema()) {
            // The columns only keep their present values here. When no document is being read, as
            // with a clipboard text, no such later count is due and PrepareColumnsForEdit runs at
            // once.
            for (const auto& column : Columns())
                column->KeepValuesBeforeEdit();
        } else {
            PrepareColumnsForEdit();
        }
        return read;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::LoadTableFromXMLNode(") + strTableName() + QStringLiteral(").  "));
        return false;
    }
}

// Takes the elements in whatever order they come. The rules that need the complete record run
// after the loop: clean, report, cut. The loop leaves the property of an absent element at its
// former value, except the root name, which is cleared first.
bool CTable::LoadTableProperties(const pugi::xml_node& element)
{
    // Keeps the root as the file gives it, because the cleaning overwrites
    // m_properties.strRootName and the two messages need the original text. It stands outside the
    // try so that the catch block can use it.
    QString readRootName;
    try {
        m_properties.strRootName.clear();
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            const QString name = NodeNameUpper(child);
            const QString text = NodeText(child);
            if (name == QLatin1String("BLNUSEPRIMARYKEYREFERENCESPREFIX")) {
                m_properties.blnUsePrimaryKeyReferencesPrefix = ReadElementFlag(text);
            } else if (name == QLatin1String("STRPRIMARYKEYREFERENCESPREFIX")) {
                // The prefix becomes part of the table's name: letters, digits and "_" only.
                m_strPrimaryKeyReferencesPrefix = CleanString(text, objectnames::NamePattern()).left(64);
            } else if (name == QLatin1String("BLNUSENAMINGCONVENTION")) {
                m_properties.blnUseNamingConvention = ReadElementFlag(text);
            } else if (name == QLatin1String("STRCUSTOMPREFIX")) {
                m_properties.udtCustomNamingConventionItem.strPrefix = text;
            } else if (name == QLatin1String("STRCUSTOMSUFFIX")) {
                m_properties.udtCustomNamingConventionItem.strSuffix = text;
            } else if (name == QLatin1String("STRROOTNAME")) {
                m_properties.strRootName = text;
                readRootName = text;
            } else if (name == QLatin1String("STRPRIMARYKEYTYPE")) {
                // Nonclustered is set first, and only a text that IsSameText takes for CLUSTERED
                // changes it, so an empty or misspelled text ends as nonclustered.
                m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeNonClustered;
                if (IsSameText(text.trimmed(), QStringLiteral("CLUSTERED"), 1))
                    m_properties.udtPrimaryKey.enuIndexType = enuIndexTypeClustered;
            } else if (name == QLatin1String("LNGFILLFACTOR")) {
                m_properties.udtPrimaryKey.lngFillFactor = ReadStrictInt32(text);
            } else if (name == QLatin1String("STRCREATEON")) {
                m_properties.strCreateOn = text;
            } else if (name == QLatin1String("STRCREATETEXTIMAGEON")) {
                m_properties.strCreateTextImageOn = text;
            } else if (name == QLatin1String("STROWNER")) {
                m_properties.strOwner = text.trimmed();
            } else if (name == QLatin1String("STRDESCRIPTION")) {
                m_properties.strDescription = RepairSingleLineFeedCharacters(text);
            } else {
                ReportUnknownNode(QStringLiteral("CTable::LoadTableProperties"), strTableName(), child);
            }
        }
        // The cleaning comes first because the next two calls judge the cleaned root. The report
        // precedes the cut, so it compares the text read with the full cleaned root and not with a
        // shortened one.
        m_properties = ScrubTableProperties(m_properties);
        ReportNameOfInvalidBytes(readRootName);
        CutOverlongRootName(readRootName);
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::LoadTableProperties(") + strTableName() + QStringLiteral(").  "));
        // What was read before the failure is held to the same rules.
        m_properties = ScrubTableProperties(m_properties);
        CutOverlongRootName(readRootName);
        return false;
    }
}

// Bytes of a name that are not UTF-8 read as U+FFFD, which the name's
// cleaning drops: the load says which name was read and what it became.
void CTable::ReportNameOfInvalidBytes(const QString& readRootName) const
{
    // A message needs both: the text read contains U+FFFD, and the kept root differs from it. A
    // root read as K, U+FFFD, ln and kept as Kln is reported; one without U+FFFD is not, even if
    // cleaning changed it.
    try {
        if (!readRootName.contains(QChar::ReplacementCharacter) || readRootName == m_properties.strRootName)
            return;
        WriteLog(QStringLiteral("CTable::LoadTableProperties().  Error.") + CRLF + QStringLiteral("The Table name ")
                     + readRootName + QStringLiteral(" holds bytes that are not UTF-8. This Table has been renamed ")
                     + strTableName() + QStringLiteral("."),
                 true);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ReportNameOfInvalidBytes"));
    }
}

// A root (as cleaned) longer than any name may be is cut here to that
// length, and the load says so; fitting it with its prefix and suffix is
// left to the name's repair, as for any name.
void CTable::CutOverlongRootName(const QString& readRootName)
{
    // A root of exactly MaximumNameLength characters passes; one more is cut. The cleaned root is
    // measured, while the message gives the length as read: if cleaning takes 10 of 300
    // characters, 290 is compared with the limit but 300 is logged.
    try {
        if (m_properties.strRootName.size() <= objectnames::MaximumNameLength)
            return;
        m_properties.strRootName = m_properties.strRootName.left(objectnames::MaximumNameLength);
        // Logged after the cut, so that strTableName() works from the shortened root. Only the
        // beginning of the text read is quoted, which keeps the entry short even for a very long
        // name.
        WriteLog(QStringLiteral("CTable::LoadTableProperties().  Error.") + CRLF + QStringLiteral("The Table name ")
                     + readRootName.left(objectnames::MaximumNameLength) + QStringLiteral("... has ")
                     + QString::number(readRootName.size()) + QStringLiteral(" characters, more than the ")
                     + QString::number(objectnames::MaximumNameLength)
                     + QStringLiteral(" a name may hold. This Table has been renamed ") + strTableName()
                     + QStringLiteral("."),
                 true);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::CutOverlongRootName"));
    }
}

bool CTable::LoadDisplayProperties(const pugi::xml_node& element)
{
    try {
        m_properties.lngTop = ReadInt32Attribute(element, QStringLiteral("lngTop"), QStringLiteral("0"));
        m_properties.lngLeft = ReadInt32Attribute(element, QStringLiteral("lngLeft"), QStringLiteral("0"));
        // The flag is only switched off here: with the attribute missing or true, blnDisplay keeps
        // the value it had.
        if (!ReadElementFlag(GetAttribute(element, QStringLiteral("blnDisplay"), QStringLiteral("True"), true)))
            m_properties.blnDisplay = false;
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::LoadDisplayProperties(") + strTableName() + QStringLiteral(").  "));
        return false;
    }
}

// LoadColumn returns nothing, so a dropped column does not make the result false; only an
// exception that reaches this method does.
bool CTable::LoadAllColumns(const pugi::xml_node& element)
{
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            if (IsNodeNameUpper(child, "COLUMN")) {
                QString message;
                // Asked anew before each column, because each one kept takes up room. When no more
                // may be added the loop ends, but the check of the primary key still runs and the
                // result is true.
                if (!CanIAddAnotherColumn(message)) {
                    WriteLog(QStringLiteral("CTable::LoadAllColumns( ") + strTableName() + QStringLiteral(" ).")
                                 + CRLF + CRLF + QStringLiteral("Error. ") + message + CRLF
                                 + QStringLiteral("The rest of this Tables columns will not be loaded."),
                             true);
                    break;
                }
                LoadColumn(child);
            } else {
                ReportUnknownNode(QStringLiteral("CTable::LoadAllColumns"), strTableName(), child);
            }
        }
        ValidatePrimaryKeyColumnsAfterLoad();
        return true;
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::LoadAllColumns(") + strTableName() + QStringLiteral(").  "));
        return false;
    }
}

void CTable::LoadColumn(const pugi::xml_node& element)
{
    // The column belongs to this method until InsertColumnAt takes it, so a refused one has never
    // been in the list or the name counts. A failure is caught here, and LoadAllColumns goes on
    // with the next column.
    try {
        // Made with its table and an empty record, which the element is read into.
        std::unique_ptr<CColumn> column(new CColumn(m_dbsParent, m_lngTableID, CColumn::ForReading{}));
        std::optional<QString> readName;
        column->LoadColumnFromXMLNode(element, &readName);
        // The column is kept under a usable name that no earlier column has
        // (a column whose reading failed keeps its attribute name, repaired
        // as far as it can be).
        // The name's same-text key asks the name counts and then counts the
        // column in.
        const QString name = column->strColumnName();
        // Worked out once, for contains() and for InsertColumnAt. Both must use the same key, or a
        // second column of that name would get past the test.
        const QString key = SameTextKey(name);
        // A name is refused if it is empty, begins with a digit or has a key already counted, so
        // of two columns with one name the first usable one in the file is kept.
        const bool usable = !name.isEmpty() && !objectnames::BeginsWithDigit(name)
                            && !m_columnNameCounts.contains(key);
        // The name as the element gives it: its (last) strColumnName child,
        // else its attribute; the read hands it back unless it failed.
        const auto elementName = [&element] {
            // The loop runs on after a match so that the last child wins: with children A and then
            // B the name is B. A node that was never set tests as false, and then the attribute is
            // used.
            pugi::xml_node nameChild;
            for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
                if (!IsSkippedNode(child) && IsNodeNameUpper(child, "STRCOLUMNNAME"))
                    nameChild = child;
            }
            return nameChild ? NodeText(nameChild).trimmed()
                             : GetAttribute(element, QStringLiteral("strColumnName"), QString(), false);
        };
        const QString nameAsRead = readName ? *readName : elementName();
        if (usable) {
            // Bytes that are not UTF-8 read as U+FFFD, which the name's
            // cleaning drops: the load says what the name became.
            if (nameAsRead.contains(QChar::ReplacementCharacter) && nameAsRead != name)
                WriteLog(QStringLiteral("CTable::LoadColumn(") + strTableName() + QStringLiteral(").  Error.") + CRLF
                             + QStringLiteral("The Column name ") + nameAsRead
                             + QStringLiteral(" holds bytes that are not UTF-8. This Column has been renamed ") + name
                             + QStringLiteral("."),
                         true);
            // The column goes to the end, so file order becomes table order. After the move the
            // local pointer is empty, hence the return before the Clear below.
            InsertColumnAt(lngColumnCount() + 1, std::move(column), key);
            return;
        }
        // Quotes the name from the file, as the cleaned one may be empty and would not help to
        // find the column.
        WriteLog(QStringLiteral("CTable::LoadColumn(") + strTableName() + QStringLiteral("). Error.") + CRLF
                     + QStringLiteral("Column name not valid or already loaded: ") + nameAsRead + CRLF
                     + QStringLiteral("Column will be dropped."),
                 true);
        column->Clear();
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::LoadColumn"));
    }
}

void CTable::ValidatePrimaryKeyColumnsAfterLoad()
{
    try {
        // Within the limit nothing is taken out: the walk below stops at the
        // first key column it meets. The key flags are counted in place.
        int32_t keyColumns = 0;
        for (const auto& column : Columns())
            keyColumns += column->Record().blnPrimaryKey ? 1 : 0;
        if (keyColumns <= MaximumPrimaryKeyColumns)
            return;
        bool removed = false;
        // Walks from the last column so that the ones further back leave the key and the first
        // ones stay. With two key columns too many, the last two lose their flag and the check on
        // the next key column then ends the loop. Columns outside the key are skipped.
        for (int32_t position = lngColumnCount(); position >= 1; --position) {
            CColumn* column = Columns()[position - 1].get();
            if (!column->blnPrimaryKey())
                continue;
            QString message;
            if (CanIAddAnotherPrimaryKeyColumn(position, message))
                break;
            ::udtColumnProperties record = column->udtColumnProperties();
            // Only the flag changes; the column itself stays in the table.
            record.blnPrimaryKey = false;
            column->setUdtColumnProperties(record);
            removed = true;
        }
        if (removed)
            WriteLog(QStringLiteral("CTable::ValidatePrimaryKeyColumnsAfterLoad(") + strTableName()
                         + QStringLiteral(").") + CRLF
                         + QStringLiteral("A Table's Primary Key can contain a maximum of ")
                         + QString::number(MaximumPrimaryKeyColumns) + QStringLiteral(" columns.") + CRLF
                         + QStringLiteral("One or more columns were removed from the Primary Key."),
                     true);
    } catch (...) {
        ReportFailureLine(QStringLiteral("CTable::ValidatePrimaryKeyColumnsAfterLoad(") + strTableName()
                          + QStringLiteral(").  "));
    }
}
