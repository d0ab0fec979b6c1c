// The six connector commands: straightening (a fresh chain between the end
// points where they stand) and resetting (end points placed afresh, kept
// clear of the other keys' end points, and a fresh chain), each for the key
// hit last, for the keys of the selected tables and for all keys. Each runs
// inside a snapshot of its own that puts every key back when one fails, and
// refuses under the formatting lock. A key whose geometry came out
// different is marked changed, so the document asks to be saved.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaDraggingInternal.h"

#include "CForeignKey.h"
#include "CForeignKeyDrawing.h"
#include "IUserInterface.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

namespace ConnectorCommands_ {

const QString StraightenSelectedText = QStringLiteral("Straightening selected Table Foreign Key lines");
const QString StraightenAllText = QStringLiteral("Straightening all Foreign Key lines");
const QString ResetSelectedText = QStringLiteral("Resetting selected Table Foreign Key locations");
const QString ResetAllText = QStringLiteral("Resetting Foreign Key locations");

// Straightens or resets one key; a key that came out different is marked
// changed. False when the key's own operation failed.
bool StraightenOrReset(CForeignKey& key, bool reset)
{
    const std::vector<int32_t> before = CDatabaseSchema::ConnectorGeometry(key);
    const bool done = reset ? key.InitializeForeignKeyDisplayProperties() : key.StraightenLineSegments();
    if (done && CDatabaseSchema::ConnectorGeometry(key) != before)
        key.setBlnDirty(true);
    return done;
}

} // namespace ConnectorCommands_

std::vector<int32_t> CDatabaseSchema::ConnectorGeometry(const CForeignKey& key)
{
    std::vector<int32_t> values;
    const CForeignKeyDrawing* drawing = key.clsForeignKeyDrawing();
    if (!drawing)
        return values;
    for (const CForeignKeyEndPoint* endPoint : {drawing->clsParentEndPoint(), drawing->clsChildEndPoint()}) {
        if (endPoint) {
            values.push_back(endPoint->lngLeft());
            values.push_back(endPoint->lngTop());
            values.push_back(endPoint->enuOrientation());
        } else {
            values.push_back(-1);
        }
    }
    const int32_t count = drawing->lngForeignKeyLineCount();
    for (int32_t index = 1; index <= count; ++index) {
        const udtForeignKeyLine line = drawing->udtForeignKeyLine(index);
        values.insert(values.end(), {line.lngLeft, line.lngTop, line.lngLength, line.enuLineType});
    }
    return values;
}

// ---- The key hit last, else the selected tables -------------------------------------------

namespace ConnectorCommands_ {

bool RunOnKeyHitLast(CDatabaseSchema& document, bool reset, const QString& procedure)
{
    if (document.blnLockSchemaFormatting())
        return false;
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = false;
    try {
        copy = document.TakeSnapshot();
        QString name;
        int32_t index = 0;
        if (DocumentDragging::WasAForeignKeyHitLast(document, name, index)) {
            // A key deleted since the hit (index 0) leaves the result False.
            if (index > 0) {
                CForeignKey* key = document.clsForeignKey(index);
                result = key && StraightenOrReset(*key, reset);
            }
        } else {
            result = reset ? document.ResetSelectedTableForeignKeyEndPoints()
                           : document.StraightenSelectedTableForeignKeyLines();
        }
    } catch (...) {
        ReportFailure(procedure);
        result = false;
    }
    if (copy)
        document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    return result;
}

} // namespace ConnectorCommands_

// Connector commands. Straightening keeps a key's end points and lays a
// fresh chain between them; resetting places the end points afresh.
// Scopes: the key hit last (else the selected tables' keys), the keys of
// the selected tables (each key once), all keys. Under the formatting
// lock every command does nothing and gives False; a command with
// nothing to do gives True. A failure puts every key back. A key whose
// geometry came out different is marked changed.
bool CDatabaseSchema::StraightenSelectedForeignKeyLines()
{
    return ConnectorCommands_::RunOnKeyHitLast(*this, false,
                                               QStringLiteral("CDatabaseSchema::StraightenSelectedForeignKeyLines"));
}

bool CDatabaseSchema::ResetSelectedForeignKeyEndPoints()
{
    return ConnectorCommands_::RunOnKeyHitLast(*this, true,
                                               QStringLiteral("CDatabaseSchema::ResetSelectedForeignKeyEndPoints"));
}

// ---- The keys of the selected tables ------------------------------------------------------

