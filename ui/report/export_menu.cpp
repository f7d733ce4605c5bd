/*
 * Renders pictures to files and builds the File menu through which a result window exports itself.
 * AddExportMenu wires each action to a lambda holding its own copy of ExportSources, and the
 * content is made only once a path or printer has been agreed; Copy has nothing to ask. Files end
 * in one whole write, whose optional error text goes to the message box, and an empty path means
 * the user cancelled.
 */
#include "ui/report/export_menu.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include "io/whole_file.h"
#include "ui/shell/painter_surface.h"

namespace orbex {

// Both formats are rendered into a memory buffer first and reach the disk in the single
// WriteWholeFile call at the end. A picture without a draw function gives a blank page of the
// right size.
std::optional<QString> SavePicture(const QString& path, const Picture& picture, const QString& title) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(picture.size);
        svg.setViewBox(QRect(QPoint(0, 0), picture.size));
        svg.setResolution(96);
        svg.setTitle(title);
        // Declared after the generator, so it is destroyed first at the end of this branch. That
        // finishes the SVG in the buffer before the buffer is written.
        QPainter painter(&svg);
        PainterSurface surface(painter, QSizeF(picture.size));
        surface.Clear();
        if (picture.draw) picture.draw(surface);
    } else {
        QImage image(picture.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painting before the image is encoded below.
            QPainter painter(&image);
            PainterSurface surface(painter, QSizeF(picture.size));
            surface.Clear();
            if (picture.draw) picture.draw(surface);
        }
        image.save(&bytes, "PNG");
    }
    return WriteWholeFile(path, bytes.data());
}

// Only the last suffix is replaced: a plate "disc.v2.txt" with addition "-y" and suffix "svg"
// gives "disc.v2-y.svg" in the same folder.
QString SuggestedPath(const PlateDocument& document, const QString& suffix, const QString& addition) {
    if (document.path.isEmpty()) return QStringLiteral("Untitled") + addition + QLatin1Char('.') + suffix;
    const QFileInfo plate(document.path);
    return plate.dir().filePath(plate.completeBaseName() + addition + QLatin1Char('.') + suffix);
}

// The bar owns the menu. The lambdas hold messages and dialogs by reference, so both must outlive
// the window; with the window as context object, the connections end when it is destroyed.
QMenu* AddExportMenu(QMenuBar& bar, QWidget& window, Messages& messages, Dialogs& dialogs, ExportSources sources) {
    auto* menu = new QMenu(QStringLiteral("&File"), &bar);
    menu->setObjectName(QStringLiteral("File"));
    const QList<QAction*> existing = bar.actions();
    // With a null action insertMenu appends, which on an empty bar is also the first place.
    bar.insertMenu(existing.isEmpty() ? nullptr : existing.first(), menu);

    const auto add = [menu](const char* name, const char* text, QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    QAction* pdf = add("FileExportPdf", "&Export PDF...");
    QAction* print = add("FilePrint", "&Print...", QKeySequence::Print);
    // The shortcuts work wherever the focus is in the window.
    window.addActions({pdf, print});

    const auto failed = [&messages](const std::optional<QString>& error) {
        if (error) messages.ShowMessage(MessageLevel::Error, *error);
    };
    QObject::connect(pdf, &QAction::triggered, &window, [&messages, &dialogs, sources, failed] {
        const QString path = dialogs.AskExportPath(ExportKind::Pdf, SuggestedPath(dialogs.Document(), "pdf"));
        if (path.isEmpty()) return;
        messages.SetBusy(true);
        const auto error = WriteReportPdf(path, sources.report());
        messages.SetBusy(false);
        failed(error);
    });
    QObject::connect(print, &QAction::triggered, &window, [&messages, &dialogs, sources] {
        QPrinter printer;
        PrepareReportPrinter(printer);
        if (!dialogs.AskPrint(printer)) return;
        messages.SetBusy(true);
        PrintReport(printer, sources.report());
        messages.SetBusy(false);
    });
    // The table stands for the whole second group. A window that supplies it must supply clipboard
    // and picture too, as these are called without a test; only pictureTitle may be left empty.
    if (!sources.table) return menu;

    menu->addSeparator();
    QAction* csv = add("FileExportCsv", "Export C&SV...");
    QAction* copy = add("FileCopy", "&Copy", QKeySequence::Copy);
    QAction* graph = add("FileSaveGraph", "Save &Graph...");
    window.addActions({csv, copy, graph});
    QObject::connect(csv, &QAction::triggered, &window, [&dialogs, sources, failed] {
        const QString path = dialogs.AskExportPath(ExportKind::Csv, SuggestedPath(dialogs.Document(), "csv"));
        if (!path.isEmpty()) failed(WriteWholeFile(path, CsvText(sources.table())));
    });
    QObject::connect(copy, &QAction::triggered, &window,
                     [&dialogs, sources] { dialogs.SetClipboardText(sources.clipboard()); });
    QObject::connect(graph, &QAction::triggered, &window, [&dialogs, sources, failed] {
        const QString path = dialogs.AskExportPath(ExportKind::Picture, SuggestedPath(dialogs.Document(), "png"));
        if (path.isEmpty()) return;
        failed(SavePicture(path, sources.picture(), sources.pictureTitle ? sources.pictureTitle() : QString()));
    });
    return menu;
}

}  // namespace orbex
