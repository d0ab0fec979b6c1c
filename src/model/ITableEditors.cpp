#include "ITableEditors.h"

namespace {
ITableEditors* g_editors = nullptr;
}

ITableEditors* TableEditors()
{
    return g_editors;
}

void InstallTableEditors(ITableEditors* editors)
{
    g_editors = editors;
}

int32_t ShowAddEditTable(bool blnAdd, CDatabaseSchema* dbsSchema, int32_t lngTableID,
                         bool& blnDialogDirty)
{
    blnDialogDirty = false;
    if (!g_editors)
        return 2;
    return g_editors->AddEditTable(blnAdd, dbsSchema, lngTableID, blnDialogDirty);
}

int32_t ShowAddEditColumn(CDatabaseSchema* dbsSchema, int32_t lngTableID,
                          udtColumnProperties& udtColumn, bool blnAdd, int32_t lngColumnIndex)
{
    if (!g_editors)
        return 2;
    return g_editors->AddEditColumn(dbsSchema, lngTableID, udtColumn, blnAdd, lngColumnIndex);
}

int32_t ShowAddEditIndex(bool blnAdd, CDatabaseSchema* dbsSchema, int32_t lngIndexID,
                         bool& blnDialogDirty)
{
    blnDialogDirty = false;
    if (!g_editors)
        return 2;
    return g_editors->AddEditIndex(blnAdd, dbsSchema, lngIndexID, blnDialogDirty);
}

int32_t ShowSubstituteDeleteCancel()
{
    if (!g_editors)
        return 3;
    return g_editors->SubstituteDeleteCancel();
}

int32_t ShowSelectSubstituteColumn(CTable* tblTable, int32_t lngColumnIndex,
                                   int32_t& lngSubstituteColumnIndex)
{
    if (!g_editors)
        return 2;
    return g_editors->SelectSubstituteColumn(tblTable, lngColumnIndex, lngSubstituteColumnIndex);
}
