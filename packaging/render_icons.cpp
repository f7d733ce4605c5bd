// Writes the program icon into an icon-theme folder, OUT/NxN/apps/orbex.png for every size the desktop asks for,
// so that the installed icon is the one the windows draw.
#include <QDir>
#include <QString>

#include <cstdio>

#include "ui/shell/window_icons.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icons OUT\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = out.filePath(folder + QStringLiteral("/orbex.png"));
        if (!out.mkpath(folder) || !orbex::DrawProgramIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
