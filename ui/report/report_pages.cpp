/*
 * Turns a report into pages and sends them to a PDF or a printer. WriteReportPdf and PrintReport
 * both end in PaintReport, which runs PageFlow twice: first without a painter to learn the page
 * count, then with one to draw. The flow keeps one running height, y_, and before placing a
 * section or block it compares the measured height with the room left and turns the page when
 * needed. Measuring and drawing share the same height functions, so the "page n of m" in the
 * footer holds only while no page break depends on whether a painter is present.
 */
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <array>

#include "io/whole_file.h"
#include "orbex_version.h"
#include "ui/report/report.h"
#include "ui/shell/fonts.h"
#include "ui/shell/painter_surface.h"

namespace orbex {
namespace {

// Pages are laid out in pixels of 96 per inch, the unit the program's fonts are sized in, so that a
// report's text is as large on paper as the same text in the windows.
constexpr double kLayoutDpi = 96;
// On each side, so an A4 page 210 mm wide leaves 180 mm for the report, about 680 layout pixels.
constexpr double kMarginMm = 15;

QFont Font(double points, bool bold = false) { return UiFont(QStringLiteral("MS Sans Serif"), points, bold); }

const QColor kRuleColor(150, 150, 150);
const QColor kRowRuleColor(215, 215, 215);

// Walks the report once to count the pages and once more to paint them, with the same decisions.
class PageFlow {
public:
    // painter is null in the counting pass. The device's size is divided by the scale and the
    // painter multiplied by it, so everything after works in layout pixels whatever the
    // resolution: at 1200 dpi the scale is 12.5, and 8400 device pixels become 672. Two footer
    // lines are kept free at the foot, one for the footer and one as the space above it.
    PageFlow(QPainter* painter, QPagedPaintDevice& device, const Report& report, int pageCount)
        : painter_(painter), device_(device), report_(report), pageCount_(pageCount) {
        const double scale = device.logicalDpiX() / kLayoutDpi;
        width_ = device.width() / scale;
        height_ = device.height() / scale;
        if (painter_) painter_->scale(scale, scale);
        bottom_ = height_ - 2 * QFontMetricsF(Font(7.5)).lineSpacing();
    }

    // Returns the number of the last page, which is the page count. The last page gets its footer
    // here, the earlier ones from NextPage.
    int Run() {
        StartPage();
        TitleBlock();
        for (const ReportSection& section : report_.sections) Section(section);
        Footer();
        return page_;
    }

private:
    void StartPage() {
        ++page_;
        y_ = 0;
    }
    // The footer is drawn before newPage(), while the painter is still on the page being left. The
    // counting pass must not touch the device, so there only the page number and the height move
    // on.
    void NextPage() {
        Footer();
        if (painter_) device_.newPage();
        StartPage();
    }
    void Footer() {
        if (!painter_) return;
        const QFont font = Font(7.5);
        painter_->setFont(font);
        painter_->setPen(QColor(90, 90, 90));
        const double y = height_ - QFontMetricsF(font).lineSpacing();
        const QRectF line(0, y, width_, QFontMetricsF(font).lineSpacing());
        painter_->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, report_.footer);
        painter_->drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("page %1 of %2").arg(page_).arg(pageCount_));
        painter_->setPen(Qt::black);
    }
    // Goes negative when something taller than a page has been drawn; the next block then starts a
    // new page.
    double Room() const { return bottom_ - y_; }
    double TextHeight() const { return bottom_; }

    double TextBlockHeight(const QString& text, const QFont& font, double width) const {
        return QFontMetricsF(font)
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }
    // Draws at y_ but does not move it: the caller adds the returned height. The height is the
    // same with and without a painter, as the page count needs.
    double DrawText(const QString& text, const QFont& font, double x, double width, const QColor& color = Qt::black) {
        const double h = TextBlockHeight(text, font, width);
        if (painter_) {
            painter_->setFont(font);
            painter_->setPen(color);
            painter_->drawText(QRectF(x, y_, width, h), Qt::TextWordWrap | Qt::AlignLeft, text);
        }
        return h;
    }

