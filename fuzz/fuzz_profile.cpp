// Settings files come from outside: any bytes must read and rewrite without a crash.
#include "platform/system/Profile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath("zuruda.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    platform::ProfileReadKeyNames(path, "Option Select", "999");
    platform::ProfileReadString(path, "Option Face", "Disp", "999");
    // Whether the rewrite succeeds depends on the bytes; it must not crash either way.
    static_cast<void>(platform::ProfileWriteStrings(path, {{"Option Mode", "DispMode", "1"}}));
    platform::ProfileReadString(path, "Option Mode", "DispMode", "999");
    return 0;
}
