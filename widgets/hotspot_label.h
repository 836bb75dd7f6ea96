// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that reports a click: pressed and released with the left button inside it.
class HotspotLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
