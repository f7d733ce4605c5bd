#include "io/whole_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace orbex {
namespace {

// A write that stops part way (a full disk) counts as written in a buffered QSaveFile, which would then
// replace the old file with the part. Unbuffered, each write reports what it wrote, and the next one why not.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const auto failed = [&path](const QString& why) { return QStringLiteral("Cannot save %1: %2").arg(path, why); };
    const QFileInfo info(path);
    // Replacing a device or a pipe by a renamed file would destroy it.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(device.errorString());
        if (!WriteAll(device, bytes)) return failed(device.errorString());
        return std::nullopt;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    if (!WriteAll(file, bytes)) return failed(file.errorString());  // the old file stays; the new one is dropped
    if (!file.commit()) return failed(file.errorString());
    return std::nullopt;
}

}  // namespace orbex
