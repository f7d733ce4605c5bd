#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "cli/cli_run.h"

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
    HoldIfClosed(STDIN_FILENO);  // never read, but its number must not be handed out either
    const bool outClosed = HoldIfClosed(STDOUT_FILENO);
    const bool errClosed = HoldIfClosed(STDERR_FILENO);
    QCoreApplication app(argc, argv);
    const orbex::cli::CliResult result = orbex::cli::RunCli(QCoreApplication::arguments());
    return orbex::cli::WriteResult(result, {outClosed ? nullptr : stdout, errClosed ? nullptr : stderr});
}
