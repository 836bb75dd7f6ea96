// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A filled rounded rectangle behind the labels, outlined in the default line colour with a border
// three pixels wide. The window draws it into its background picture with `draw`; the element
// itself paints nothing and lets clicks through, and is there for its name, place and depth.
class RoundedShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fill_color WRITE set_fill_color)

public:
    explicit RoundedShape(QWidget* parent = nullptr);

    QColor fill_color() const { return fill_color_; }
    void set_fill_color(const QColor& colour) { fill_color_ = colour; }

    // Draws the shape where it lies, in its parent's coordinates.
    void draw(QPainter& painter) const;

private:
    QColor fill_color_ { Qt::white };
};
