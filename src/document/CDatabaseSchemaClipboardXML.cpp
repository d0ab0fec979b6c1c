// The objects text Copy and Cut put on the clipboard: a document of this
// program's file format whose only section is DatabaseSchemaObjects, holding
// the selected tables, views and comments and what belongs to the selected
// tables. Every object is written by its own element writer, exactly as the
// document file writes it; the writers clear an object's changed flag, so
// each object's flag is read before and put back after, and copying never
// changes whether the document reads as changed.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaClipboardInternal.h"
#include "CDatabaseSchemaPasteInternal.h"
#include "CDatabaseSchemaSelectionInternal.h"
#include "CDatabaseSchemaLayoutInternal.h"

#include "CCheckConstraint.h"
#include "CColumn.h"
#include "CComment.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CRule.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CType.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <algorithm>
#include <functional>

namespace {

using textconstants::CRLF;

// One section: its banner and container one tab deeper than the objects
// element, each object through write(object, container, indentation) with
// its changed flag kept, pending events every 25 objects, and the closing
// lines that put the container's end tag on a line of its own.
template <typename T, typename Write>
bool WriteClipboardSection(pugi::xml_node objects, QString indentation, const QString& title,
                           const QString& containerName, const std::vector<T*>& items, Write&& write)
{
    // A section with no items still gets its banner and an empty container, because nothing here
    // tests for an empty list. Callers that want no section at all, as for rules and types, must
    // return before calling.
    CreateSectionHeader(objects, title, indentation);
    pugi::xml_node container = AppendNode(objects, containerName, QString(), indentation, true);
    // pugixml ignores appends to a null node, so without this check every object of the section
    // would vanish without a sign.
    if (!container)
        RaiseObjectNotSet();
    int32_t position = 0;
    for (T* item : items) {
        // Counted before the null test, so a null entry also moves the position on and the event
        // interval follows places in the list, not objects written. The list holds plain pointers,
        // so the objects must stay in the document until the loop ends, including while pending
        // events run.
        ++position;
        if (item) {
            // Must be read before the write, since the writer clears it; read afterwards, it would
            // always look unchanged and the user's unsaved edit would lose its mark.
            const bool changed = item->blnDirty();
            write(*item, container, indentation);
            item->setBlnDirty(changed);
        }
        CatchUp(position, 25);
    }
    // Both appends go after the last object, so they must follow the loop. With an indentation of
    // one tab they add a tab, a line break and another tab, and the end tag comes right after that
    // second tab.
    AppendText(container, indentation + CRLF);
    AppendText(container, indentation);
    return true;
}

// A linear search, so the ID lists can stay plain vectors that keep the order in which IDs were
// first found; that order becomes the order of the written section.
bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The objects text: the selected tables, views and comments with the
// rules and types of their columns, their check and unique constraints,
// indexes, the keys they are the child of and the triggers of the tables
// and views, written as the document file writes them; changed flags are
// kept. Empty when nothing is selected.
QString DocumentClipboard::GetSelectedObjectsXMLForCopy(CDatabaseSchema& document)
{
    try {
        // Tested before the status or progress is touched, so a copy with nothing selected leaves
        // both as they were.
        if (document.lngSelectedObjectCount() <= 0)
            return QString();
        SetStatus(QStringLiteral("Copying..."), true, 0);
        XMLDocument xml;
        // Has to run before the root is fetched: the root element that the objects element is
        // appended to comes from this call.
        CDatabaseSchema::InitializeXMLDocumentForSchema(xml);
        pugi::xml_node root = xml.doc().document_element();
        const QString indentation(QLatin1Char('\t'));
        pugi::xml_node objects =
            AppendNode(root, QStringLiteral("DatabaseSchemaObjects"), QString(), indentation, true);
        // The node is passed by value, but a pugixml node is only a handle, so the sections append
        // to this same tree. A section that fails doesn't reach the catch below; the text is then
        // returned without that section or with only part of it.
        DocumentClipboard::SaveSelectedObjectsXML(document, objects, indentation);
        // These closing pieces are appended last so that they land behind the sections: two inside
        // the objects element to set its end tag on its own line, then a line break in the root
        // for the root's end tag.
        AppendText(objects, indentation + CRLF);
        AppendText(objects, indentation);
        AppendText(root, CRLF);
        const QString text = TrimBlanks(xml.ToString());
        SetStatus(QStringLiteral("Copy Complete"));
        SetProgress(100, true);
        return text;
    } catch (...) {
        // The caller gets the same empty text as for an empty selection; only the log tells a
        // failure apart.
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedObjectsXMLForCopy"));
        return QString();
    }
}

// Runs nine steps from a table, whose order is also the order of the sections in the text: rules
// and types come before the tables that use them, and tables and views before what hangs on them.
void DocumentClipboard::SaveSelectedObjectsXML(CDatabaseSchema& document, pugi::xml_node objects, const QString& indentation)
{
    try {
        struct Step {
            const char* status;
            int32_t progress;
            std::function<bool()> write;
        };
        // The progress values rise by 12 from the tables on: 11, 23, 35 and so up to 95 for the
        // comments; the caller sets 100 once the text is built. The lambdas capture by reference,
        // which holds because the array doesn't outlive this call.
        const Step steps[] = {
            {"Copying Rules and Types", 5, [&] { return SaveSelectedRulesAndTypes(document, objects, indentation); }},
            {"Copying Selected Tables", 11, [&] { return SaveSelectedTables(document, objects, indentation); }},
            {"Copying Selected Views", 23, [&] { return SaveSelectedViews(document, objects, indentation); }},
            {"Copying Selected Table Check Consraints", 35,
             [&] { return SaveSelectedTableCheckConstraints(document, objects, indentation); }},
            {"Copying Selected Unique Constraints", 47,
             [&] { return SaveSelectedTableUniqueConstraints(document, objects, indentation); }},
            {"Copying Selected Indexes", 59, [&] { return SaveSelectedTableIndexes(document, objects, indentation); }},
            {"Copying Selected Foreign Key", 71, [&] { return SaveSelectedTableForeignKeys(document, objects, indentation); }},
            {"Copying Selected Triggers", 83, [&] { return SaveSelectedTableAndViewTriggers(document, objects, indentation); }},
            {"Copying Selected Comments", 95, [&] { return SaveSelectedComments(document, objects, indentation); }},
        };
        // A section that fails is logged by its writer; the next one still runs.
        for (const Step& step : steps) {
            SetStatus(QLatin1String(step.status), true, step.progress);
            // The result is dropped on purpose of carrying on: a false from one section must not
            // stop the others.
            step.write();
            // Lets the new status and progress show between sections. Each section reads the
            // selection afresh, so the selection must stay the same from the first step to the
            // last, or a table's indexes could be written without the table.
            UserInterface().ProcessEvents();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedObjectsXML"));
    }
}

// Collects the IDs first and writes afterwards, because the rules section precedes the types
// section while rules are only found by way of the types. True means that both writers were run,
// not that both succeeded; their own results aren't passed on.
bool DocumentClipboard::SaveSelectedRulesAndTypes(CDatabaseSchema& document, pugi::xml_node objects, const QString& indentation)
{
    try {
        std::vector<int32_t> ruleIDs;
        std::vector<int32_t> typeIDs;
        DocumentPaste::GetSelectedTablesRulesAndTypes(document, ruleIDs, typeIDs);
        SaveSelectedRules(document, objects, indentation, ruleIDs);
        SaveSelectedTypes(document, objects, indentation, typeIDs);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedRulesAndTypes"));
        return false;
    }
}

// Walks the columns of the selected tables and gathers the types they name, with each type's rule.
// Views add nothing here. Positions of selected tables and of columns count from 1.
void DocumentPaste::GetSelectedTablesRulesAndTypes(CDatabaseSchema& document, std::vector<int32_t>& ruleIDs,
                                                   std::vector<int32_t>& typeIDs)
{
    try {
        // Whatever the caller's lists held is dropped, so they end up describing this selection
        // alone.
        ruleIDs.clear();
        typeIDs.clear();
        for (int32_t p = 1; p <= document.lngSelectedTableCount(); ++p) {
            // The selection stores IDs, so a table is reached in two steps, ID to index and index
            // to object; an entry that gives no table is skipped.
            const CTable* table = document.clsTable(document.GetTableIndexFromID(document.lngSelectedTableID(p)));
            if (!table)
                continue;
            for (int32_t c = 1; c <= table->lngColumnCount(); ++c) {
                const QString dataType = table->clsColumn(c)->strDataType();
                // Used here as a test of whether the document has a type of this name. A column
                // whose data type doesn't pass names no type to copy and is left out before the
                // lookup.
                if (!document.IsDuplicateTypeName(dataType, 0, false))
                    continue;
                // The same type may arrive many times. If three columns use type 4, bound to an
                // existing rule 9, the first call adds 4 and 9 and the other two add nothing.
                if (const CType* type = document.GetTypeFromName(dataType))
                    DocumentClipboard::SaveTableRuleAndTypeIDs(document, *type, ruleIDs, typeIDs);
            }
        }
    } catch (...) {
        // Nothing is returned to signal the failure, and the lists keep what was gathered up to
        // then, so the caller goes on to write those.
        ReportFailure(QStringLiteral("CDatabaseSchema::GetSelectedTablesRulesAndTypes"));
    }
}

void DocumentClipboard::SaveTableRuleAndTypeIDs(CDatabaseSchema& document, const CType& type, std::vector<int32_t>& ruleIDs,
                                              std::vector<int32_t>& typeIDs)
{
    try {
        // A listed type had its rule dealt with when it was added, so there is nothing left to do
        // for it.
        if (Contains(typeIDs, type.lngTypeID()))
            return;
        typeIDs.push_back(type.lngTypeID());
        const int32_t ruleID = type.udtTypeProperties().lngRuleID;
        // Zero or less means no bound rule. The search of the list is still needed after the type
        // check, since two different types can share one rule. The index test, with indexes
        // counted from 1, keeps out an ID that no rule in the document has.
        if (ruleID > 0 && !Contains(ruleIDs, ruleID) && document.GetRuleIndexFromID(ruleID) > 0)
            ruleIDs.push_back(ruleID);
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveTableRuleAndTypeIDs"));
    }
}

bool DocumentClipboard::SaveSelectedRules(CDatabaseSchema& document, pugi::xml_node objects, QString indentation,
                                        const std::vector<int32_t>& ruleIDs)
{
    try {
        // With no rule in use the section is left out altogether and this counts as success,
        // whereas tables, views and the later sections write an empty container.
        if (ruleIDs.empty())
            return true;
        std::vector<CRule*> rules;
        for (const int32_t id : ruleIDs) {
            // Follows the ID list, so rules appear in the order in which the columns first led to
            // them, not in collection order.
            if (CRule* rule = document.clsRule(document.GetRuleIndexFromID(id)))
                rules.push_back(rule);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Rules"), QStringLiteral("Rules"), rules,
                                     [](CRule& rule, pugi::xml_node container, const QString& indent) {
                                         rule.SaveRule(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedRules"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTypes(CDatabaseSchema& document, pugi::xml_node objects, QString indentation,
                                        const std::vector<int32_t>& typeIDs)
{
    try {
        // As with rules, no types means no section.
        if (typeIDs.empty())
            return true;
        std::vector<CType*> types;
        for (const int32_t id : typeIDs) {
            // The IDs were gathered from the first selected table to the last, so types follow
            // that order although the tables themselves are written in reverse.
            if (CType* type = document.clsType(document.GetTypeIndexFromID(id)))
                types.push_back(type);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Types"), QStringLiteral("Types"), types,
                                     [](CType& type, pugi::xml_node container, const QString& indent) {
                                         type.SaveType(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTypes"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTables(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        // The most recently selected first.
        std::vector<CTable*> tables;
        // Counting down reverses the selection: tables selected as 7, 3, 9 are written as 9, 3, 7.
        for (int32_t p = document.lngSelectedTableCount(); p >= 1; --p) {
            if (CTable* table = document.clsTable(document.GetTableIndexFromID(document.lngSelectedTableID(p))))
                tables.push_back(table);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Tables"), QStringLiteral("Tables"), tables,
                                     [](CTable& table, pugi::xml_node container, const QString& indent) {
                                         table.SaveTable(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTables"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedViews(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CView*> views;
        // Counts down like the tables, so the last selected view comes first.
        for (int32_t p = document.lngSelectedViewCount(); p >= 1; --p) {
            if (CView* view = document.clsView(document.GetViewIndexFromID(document.lngSelectedViewID(p))))
                views.push_back(view);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Views"), QStringLiteral("Views"), views,
                                     [&document](CView& view, pugi::xml_node container, const QString& indent) {
                                         // The view's writer needs a stacking position as well,
                                         // which is worked out from the view's index in the whole
                                         // document, not from its place among the copied views.
                                         // That is why this lambda captures the document.
                                         view.SaveView(container, indent,
                                                       DocumentLayout::
                                                           GetViewZOrderPosition(document, document.GetViewIndexFromID(
                                                                                               view.lngViewID())));
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedViews"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTableCheckConstraints(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CCheckConstraint*> constraints;
        // Walks the whole collection instead of the selection, so each constraint is met once and
        // document order is kept, whatever order the tables were selected in.
        for (CCheckConstraint* constraint : document.m_clsCheckConstraints) {
            if (constraint && document.IsTableSelected(constraint->lngParentTableID()))
                constraints.push_back(constraint);
        }
        // The banner title may hold a space, but an XML element name may not, hence the two
        // spellings.
        return WriteClipboardSection(objects, indentation, QStringLiteral("Check Constraints"),
                                     QStringLiteral("CheckConstraints"), constraints,
                                     [](CCheckConstraint& constraint, pugi::xml_node container, const QString& indent) {
                                         constraint.SaveCheckConstraint(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTableCheckConstraints"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTableUniqueConstraints(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CUniqueConstraint*> constraints;
        for (CUniqueConstraint* constraint : document.m_clsUniqueConstraints) {
            // The owner decides: a unique constraint goes along only if its parent table is
            // selected, and isn't selectable for copying here by itself.
            if (constraint && document.IsTableSelected(constraint->lngParentTableID()))
                constraints.push_back(constraint);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Unique Constraints"),
                                     QStringLiteral("UniqueConstraints"), constraints,
                                     [](CUniqueConstraint& constraint, pugi::xml_node container, const QString& indent) {
                                         constraint.SaveUniqueConstraint(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTableUniqueConstraints"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTableIndexes(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CIndex*> indexes;
        for (CIndex* index : document.m_clsIndexes) {
            // Indexes are matched on their parent table in the same way; those of unselected
            // tables stay out.
            if (index && document.IsTableSelected(index->lngParentTableID()))
                indexes.push_back(index);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Indexes"), QStringLiteral("Indexes"),
                                     indexes, [](CIndex& index, pugi::xml_node container, const QString& indent) {
                                         index.SaveIndex(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTableIndexes"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTableForeignKeys(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        // Keys owned by a selected child table, whether their parent is
        // selected or not.
        std::vector<CForeignKey*> keys;
        for (CForeignKey* key : document.m_clsForeignKeys) {
            // Only the child side counts. Selecting just the parent table writes no key, while a
            // key from a table to itself is written once, with that table.
            if (key && document.IsTableSelected(key->lngChildTableID()))
                keys.push_back(key);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Foreign Keys"),
                                     QStringLiteral("ForeignKeys"), keys,
                                     [](CForeignKey& key, pugi::xml_node container, const QString& indent) {
                                         key.SaveForeignKey(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTableForeignKeys"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedTableAndViewTriggers(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CTrigger*> triggers;
        for (CTrigger* trigger : document.m_clsTriggers) {
            // One parent ID serves for tables and views alike, so it is looked up in both
            // selections. This picks the right owner only as long as a table and a view never
            // share an ID. The two tests are joined in one condition, so a trigger is added once
            // at most.
            if (trigger && (document.IsTableSelected(trigger->lngParentTableID()) || document.IsViewSelected(trigger->lngParentTableID())))
                triggers.push_back(trigger);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Triggers"), QStringLiteral("Triggers"),
                                     triggers, [](CTrigger& trigger, pugi::xml_node container, const QString& indent) {
                                         trigger.SaveTrigger(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedTableAndViewTriggers"));
        return false;
    }
}

bool DocumentClipboard::SaveSelectedComments(CDatabaseSchema& document, pugi::xml_node objects, QString indentation)
{
    try {
        std::vector<CComment*> comments;
        // Comments are boxes with a selection of their own, so they are taken from it newest
        // first, like tables and views, and depend on no selected table.
        for (int32_t p = document.lngSelectedCommentCount(); p >= 1; --p) {
            if (CComment* comment = document.clsComment(
                    document.GetCommentIndexFromID(DocumentSelection::lngSelectedCommentID(document, p))))
                comments.push_back(comment);
        }
        return WriteClipboardSection(objects, indentation, QStringLiteral("Comments"), QStringLiteral("Comments"),
                                     comments, [](CComment& comment, pugi::xml_node container, const QString& indent) {
                                         comment.SaveComment(container, indent);
                                     });
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::SaveSelectedComments"));
        return false;
    }
}
