// Opens the display window for one plate, to look at it. Steps run in order once it has opened:
//   display_preview [si] [simple|fixed] [a t ro q p] [--with KIND,ro,value[,p]]... [--rot X,Y,Z] [--enclose]
//                   [--zoom x0,y0,x1,y1] [--move x,y] [--right K] [--scale V] [--calc] [--exact] [--size W,H]
//   display_preview --icons OUT.png   saves the window's pictures, enlarged, and exits
// --zoom takes the two corners as fractions of the current view; --move moves the pointer over the
// picture to a point given the same way; --right clicks on mesh point K;
// --scale opens the scale panel and moves its slider to V (the panel stays open); --exact chooses
// View > Exact surface; --size resizes the window (pixels); si reads the texts in SI units and shows the
// window in them; --with puts a further load beside the eccentric one (a word of the plate files).
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "model/plate_words.h"
#include "ui/display/descending_scroll_bar.h"
#include "ui/display/display_icons.h"
#include "ui/display/display_window.h"
#include "ui/display/tests/eccentric_plate.h"
#include "ui/shell/picture_box.h"
#include "ui/shell/window_icons.h"
#include "ui/design/companion_windows.h"
#include "ui/shell/qt_desktop.h"

using namespace orbex;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--icons")) {
        QImage sheet(4 * 136, 136, QImage::Format_RGB32);
        sheet.fill(QColor(192, 192, 192));
        QPainter p(&sheet);
        const QIcon icons[] = {EncloseIcon(), ZoomInIcon(), CalcScaleIcon(), DisplayIcon()};
        for (int i = 0; i < 4; ++i) {
            const QSize size = i < 3 ? QSize(19, 19) : QSize(32, 32);
            p.drawPixmap(QRect(i * 136 + 4, 4, 128, 128), icons[i].pixmap(size));
        }
        p.end();
        return sheet.save(args[1]) ? 0 : 1;
    }
    const UnitSystem units =
        !args.isEmpty() && args.front() == QLatin1String("si") ? UnitSystem::SI : UnitSystem::InchPound;
    if (units == UnitSystem::SI) args.removeFirst();
    const bool edgeNamed =
        !args.isEmpty() && (args.front() == QLatin1String("fixed") || args.front() == QLatin1String("simple"));
    const EdgeCode edge = edgeNamed && args.takeFirst() == QLatin1String("fixed") ? FIXED : SIMPLE;
    EccentricTexts texts;
    if (args.size() >= 5 && !args[0].startsWith(QLatin1String("--"))) {
        texts = {args[0].toStdString(), args[1].toStdString(), args[2].toStdString(), args[3].toStdString(),
                 args[4].toStdString()};
        args = args.mid(5);
    }
    std::vector<LoadTexts> further;
    for (int i = 0; i + 1 < args.size();) {
        const QStringList load = args[i + 1].split(QLatin1Char(','));
        const std::optional<LoadCode> kind =
            load.size() >= 3 ? LoadFromWord(load[0].toStdString()) : std::optional<LoadCode>();
        if (args[i] != QLatin1String("--with") || !kind) {
            ++i;
            continue;
        }
        further.push_back({*kind, load[1].toStdString(), load[2].toStdString(),
                           load.size() > 3 ? load[3].toStdString() : std::string()});
        args.remove(i, 2);
    }
    PlateState plate;
    const std::optional<MeshResults> mesh = SolveEccentricWith(plate, edge, further, texts, units);
    if (!mesh) return 1;
    QtDesktop desktop;
    CompanionWindows companions;  // the preview opens no design window
    DisplayWindow window(plate, *mesh, units, {desktop, companions});
    auto* picture = window.findChild<PictureBox*>(QStringLiteral("Picture1"));

    for (int i = 0; i < args.size(); ++i) {
        const QString step = args[i];
        const QStringList values = i + 1 < args.size() ? args[i + 1].split(QLatin1Char(',')) : QStringList{};
        if (step == QLatin1String("--rot") && values.size() == 3) {
            window.findChild<DescendingScrollBar*>(QStringLiteral("sclXAxis"))->SetValue(values[0].toInt());
            window.findChild<QScrollBar*>(QStringLiteral("sclYAxis"))->setValue(values[1].toInt());
            window.findChild<DescendingScrollBar*>(QStringLiteral("sclZAxis"))->SetValue(values[2].toInt());
            ++i;
        } else if (step == QLatin1String("--enclose")) {
            window.findChild<QPushButton*>(QStringLiteral("cmdEnclose"))->click();
        } else if (step == QLatin1String("--exact")) {
            window.findChild<QAction*>(QStringLiteral("ExactSurface"))->setChecked(true);
        } else if (step == QLatin1String("--calc")) {
            window.findChild<QPushButton*>(QStringLiteral("cmdCalcScale"))->click();
        } else if (step == QLatin1String("--zoom") && values.size() == 4) {
            window.findChild<QPushButton*>(QStringLiteral("cmdZoomIn"))->click();
            const ViewRect v = picture->view();
            for (int c = 0; c < 2; ++c)
                emit picture->MouseDown(MouseButtons::Left, ShiftKeys::None,
                                        v.left + values[2 * c].toDouble() * v.width,
                                        v.top + values[2 * c + 1].toDouble() * v.height);
            ++i;
        } else if (step == QLatin1String("--move") && values.size() == 2) {
            const ViewRect v = picture->view();
            emit picture->MouseMove(MouseButtons::None, ShiftKeys::None, v.left + values[0].toDouble() * v.width,
                                    v.top + values[1].toDouble() * v.height);
            ++i;
        } else if (step == QLatin1String("--right") && values.size() == 1) {
            const int k = values[0].toInt();
            emit picture->MouseDown(MouseButtons::Right, ShiftKeys::None, window.View()[k].x, window.View()[k].y);
            ++i;
        } else if (step == QLatin1String("--size") && values.size() == 2) {
            window.resize(values[0].toInt(), values[1].toInt());
            ++i;
        } else if (step == QLatin1String("--scale") && values.size() == 1) {
            window.findChild<QAction*>(QStringLiteral("SetScale"))->trigger();
            window.findChild<QScrollBar*>(QStringLiteral("sclScale"))->setValue(values[0].toInt());
            ++i;
        }
    }
    return window.exec();
}
