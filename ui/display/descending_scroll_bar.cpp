/*
 * Keeps the scroll bar's values negated underneath, flipping the sign of both ends and of every
 * reported change.
 */
#include "ui/display/descending_scroll_bar.h"

namespace orbex {

DescendingScrollBar::DescendingScrollBar(QWidget* parent) : QScrollBar(parent) {
    connect(this, &QScrollBar::valueChanged, this, [this](int v) { emit Change(-v); });
}

void DescendingScrollBar::SetEnds(int top, int bottom) { setRange(-top, -bottom); }

}  // namespace orbex
