#pragma once
// Writing an export: the file is replaced whole or not at all.

#include <QByteArray>
#include <QString>

#include <optional>

namespace orbex {

// nullopt when written; otherwise the message, beginning "Cannot save PATH: ", and an old file at path is
// as it was. A device or a pipe at path is written where it is.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace orbex
