// SPDX-License-Identifier: MIT
#include "widgets/rounded_shape.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int border_width = 3;
}

RoundedShape::RoundedShape(QWidget* parent)
    : QWidget(parent)
{
    // A shape is only paint: clicks go through to the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::draw(QPainter& painter) const
{
    // The pen is centred on the outline, so the outline is moved in by half its width to stay
    // whole.
    const QRectF outline = QRectF(geometry()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = std::min({ outline.width() / 6, outline.height() / 6, 16.0 });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), border_width));
    painter.setBrush(fill_color_);
    painter.drawRoundedRect(outline, radius, radius);
    painter.restore();
}
