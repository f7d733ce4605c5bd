#pragma once
// A report as blocks that flow down A4 or Letter pages: headings, wrapped text, tables and figures drawn
// by the windows' painter-free routines. Text stays text and lines stay lines, in a PDF and on paper.

#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ui/shell/drawing_surface.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace orbex {

struct ReportTable {
    QList<QStringList> rows;
    bool header = true;     // the first row names the columns
    QList<double> columns;  // share of the table's width per column; equal shares when empty
};

// Drawn in twips of a box whose view is the area's size; height = width * aspect, or a share of the
// page's text height when pageShare is set (graphs that fill a page whatever its size).
struct ReportFigure {
    double aspect = 0.5;
    std::optional<double> pageShare;
    std::function<void(DrawingSurface& box, const QRectF& area)> draw;
};

// One of: a paragraph; a table; a figure; or a table with a figure beside it on the right.
struct ReportBlock {
    QString text;
    bool bulleted = false;
    std::optional<ReportTable> table;
    std::optional<ReportFigure> figure;
    double tableShare = 1;  // of the width, when a figure stands beside the table
};

// A section with nothing in it is left out, so that a section appears only when there is something to
// show. Its heading stays on the page of its first block.
struct ReportSection {
    QString title;
    QList<ReportBlock> blocks;
    bool newPage = false;
    bool keepTogether = false;  // on one page when it fits on one
};

struct Report {
    QString title;
    QString subtitle;
    QStringList facts;  // date, program version, plate file
    QList<ReportSection> sections;
    QString footer;  // before "page n of m" at the foot of every page
    QString pdfTitle;
};

// Letter where the locale's territory uses it (the Americas from the US to Chile, and the Philippines),
// A4 everywhere else.
QPageSize::PageSizeId LocalePageSize(const QLocale& locale = QLocale());

// Lays the report out on the device's pages, starting each page after the first with newPage().
// Returns the number of pages.
int PaintReport(QPainter& painter, QPagedPaintDevice& device, const Report& report);

// Writes the whole PDF or nothing; nullopt when written, otherwise "Cannot save PATH: why".
std::optional<QString> WriteReportPdf(const QString& path, const Report& report,
                                      QPageSize::PageSizeId size = LocalePageSize());
// On the printer as the print dialog left it (its page size and margins).
void PrintReport(QPrinter& printer, const Report& report);

// The printer a report goes to: the locale's page size until the print dialog says otherwise.
void PrepareReportPrinter(QPrinter& printer);

}  // namespace orbex
