#pragma once
// The schema explorer tree of a document window, as the document tells it
// about objects that were added, renamed or removed. Objects are known by
// their kind code (enuSchemaObjectType) and ID.

#include "enuSchemaObjectType.h"

#include <QString>
#include <cstdint>

class ISchemaExplorer {
public:
    virtual ~ISchemaExplorer() = default;
    // Renames the object's node when it exists, otherwise adds it under its
    // kind's folder when that folder is loaded; with select selects it.
    virtual bool AddSchemaExplorerObjectName(int32_t kind, int32_t objectID,
                                             const QString& name, bool select) = 0;
    // Renames the object's node; false when there is no such node.
    virtual bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t objectID,
                                                const QString& name, bool select) = 0;
    // Removes the object's node; true when the tree could be reached and the
    // kind has a folder, also when the node was not loaded.
    virtual bool RemoveSchemaExplorerObject(int32_t kind, int32_t objectID) = 0;
    // Rebuilds the whole tree, with keepSelection selecting the same node again.
    virtual void LoadSchemaExplorer(bool keepSelection) = 0;
    // Refills one visible top-level folder ("Scripts": the before-script and
    // after-script pages), with keepSelection selecting the same item again;
    // nothing when the tree has no such folder.
    virtual void LoadSchemaExplorerNode(const QString& folderKey, bool keepSelection) = 0;
};
