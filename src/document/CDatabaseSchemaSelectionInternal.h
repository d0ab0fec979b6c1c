#pragma once
// The steps of the selection that only the document's own commands take: one
// box or every comment left out of the selection, the deselection that redraws
// only what changed, the limit test, the keys between selected tables and the
// same-page tests of the format commands, each kind's share of the rubber band
// with its backup, the selected comments by position and the selection's
// rectangle. A friend of the document: the steps keep its selection lists.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaState.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDatabaseSchema;

struct DocumentSelection {
    static void DeselectTable(CDatabaseSchema& document, int32_t tableID, bool smartRedraw);
    static void DeselectView(CDatabaseSchema& document, int32_t viewID, bool smartRedraw);
    static void DeselectComment(CDatabaseSchema& document, int32_t commentID, bool smartRedraw);
    static void DeselectAllComments(CDatabaseSchema& document, bool configureMenus);
    static void SmartDeselectAllObjects(CDatabaseSchema& document);
    // False at the limit, with the limit on the status bar.
    static bool CanISelectAnotherObject(const CDatabaseSchema& document);
    // Whether the key at a 1-based position has its parent (child) table in
    // the list; both false for position 0 or an empty list. The Or of both.
    static bool AreForeignKeyTablesInArray(const CDatabaseSchema& document, int32_t foreignKeyIndex,
                                           const std::vector<int32_t>& tableIDs, bool& parentInArray,
                                           bool& childInArray);
    // Whether every selected box of the kind lies on the page; an invalid
    // page comes back as the page of the kind's first selected box. True
    // with none selected.
    static bool AreSelectedTablesOnSamePage(CDatabaseSchema& document, int32_t& pageNumber);
    static bool AreSelectedViewsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber);
    static bool AreSelectedCommentsOnSamePage(CDatabaseSchema& document, int32_t& pageNumber);
    static void DeselectAllTables(CDatabaseSchema& document, bool configureMenus);
    // One kind's share of the rubber band; changed boxes' positions appended.
    static void FrameSelectTables(CDatabaseSchema& document, const udtRegion& region,
                                  std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    static void SmartDeselectAllTables(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes);
    // The backup a rubber band starts from.
    static void BackupSelectedTableIDs(CDatabaseSchema& document);
    static void ClearSelectedTableIDBackup(CDatabaseSchema& document, bool restore);
    static const std::vector<int32_t>& lngSelectedTableIDBackup(const CDatabaseSchema& document)
    {
        return document.m_state->lngSelectedTableIDBackup;
    }
    static void FrameSelectViews(CDatabaseSchema& document, const udtRegion& region,
                                 std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    static void SmartDeselectAllViews(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes);
    static void BackupSelectedViewIDs(CDatabaseSchema& document);
    static void ClearSelectedViewIDBackup(CDatabaseSchema& document, bool restore);
    static const std::vector<int32_t>& lngSelectedViewIDBackup(const CDatabaseSchema& document)
    {
        return document.m_state->lngSelectedViewIDBackup;
    }
    static int32_t lngSelectedCommentID(const CDatabaseSchema& document, int32_t position);
    static CComment* clsSelectedComment(CDatabaseSchema& document, int32_t position);
    static void FrameSelectComments(CDatabaseSchema& document, const udtRegion& region,
                                    std::vector<int32_t>& changedIndexes, bool onlyDisplayed);
    static void SmartDeselectAllComments(CDatabaseSchema& document, std::vector<int32_t>& changedIndexes);
    static void BackupSelectedCommentIDs(CDatabaseSchema& document);
    static void ClearSelectedCommentIDBackup(CDatabaseSchema& document, bool restore);
    static const std::vector<int32_t>& lngSelectedCommentIDBackup(const CDatabaseSchema& document)
    {
        return document.m_state->lngSelectedCommentIDBackup;
    }
    static udtRectangle GetSelectedObjectsRectangle(CDatabaseSchema& document, bool includeForeignKeys);
    static void DeselectAllViews(CDatabaseSchema& document, bool configureMenus);
    // Whether some foreign key has a selected table as parent or child.
    static bool DoSelectedTablesHaveForeignKeys(CDatabaseSchema& document);
    static void SelectComment(CDatabaseSchema& document, int32_t commentID, bool smartRedraw);
};
