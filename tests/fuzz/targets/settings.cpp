// The settings (INI) file: every setting read, then every setting written
// back into the same file.
#include "FuzzHarness.h"
#include "modApplicationSettings.h"

#include <QFile>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckSecondSaveIsIdentical(data, size, [](const QByteArray& input) -> std::optional<QByteArray> {
        QFile file(GetINIFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            std::abort();
        file.close();
        std::unique_ptr<IPermissionTemplatesINI> permissions;
        LoadApplicationSettings(permissions);
        SaveApplicationSettings(nullptr);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return file.readAll();
    });
}
