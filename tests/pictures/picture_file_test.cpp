// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"
#include "support/picture_bytes.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The size limit every case is read with.
constexpr QSize largest { 40, 30 };

// A picture whose every pixel differs from its neighbours, so that a missing or shifted row shows.
QImage pattern(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, (x * 7 + y * 13) % 256));
    }
    return picture;
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, 95))
        qFatal("Cannot encode a %s picture", format);
    return bytes;
}

QByteArray bmp(QSize size) { return encoded(pattern(size), "BMP"); }
QByteArray jpeg(QSize size) { return encoded(pattern(size), "JPEG"); }

// `file` with the little-endian 32-bit value at `at` replaced.
QByteArray with_u32(QByteArray file, int at, quint32 value)
{
    for (int byte = 0; byte < 4; ++byte)
        file[at + byte] = char(value >> (8 * byte));
    return file;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray made;
    for (const int value : values)
        made += char(value);
    return made;
}

// An 8-bit run-length BMP of `width` x `height` with a grey palette and the given run data.
QByteArray rle8_bmp(int width, int height, const QByteArray& runs)
{
    constexpr quint32 pixels_at = 14 + 40 + 256 * 4;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixels_at + runs.size()) << quint32(0) << pixels_at;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << quint32(1)
        << quint32(runs.size()) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    for (int grey = 0; grey < 256; ++grey)
        out << quint8(grey) << quint8(grey) << quint8(grey) << quint8(0);
    out.writeRawData(runs.constData(), int(runs.size()));
    return file;
}

// Run data for `rows` rows of `width` pixels, row y all of colour 10 + y, each ended.
QByteArray full_rows(int width, int rows)
{
    QByteArray runs;
    for (int y = 0; y < rows; ++y)
        runs += bytes({ width, 10 + y, 0, 0 });
    return runs;
}
const QByteArray end_of_picture = bytes({ 0, 1 });

// How a case's file is made in its folder.
using Maker = std::function<bool(const QString& path)>;

