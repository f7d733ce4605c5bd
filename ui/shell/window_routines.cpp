/*
 * Places windows on a screen or next to one another, adds the shared Help menu and close shortcut,
 * and draws labels and mirrored symbols. BesidePosition and BesideGeometry are pure rectangle
 * arithmetic; PlaceBeside and PlaceBesideWithin collect the frames and the screen's available area
 * for them and apply the answer to the widget. Rectangles here are outer frames, and QRect's
 * right() and bottom() are the last pixel inside, hence the many + 1 terms.
 */
#include "ui/shell/window_routines.h"

#include <QAction>
#include <QList>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/classical/plate_state.h"
#include "ui/shell/desktop.h"
#include "ui/shell/drawing_surface.h"

namespace orbex {

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The whole screen counts here, including space taken by task bars, unlike the available area
    // used for placing beside an anchor.
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + area.width() / 2 - outer.width() / 2, area.y() + area.height() / 2 - outer.height() / 2);
}

QPoint BesidePosition(const QRect& anchor, const QSize& size, const QRect& available) {
    const int w = size.width(), h = size.height();
    const int rightRoom = available.right() - anchor.right(), leftRoom = anchor.left() - available.left();
    int x = 0;
    if (w <= rightRoom)
        x = anchor.right() + 1;
    else if (w <= leftRoom)
        x = anchor.left() - w;
    else  // reading runs from left to right: the right side, unless the left has clearly more room
        x = leftRoom > rightRoom + w / 10 ? available.left() : available.right() + 1 - w;
    // The lower limit is applied last, so a window larger than the area keeps its top left corner
    // visible: 1200 wide on 1000 gives min(-200, -200), then max(0, -200) = 0.
    const auto onScreen = [](int v, int low, int highEnd, int extent) {
        return std::max(low, std::min(v, highEnd + 1 - extent));
    };
    return {onScreen(x, available.left(), available.right(), w),
            onScreen(anchor.top(), available.top(), available.bottom(), h)};
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
    QScreen* screen = anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QSize outer = window.frameGeometry().size();
    // A window not shown yet has no frame of its own: it will get one like the anchor's.
    if (outer == window.size()) outer += anchor.frameGeometry().size() - anchor.size();
    // move() positions the frame, not the client area, so the outer corner goes in as it is.
    window.move(BesidePosition(anchor.frameGeometry(), outer, screen->availableGeometry()));
}

QRect BesideGeometry(const QRect& anchor, const QRect& keepClear, const QSize& wanted, const QRect& available) {
    // Cutting the size first guarantees that the clamps below have a low limit no greater than the
    // high one.
    const QSize size = wanted.boundedTo(available.size());
    const int w = size.width(), h = size.height();
    const auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    // Right of the anchor, left of it, below and above it, top or left edges aligned with it.
    const QPoint ideal[] = {{anchor.right() + 1, anchor.top()},
                            {anchor.left() - w, anchor.top()},
                            {anchor.left(), anchor.bottom() + 1},
                            {anchor.left(), anchor.top() - h}};
    // Candidate left and top edges, each lining the window up with an edge of the anchor, the area
    // or keepClear. Every x is tried with every y, so corners and mixed alignments are covered as
    // well.
    QList<int> xs{anchor.left(), anchor.right() + 1 - w, available.left(), available.right() + 1 - w};
    QList<int> ys{anchor.top(), anchor.bottom() + 1 - h, available.top(), available.bottom() + 1 - h};
    for (const QPoint& p : ideal) {
        xs << p.x();
        ys << p.y();
    }
    if (!keepClear.isEmpty()) {
        xs << keepClear.right() + 1 << keepClear.left() - w;
        ys << keepClear.top() << keepClear.bottom() + 1 << keepClear.top() - h;
    }
    const auto covered = [](const QRect& r, const QRect& other) {
        const QRect both = r.intersected(other);
        return both.isEmpty() ? 0LL : static_cast<long long>(both.width()) * both.height();
    };
    QRect best;
    std::tuple<long long, long long, bool, int> bestScore{};
    for (int x : xs)
        for (int y : ys) {
            const QRect r(clamp(x, available.left(), available.right() + 1 - w),
                          clamp(y, available.top(), available.bottom() + 1 - h), w, h);
            // Measured from the unclamped ideal corners, so a place pushed back onto the screen
            // pays for how far it was moved.
            int distance = std::numeric_limits<int>::max();
            for (const QPoint& p : ideal) distance = std::min(distance, (r.topLeft() - p).manhattanLength());
            // Side by side reads better than one above the other.
            const bool stacked = r.right() >= anchor.left() && r.left() <= anchor.right();
            // Tuples compare from left to right, so a later item only breaks ties. With the anchor
            // at (500, 250) 500 x 300, keepClear at (250, 250) of the same size and a 450 x 400
            // window, x = 50 covers 250 x 150 of keepClear but x = 0 only 200 x 150. Tops 0 and
            // 400 tie on that; the distances 300 and 200 from (50, 250) decide for (0, 400).
            const std::tuple score{covered(r, anchor), keepClear.isEmpty() ? 0LL : covered(r, keepClear), stacked,
                                   distance};
            // The strict comparison keeps the first of equal places, so the order of the
            // candidates matters.
            if (best.isNull() || score < bestScore) {
                best = r;
                bestScore = score;
            }
        }
    return best;
}

