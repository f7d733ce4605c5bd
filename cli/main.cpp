#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "cli/cli_run.h"
#include "cli/many_plates.h"

namespace {

// A standard descriptor the caller closed would go to the next file the program opens (Qt's event
// notifier takes it), and the output with it. Hold its place with /dev/null; true when it was closed.
bool HoldIfClosed(int fd) {
    if (fcntl(fd, F_GETFD) != -1) return false;
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // In order, so that each /dev/null takes the lowest free number, which is the one being held.
    const bool inClosed = HoldIfClosed(STDIN_FILENO);  // read by --batch - alone
    const bool outClosed = HoldIfClosed(STDOUT_FILENO);
    const bool errClosed = HoldIfClosed(STDERR_FILENO);
    const auto app = orbex::cli::MakeApplication(argc, argv);
    // The names the windowed program keeps its configuration under, so that both read the user's materials.
    QCoreApplication::setOrganizationName(QStringLiteral("Orbex"));
    QCoreApplication::setApplicationName(QStringLiteral("Orbex"));
    const orbex::cli::Streams streams{outClosed ? nullptr : stdout, errClosed ? nullptr : stderr};
    const orbex::cli::Parsed parsed = orbex::cli::ParseArguments(QCoreApplication::arguments());
    if (const std::optional<int> status = orbex::cli::HandOver(parsed)) return *status;
    if (parsed.request && orbex::cli::IsManyPlates(*parsed.request)) {
        // The /dev/null in its place would pass for an empty batch.
        if (inClosed && parsed.request->batchPath == QLatin1String("-"))
            return orbex::cli::WriteResult(
                {orbex::cli::kRejected, {}, "orbex-cli: Cannot read standard input: Bad file descriptor\n"}, streams);
        return orbex::cli::RunMany(*parsed.request, orbex::cli::StreamOutput(streams));
    }
    return orbex::cli::WriteResult(orbex::cli::RunCli(parsed), streams);
}