    void TitleBlock() {
        y_ += DrawText(report_.title, Font(16, true), 0, width_);
        if (!report_.subtitle.isEmpty()) y_ += DrawText(report_.subtitle, Font(10), 0, width_);
        y_ += 4;
        y_ += DrawText(report_.facts.join(QStringLiteral("     ")), Font(8.25), 0, width_, QColor(60, 60, 60));
        y_ += 6;
        Rule(kRuleColor);
        y_ += 6;
    }

    void Rule(const QColor& color) {
        if (painter_) {
            painter_->setPen(QPen(color, 0.75));
            painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
        }
    }

    // The 10 is the 6 above and the 4 below that Heading adds; change them together, or the room
    // tested in Section no longer matches what is drawn.
    double HeadingHeight() const { return QFontMetricsF(Font(11, true)).lineSpacing() + 10; }
    void Heading(const QString& title) {
        y_ += 6;
        y_ += DrawText(title, Font(11, true), 0, width_, QColor(0, 0, 128));
        y_ += 4;
    }

    void Section(const ReportSection& section) {
        if (section.blocks.isEmpty()) return;
        if (section.newPage && y_ > 0) NextPage();
        // The page is turned only when that helps. With 300 left of a text height of 900, a
        // section of 400 moves to the next page whole, while one of 1000 starts here and breaks
        // where its blocks do.
        if (section.keepTogether && y_ > 0) {
            double whole = HeadingHeight();
            for (const ReportBlock& block : section.blocks) whole += BlockHeight(block);
            if (whole > Room() && whole <= TextHeight()) NextPage();
        }
        // The heading goes with the first block, unless that block could not fit on any page.
        const double first = BlockHeight(section.blocks.first());
        if (HeadingHeight() + std::min(first, TextHeight() / 2) > Room() && y_ > 0) NextPage();
        Heading(section.title);
        for (const ReportBlock& block : section.blocks) Block(block);
    }

    // The gap is taken from the figure, not the table: at a width of 700 and a tableShare of 0.6
    // the table gets 420 and the figure 280 - 12 = 268, set against the right edge.
    double FigureWidth(const ReportBlock& b) const { return b.table ? width_ * (1 - b.tableShare) - kGap : width_; }
    // pageShare wins over aspect when both are set. The cap at the text height matters because a
    // figure cannot be split over pages.
    double FigureHeight(const ReportFigure& f, double width) const {
        return std::min(f.pageShare ? *f.pageShare * TextHeight() : width * f.aspect, TextHeight());
    }
    double TableWidth(const ReportBlock& b) const { return b.figure ? width_ * b.tableShare : width_; }

    // The parts of a block share one top edge, so the tallest of them counts, not their sum. Block
    // must arrive at the same height when it draws.
    double BlockHeight(const ReportBlock& b) const {
        double h = 0;
        if (!b.text.isEmpty()) h = TextBlockHeight(b.text, Font(8.25), width_ - Indent(b)) + kParagraphGap;
        if (b.table) h = std::max(h, TableHeight(*b.table, TableWidth(b)));
        if (b.figure) h = std::max(h, FigureHeight(*b.figure, FigureWidth(b)));
        return h + kBlockGap;
    }
    double Indent(const ReportBlock& b) const { return b.bulleted ? 14 : 0; }

    void Block(const ReportBlock& b) {
        // Only a table standing alone may break between rows; one with a figure beside it moves to
        // the next page as a whole.
        if (b.table && !b.figure && TableHeight(*b.table, width_) > Room()) {
            SplitTable(*b.table);
            y_ += kBlockGap;
            return;
        }
        // At the top of a page the block is drawn even if it is too tall, since another page would
        // offer no more room.
        if (BlockHeight(b) > Room() && y_ > 0) NextPage();
        const double top = y_;
        double h = 0;
        if (!b.text.isEmpty()) {
            const double indent = Indent(b);
            if (b.bulleted && painter_) {
                painter_->setFont(Font(8.25));
                painter_->setPen(Qt::black);
                // Drawing text at a point sets its baseline there, hence the ascent, which lines
                // the bullet up with the first line of the paragraph.
                painter_->drawText(QPointF(3, y_ + QFontMetricsF(Font(8.25)).ascent()), QStringLiteral("\u2022"));
            }
            h = DrawText(b.text, Font(8.25), indent, width_ - indent) + kParagraphGap;
        }
        if (b.table) h = std::max(h, DrawTable(*b.table, 0, TableWidth(b), 0, b.table->rows.size()));
        if (b.figure) {
            const double w = FigureWidth(b), fh = FigureHeight(*b.figure, w);
            DrawFigure(*b.figure, width_ - w, top, w, fh);
            h = std::max(h, fh);
        }
        y_ = top + h + kBlockGap;
    }

