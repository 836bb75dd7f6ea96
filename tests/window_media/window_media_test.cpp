// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/picture_bytes.h"
#include "support/window_driver.h"
#include "tallies/tallies.h"
#include "window_media/calculator_host.h"
#include "window_media/window_media.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <optional>

namespace {
// Points of the window's client area that no panel covers, in both phases.
const QList<QPoint> margin_points { { 0, 0 }, { 30, 400 }, { 504, 250 }, { 700, 404 }, { 300, 660 },
    { 950, 300 }, { 1017, 702 } };

// Points inside the panels' fills, away from any text or control.
struct PanelPoint {
    const char* panel;
    QPoint point;
    QColor fill;
};
const QList<PanelPoint> panel_points { { "Shape1", { 100, 56 }, QColor(0, 0, 128) },
    { "Shape4", { 300, 600 }, QColor(0, 0, 255) }, { "Shape5", { 850, 370 }, QColor(0, 0, 255) },
    { "Picture1", { 860, 620 }, QColor(0, 0, 255) } };

// JPEG decoding is exact and repeatable, so only the window's own rendering could differ by a
// step; a misplaced or rescaled picture differs by far more.
constexpr int tolerance = 2;

bool near(const QColor& shown, const QColor& expected)
{
    return std::abs(shown.red() - expected.red()) <= tolerance
        && std::abs(shown.green() - expected.green()) <= tolerance
        && std::abs(shown.blue() - expected.blue()) <= tolerance;
}

QString mismatch(const char* what, QPoint point, const QColor& shown, const QColor& expected)
{
    return QStringLiteral("%1 at (%2, %3): shown %4, expected %5")
        .arg(QString::fromLatin1(what))
        .arg(point.x())
        .arg(point.y())
        .arg(shown.name(), expected.name());
}

// A picture smaller than the window whose every pixel tells where it lies, so that a picture
// drawn stretched, tiled, centred or moved shows other colours at the same points.
QImage position_coded_picture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                qRgb(64 + 191 * x / (size.width() - 1), 64 + 191 * y / (size.height() - 1), 200));
    }
    return picture;
}

QByteArray file_content(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return file.readAll();
}

bool write_file(const QString& path, const QByteArray& content)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
}

class WindowMediaTest : public QObject, WindowFixture {
    Q_OBJECT

    QString background_path() const { return folder_->file(background_picture_file.toString()); }

    QImage shown() const { return reading_->grab().toImage(); }

    void verify_margins_show(const QImage& picture)
    {
        const QImage screen = shown();
        for (const QPoint point : margin_points) {
            const QColor expected = picture.valid(point) ? picture.pixelColor(point) : Qt::black;
            QVERIFY2(near(screen.pixelColor(point), expected),
                qPrintable(mismatch("margin", point, screen.pixelColor(point), expected)));
        }
    }

    void verify_panels_drawn()
    {
        const QImage screen = shown();
        for (const auto& [panel, point, fill] : panel_points)
            QVERIFY2(near(screen.pixelColor(point), fill),
                qPrintable(mismatch(panel, point, screen.pixelColor(point), fill)));
    }

    void make_a_reading()
    {
        enter_birth_data(*reading_, "Lion", "Bélier", "2ème Décan");
        submit_birth_data(*reading_);
        QCOMPARE(element<QLabel>(*reading_, "Label3")->text(), "Lion");
        QVERIFY(!element<QLabel>(*reading_, "Label7")->text().isEmpty());
        rate(*reading_, 2);
        QCOMPARE(reading_->tally_texts()[total_tally], "1");
        QVERIFY(element(*reading_, "Command1")->isVisible());
    }

private slots:
    void init()
    {
        start_fixture();
        QVERIFY(QFileInfo::exists(background_path()));
    }
    void cleanup() { end_fixture(); }

