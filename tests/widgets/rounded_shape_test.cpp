// SPDX-License-Identifier: MIT
#include "widgets/rounded_shape.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
const QColor panel_colour(90, 120, 60);

// What the shape must show over the panel, drawn in one stroke: the antialiased rounded outline,
// three pixels wide, half a pen width inside the shape's edges.
QImage outline_drawn(QSize size, const QColor& fill, const QColor& line, qreal radius)
{
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(panel_colour);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 3));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), radius, radius);
    return expected;
}
}

class RoundedShapeTest : public QObject {
    Q_OBJECT

private slots:
    // A repaint of any part of the shape shows there what the whole outline shows, however the
    // part lies across the border and the corners; elsewhere, nothing is painted.
    void repaints_each_part_as_the_outline_shows_it_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QRegion>("repainted");
        const QSize panel(425, 553);
        const QColor blue(0, 0, 255);
        QTest::newRow("whole") << panel << blue << 16.0 << QRegion(0, 0, 425, 553);
        QTest::newRow("inside") << panel << blue << 16.0 << QRegion(16, 104, 393, 185);
        QTest::newRow("across a border") << panel << blue << 16.0 << QRegion(0, 200, 40, 30);
        QTest::newRow("a corner") << panel << blue << 16.0 << QRegion(0, 0, 30, 30);
        QTest::newRow("inside a corner's arc")
            << panel << blue << 16.0 << QRegion(16, 424, 393, 113).united(QRect(4, 540, 30, 9));
        QTest::newRow("scattered") << panel << blue << 16.0
                                   << QRegion(10, 10, 20, 20)
                                          .united(QRect(200, 300, 50, 50))
                                          .united(QRect(400, 520, 25, 33));
        QTest::newRow("a flat band")
            << QSize(353, 49) << QColor(0, 0, 128) << 46.0 / 6 << QRegion(0, 0, 353, 49);
        QTest::newRow("a see-through fill")
            << panel << QColor(0, 0, 255, 120) << 16.0 << QRegion(16, 104, 393, 185);
    }
    void repaints_each_part_as_the_outline_shows_it()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, fill);
        QFETCH(qreal, radius);
        QFETCH(QRegion, repainted);
        QWidget panel;
        panel.setAutoFillBackground(true);
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Window, panel_colour);
        panel.setPalette(colours);
        panel.resize(size);
        auto* shape = new RoundedShape(&panel);
        shape->set_fill_color(fill);
        shape->resize(size);

        const QColor unpainted(255, 0, 255);
        QImage shown(size, QImage::Format_RGB32);
        shown.fill(unpainted);
        // Rendered where it lies: render() puts the top left of the region at the offset given.
        panel.render(&shown, repainted.boundingRect().topLeft(), repainted);

        const QImage expected
            = outline_drawn(size, fill, shape->palette().color(QPalette::WindowText), radius);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb wanted
                    = repainted.contains(QPoint(x, y)) ? expected.pixel(x, y) : unpainted.rgb();
                if (shown.pixel(x, y) != wanted)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(wanted, 8, 16)));
            }
        }
    }

    // What the shape says it covers, the window does not paint: the shape alone must set every
    // pixel of it, whatever lies behind.
    void covers_what_it_says_it_covers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("covers");
        QTest::newRow("a panel") << QSize(425, 553) << QColor(0, 0, 255) << true;
        QTest::newRow("a flat band") << QSize(353, 49) << QColor(0, 0, 128) << true;
        QTest::newRow("too small to have an inside") << QSize(8, 8) << QColor(0, 0, 255) << false;
        QTest::newRow("a see-through fill") << QSize(425, 553) << QColor(0, 0, 255, 120) << false;
    }
    void covers_what_it_says_it_covers()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, fill);
        QFETCH(bool, covers);
        RoundedShape shape;
        shape.set_fill_color(fill);
        shape.resize(size);
        shape.show();
        const QRegion covered = shape.covered_area();
        QCOMPARE(!covered.isEmpty(), covers);
        std::array<QImage, 2> shown;
        for (const QColor behind : { QColor(255, 0, 255), QColor(0, 255, 0) }) {
            QImage& image = shown[behind.green() ? 1 : 0];
            image = QImage(size, QImage::Format_RGB32);
            image.fill(behind);
            shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        for (const QRect& area : covered) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (shown[0].pixel(x, y) != shown[1].pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1, %2 shows through").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(RoundedShapeTest)
#include "rounded_shape_test.moc"
