// Opens the display window for one plate, to look at it:
//   display_preview [simple|fixed] [a t ro q p]
#include <QApplication>

#include "ui/display/display_window.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/shell/qt_desktop.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    orbex::EccentricTexts texts;
    if (args.size() >= 7) {
        texts = {args[2].toStdString(), args[3].toStdString(), args[4].toStdString(), args[5].toStdString(),
                 args[6].toStdString()};
    }
    const std::int16_t edge = args.size() > 1 && args[1] == QLatin1String("fixed") ? orbex::FIXED : orbex::SIMPLE;
    orbex::PlateState plate;
    if (!orbex::SolveEccentric(plate, edge, texts)) return 1;
    orbex::QtDesktop desktop;
    orbex::DisplayWindow window(plate, desktop);
    return window.exec();
}