    // The sky shows wherever no panel covers it, in both phases, and the panels lie above it.
    void background_lies_behind_the_panels()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        const QImage picture(background_path());
        QVERIFY(!picture.isNull());
        open_reading_window();
        verify_margins_show(picture);
        verify_panels_drawn();
        submit_birth_data(*reading_);
        QVERIFY(element(*reading_, "Command2")->isVisible());
        verify_margins_show(picture);
        verify_panels_drawn();
    }

    // Drawn from the corner at its own size: not stretched to the window, not tiled, not centred.
    void background_keeps_its_own_size()
    {
        const QImage made = position_coded_picture({ 496, 400 });
        QVERIFY(made.save(background_path(), "JPEG", 95));
        const QImage picture(background_path());
        QCOMPARE(picture.size(), made.size());
        open_reading_window();
        const QImage screen = shown();
        // Inside the picture, the last point near its bottom-right corner, then just past its
        // right and bottom edges, where the black background must show.
        const QList<QPoint> points { { 0, 0 }, { 10, 10 }, { 30, 390 }, { 492, 5 }, { 494, 398 },
            { 505, 300 }, { 510, 398 }, { 30, 450 }, { 494, 420 }, { 300, 660 }, { 950, 100 },
            { 1010, 695 } };
        for (const QPoint point : points) {
            const QColor expected = picture.valid(point) ? picture.pixelColor(point) : Qt::black;
            QVERIFY2(near(screen.pixelColor(point), expected),
                qPrintable(mismatch("background", point, screen.pixelColor(point), expected)));
        }
    }

    // Once loaded, the picture stays: a file changed later is not read again by any repaint or
    // phase switch.
    void background_is_loaded_once()
    {
        const QImage picture(background_path());
        open_reading_window();
        QVERIFY(QFile::remove(background_path()));
        QTest::failOnWarning(QRegularExpression(".*"));
        make_a_reading();
        reading_->repaint();
        verify_margins_show(picture);
    }

    void broken_background_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("content"); // none: the file is removed
        QTest::addColumn<QString>("reason");
        const QByteArray jpeg = file_content(QDir(QCoreApplication::applicationDirPath())
                                                 .filePath(background_picture_file.toString()));
        QTest::newRow("missing") << std::optional<QByteArray>() << "file not found";
        QTest::newRow("empty") << std::optional(QByteArray()) << "not a picture";
        QTest::newRow("not a JPEG")
            << std::optional(QByteArray("Ceci n'est pas une image.")) << "not a picture";
        QTest::newRow("truncated in its header") << std::optional(jpeg.left(300)) << "truncated";
        // The decoder fills the missing rows with grey and would call it a picture.
        QTest::newRow("truncated in its data")
            << std::optional(jpeg.left(jpeg.size() / 2)) << "truncated.*premature end";
        // 60000 x 60000 pixels would take more than 13 GiB; 5700 x 5700, 124 MB for a sky that
        // is mostly out of sight.
        QTest::newRow("far too large")
            << std::optional(with_frame_size(jpeg, 60000, 60000)) << "too large";
        QTest::newRow("too large")
            << std::optional(with_frame_size(jpeg, 5700, 5700)) << "too large \\(5700x5700";
    }

    // The window opens on black with one warning naming the file and why, and works as usual.
    void broken_background()
    {
        QFETCH(std::optional<QByteArray>, content);
        QFETCH(QString, reason);
        const QString path = background_path();
        QVERIFY(QFile::remove(path));
        if (content)
            QVERIFY(write_file(path, *content));
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("^Cannot load the background picture "
                    + QRegularExpression::escape(path) + ": .*" + reason,
                QRegularExpression::CaseInsensitiveOption));
        QTest::failOnWarning(QRegularExpression(".*"));
        open_reading_window();
        verify_margins_show(QImage());
        verify_panels_drawn();
        QCOMPARE(element<CalculatorHost>(*reading_, "ShockwaveCtl1")->movie_source(),
            folder_->file(calculator_movie_file.toString()));
        make_a_reading();
        verify_margins_show(QImage());
    }

    // A program folder that could not be named gives an empty folder: then no picture is read
    // from anywhere, not even from the folder the program was started in, and each picture goes
    // without a word (the folder's own warning has said it all).
    void no_folder_no_pictures()
    {
        const QString started_in = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_->path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(started_in); });
        QTest::failOnWarning(QRegularExpression(".*"));
        reading_ = new ReadingWindow(QString());
        reading_->show();
        QVERIFY(QTest::qWaitForWindowActive(reading_));
        verify_margins_show(QImage());
        verify_panels_drawn();
        QCOMPARE(element<CalculatorHost>(*reading_, "ShockwaveCtl1")->movie_source(), QString());
        make_a_reading();
        QVERIFY(element<QLabel>(*reading_, "Image1")->pixmap().isNull());
    }

    // The player is handed the movie's full path in the program folder, though no such file is
    // shipped: the window opens without a word about it.
    void player_gets_the_movie_path()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        open_reading_window();
        const QString source = element<CalculatorHost>(*reading_, "ShockwaveCtl1")->movie_source();
        QCOMPARE(source, QDir(folder_->path()).filePath("voridazidu2.dcr"));
        QVERIFY(QFileInfo(source).isAbsolute());
        QVERIFY(!QFileInfo::exists(source));
        QVERIFY(element(*reading_, "Picture1")->isAncestorOf(element(*reading_, "ShockwaveCtl1")));
    }
};

QTEST_MAIN(WindowMediaTest)
#include "window_media_test.moc"
