#pragma once
// Reading a small file that comes from outside: only a regular file, never waiting on it, never more than
// a limit. A FIFO in a file's place would block the program for good, a device might never end.

#include <QByteArray>
#include <QString>

namespace orbex {

struct SmallFileRead {
    enum class Fault { None, Unreadable, NotRegular, TooLarge };
    QByteArray bytes;
    Fault fault = Fault::None;
    QString reason;  // the system's words when it could not be opened or read
};

// A path starting with ':' names a file built into the program. Larger than maxBytes is TooLarge, also
// when the file grew after it was checked.
SmallFileRead ReadSmallRegularFile(const QString& path, qint64 maxBytes);

}  // namespace orbex
