#pragma once
// A script file writer that fails as the system does when a folder is
// read-only or the disk is full: from the given write on (1 the first), each
// write whose path lies below the given folder fails with the system's own
// text for the error number. Every other write goes to the disk.

#include "modScriptFiles.h"

#include <QtGlobal>

namespace testsupport {

class FakeScriptFileWriter : public IScriptFileWriter {
public:
    bool WriteFile(const QString& path, const QByteArray& bytes, QString& reason) override
    {
        ++writes;
        if (errorNumber != 0 && writes >= failFrom && path.startsWith(failingFolder)) {
            reason = qt_error_string(errorNumber);
            return false;
        }
        return system.WriteFile(path, bytes, reason);
    }

    QString failingFolder;
    int errorNumber = 0;   // 0: nothing fails
    int failFrom = 1;
    int writes = 0;
    SystemScriptFileWriter system;
};

} // namespace testsupport