    // Column edges of a table of the given width.
    QList<double> Edges(const ReportTable& t, double width) const {
        // The first row fixes the number of columns. The shares are used only when there is one
        // for each column, and the result has one edge more than there are columns: shares 0.5,
        // 0.25, 0.25 at a width of 400 give 0, 200, 300, 400.
        const int n = t.rows.isEmpty() ? 0 : static_cast<int>(t.rows.first().size());
        QList<double> shares = t.columns;
        if (shares.size() != n) shares = QList<double>(n, 1.0 / std::max(1, n));
        QList<double> edges{0};
        for (double s : shares) edges << edges.last() + s * width;
        return edges;
    }
    double RowHeight(const ReportTable& t, int row, double width) const {
        const QList<double> e = Edges(t, width);
        // The header is measured in bold, as it is drawn, because bold text may wrap sooner.
        const QFont font = Font(8.25, t.header && row == 0);
        double h = QFontMetricsF(font).lineSpacing();
        // The second condition leaves out cells beyond the first row's columns, which have no
        // edges; a shorter row simply ends early.
        for (int c = 0; c < t.rows[row].size() && c + 1 < e.size(); ++c)
            h = std::max(h, TextBlockHeight(t.rows[row][c], font, e[c + 1] - e[c] - 2 * kCellPad));
        return h + 2 * kCellPad;
    }
    double TableHeight(const ReportTable& t, double width) const {
        double h = 0;
        for (int r = 0; r < t.rows.size(); ++r) h += RowHeight(t, r, width);
        return h;
    }
    // Rows from..to (exclusive) at the current height; returns their height. The header row, when the
    // table has one, is drawn first whatever from is.
    double DrawTable(const ReportTable& t, double x, double width, int from, int to) {
        const QList<double> e = Edges(t, width);
        const double top = y_;
        double y = y_;
        const auto row = [&](int r) {
            const double h = RowHeight(t, r, width);
            const bool head = t.header && r == 0;
            if (painter_) {
                const QFont font = Font(8.25, head);
                painter_->setFont(font);
                painter_->setPen(Qt::black);
                for (int c = 0; c < t.rows[r].size() && c + 1 < e.size(); ++c)
                    painter_->drawText(QRectF(x + e[c] + kCellPad, y + kCellPad, e[c + 1] - e[c] - 2 * kCellPad, h),
                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t.rows[r][c]);
                painter_->setPen(QPen(head ? kRuleColor : kRowRuleColor, 0.75));
                painter_->drawLine(QPointF(x, y + h), QPointF(x + width, y + h));
            }
            y += h;
        };
        if (t.header && from > 0) row(0);
        for (int r = from; r < to; ++r) row(r);
        // The caller moves y_ on by the returned height, so a figure beside the table can still
        // start at the same top.
        y_ = top;
        return y - top;
    }
    // Fills each page with as many whole rows as fit, counting the header's height every time
    // because it is repeated. With a header and rows of 20 each and 100 left, the header and four
    // rows go on this page and the fifth row starts the next.
    void SplitTable(const ReportTable& t) {
        int r = t.header ? 1 : 0;
        const double head = t.header && !t.rows.isEmpty() ? RowHeight(t, 0, width_) : 0;
        while (r < t.rows.size()) {
            double h = head;
            int end = r;
            while (end < t.rows.size() && h + RowHeight(t, end, width_) <= Room()) h += RowHeight(t, end++, width_);
            // Not one row fits. Lower on a page, the same row is tried again on a fresh one; at
            // the top of a page it has to be taken anyway, or the loop would never end.
            if (end == r) {
                if (y_ > 0) {
                    NextPage();
                    continue;
                }
                ++end;  // a row taller than a page is drawn as far as it goes
            }
            // The first piece starts at row 0, so the header is drawn as an ordinary row; later
            // pieces start beyond it and DrawTable puts the header in front.
            y_ += DrawTable(t, 0, width_, r == (t.header ? 1 : 0) ? 0 : r, end);
            r = end;
            if (r < t.rows.size()) NextPage();
        }
    }

