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

QRegion RoundedShape::covered_area() const
{
    return isVisible() && fill_color_.alpha() == 255 ? interior() : QRegion();
}

QRectF RoundedShape::outline() const
{
    // The pen is centred on the outline, so the outline is moved in by half its width to stay
    // whole.
    return QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
}

qreal RoundedShape::corner_radius() const
{
    const QRectF drawn = outline();
    return std::min({ drawn.width() / 6, drawn.height() / 6, 16.0 });
}

// The pixels that only the fill covers, with a pixel to spare from the border's antialiased edge:
// within the border's inner edge and, at the corners, inside its inner arc.
const QRegion& RoundedShape::interior() const
{
    if (interior_size_ == size())
        return interior_;
    const QRectF drawn = outline();
    const qreal radius = corner_radius();
    const int border = border_width + 1;
    const qreal arc_radius = radius - border_width / 2.0 - 1;
    interior_ = QRegion();
    for (int y = border; y < height() - border; ++y) {
        // A row beside a corner starts inside the corner's arc, which it meets at its edge
        // farther from the arc's centre.
        const bool upper = y < height() / 2;
        const qreal reach = upper ? drawn.top() + radius - y : y + 1 - (drawn.bottom() - radius);
        int left = border;
        if (reach > 0) {
            const qreal arc_left = drawn.left() + radius
                - (reach < arc_radius ? std::sqrt(arc_radius * arc_radius - reach * reach) : 0);
            left = std::max(border, int(std::ceil(arc_left)));
        }
        interior_ += QRect(left, y, width() - 2 * left, 1);
    }
    interior_size_ = size();
    return interior_;
}

void RoundedShape::paintEvent(QPaintEvent* event)
{
    // Well inside the border, the shape is its fill colour alone: a plain fill gives the same
    // pixels as the antialiased outline, in a fraction of the time. Only what the border and the
    // corners cross needs the outline drawn.
    QPainter painter(this);
    for (const QRect& inside : event->region().intersected(interior()))
        painter.fillRect(inside, fill_color_);
    const QRegion outlined = event->region().subtracted(interior());
    if (outlined.isEmpty())
        return;
    painter.setClipRegion(outlined);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), border_width));
    painter.setBrush(fill_color_);
    const qreal radius = corner_radius();
    painter.drawRoundedRect(outline(), radius, radius);
}
