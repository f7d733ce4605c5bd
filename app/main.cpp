// orbex: the windowed program. Owns the one PlateState, the real desktop seam and the settings.

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "orbex_version.h"
#include "ui/input/program_icon.h"

int main(int argc, char* argv[]) {
    // Answered before QApplication, which would need a display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("orbex %s\n", orbex::kVersion);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }

    QApplication app(argc, argv);
    orbex::NameApplication();
    QApplication::setApplicationVersion(QString::fromLatin1(orbex::kVersion));
    QApplication::setWindowIcon(orbex::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orbex circular plate calculator."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A plate file (.orbex) to open."),
                                 QStringLiteral("[FILE]"));
    // An option Orbex does not know is named, as before it is no reason not to start.
    if (!parser.parse(QApplication::arguments())) std::fprintf(stderr, "orbex: %s\n", qPrintable(parser.errorText()));
    if (parser.isSet(help)) parser.showHelp();

    QSettings settings;
    orbex::Program program(settings);
    program.Start(parser.positionalArguments().value(0));
    return app.exec();
}
