// What runs once objects were read from a file or a paste: the column
// reference counts, every name regenerated, the foreign-key end points and
// the boxes put back onto the pages; and the validation of the views read,
// whose sources the file names by root name only.

#include "CDatabaseSchema.h"

#include "CTable.h"
#include "CView.h"
#include "CViewColumn.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

using textconstants::CRLF;

// ---- After loading ---------------------------------------------------------------------

void CDatabaseSchema::PerformPostLoadInitialization()
{
    try {
        ResetAllTableColumnReferenceCounts();
        SetProgress(50);
        UpdateAllReferenceNames(true, true, true);
        SetProgress(75);
        RepairAllTableEndPointLocations(true, QStringLiteral("Validating Foreign Key Locations"));
        SetProgress(85);
        RepairDisconnectedSchemaObjects(GetPageSetup(), true, QStringLiteral("Validating Schema Object Locations"));
        SetProgress(95);
        ConfigureCutCopyPastFunctionality();
        ConfigureFormatFunctionality();
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::PerformPostLoadInitialization"));
    }
}

void CDatabaseSchema::RepairAllTableEndPointLocations(bool showStatus, const QString& statusText)
{
    try {
        const int32_t count = lngTableCount();
        if (count == 0)
            return;
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t position = 0;
        for (CTable* table : m_clsTables) {
            ++position;
            if (showStatus)
                SetStatusWithPercentage(statusText, position, count);
            // The box's size must be known before its end points are placed.
            table->IsRenderNeeded(false);
            RepairTableEndPointLocation(table->lngTableID());
            CatchUp(position, 25);
        }
        if (showStatus)
            SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::RepairAllTableEndPointLocations"));
    }
}

// ---- Views read from a file or a paste ------------------------------------------------------

void CDatabaseSchema::ValidateAllViews(const QString& statusText)
{
    try {
        const int32_t total = lngViewCount();
        if (total == 0)
            return;
        SetStatus(statusText + QStringLiteral(" 0%"));
        int32_t done = 0;
        for (CView* view : m_clsViews) {
            ValidateView(*view);
            SetStatusWithPercentage(statusText, ++done, total);
        }
        SetStatus(statusText + QStringLiteral(" 100%"));
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateAllViews"));
    }
}

void CDatabaseSchema::ValidateView(CView& view)
{
    const bool wasBeingEdited = view.blnBeingEdited();
    try {
        StartWriteLogMessageSilencer();
        view.setBlnBeingEdited(true);
        bool valid = true;
        QString errors;
        if (!view.udtViewProperties().blnManualEdit) {
            valid = ValidateViewFromObjects(view, errors);
            valid = ValidateViewColumns(view, errors) && valid;
        }
        StopWriteLogMessageSilencer();
        errors = TrimBlanks(errors);
        if (!valid) {
            QString message = QStringLiteral("Invalid View: ") + view.strViewName() + CRLF;
            if (!errors.isEmpty())
                message += CRLF + QStringLiteral("The following error(s) were encountered:") + CRLF
                           + QStringLiteral(" ") + errors;
            message += CRLF + QStringLiteral("This View will be switched to manual edit mode.");
            bool deleteReferences = false;
            view.SetManualEditOn(false, deleteReferences);
            WriteLog(QStringLiteral("CDatabaseSchema::ValidateView().") + CRLF + message, true);
        }
        view.setBlnBeingEdited(wasBeingEdited);
    } catch (...) {
        StopWriteLogMessageSilencer();
        view.setBlnBeingEdited(wasBeingEdited);
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateView"));
    }
}

bool CDatabaseSchema::ValidateViewFromObjects(CView& view, QString& errors)
{
    bool resolved = false;
    try {
        const int32_t count = view.lngFromObjectCount();
        if (count == 0) {
            errors += QStringLiteral(" - No From Objects Loaded") + CRLF;
            return false;
        }
        for (int32_t i = 1; i <= count; ++i) {
            const udtFromObject source = view.udtFromObject(i);
            const bool isTable = source.enuFromObjectType == 11;
            int32_t objectID = 0;
            if (isTable) {
                if (const CTable* table = GetTableFromName(source.strObjectRootName, false, 0))
                    objectID = table->lngTableID();
            } else if (const CView* other = GetViewFromName(source.strObjectRootName, false, view.lngViewID())) {
                objectID = other->lngViewID();
            }
            if (objectID <= 0) {
                errors += QStringLiteral(" - Invalid From Object ") + (isTable ? QStringLiteral("Table") : QStringLiteral("View"))
                          + QStringLiteral(": ") + source.strObjectRootName + CRLF;
                resolved = false;
                break;
            }
            view.UpdateFromObjectID(i, objectID);
            resolved = true;
        }
        // Every alias is brought into shape, whatever was found.
        for (int32_t i = 1; i <= count; ++i) {
            const QString alias = view.udtFromObject(i).strAlias;
            if (view.UpdateFromObjectAlias(i, alias, true) && view.udtFromObject(i).strAlias != alias)
                view.setBlnDirty(true);
        }
        return resolved;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewFromObjects"));
        return false;
    }
}

bool CDatabaseSchema::ValidateViewColumns(CView& view, QString& errors)
{
    try {
        const int32_t count = view.lngColumnCount();
        if (count == 0) {
            errors += QStringLiteral(" - No Columns Loaded") + CRLF;
            return false;
        }
        bool valid = true;
        for (int32_t i = 1; i <= count; ++i) {
            const CViewColumn* column = view.clsColumn(i);
            if (!column)
                return false;
            const QString columnName = column->udtColumnProperties().strColumnName;
            if (column->lngSubColumnCount() == 0) {
                if (!column->udtColumnProperties().blnComputedColumn)
                    errors += QStringLiteral(" - No Sub-Columns found for '") + columnName + QStringLiteral("'") + CRLF;
                continue;
            }
            for (const udtSubColumn& sub : column->SubColumns()) {
                const int32_t position = view.GetFromObjectIndexByAlias(sub.strAlias);
                if (position == 0) {
                    errors += QStringLiteral(" - From Object Alias not found: ") + sub.strAlias + CRLF;
                    valid = false;
                    continue;
                }
                const udtFromObject source = view.udtFromObject(position);
                if (source.enuFromObjectType == 11) {
                    const CTable* table = GetTableFromName(source.strObjectRootName, false, 0);
                    if (!table) {
                        errors += QStringLiteral(" - Invalid Sub-Column Reference Table: ") + source.strObjectRootName
                                  + CRLF;
                        valid = false;
                    } else if (table->IsColumnInTable(sub.strSourceColumnName) == 0) {
                        errors += QStringLiteral(" - The column '") + sub.strSourceColumnName
                                  + QStringLiteral("' does not exist in the Table '") + table->strTableName()
                                  + QStringLiteral("'") + CRLF;
                        valid = false;
                    }
                } else {
                    const CView* other = GetViewFromName(source.strObjectRootName, false, 0);
                    if (!other) {
                        errors += QStringLiteral(" - Invalid Sub-Column Reference View: ") + source.strObjectRootName
                                  + CRLF;
                        valid = false;
                    } else if (!other->udtViewProperties().blnManualEdit && other->IsColumnInView(sub.strSourceColumnName) == 0) {
                        errors += QStringLiteral(" - The column '") + sub.strSourceColumnName
                                  + QStringLiteral("' does not exist in the View '") + other->strViewName()
                                  + QStringLiteral("'") + CRLF;
                        valid = false;
                    }
                }
            }
        }
        return valid;
    } catch (...) {
        ReportFailure(QStringLiteral("CDatabaseSchema::ValidateViewColumns"));
        return false;
    }
}
