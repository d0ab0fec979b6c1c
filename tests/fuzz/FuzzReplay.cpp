// Replays a fuzz target's corpus without libFuzzer: every file of the
// folders given (and every file given by name) goes once through the
// target's entry function, in name order. The normal test build runs each
// target this way over its corpus, so the targets keep compiling and every
// input ever found stays a regression test. A difference between the two
// saves aborts, naming the input last started. The replay runs in the
// tests' environment and fails when it leaves a file in its temporary
// folder.

#include "FuzzHarness.h"
#include "TestEnvironment.h"
#include "modUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!testsupport::PrepareTestEnvironment(root))
        return 2;
    fuzz::UsePreparedEnvironment();
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo argument(QString::fromLocal8Bit(argv[i]));
        if (argument.isDir()) {
            const QDir folder(argument.filePath());
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                inputs.append(folder.filePath(name));
        } else if (argument.isFile()) {
            inputs.append(argument.filePath());
        } else {
            std::fprintf(stderr, "No such corpus file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "No corpus input to replay.\n");
        return 2;
    }
    for (const QString& path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "Replaying %s\n", qPrintable(path));
        std::fflush(stderr);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::fprintf(stderr, "%lld inputs replayed.\n", static_cast<long long>(inputs.size()));
    RemoveTemporaryFiles();
    const QStringList left = QDir(testsupport::TemporaryFolder(root))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!left.isEmpty()) {
        std::fprintf(stderr, "The replay left %lld files in its temporary folder: %s\n", qlonglong(left.size()),
                     qPrintable(left.join(QStringLiteral(", "))));
        return 1;
    }
    return 0;
}