Maker content(const QByteArray& data)
{
    return [data](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
}
}

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    // A picture named by its suffix goes straight to its decoder. Qt decodes a BMP itself: no
    // image plug-in is loaded for it, where every installed one used to be loaded and asked in
    // turn. First of the tests, before any other loads a plug-in.
    void loads_no_plugin_for_a_named_bmp()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("runs.bmp");
        QVERIFY(content(rle8_bmp(40, 30, full_rows(40, 30)))(path));
        QVERIFY(!read_picture(path, "test picture", largest).isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
    }

    void refuses_with_its_reason_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("reason"); // a pattern; empty when the picture is read
        QTest::addColumn<bool>("needs_an_ordinary_user");

        const QByteArray fitting_bmp = bmp(largest);
        const auto row = [](const char* name, Maker make, const char* reason,
                             bool needs_an_ordinary_user = false) {
            QTest::newRow(name) << make << QString::fromLatin1(reason) << needs_an_ordinary_user;
        };

        row(
            "missing", [](const QString&) { return true; }, "file not found");
        row(
            "folder", [](const QString& path) { return QDir().mkdir(path); },
            "not a regular file \\(a folder\\)");
        // Opened the usual way, with nobody writing to it, it would wait for ever.
        row(
            "named pipe",
            [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; },
            "not a regular file \\(a named pipe\\)");
        row(
            "link to a device", [](const QString& path) { return QFile::link("/dev/zero", path); },
            "not a regular file \\(a character device\\)");
        row(
            "unreadable",
            [fitting_bmp](const QString& path) {
                return content(fitting_bmp)(path) && QFile::setPermissions(path, {});
            },
            "permission denied", true);
        // More bytes than any picture that fits could need (40 x 30 x 4 bytes and 1 MiB): not read.
        row("file of too many bytes", content(QByteArray(1100000, 'x')),
            "too large \\(1100000 bytes, at most 1053376 here\\)");
        row("empty", content({}), "not a picture");
        row("text", content("Ceci n'est pas une image."), "not a picture");

        row("BMP truncated inside its header", content(fitting_bmp.left(30)),
            "truncated \\(the file ends inside its header\\)");
        row("BMP truncated inside its pixels", content(fitting_bmp.chopped(100)),
            "truncated \\(its pixel data ends 100 bytes before its last row\\)");
        row("BMP one byte short", content(fitting_bmp.chopped(1)), "truncated");
        row("BMP pixel data past its end",
            content(with_u32(fitting_bmp, 10, quint32(fitting_bmp.size() + 100))),
            "truncated \\(its pixel data would start past the end of the file\\)");
        // 5700 x 5700 from a header of 54 bytes: refused before Qt allocates 124 MB.
        row("BMP header of 5700 x 5700",
            content(with_u32(with_u32(fitting_bmp.left(54), 18, 5700), 22, 5700)),
            "too large \\(5700x5700 pixels, at most 40x30 here\\)");
        row("BMP at the limit", content(fitting_bmp), "");
        row("BMP one column too wide", content(bmp({ 41, 30 })), "too large \\(41x30 pixels");
        row("BMP one row too high", content(bmp({ 40, 31 })), "too large \\(40x31 pixels");

        row("JPEG at the limit", content(jpeg(largest)), "");
        row("JPEG one row too high", content(jpeg({ 40, 31 })), "too large \\(40x31 pixels");
        row("JPEG header of 5700 x 5700", content(with_frame_size(jpeg(largest), 5700, 5700)),
            "too large \\(5700x5700 pixels, at most 40x30 here\\)");
        // Qt's decoder fills the missing rows with grey and would call it a picture.
        const QByteArray whole_jpeg = jpeg(largest);
        row("JPEG truncated inside its data", content(whole_jpeg.left(whole_jpeg.size() * 2 / 3)),
            "truncated \\[.*premature end");
        row("JPEG truncated inside its header", content(whole_jpeg.left(100)),
            "truncated \\(the file ends before its end-of-picture marker\\)");

        row("run-length BMP, every row", content(rle8_bmp(40, 30, full_rows(40, 30))), "");
        row("run-length BMP, ended after its last row",
            content(rle8_bmp(40, 30, full_rows(40, 30) + end_of_picture)), "");
        row("run-length BMP cut short", content(rle8_bmp(40, 30, full_rows(40, 30).chopped(9))),
            "truncated \\(its run-length data ends before its last row\\)");
        row("run-length BMP ended early",
            content(rle8_bmp(40, 30, full_rows(40, 12) + end_of_picture)),
            "truncated \\(its run-length data leaves pixels without a colour\\)");
        row("run-length BMP with a short row",
            content(
                rle8_bmp(40, 30, full_rows(40, 3) + bytes({ 20, 1, 0, 0 }) + full_rows(40, 26))),
            "truncated \\(its run-length data leaves pixels without a colour\\)");
        row("run-length BMP jumping over pixels",
            content(rle8_bmp(40, 30, full_rows(40, 3) + bytes({ 0, 2, 5, 5 }))),
            "truncated \\(its run-length data leaves pixels without a colour\\)");
        row("run-length BMP header of 5700 x 5700",
            content(rle8_bmp(5700, 5700, full_rows(200, 3) + end_of_picture)),
            "too large \\(5700x5700 pixels");
    }

    // Each file that cannot be shown gives a null picture and one warning naming it and the
    // true reason; every other gives the file's own pixels and no word. None makes the reader
    // wait.
    void refuses_with_its_reason()
    {
        QFETCH(Maker, make);
        QFETCH(QString, reason);
        QFETCH(bool, needs_an_ordinary_user);
        if (needs_an_ordinary_user && ::geteuid() == 0)
            QSKIP("Running as root, which may read any file: an unreadable file cannot be made");

        const QTemporaryDir folder;
        const QString path = folder.filePath("picture");
        QVERIFY(make(path));
        if (!reason.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression("^Cannot load the test picture "
                        + QRegularExpression::escape(path) + ": " + reason + "[^\n]*$",
                    QRegularExpression::CaseInsensitiveOption));
        QTest::failOnWarning(QRegularExpression(".*"));

        // The read runs aside, so that a reader stuck on the pipe fails the case instead of
        // hanging the whole run.
        auto reading = std::async(
            std::launch::async, [&] { return read_picture(path, "test picture", largest); });
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Whoever waits in open() on the pipe is let go by a writer.
            const int writer = ::open(QFile::encodeName(path), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            reading.wait();
            QFAIL("Reading the picture waited instead of refusing it");
        }
        const QImage picture = reading.get();
        if (!reason.isEmpty()) {
            QVERIFY(picture.isNull());
            return;
        }
        QVERIFY(!picture.isNull());
        QImage expected(path);
        QCOMPARE(picture.size(), expected.size());
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
            expected.convertToFormat(QImage::Format_RGB32));
    }

    // The pixels of a run-length picture are those its runs give, row by row from the bottom.
    void run_length_pixels_come_from_the_file()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("runs.bmp");
        QVERIFY(content(rle8_bmp(40, 30, full_rows(40, 30)))(path));
        const QImage picture = read_picture(path, "test picture", largest);
        QCOMPARE(picture.size(), largest);
        for (int y = 0; y < 30; ++y) {
            for (int x : { 0, 17, 39 })
                QCOMPARE(qGray(picture.pixel(x, y)), 10 + (29 - y));
        }
    }

    // Pictures read on several threads at once keep Qt's decoder lines each to their own
    // warning, and lines from elsewhere reach the handler that was there before.
    void reads_on_several_threads()
    {
        const QTemporaryDir folder;
        const QByteArray whole = jpeg(largest);
        constexpr int readers = 4;
        for (int reader = 0; reader < readers; ++reader) {
            const QByteArray data = reader % 2 ? whole.left(whole.size() * 2 / 3) : whole;
            QVERIFY(content(data)(folder.filePath(QString::number(reader))));
        }

        static std::mutex mutex;
        static QStringList seen;
        const QtMessageHandler test_handler
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
                  const std::lock_guard lock(mutex);
                  seen << line;
              });
        // The one warning for the cut-off picture, read alone.
        QVERIFY(read_picture(folder.filePath("1"), "test picture", largest).isNull());
        QCOMPARE(seen.size(), 1);
        const QString alone = seen.takeFirst().section(": ", 1);
        QVERIFY2(alone.startsWith("truncated ["), qPrintable(alone));

        std::vector<std::thread> threads;
        std::array<bool, readers> read {};
        for (int reader = 0; reader < readers; ++reader) {
            threads.emplace_back([&, reader] {
                for (int round = 0; round < 20; ++round)
                    read[reader] = !read_picture(
                        folder.filePath(QString::number(reader)), "test picture", largest)
                                        .isNull();
            });
        }
        for (int round = 0; round < 20; ++round)
            qWarning("A line of the main thread");
        for (std::thread& thread : threads)
            thread.join();
        qInstallMessageHandler(test_handler);

        QCOMPARE(read, (std::array { true, false, true, false }));
        QCOMPARE(seen.filter("A line of the main thread").size(), 20);
        for (int reader : { 1, 3 }) {
            const QStringList about = seen.filter(
                "Cannot load the test picture " + folder.filePath(QString::number(reader)) + ": ");
            QCOMPARE(about.size(), 20);
            for (const QString& line : about)
                QCOMPARE(line.section(": ", 1), alone);
        }
        QCOMPARE(seen.size(), 20 + 2 * 20);
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "picture_file_test.moc"
