#pragma once
// The File menu of the result windows: Export PDF..., Print..., Export CSV..., Copy and Save Graph...
// Each asks the desktop for its file or printer, writes the file whole or not at all, and says so in a
// message box when it could not.

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "io/result_table.h"
#include "ui/report/report.h"
#include "ui/shell/desktop.h"
#include "ui/shell/drawing_surface.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace orbex {

// A picture drawn on the drawing surface at the given size in pixels.
struct Picture {
    QSize size;
    std::function<void(DrawingSurface& box)> draw;
};

// Writes the picture as SVG when the path ends in .svg (any case), otherwise as PNG. nullopt when
// written, otherwise "Cannot save PATH: why".
std::optional<QString> SavePicture(const QString& path, const Picture& picture, const QString& title = {});

// What the window exports, made when the user asks for it.
struct ExportSources {
    std::function<Report()> report;
    std::function<TextRows()> table;        // the CSV file
    std::function<QString()> clipboard;     // the read-outs and the table, tab-separated
    std::function<Picture()> picture;       // Save Graph
    std::function<QString()> pictureTitle;  // of an SVG
};

// The name an export suggests: beside the plate file, under its name, with the given suffix (and an
// addition such as "-y" before it); "Untitled" in the current folder for a plate never saved.
QString SuggestedPath(const PlateDocument& document, const QString& suffix, const QString& addition = {});

// Puts "&File" with the five commands first on the bar; the actions are named FileExportPdf, FilePrint,
// FileExportCsv, FileCopy and FileSaveGraph. A window with a report and no table (sources.table empty)
// gets the first two alone.
QMenu* AddExportMenu(QMenuBar& bar, QWidget& window, Messages& messages, Dialogs& dialogs, ExportSources sources);

}  // namespace orbex
