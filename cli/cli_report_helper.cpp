// orbex-cli itself links Qt Core alone; a --report run is orbex-cli-report's, the same program with the
// windows' drawing code, to which the whole command line is handed.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

#include "cli/cli_run.h"

namespace orbex::cli {

namespace {

// Beside orbex-cli (the build tree) or where the package puts it, relative to orbex-cli's own folder.
QString HelperPath() {
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& folder : {here, here + QStringLiteral("/") + QStringLiteral(ORBEX_REPORT_HELPER_DIR)}) {
        const QFileInfo helper(folder + QStringLiteral("/orbex-cli-report"));
        if (helper.isFile() && helper.isExecutable()) return helper.absoluteFilePath();
    }
    return {};
}

}  // namespace

bool ReportAvailable() { return !HelperPath().isEmpty(); }

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

std::optional<QString> WriteReport(const Solution&, const QString&, const QString&, const QString&) {
    return QStringLiteral("orbex-cli hands the report to orbex-cli-report");
}

std::optional<int> HandOver(const Parsed& parsed) {
    if (!parsed.request || parsed.request->reportPath.isEmpty()) return std::nullopt;
    // The arguments as a list, never through a shell; the output and the input stay the caller's.
    QProcess helper;
    helper.setProgram(HelperPath());
    helper.setArguments(QCoreApplication::arguments().mid(1));
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.setInputChannelMode(QProcess::ForwardedInputChannel);
    helper.start();
    if (!helper.waitForStarted(-1) || !helper.waitForFinished(-1) || helper.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "orbex-cli: the report could not be written: %s\n", qPrintable(helper.errorString()));
        return kUnwritable;
    }
    return helper.exitCode();
}

}  // namespace orbex::cli
