#pragma once
// A written PDF read back as a reader's tools see it (poppler-utils, which scripts/install-deps installs).

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orbex::testing {

// A poppler tool's standard output; the test stops when the tool is missing or does not finish.
inline QString Poppler(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) qFatal("%s (poppler-utils) is missing: run scripts/install-deps", tool);
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) qFatal("%s did not finish", tool);
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline QString PdfText(const QString& path) { return Poppler("pdftotext", {"-layout", path, "-"}); }
inline int PdfPages(const QString& path) {
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Poppler("pdfinfo", {path})).captured(1).toInt();
}

}  // namespace orbex::testing
