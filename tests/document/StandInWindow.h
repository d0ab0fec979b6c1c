#pragma once
// The document window the core tests put behind a document: 96 pixels per
// inch (a test may set other resolutions for each direction) and a schema
// explorer that records every call.

#include "IDatabaseSchemaWindow.h"
#include "ISchemaExplorer.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace coretest {

struct ExplorerCall {
    QString what;   // "add", "update", "remove", "load", "loadnode" (name: the folder)
    int32_t kind = 0;
    int32_t id = 0;
    QString name;
};

class StandInWindow : public IDatabaseSchemaWindow, public ISchemaExplorer {
public:
    double ScaleInchesToPixelsX(double inches) const override { return inches * pixelsPerInchX; }
    double ScaleInchesToPixelsY(double inches) const override { return inches * pixelsPerInchY; }
    ISchemaExplorer* SchemaExplorer() override { return this; }
    bool AddSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool) override
    {
        calls.push_back({QStringLiteral("add"), kind, id, name});
        return true;
    }
    bool UpdateSchemaExplorerObjectName(int32_t kind, int32_t id, const QString& name, bool) override
    {
        calls.push_back({QStringLiteral("update"), kind, id, name});
        return true;
    }
    void RemoveSchemaExplorerObject(int32_t kind, int32_t id) override
    {
        calls.push_back({QStringLiteral("remove"), kind, id, QString()});
    }
    void LoadSchemaExplorer(bool) override { calls.push_back({QStringLiteral("load"), 0, 0, QString()}); }
    void LoadSchemaExplorerNode(const QString& folderKey, bool) override
    {
        calls.push_back({QStringLiteral("loadnode"), 0, 0, folderKey});
    }

    std::vector<ExplorerCall> calls;
    double pixelsPerInchX = 96.0;
    double pixelsPerInchY = 96.0;
};

} // namespace coretest
