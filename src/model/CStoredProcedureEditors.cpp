// Filling a stored procedure: through its editor (adding, editing), from the
// text a live database keeps, and as a paste from another document.

#include "CStoredProcedure.h"

#include "CDatabaseSchema.h"
#include "ICodeObjectDialogs.h"
#include "modCodeObjectText.h"
#include "modSQLUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

// Fills the procedure from three sources, each ending in setUdtStoredProcedureProperties so that
// name and owner follow the text. AddStoredProcedure and EditStoredProcedure share RunEditor,
// which shows the dialog and stores the text it returns. ReverseEngineerStoredProcedure starts
// from an empty record, and PasteStoredProcedure from another procedure's record. While the editor
// or the reverse engineering runs, m_blnBeingEdited is set, and a scope guard releases it.
bool CStoredProcedure::RunEditor(bool add, int32_t tableID, const QString& member)
{
    RaiseChangeCounter();
    const std::optional<QString> text = codeobjecttext::RunTextEditor(
        Kind(), member, [] { return AvailableDialog(CodeObjectDialogs().NewAddEditStoredProcedure(), "frmAddEditStoredProcedure"); },
        [&](IAddEditStoredProcedureDialog& dialog) {
            dialog.SetFormValues(add, m_dbsParent, m_lngStoredProcedureID, tableID);
        });
    // No text means nothing is stored: the record and the dirty flag stay as they were.
    if (!text)
        return false;
    ::udtStoredProcedureProperties record = m_properties;
    record.strStoredProcedureSQL = *text;
    setUdtStoredProcedureProperties(record);
    m_blnDirty = true;
    return true;
}

bool CStoredProcedure::AddStoredProcedure(int32_t& tableID)
{
    m_blnBeingEdited = true;
    // Releases the flag on every way out, including an exception.
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // The ID is the caller's own variable, so the caller sees the 0 too.
        if (!m_dbsParent || !m_dbsParent->IsValidTableID(tableID))
            tableID = 0;
        return RunEditor(true, tableID, QStringLiteral("AddStoredProcedure"));
    } catch (...) {
        ReportFailure(QStringLiteral("CStoredProcedure::AddStoredProcedure"));
        return false;
    }
}

bool CStoredProcedure::EditStoredProcedure()
{
    m_blnBeingEdited = true;
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    return RunEditor(false, 0, QStringLiteral("EditStoredProcedure"));
}

bool CStoredProcedure::ReverseEngineerStoredProcedure(const QString& createSQL, const QString& catalogName)
{
    RaiseChangeCounter();
    m_blnBeingEdited = true;
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        ::udtStoredProcedureProperties record;
        // A head whose name cannot be read is first given the catalog's
        // name; the record write then cleans it and numbers it when taken.
        record.strStoredProcedureSQL = NameUnreadableCreateSQLHead(CreateSQLProcedure, catalogName, createSQL);
        setUdtStoredProcedureProperties(record);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CStoredProcedure::ReverseEngineerStoredProcedure"));
        return false;
    }
}

bool CStoredProcedure::PasteStoredProcedure(const CStoredProcedure* source, CDatabaseSchema* document)
{
    try {
        if (!source || !document)
            return false;
        // Bound before the record is written, so the name is checked against the document pasted
        // into and under the new ID.
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex());
        setUdtStoredProcedureProperties(source->udtStoredProcedureProperties());
        m_blnBeingEdited = false;
        // Set last, so a pasted procedure counts as changed whatever the record write left in the
        // flag.
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CStoredProcedure::PasteStoredProcedure"));
        return false;
    }
}
