/*
 * Reads a file into memory within a byte limit, either from Qt's resources or through a descriptor
 * that is opened and checked here. Both ways end in the same bounded read, and each failure leaves
 * through one helper that sets the fault and empties the bytes.
 */
#include "io/regular_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbex {

SmallFileRead ReadSmallRegularFile(const QString& path, qint64 maxBytes) {
    SmallFileRead out;
    const auto fail = [&out](SmallFileRead::Fault fault, const QString& reason = QString()) {
        out.fault = fault;
        out.reason = reason;
        out.bytes.clear();
        return out;
    };
    QFile f;
    if (path.startsWith(QLatin1Char(':'))) {
        f.setFileName(path);
        if (!f.open(QIODevice::ReadOnly)) return fail(SmallFileRead::Fault::Unreadable, f.errorString());
    } else {
        // Opened without waiting and checked on the open descriptor, so that what is read is the regular
        // file that was checked.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return fail(SmallFileRead::Fault::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            // Taken before close(), which may overwrite errno.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return fail(SmallFileRead::Fault::Unreadable, reason);
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return fail(S_ISDIR(st.st_mode) ? SmallFileRead::Fault::Unreadable : SmallFileRead::Fault::NotRegular,
                        S_ISDIR(st.st_mode) ? QStringLiteral("Is a directory") : QString());
        }
        if (st.st_size > maxBytes) {
            ::close(fd);
            return fail(SmallFileRead::Fault::TooLarge);
        }
        // A successful open hands the descriptor to f, which then closes it; only the failure
        // branch still has to.
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return fail(SmallFileRead::Fault::Unreadable, f.errorString());
        }
    }
    // One byte past the limit is enough to tell: with maxBytes 10, a file grown to 50 gives 11
    // bytes and is TooLarge.
    out.bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) return fail(SmallFileRead::Fault::Unreadable, f.errorString());
    if (out.bytes.size() > maxBytes) return fail(SmallFileRead::Fault::TooLarge);
    return out;
}

}  // namespace orbex
