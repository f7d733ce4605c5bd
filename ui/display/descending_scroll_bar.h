#pragma once

#include <QScrollBar>

namespace orbex {

// A scroll bar whose top (or left) end holds the larger value, e.g. 180 at the top and -180 at the
// bottom. Value() is the value the program works with; underneath the usual Qt range runs from the
// negated top to the negated bottom, so arrows, paging, dragging and the keyboard behave as on any
// scroll bar.
class DescendingScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit DescendingScrollBar(QWidget* parent = nullptr);

    void SetEnds(int top, int bottom);  // top >= bottom
    int Value() const { return -value(); }
    void SetValue(int v) { setValue(-v); }

signals:
    void Change(int v);
};

}  // namespace orbex
