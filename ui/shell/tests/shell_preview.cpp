// Opens one shell window alone so it can be looked at:
//   shell_preview about | contents | search [KEY] | topic TITLE | missing | icon OUT.png
#include <QApplication>
#include <QLineEdit>

#include <QPainter>

#include "ui/shell/about_box.h"
#include "ui/shell/about_pictures.h"
#include "ui/shell/help_viewer.h"
#include "ui/shell/qt_desktop.h"

// Unknown words fall through to the help viewer and open it as a search.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("about");
    const QString arg = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (what == QLatin1String("about")) {
        auto* box = new orbex::AboutBox;
        // The box lives on the heap and deletes itself on closing; closing the last window also
        // ends the event loop.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return app.exec();
    }
    if (what == QLatin1String("icon")) {  // the icon at its three sizes, side by side
        // Three icons with 8 px before, between and after them: 96 + 32 = 128 px wide, and 48 + 16
        // = 64 px high.
        QImage sheet(16 + 32 + 48 + 4 * 8, 48 + 16, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int x = 8;
        for (int size : {16, 32, 48}) {
            p.drawPixmap(x, 8, orbex::AboutIcon().pixmap(size, size));
            x += size + 8;
        }
        // Painting has to be finished before the sheet is written. The exit code tells whether
        // saving worked.
        p.end();
        return sheet.save(arg) ? 0 : 1;
    }
    orbex::QtDesktop desktop;
    orbex::HelpViewer viewer(desktop);
    const QString file =
        what == QLatin1String("missing") ? QStringLiteral("missing.hlp") : QString::fromLatin1(orbex::kHelpFile);
    viewer.Request(what == QLatin1String("contents") || what == QLatin1String("topic") ? orbex::HelpCommand::Contents
                                                                                       : orbex::HelpCommand::PartialKey,
                   file);
    // Without a window there is nothing to look at, and the lines below would follow a null
    // pointer.
    if (!viewer.window()) return 0;
    // The search field is found by its object name, so renaming it in the viewer breaks this
    // lookup.
    if (what == QLatin1String("search") && !arg.isEmpty())
        viewer.window()->findChild<QLineEdit*>(QStringLiteral("helpSearch"))->setText(arg);
    if (what == QLatin1String("topic")) viewer.window()->ShowTopic(viewer.window()->file().FindTopic(arg));
    return app.exec();
}
