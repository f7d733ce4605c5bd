// orbex: the windowed program. Owns the one PlateState, the real desktop seam and the settings.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "orbex_version.h"
#include "ui/shell/window_icons.h"

namespace {

void SetNames() {
    QCoreApplication::setApplicationName(QStringLiteral("Orbex"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orbex"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(orbex::kVersion));
}

// The options orbex takes; --version is answered before any application exists.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};
};
void AddOptions(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Orbex circular plate calculator. Qt's own options (-platform, -display ...) are taken "
                       "too."));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A plate file (.orbex) to open."),
                                 QStringLiteral("[FILE]"));
}

bool Asked(int argc, char* argv[], std::initializer_list<const char*> names) {
    for (int i = 1; i < argc; ++i)
        for (const char* name : names)
            if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before QApplication, which would need a display.
    if (Asked(argc, argv, {"--version"})) {
        std::printf("orbex %s\n", orbex::kVersion);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (Asked(argc, argv, {"-h", "--help"})) {
        QCoreApplication core(argc, argv);
        SetNames();
        QCommandLineParser parser;
        const Options options;
        AddOptions(parser, options);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    SetNames();
    orbex::NameApplication();  // and the desktop id, which only a GUI application has
    QApplication::setWindowIcon(orbex::ProgramIcon());

    QCommandLineParser parser;
    const Options options;
    AddOptions(parser, options);
    // An option Orbex does not know is named, as before it is no reason not to start.
    if (!parser.parse(QApplication::arguments())) std::fprintf(stderr, "orbex: %s\n", qPrintable(parser.errorText()));

    QSettings settings;
    orbex::Program program(settings);
    program.Start(parser.positionalArguments().value(0));
    return app.exec();
}