namespace ConnectorCommands_ {

// Runs step for positions 1..count inside a snapshot, showing the running
// percentage; the first step that fails stops the run and puts every key back.
template <typename Step>
bool RunWithPercentage(CDatabaseSchema& document, int32_t count, const QString& statusText, const QString& procedure,
                       Step step)
{
    std::unique_ptr<CDatabaseSchema> copy;
    bool result = true;
    bool faulted = false;
    try {
        SetStatus(statusText + QStringLiteral(" 0%"));
        copy = document.TakeSnapshot();
        for (int32_t position = 1; position <= count; ++position) {
            SetStatusWithPercentage(statusText, position, count);
            if (!step(position)) {
                result = false;
                break;
            }
            CatchUp(position, 25);
        }
    } catch (...) {
        // A fault leaves the last percentage shown.
        ReportFailure(procedure);
        result = false;
        faulted = true;
    }
    if (copy)
        document.RestoreDatabaseSchema(copy.get(), !result, true, true, false);
    if (!faulted)
        SetStatus(statusText + QStringLiteral(" 100%"));
    return result;
}

// The selected tables one by one; each key is done once, when the first of
// its tables comes up.
bool RunOnSelectedTables(CDatabaseSchema& document, bool reset, const QString& statusText, const QString& procedure)
{
    const int32_t count = document.lngSelectedTableCount();
    if (count == 0 || (reset && document.lngForeignKeyCount() == 0))
        return true;
    std::vector<int32_t> handled = NewLongArray();
    return RunWithPercentage(document, count, statusText, procedure, [&](int32_t position) {
        const int32_t tableID = document.lngSelectedTableID(position);
        return reset ? DocumentDragging::ResetTableForeignKeysDisplayProperty(document, tableID, handled)
                     : DocumentDragging::StraightenTableForeignKeyLines(document, tableID, handled);
    });
}

// The keys of one table not handled yet, in collection order.
bool RunOnTableKeys(CDatabaseSchema& document, int32_t tableID, std::vector<int32_t>& handledIDs, bool reset,
                    const QString& procedure)
{
    try {
        if (handledIDs.empty())
            handledIDs = NewLongArray();
        for (int32_t index = 1; index <= document.lngForeignKeyCount(); ++index) {
            CForeignKey* key = document.clsForeignKey(index);
            if (!key)
                RaiseObjectNotSet();
            int32_t position = 0;
            if (IsLongInArray(key->lngForeignKeyID(), handledIDs, position))
                continue;
            if (key->lngParentTableID() != tableID && key->lngChildTableID() != tableID)
                continue;
            if (!StraightenOrReset(*key, reset))
                return false;
            AddLongToEndOfArray(key->lngForeignKeyID(), handledIDs);
        }
        return true;
    } catch (...) {
        ReportFailure(procedure);
        return false;
    }
}

} // namespace ConnectorCommands_

bool CDatabaseSchema::StraightenSelectedTableForeignKeyLines()
{
    bool result = false;
    if (!m_blnLockSchemaFormatting)
        result = ConnectorCommands_::RunOnSelectedTables(*this, false, ConnectorCommands_::StraightenSelectedText,
                                     QStringLiteral("CDatabaseSchema::StraightenSelectedTableForeignKeyLines"));
    ConfigureFormatFunctionality();
    return result;
}

bool CDatabaseSchema::ResetSelectedTableForeignKeyEndPoints()
{
    if (m_blnLockSchemaFormatting)
        return false;
    return ConnectorCommands_::RunOnSelectedTables(*this, true, ConnectorCommands_::ResetSelectedText,
                               QStringLiteral("CDatabaseSchema::ResetSelectedTableForeignKeyEndPoints"));
}

// The keys of one table not yet in handledIDs; each done key's ID is
// appended. False at the first key that fails.
bool DocumentDragging::StraightenTableForeignKeyLines(CDatabaseSchema& document, int32_t tableID,
                                                      std::vector<int32_t>& handledIDs)
{
    return ConnectorCommands_::RunOnTableKeys(document, tableID, handledIDs, false,
                          QStringLiteral("CDatabaseSchema::StraightenTableForeignKeyLines"));
}

bool DocumentDragging::ResetTableForeignKeysDisplayProperty(CDatabaseSchema& document, int32_t tableID,
                                                            std::vector<int32_t>& handledIDs)
{
    return ConnectorCommands_::RunOnTableKeys(document, tableID, handledIDs, true,
                          QStringLiteral("CDatabaseSchema::ResetTableForeignKeysDisplayProperty"));
}

// ---- All keys -----------------------------------------------------------------------------

namespace ConnectorCommands_ {

bool RunOnAllKeys(CDatabaseSchema& document, bool reset, const QString& statusText, const QString& procedure)
{
    const int32_t count = document.lngForeignKeyCount();
    if (count == 0)
        return true;
    return RunWithPercentage(document, count, statusText, procedure, [&](int32_t index) {
        CForeignKey* key = document.clsForeignKey(index);
        return key && StraightenOrReset(*key, reset);
    });
}

} // namespace ConnectorCommands_

bool CDatabaseSchema::StraightenAllForeignKeyLines()
{
    bool result = false;
    if (!m_blnLockSchemaFormatting)
        result = ConnectorCommands_::RunOnAllKeys(*this, false, ConnectorCommands_::StraightenAllText,
                              QStringLiteral("CDatabaseSchema::StraightenAllForeignKeyLines"));
    ConfigureFormatFunctionality();
    return result;
}

bool CDatabaseSchema::ResetAllForeignKeyEndPoints()
{
    bool result = false;
    if (!m_blnLockSchemaFormatting)
        result = ConnectorCommands_::RunOnAllKeys(*this, true, ConnectorCommands_::ResetAllText,
                                                  QStringLiteral("CDatabaseSchema::ResetAllForeignKeyEndPoints"));
    ConfigureFormatFunctionality();
    return result;
}
