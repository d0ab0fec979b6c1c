// Filling a function: through its editor (adding, editing), from the text a
// live database keeps, and as a paste from another document.

#include "CFunction.h"

#include "CDatabaseSchema.h"
#include "ICodeObjectDialogs.h"
#include "modCodeObjectText.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <QStringList>

QString CFunction::ExampleFunctionSQL()
{
    // Commented out as a whole: it names no function until the user
    // uncomments or replaces it.
    return QStringList{
        QStringLiteral("/* EXAMPLE"),
        QStringLiteral("CREATE FUNCTION ") + QStringLiteral("usfSomeFunction()"),
        QStringLiteral("RETURNS VarChar(50)"),
        QStringLiteral("AS"),
        QStringLiteral("BEGIN"),
        textconstants::TAB + QStringLiteral("Return 'Hello World'"),
        QStringLiteral("END"),
        QStringLiteral("*/"),
    }
        .join(textconstants::CRLF);
}

bool CFunction::RunEditor(bool add, const QString& member)
{
    RaiseChangeCounter();
    const std::optional<QString> text = codeobjecttext::RunTextEditor(
        Kind(), member, [] { return AvailableDialog(CodeObjectDialogs().NewAddEditFunction(), "frmAddEditFunction"); },
        [&](IAddEditFunctionDialog& dialog) { dialog.SetFormValues(add, m_dbsParent, m_lngFunctionID); });
    if (!text)
        return false;
    ::udtFunctionProperties record = m_properties;
    record.strFunctionSQL = *text;
    setUdtFunctionProperties(record);
    m_blnDirty = true;
    return true;
}

bool CFunction::AddFunction()
{
    m_blnBeingEdited = true;
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        // Put in directly: no name work, the changed flag as it was.
        m_properties.strFunctionSQL = ExampleFunctionSQL();
        return RunEditor(true, QStringLiteral("AddFunction"));
    } catch (...) {
        ReportFailure(QStringLiteral("CFunction::AddFunction"));
        return false;
    }
}

bool CFunction::EditFunction()
{
    m_blnBeingEdited = true;
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    return RunEditor(false, QStringLiteral("EditFunction"));
}

bool CFunction::ReverseEngineerFunction(const QString& createSQL, const QString& catalogName)
{
    RaiseChangeCounter();
    m_blnBeingEdited = true;
    const auto release = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        ::udtFunctionProperties record;
        // A head whose name cannot be read is first given the catalog's
        // name; the record write then cleans it and numbers it when taken.
        record.strFunctionSQL = NameUnreadableCreateSQLHead(CreateSQLFunction, catalogName, createSQL);
        setUdtFunctionProperties(record);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CFunction::ReverseEngineerFunction"));
        return false;
    }
}

bool CFunction::PasteFunction(const CFunction* source, CDatabaseSchema* document)
{
    try {
        if (!source || !document)
            return false;
        SetDatabaseSchema(document, document->lngNewSchemaObjectIndex());
        setUdtFunctionProperties(source->udtFunctionProperties());
        m_blnBeingEdited = false;
        m_blnDirty = true;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CFunction::PasteFunction"));
        return false;
    }
}
