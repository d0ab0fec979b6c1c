/*
 * Routes the model's requests for a table, column or index dialog to whichever editors object is
 * installed, through one file-wide pointer. Each Show function tests that pointer itself and, when
 * it is null, returns the dialog's cancel code without touching the document.
 */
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

int32_t ShowAddEditTable(bool add, CDatabaseSchema* document, int32_t tableID,
                         bool& dialogDirty)
{
    // Cleared before the null test, so a caller reads false rather than a stale value when no
    // dialog ran.
    dialogDirty = false;
    if (!g_editors)
        return 2;
    return g_editors->AddEditTable(add, document, tableID, dialogDirty);
}

int32_t ShowAddEditColumn(CDatabaseSchema* document, int32_t tableID,
                          udtColumnProperties& column, bool add, int32_t columnIndex)
{
    if (!g_editors)
        return 2;
    return g_editors->AddEditColumn(document, tableID, column, add, columnIndex);
}

int32_t ShowAddEditIndex(bool add, CDatabaseSchema* document, int32_t indexID,
                         bool& dialogDirty)
{
    dialogDirty = false;
    if (!g_editors)
        return 2;
    return g_editors->AddEditIndex(add, document, indexID, dialogDirty);
}

int32_t ShowSubstituteDeleteCancel()
{
    // Cancel is 3 here because 2 means Delete in this dialog.
    if (!g_editors)
        return 3;
    return g_editors->SubstituteDeleteCancel();
}

int32_t ShowSelectSubstituteColumn(CTable* table, int32_t columnIndex,
                                   int32_t& substituteColumnIndex)
{
    // On this path substituteColumnIndex is left unwritten, so read it only after a result of 1.
    if (!g_editors)
        return 2;
    return g_editors->SelectSubstituteColumn(table, columnIndex, substituteColumnIndex);
}
