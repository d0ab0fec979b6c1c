// The window's side of loading, saving and generating.

#include "frmDatabaseSchema.h"

#include "CClientAreaCanvas.h"
#include "CDatabaseSchema.h"
#include "IMainWindowSettings.h"
#include "modApplicationSettings.h"
#include "modUtilitiesForms.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

void frmDatabaseSchema::ReloadOpenNamingConvention(const QString& fileName)
{
    try {
        if (m_dbsDatabaseSchema)
            m_dbsDatabaseSchema->ReloadOpenNamingConvention(fileName);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::ReloadOpenNamingConvention"));
    }
}

bool frmDatabaseSchema::LoadDatabaseSchemaFile(const QString& pathAndFileName)
{
    if (lngMouseState != MouseStateIdle)
        return false;
    bool frozen = false;
    bool loaded = false;
    try {
        SetBusyCursor(this, true);
        Refresh();
        BeginUpdate(this);
        frozen = true;
        if (!m_dbsDatabaseSchema)
            setDbsDatabaseSchema(std::make_unique<CDatabaseSchema>());
        if (m_dbsDatabaseSchema->LoadDatabaseSchemaFromFile(pathAndFileName)) {
            SetFormCaption();
            LoadSchemaExplorer(true);
            if (blnGlobalShowExplorerOnLoad()) {
                ToggleSchemaExplorer();
                ExpandExplorer();
            }
            loaded = true;
        }
        frozen = false;
        EndUpdate(this, false);
        Refresh();
        SetBusyCursor(this, false);
        return loaded;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::LoadDatabaseSchemaFile"));
        if (frozen)
            EndUpdate(this, false);
        Refresh();
        SetBusyCursor(this, false);
        return false;
    }
}

bool frmDatabaseSchema::SaveAsDatabaseSchemaFile()
{
    if (lngMouseState != MouseStateIdle)
        return false;
    try {
        SetBusyCursor(this, true);
        CancelMouseEvents();
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const bool saved = m_dbsDatabaseSchema->SaveAsDatabaseSchema();
        SetFormCaption();
        SetBusyCursor(this, false);
        return saved;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SaveAsDatabaseSchemaFile"));
        SetBusyCursor(this, false);
        return false;
    }
}

void frmDatabaseSchema::SaveDatabaseSchemaFile()
{
    if (lngMouseState != MouseStateIdle)
        return;
    try {
        SetBusyCursor(this, true);
        CancelMouseEvents();
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        if (m_dbsDatabaseSchema->SaveDatabaseSchema())
            MainWindowSettings().AddRecentFileToMenu(m_dbsDatabaseSchema->strPathAndFileName());
        SetBusyCursor(this, false);
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::SaveDatabaseSchemaFile"));
        SetBusyCursor(this, false);
    }
}

bool frmDatabaseSchema::GenerateSQL(bool selectedOnly)
{
    if (lngMouseState != MouseStateIdle)
        return false;
    try {
        SetBusyCursor(this, true);
        CancelMouseEvents();
        if (!m_dbsDatabaseSchema)
            RaiseObjectNotSet();
        const bool generated = m_dbsDatabaseSchema->GenerateSQL(selectedOnly);
        SetBusyCursor(this, false);
        return generated;
    } catch (...) {
        ReportFailure(QStringLiteral("frmDatabaseSchema::GenerateSQL"));
        SetBusyCursor(this, false);
        return false;
    }
}