void PlaceBesideWithin(QWidget& window, const QWidget& anchor, const QWidget* keepClear) {
    QScreen* screen = anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // A window not shown yet has no frame of its own: it will get one like the anchor's.
    QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isNull()) frame = anchor.frameGeometry().size() - anchor.size();
    // A hidden window has nothing to keep clear; the empty rectangle takes it out of the scoring.
    const QRect keep = keepClear && keepClear->isVisible() ? keepClear->frameGeometry() : QRect();
    const QRect placed =
        BesideGeometry(anchor.frameGeometry(), keep, window.size() + frame, screen->availableGeometry());
    // resize() takes the client size and move() the frame's corner, so the frame is subtracted
    // only here.
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
}

void AddHelpMenu(QMenuBar& bar, QWidget& window, Messages& desktop) {
    QMenu* help = bar.addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Helpmenu"));
    QAction* contents = help->addAction(QStringLiteral("Help &Contents"));
    contents->setObjectName(QStringLiteral("HlpContents"));
    contents->setShortcut(QKeySequence::HelpContents);
    // Adding the action to the window too ties its shortcut to the window and not just to the
    // menu.
    window.addAction(contents);
    QAction* search = help->addAction(QStringLiteral("&Search Help"));
    search->setObjectName(QStringLiteral("SearchHlp"));
    QAction* about = help->addAction(QStringLiteral("&About ..."));
    about->setObjectName(QStringLiteral("abt"));
    // The handlers hold desktop by reference, so it must outlive the window; the window as context
    // object drops the connections when it is destroyed.
    QObject::connect(contents, &QAction::triggered, &window, [&desktop] { desktop.Help(HelpCommand::Contents); });
    QObject::connect(search, &QAction::triggered, &window, [&desktop] { desktop.Help(HelpCommand::PartialKey); });
    QObject::connect(about, &QAction::triggered, &window, [&desktop] { desktop.ShowAbout(); });
}

void AddCloseShortcut(QWidget& window) {
    auto* close = new QShortcut(QKeySequence::Close, &window);
    QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
}

void Mirror::Line(double x1, double y1, double x2, double y2) const { box_.Line(x1, Y(y1), x2, Y(y2)); }

void Mirror::Arc(double cx, double cy, double rx, double ry, double start, double end) const {
    // Mirroring turns an angle a into -a and reverses the direction, so the ends swap to stay
    // counter-clockwise. Adding a full turn keeps angles up to 2 * PI from going negative: 0 to PI
    // / 2 becomes 3 * PI / 2 to 2 * PI.
    if (mirrored_)
        box_.Arc(cx, Y(cy), rx, ry, 2 * PI - end, 2 * PI - start);
    else
        box_.Arc(cx, cy, rx, ry, start, end);
}

void DrawLabel(DrawingSurface& box, const QString& text, LabelKind kind, double pointsSmaller) {
    // Taken before the font shrinks, so the shift depends on the surrounding text's size.
    double dy = box.TextHeight(text) / 4;
    switch (kind) {
        case LabelKind::Superscript: dy = -dy; break;
        case LabelKind::Subscript: break;
    }
    const double s0 = box.font().size;
    box.CurrentY += dy;
    box.SetFontSize(s0 - pointsSmaller);
    box.Print(text);
    // Undoes only the vertical shift; CurrentX stays where Print left it, ready for the text that
    // follows.
    box.CurrentY -= dy;
    box.SetFontSize(s0);
}

}  // namespace orbex
