// orbex-cli built without the windows: there is nothing to draw a report with.
#include "cli/cli_run.h"

namespace orbex::cli {

bool ReportAvailable() { return false; }

std::optional<int> HandOver(const Parsed&) { return std::nullopt; }

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

std::optional<QString> WriteReport(const Solution&, const QString&, const QString&, const QString&) {
    return QStringLiteral("no report in this build");
}

}  // namespace orbex::cli
