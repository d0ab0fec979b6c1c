#pragma once
// The document's working state, private to the document: what its commands
// keep between calls (the object each add command added last, the
// selection put aside, the last connector hit, a drag, pastes, the
// remembered login, the printer-margin messages shown) and the work lists of the passes under way. Included by
// the document's own files only; the document holds one, made with it.

#include "CDatabaseSchema.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CTable;

struct CDatabaseSchemaState {
    // The object a code-object, rule, type or check-constraint add command
    // added last through its editor.
    struct udtNewObjectInformation {
        QString strName;
        int32_t lngID = 0;
    };
    // The prefix: the parents' root names of a table's first identifying keys.
    struct udtReferencesPrefixForeignKey {
        int32_t lngForeignKeyID = 0;
        int32_t lngChildTableID = 0;
        int32_t lngParentTableID = 0;
    };
    using ReferencesPrefixForeignKeys = std::vector<udtReferencesPrefixForeignKey>;

    // The printer-margin messages shown so far; only the first two are.
    int32_t lngPrinterMarginErrorCount = 0;

    // The selection put aside, and the connector end point and segment hit
    // last (0 for none; the end point keeps its end flag).
    struct udtSelectedForeignKeyEndPointRecord {
        int32_t lngForeignKeyID = 0;
        bool blnParentEndPoint = false;
        friend bool operator==(const udtSelectedForeignKeyEndPointRecord&,
                               const udtSelectedForeignKeyEndPointRecord&) = default;
    };
    struct udtSelectedForeignKeyLineRecord {
        int32_t lngForeignKeyID = 0;
        int32_t lngLineIndex = 0;
        friend bool operator==(const udtSelectedForeignKeyLineRecord&,
                               const udtSelectedForeignKeyLineRecord&) = default;
    };
    std::vector<int32_t> lngSelectedTableIDBackup;
    std::vector<int32_t> lngSelectedViewIDBackup;
    std::vector<int32_t> lngSelectedCommentIDBackup;
    udtSelectedForeignKeyEndPointRecord udtSelectedForeignKeyEndPoint;
    udtSelectedForeignKeyLineRecord udtSelectedForeignKeyLine;

    // The object each kind's add command added last (GetNew*Information).
    QString strNewTableName;
    int32_t lngNewTableID = 0;
    QString strNewIndexName;
    int32_t lngNewIndexID = 0;
    QString strNewUniqueConstraintName;
    int32_t lngNewUniqueConstraintID = 0;
    QString strNewForeignKeyName;
    int32_t lngNewForeignKeyID = 0;
    QString strNewViewName;
    int32_t lngNewViewID = 0;
    QString strNewCommentName;
    QString strNewCommentText;
    int32_t lngNewCommentID = 0;
    udtNewObjectInformation udtNewStoredProcedure;
    udtNewObjectInformation udtNewFunction;
    udtNewObjectInformation udtNewTrigger;
    udtNewObjectInformation udtNewRule;
    udtNewObjectInformation udtNewType;
    udtNewObjectInformation udtNewCheckConstraint;

    // Bounding rectangle of a drag, pastes since the last copy.
    udtRectangle udtDragRectangle;
    int32_t lngPasteCount = 0;
    // The last login that succeeded, for its target. Memory only: never written, never copied.
    struct RememberedLogin {
        bool blnHeld = false;
        QString strPassword;
        QString strServer;
        QString strName;
        QString strLogin;
    };
    RememberedLogin rememberedLogin;

    // The work state of passes under way; empty outside them.
    std::vector<int32_t> lngReferencesPrefixTableIDs;   // the references prefix update
    ReferencesPrefixForeignKeys clsReferencesPrefixForeignKeys;
    std::vector<int32_t> lngCircularReferenceTableIDs;
    int32_t lngViewColumnRenameDepth = 0;   // only the first level takes a snapshot
    struct ViewRenameLists;
    ViewRenameLists* viewRenameLists = nullptr;   // of the view-name pass running now
    QHash<int32_t, int32_t> lngPastedObjectNewIDs;
    std::vector<int32_t> lngDragCommentIndexes;   // a drag (CDatabaseSchemaDragging.cpp)
    std::vector<int32_t> lngDragViewIndexes;
    std::vector<int32_t> lngDragTableIndexes;
    struct udtDragForeignKey {
        int32_t lngForeignKeyIndex = 0;
        bool blnParentTableDragged = false;
        bool blnChildTableDragged = false;
        friend bool operator==(const udtDragForeignKey&, const udtDragForeignKey&) = default;
    };
    std::vector<udtDragForeignKey> udtDragForeignKeys;
    // While ValidateViewColumns walks one view: the last source table found.
    struct ValidatedSourceTable {
        QString strRootName;
        const CTable* table = nullptr;
    };
    std::optional<ValidatedSourceTable> validatedSourceTable;
    bool blnValidatingViewColumns = false;
};
