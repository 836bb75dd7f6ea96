// SPDX-License-Identifier: MIT
// At every desktop scale, what the reading window holds on screen after it repainted only what a
// user's action changed must be what a whole repaint shows: no line of pixels left from before,
// and none painted twice; and the background reaches the window's last row and column of pixels,
// which at a fractional scale the window only partly overlaps. The scale is fixed for a process by
// QT_SCALE_FACTOR, so each row of the scales' table runs this program again at that scale, where
// these checks run.
#include "support/pixel_differences.h"
#include "support/window_driver.h"
#include "window_media/window_media.h"

#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
const char scale_variable[] = "QT_SCALE_FACTOR";
// A colour nothing in the window shows: a pixel a whole repaint leaves out keeps it.
constexpr QRgb unpainted = 0xffff00ff;
}

// Run at one scale: after each step of a reading, the screen against a whole repaint.
class RepaintAtScaleTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void partial_repaints_show_what_a_whole_repaint_shows()
    {
        ReadingWindow& window = open_reading_window();
        const qreal scale = window.devicePixelRatio();
        QCOMPARE(scale, qEnvironmentVariable(scale_variable).toDouble());
        const auto check = [&](const char* step) {
            QCoreApplication::processEvents();
            const QImage shown = window.screen()
                                     ->grabWindow(window.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QImage whole(shown.size(), QImage::Format_RGB32);
            whole.setDevicePixelRatio(scale);
            whole.fill(unpainted);
            window.render(&whole);
            const QString found = pixel_differences(
                shown, QStringLiteral("the screen"), whole, QStringLiteral("a whole repaint"));
            if (!found.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step), found)));
        };
        check("first shown");
        type_into(element<QComboBox>(window, "Combo1"), QStringLiteral("Gémeaux"));
        type_into(element<QComboBox>(window, "Combo3"), QStringLiteral("2"));
        check("typed");
        click(element(window, "Command1"));
        check("reading shown");
        click(element(window, "Check3"));
        check("rated");
        click(element(window, "Command2"));
        check("back to the entry");
        // What a label alone repaints, far from any other change.
        element<QLabel>(window, "Label4")->setText(QStringLiteral("3e décan"));
        check("one caption");
    }

    // At a fractional scale the window covers a last row and column of the screen's pixels that
    // it only partly overlaps: the background must paint them too, with the sky where it reaches
    // and black beyond it, never leave them as they were.
    void background_covers_the_last_row_and_column()
    {
        ReadingWindow& window = open_reading_window();
        const qreal scale = window.devicePixelRatio();
        // The screen's pixels the window covers: Qt rounds its size at the scale to the nearest.
        const QSize pixels = window.size() * scale;
        QCOMPARE(
            pixels, QSize(int(std::floor(1018 * scale + 0.5)), int(std::floor(703 * scale + 0.5))));
        // A whole repaint, into pixels nothing else paints: the offscreen platform's screen grab
        // holds only the window's size in logical pixels, short of the last row and column.
        QImage painted(pixels, QImage::Format_RGB32);
        painted.setDevicePixelRatio(scale);
        painted.fill(unpainted);
        window.render(&painted);

        const QImage sky(folder_->file(background_picture_file.toString()));
        QVERIFY(!sky.isNull());
        // A screen's pixel shows one of the sky's pixels it overlaps, or black where it overlaps
        // the window beyond the sky.
        const auto allowed = [&](QPoint point) {
            QList<QRgb> colours;
            const auto first = [&](int at) { return int(std::floor(at / scale)); };
            const auto last = [&](int at) { return int(std::ceil((at + 1) / scale)) - 1; };
            for (int y = first(point.y()); y <= last(point.y()); ++y) {
                for (int x = first(point.x()); x <= last(point.x()); ++x)
                    colours << (sky.valid(x, y) ? sky.pixel(x, y) : qRgb(0, 0, 0));
            }
            return colours;
        };
        const auto near = [](QRgb shown, QRgb colour) {
            return std::abs(qRed(shown) - qRed(colour)) <= 2
                && std::abs(qGreen(shown) - qGreen(colour)) <= 2
                && std::abs(qBlue(shown) - qBlue(colour)) <= 2;
        };
        const int last_column = pixels.width() - 1;
        const int last_row = pixels.height() - 1;
        QList<QPoint> edge;
        for (int y = 0; y <= last_row; ++y)
            edge << QPoint(last_column, y);
        for (int x = 0; x < last_column; ++x)
            edge << QPoint(x, last_row);
        for (const QPoint point : edge) {
            const QRgb shown = painted.pixel(point);
            const QList<QRgb> colours = allowed(point);
            QVERIFY2(std::ranges::any_of(colours, [&](QRgb colour) { return near(shown, colour); }),
                qPrintable(QStringLiteral("at %1, %2: %3 shown, %4 expected")
                               .arg(point.x())
                               .arg(point.y())
                               .arg(shown, 8, 16)
                               .arg(colours.first(), 8, 16)));
        }
    }
};

// Runs the steps at each scale, in a process of its own.
class SeamsTest : public QObject {
    Q_OBJECT

private slots:
    void no_seams_at_any_scale_data()
    {
        QTest::addColumn<QString>("scale");
        for (const char* scale : { "1.25", "1.5", "1.75", "2" })
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }
    void no_seams_at_any_scale()
    {
        QFETCH(QString, scale);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(scale_variable), scale);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(run.waitForFinished(60'000));
        const QByteArray output = run.readAll();
        if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            QFAIL(output.constData());
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(scale_variable)) {
        RepaintAtScaleTest at_scale;
        return QTest::qExec(&at_scale, argc, argv);
    }
    SeamsTest seams;
    return QTest::qExec(&seams, argc, argv);
}

#include "seams_test.moc"
