// orbex: the windowed program. Owns the one PlateState, the real desktop seam and the settings.

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include "app/program.h"
#include "ui/input/program_icon.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbex"));
    QApplication::setOrganizationName(QStringLiteral("Orbex"));
    QApplication::setWindowIcon(orbex::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orbex circular plate calculator."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A plate file (.orbex) to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    QSettings settings;
    orbex::Program program(settings);
    program.Start(parser.positionalArguments().value(0));
    return app.exec();
}
