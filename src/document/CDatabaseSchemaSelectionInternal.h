#pragma once
// The steps of the selection that only the document's own commands take: one
// box or every comment left out of the selection, the deselection that redraws
// only what changed, the limit test, the keys between selected tables and the
// same-page tests of the format commands. A friend of the document: the steps
// keep its selection lists.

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

};
