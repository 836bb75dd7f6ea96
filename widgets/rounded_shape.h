// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRegion>
#include <QWidget>

// A filled rounded rectangle drawn on the window behind the labels, outlined in the default line
// colour with a border three pixels wide.
class RoundedShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fill_color WRITE set_fill_color)

public:
    explicit RoundedShape(QWidget* parent = nullptr);

    QColor fill_color() const { return fill_color_; }
    void set_fill_color(const QColor& colour);

    // The pixels the shape paints over entirely, in its own coordinates: what lies behind them
    // need not be painted.
    QRegion covered_area() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF outline() const;
    qreal corner_radius() const;
    const QRegion& interior() const;

    QColor fill_color_ { Qt::white };
    // Made again when the size changes.
    mutable QRegion interior_;
    mutable QSize interior_size_;
};
