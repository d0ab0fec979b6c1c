#pragma once
// The passes of the name regeneration that more than one command runs, and
// the frame of a pass that renames every view. A friend of the document: the
// frame keeps the lists of the view-name pass running now.

#include <QString>

#include <cstdint>
#include <functional>

class CDatabaseSchema;

struct DocumentPropagation {
    // Every index builds its name again, in collection order, moving the
    // running count and the status on for each.
    static void UpdateAllIndexNames(CDatabaseSchema& document, int32_t& done, int32_t total, bool showStatus,
                                    const QString& statusText, bool force);
    // Runs a pass that renames every view; while it runs, the renames walk
    // lists of the views holding each source and of the triggers on each
    // parent instead of every view and trigger.
    static void RunViewRenamePass(CDatabaseSchema& document, const std::function<void()>& pass);
    // The view-name passes.
    static void UpdateAllViewNames(CDatabaseSchema& document, int32_t& done, int32_t total, bool showStatus,
                                   const QString& statusText, bool force);
    // A table (kind 11) or view (15) took a new root name; view sources follow.
    static void UpdateViewFromObjectNameReferences(CDatabaseSchema& document, int32_t objectID, int32_t kind,
                                                   const QString& oldRootName);
    // The same in the transient copy pasted objects are read into.
    static void UpdatePasteViewFromObjectNameReferences(CDatabaseSchema& document, const QString& oldRootName,
                                                        const QString& newRootName, int32_t kind);
};
