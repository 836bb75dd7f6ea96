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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion interior(const QRectF& outline, qreal radius) const;

    QColor fill_color_ { Qt::white };
    QRegion interior_;
    QSize interior_size_;
};