    // The counting pass never calls the figure's own draw function, since its height is known from
    // FigureHeight. save() and restore() keep the shift, the clipping and whatever pens the figure
    // sets away from the rest of the page.
    void DrawFigure(const ReportFigure& f, double x, double y, double w, double h) {
        if (!painter_ || !f.draw) return;
        painter_->save();
        painter_->translate(x, y);
        painter_->setClipRect(QRectF(0, 0, w, h));
        PainterSurface surface(*painter_, QSizeF(w, h));
        const ViewRect view = surface.view();
        f.draw(surface, QRectF(view.left, view.top, view.width, view.height));
        painter_->restore();
    }

    static constexpr double kGap = 12;
    static constexpr double kCellPad = 2.5;
    static constexpr double kParagraphGap = 2;
    static constexpr double kBlockGap = 6;

    QPainter* painter_;
    QPagedPaintDevice& device_;
    const Report& report_;
    int pageCount_;
    // All in layout pixels: the area inside the margins, the lowest point the text may reach, and
    // the height on the current page where the next thing goes.
    double width_ = 0, height_ = 0, bottom_ = 0, y_ = 0;
    int page_ = 0;
};

// Has to run before a PageFlow is made, which reads the device's size once, in its constructor.
void SetUpPages(QPagedPaintDevice& device, QPageSize::PageSizeId size) {
    device.setPageSize(QPageSize(size));
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

}  // namespace

QPageSize::PageSizeId LocalePageSize(const QLocale& locale) {
    // The territories whose paper is Letter, after the Unicode CLDR's paper-size data.
    static constexpr std::array kLetter{
        QLocale::UnitedStates, QLocale::Canada,   QLocale::Mexico,      QLocale::PuertoRico, QLocale::Belize,
        QLocale::Chile,        QLocale::Colombia, QLocale::CostaRica,   QLocale::ElSalvador, QLocale::Guatemala,
        QLocale::Nicaragua,    QLocale::Panama,   QLocale::Philippines, QLocale::Venezuela};
    // The territory decides, not the language: French as used in Canada gives Letter, English as
    // used in Britain gives A4.
    return std::find(kLetter.begin(), kLetter.end(), locale.territory()) != kLetter.end() ? QPageSize::Letter
                                                                                          : QPageSize::A4;
}

// The counting pass leaves the device on its first page, so painting starts there. The painter is
// saved because the second PageFlow scales it; the caller gets it back as it was.
int PaintReport(QPainter& painter, QPagedPaintDevice& device, const Report& report) {
    const int pages = PageFlow(nullptr, device, report, 0).Run();
    painter.save();
    PageFlow(&painter, device, report, pages).Run();
    painter.restore();
    return pages;
}

std::optional<QString> WriteReportPdf(const QString& path, const Report& report, QPageSize::PageSizeId size) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before the buffer is read: the PDF
        // is complete only once painting has ended.
        QPdfWriter writer(&pdf);
        writer.setResolution(static_cast<int>(kLayoutDpi));
        writer.setTitle(report.pdfTitle);
        writer.setCreator(QStringLiteral("Orbex %1").arg(QString::fromLatin1(kVersion)));
        SetUpPages(writer, size);
        QPainter painter(&writer);
        PaintReport(painter, writer, report);
    }
    return WriteWholeFile(path, pdf.data());
}

// Meant to run before the print dialog, since it would overwrite the page size and margins chosen
// there.
void PrepareReportPrinter(QPrinter& printer) {
    printer.setResolution(static_cast<int>(kLayoutDpi));
    SetUpPages(printer, LocalePageSize());
    printer.setDocName(QStringLiteral("Orbex report"));
    printer.setCreator(QStringLiteral("Orbex %1").arg(QString::fromLatin1(kVersion)));
}

// Sets no page size or margins of its own, and PageFlow fits the layout to those the printer has.
// The print job is finished when the painter goes out of scope.
void PrintReport(QPrinter& printer, const Report& report) {
    QPainter painter(&printer);
    PaintReport(painter, printer, report);
}

}  // namespace orbex
