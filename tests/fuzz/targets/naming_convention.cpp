// A ".xnc" naming-convention file, read from the conventions folder.
#include "CNamingConvention.h"
#include "FuzzHarness.h"

#include <QFile>

// Stores the input as Fuzz.xnc in the conventions folder, loads it by file name into a new
// CNamingConvention and gives the file bytes of that object to the double-save check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::CheckSecondSaveIsIdentical(data, size, [](const QByteArray& input) -> std::optional<QByteArray> {
        const QString fileName = QStringLiteral("Fuzz.xnc");
        QFile file(CNamingConvention::NamingConventionFilePath(fileName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            std::abort();
        // Closing flushes the written bytes, so the load by name sees the whole input.
        file.close();
        CNamingConvention convention;
        QByteArray saved;
        if (!convention.LoadNamingConventionFromFile(fileName) || !convention.GetNamingConventionFileBytes(saved))
            return std::nullopt;
        return saved;
    });
}
