// SPDX-License-Identifier: MIT
#include "widgets/rounded_shape.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr int border_width = 3;
}

RoundedShape::RoundedShape(QWidget* parent)
    : QWidget(parent)
{
    // A shape is only paint: clicks go through to the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::set_fill_color(const QColor& colour)
{
    fill_color_ = colour;
    update();
}

// The pixels that only the fill covers, with a pixel to spare from the border's antialiased edge:
// within the border's inner edge and, at the corners, inside its inner arc.
QRegion RoundedShape::interior(const QRectF& outline, qreal radius) const
{
    const int border = border_width + 1;
    const qreal arc_radius = radius - border_width / 2.0 - 1;
    QRegion inside;
    for (int y = border; y < height() - border; ++y) {
        // A row beside a corner starts inside the corner's arc, which it meets at its edge
        // farther from the arc's centre.
        const bool upper = y < height() / 2;
        const qreal reach
            = upper ? outline.top() + radius - y : y + 1 - (outline.bottom() - radius);
        int left = border;
        if (reach > 0) {
            const qreal arc_left = outline.left() + radius
                - (reach < arc_radius ? std::sqrt(arc_radius * arc_radius - reach * reach) : 0);
            left = std::max(border, int(std::ceil(arc_left)));
        }
        inside += QRect(left, y, width() - 2 * left, 1);
    }
    return inside;
}

void RoundedShape::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The pen is centred on the outline, so the outline is moved in by half its width to stay
    // whole.
    const QRectF outline = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = std::min({ outline.width() / 6, outline.height() / 6, 16.0 });

    // Well inside the border, the shape is its fill colour alone: a plain fill gives the same
    // pixels as the antialiased outline, in a fraction of the time. Only what the border and the
    // corners cross needs the outline drawn.
    if (interior_size_ != size()) {
        interior_ = interior(outline, radius);
        interior_size_ = size();
    }
    for (const QRect& inside : event->region().intersected(interior_))
        painter.fillRect(inside, fill_color_);
    const QRegion outlined = event->region().subtracted(interior_);
    if (outlined.isEmpty())
        return;
    painter.setClipRegion(outlined);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), border_width));
    painter.setBrush(fill_color_);
    painter.drawRoundedRect(outline, radius, radius);
}
