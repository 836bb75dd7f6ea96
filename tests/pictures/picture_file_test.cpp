// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"
#include "startup/french_language.h"
#include "support/picture_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace picture_bytes;

namespace {
// The size limit every case is read with.
constexpr QSize largest { 40, 30 };

// A picture whose every pixel differs from its neighbours, so that a missing or shifted row shows.
QImage pattern(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, pattern_colour(x, y));
    }
    return picture;
}

QByteArray encoded(const QImage& picture, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        qFatal("Cannot encode a %s picture", format);
    return bytes;
}

QByteArray bmp(QSize size) { return encoded(pattern(size), "BMP"); }
QByteArray jpeg(QSize size) { return encoded(pattern(size), "JPEG"); }

// `file` with the little-endian 32-bit value at `at` replaced.
QByteArray with_u32(QByteArray file, int at, quint32 value)
{
    file.replace(at, 4, u32(value));
    return file;
}

// A 24-bit BMP of the pattern, bottom row first, with the given info header.
QByteArray bmp_24(int width, int height, const QByteArray& header)
{
    return bmp_file(header, rows_24(width, height));
}

// A version 4 info header for a 32-bit picture whose colour masks give it an alpha channel.
QByteArray v4_header(int width, int height, int compression)
{
    QByteArray header = info_header(width, height, 32, compression, 0, 108);
    header.replace(40, 16, u32(0xff0000) + u32(0xff00) + u32(0xff) + u32(0xff000000u));
    return header;
}

// How a case's file is made in its folder.
using Maker = std::function<bool(const QString& path)>;

Maker content(const QByteArray& data)
{
    return [data](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
}

QString written(const QTemporaryDir& folder, const QString& name, const QByteArray& data)
{
    const QString path = folder.filePath(name);
    return content(data)(path) ? path : QString();
}

QImage comparable(const QImage& picture) { return picture.convertToFormat(QImage::Format_ARGB32); }
}

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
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
        // Bytes after a picture's data are not read, and a file may hold as many as the limit.
        const QByteArray padded_bmp = fitting_bmp + QByteArray(1053376 - fitting_bmp.size(), '\0');
        row("BMP file of exactly the byte limit", content(padded_bmp), "");
        row("BMP file one byte over the byte limit", content(padded_bmp + '\0'),
            "too large \\(1053377 bytes, at most 1053376 here\\)");
        row("empty", content({}), "not a picture");
        row("text", content("Ceci n'est pas une image."), "not a picture");

        row("BMP truncated inside its header", content(fitting_bmp.left(30)),
            "truncated \\(the file ends inside its header\\)");
        row("BMP truncated inside its pixels", content(fitting_bmp.chopped(100)),
            "truncated \\(its data gives only 29 of its 30 rows\\)");
        row("BMP one byte short", content(fitting_bmp.chopped(1)),
            "truncated \\(its data gives only 29 of its 30 rows\\)");
        row("BMP pixel data past its end",
            content(with_u32(fitting_bmp, 10, quint32(fitting_bmp.size() + 100))),
            "truncated \\(its pixel data would start at byte 3754, past the end of its 3654 "
            "bytes\\)");
        // An offset beyond what a signed 32-bit number holds, which Qt's decoder would pass over
        // to read the pixels right after the headers.
        row("BMP pixel data past 2 GiB", content(with_u32(fitting_bmp, 10, 0x80000036)),
            "truncated \\(its pixel data would start at byte 2147483702, past the end of its 3654 "
            "bytes\\)");
        // 5700 x 5700 from a header of 54 bytes: refused before Qt allocates 124 MB.
        row("BMP header of 5700 x 5700",
            content(with_u32(with_u32(fitting_bmp.left(54), 18, 5700), 22, 5700)),
            "too large \\(5700x5700 pixels, at most 40x30 here\\)");
        // Beyond Qt's own limit, which Qt calls invalid data.
        row("BMP header of 20000 x 20000",
            content(with_u32(with_u32(fitting_bmp.left(54), 18, 20000), 22, 20000)),
            "too large \\(20000x20000 pixels, at most 40x30 here\\)");
        row("oldest BMP header of 40000 x 3", content(bmp_24(3, 3, core_header(40000, 3, 24))),
            "too large \\(40000x3 pixels");
        // The oldest header's sizes are unsigned: 65506 rows, not 30 stored top row first, although
        // the file holds 30 rows. Qt's decoder reads the height as -30.
        row("oldest BMP header of 3 x 65506 holding 30 rows",
            content(bmp_file(core_header(3, 65506, 24), rows_24(3, 30))),
            "too large \\(3x65506 pixels, at most 40x30 here\\)");
        row("16-byte BMP header of 3 x 65506 holding 30 rows",
            content(bmp_file(core_header(3, 65506, 24, 16), rows_24(3, 30))),
            "too large \\(3x65506 pixels, at most 40x30 here\\)");
        row("BMP at the limit", content(fitting_bmp), "");
        row("BMP one column too wide", content(bmp({ 41, 30 })), "too large \\(41x30 pixels");
        row("BMP one row too high", content(bmp({ 40, 31 })), "too large \\(40x31 pixels");
        row("top-down BMP at the limit",
            content(bmp_file(info_header(40, -30, 24), rows_24_top_down(40, 30))), "");
        row("top-down BMP one row too high",
            content(bmp_file(info_header(40, -31, 24), rows_24_top_down(40, 31))),
            "too large \\(40x31 pixels");
        // Each row of a 24-bit picture 1, 3 or 5 pixels wide ends in padding; one byte less and
        // the top row is incomplete.
        for (const int width : { 1, 3, 5 }) {
            const QByteArray file = bmp_24(width, 4, info_header(width, 4, 24));
            QTest::newRow(qPrintable(QStringLiteral("%1 pixels wide").arg(width)))
                << content(file) << QString() << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 pixels wide, one byte short").arg(width)))
                << content(file.chopped(1))
                << QStringLiteral("truncated \\(its data gives only 3 of its 4 rows\\)") << false;
        }
        // Info headers of a length Qt does not know, read by Qt as the oldest 12-byte kind.
        for (const int length : { 0, 16, 39 }) {
            const QByteArray file = bmp_24(4, 3, core_header(4, 3, 24, length));
            QTest::newRow(qPrintable(QStringLiteral("BMP with a %1-byte header").arg(length)))
                << content(file) << QString() << false;
            QTest::newRow(
                qPrintable(QStringLiteral("BMP with a %1-byte header, a row short").arg(length)))
                << content(file.chopped(12)) << QStringLiteral("truncated") << false;
            QTest::newRow(
                qPrintable(QStringLiteral("BMP with a %1-byte header, a byte short").arg(length)))
                << content(file.chopped(1))
                << QStringLiteral("truncated \\(its data gives only 2 of its 3 rows\\)") << false;
        }
        // The colour masks after a 64-byte OS/2 header: the pixels start after them.
        const QByteArray masks = u32(0xff0000) + u32(0xff00) + u32(0xff);
        QByteArray os2_pixels;
        for (int y = 3; y >= 0; --y) {
            for (int x = 0; x < 4; ++x)
                os2_pixels += u32(pattern_colour(x, y) & 0xffffff);
        }
        const QByteArray os2_bitfields
            = bmp_file(info_header(4, 4, 32, 3, 0, 64) + masks, os2_pixels);
        // A pixel offset that counts the header alone, as many writers give it: the pixels still
        // follow the masks.
        const QByteArray os2_offset_before_masks
            = bmp_file(info_header(4, 4, 32, 3, 0, 64) + masks, os2_pixels, 14 + 64);
        row("OS/2 BMP with colour masks, offset before them", content(os2_offset_before_masks), "");
        row("OS/2 BMP with colour masks, offset before them, 12 bytes short",
            content(os2_offset_before_masks.chopped(12)),
            "truncated \\(its data gives only 3 of its 4 rows\\)");
        row("OS/2 BMP with colour masks", content(os2_bitfields), "");
        row("OS/2 BMP with colour masks, 12 bytes short", content(os2_bitfields.chopped(12)),
            "truncated \\(its data gives only 3 of its 4 rows\\)");

        const QByteArray v4_no_compression
            = bmp_file(v4_header(4, 3, 0), QByteArray(4 * 4 * 3, 'a'));
        row("BMP with an alpha mask, no compression said", content(v4_no_compression), "");
        row("BMP with an alpha mask, no compression said, a byte short",
            content(v4_no_compression.chopped(1)),
            "truncated \\(its data gives only 2 of its 3 rows\\)");

        // Qt clears a 4-bit picture before it decodes it: the rows that the data does not reach
        // are not left as they were found, and still not in the file.
        QImage sixteen = pattern(largest).convertToFormat(QImage::Format_Indexed8);
        sixteen.setColorCount(16);
        const QByteArray four_bits = encoded(sixteen, "BMP");
        row("4-bit BMP", content(four_bits), "");
        row("4-bit BMP one byte short", content(four_bits.chopped(1)),
            "truncated \\(its pixel data ends before its last row\\)");

        row("JPEG at the limit", content(jpeg(largest)), "");
        row("JPEG one column too wide", content(jpeg({ 41, 30 })), "too large \\(41x30 pixels");
        row("JPEG one row too high", content(jpeg({ 40, 31 })), "too large \\(40x31 pixels");
        row("JPEG header of 5700 x 5700", content(with_frame_size(jpeg(largest), 5700, 5700)),
            "too large \\(5700x5700 pixels, at most 40x30 here\\)");
        // Qt's decoder fills the missing rows with grey and would call it a picture.
        const QByteArray whole_jpeg = jpeg(largest);
        row("JPEG truncated inside its data", content(whole_jpeg.left(whole_jpeg.size() * 2 / 3)),
            "truncated \\(the decoder needed more than the file holds\\) \\[.*premature end");
        row("JPEG truncated inside its header", content(whole_jpeg.left(100)),
            "truncated \\(the file ends inside its header\\)");
        // A progressive JPEG without its later scans is a whole picture to libjpeg, coarse and
        // blurred, and libjpeg says nothing.
        const QByteArray progressive = encoded(pattern(largest), "JPEG", true);
        row("progressive JPEG", content(progressive), "");
        row("progressive JPEG cut after its first scan", content(first_scan_only(progressive)),
            "truncated \\(the decoder needed more than the file holds\\)$");

        row("run-length BMP, every row", content(rle_bmp(8, 40, 30, full_rows(8, 40, 30))), "");
        row("run-length BMP, ended after its last row",
            content(rle_bmp(8, 40, 30, full_rows(8, 40, 30) + end_of_bitmap)), "");
        row("run-length BMP cut short",
            content(rle_bmp(8, 40, 30, full_rows(8, 40, 30).chopped(9))),
            "truncated \\(the decoder needed more than the file holds\\)");
        row("run-length BMP cut inside a run",
            content(rle_bmp(8, 40, 30, full_rows(8, 40, 12) + bytes({ 40 }))),
            "truncated \\(the decoder needed more than the file holds\\)");
        row("run-length BMP cut after a jump",
            content(rle_bmp(8, 40, 30, full_rows(8, 40, 3) + bytes({ 0, 2, 5, 5 }))),
            "truncated \\(the decoder needed more than the file holds\\)");
        row("4-bit run-length BMP cut short", content(rle_bmp(4, 40, 30, full_rows(4, 40, 20))),
            "truncated \\(the decoder needed more than the file holds\\)");
        row("run-length BMP header of 5700 x 5700",
            content(rle_bmp(8, 5700, 5700, full_rows(8, 200, 3) + end_of_bitmap)),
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
        QCOMPARE(comparable(picture), comparable(expected));
    }

    // A relative path would name a file in whatever folder the program was started from: it is
    // refused without being looked up, even where that folder holds a picture of that name.
    void refuses_a_relative_path_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("bare name") << QStringLiteral("picture.bmp");
        QTest::newRow("from this folder") << QStringLiteral("./picture.bmp");
        QTest::newRow("through a parent") << QStringLiteral("inner/../picture.bmp");
        QTest::newRow("empty") << QString();
    }

    void refuses_a_relative_path()
    {
        QFETCH(QString, path);
        const QTemporaryDir folder;
        QVERIFY(!written(folder, "picture.bmp", bmp(largest)).isEmpty());
        QVERIFY(QDir(folder.path()).mkdir("inner"));
        const QString started_in = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(started_in); });
        QVERIFY(QDir::setCurrent(folder.path()));

        QTest::ignoreMessage(QtWarningMsg,
            qPrintable("Cannot load the test picture " + path + ": not an absolute path"));
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(read_picture(path, "test picture", largest).isNull());
    }

    // Every layout Qt reads is shown with its own pixels, whichever way its rows are stored and
    // whatever its header.
    void shows_each_layout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("expected");

        const QImage picture = pattern({ 7, 5 });
        const auto from_qt = [&](const char* name, const QImage& source) {
            QTest::newRow(name) << encoded(source, "BMP") << source;
        };
        from_qt("1 bit", picture.convertToFormat(QImage::Format_Mono));
        // Qt writes a picture of at most 16 colours with 4 bits a pixel.
        QImage sixteen(7, 5, QImage::Format_Indexed8);
        for (int entry = 0; entry < 16; ++entry)
            sixteen.setColor(entry, qRgb(entry * 16, 255 - entry * 8, entry * 5));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x)
                sixteen.setPixel(x, y, (x + 3 * y) % 16);
        }
        from_qt("4 bits", sixteen);
        from_qt("8 bits", picture.convertToFormat(QImage::Format_Indexed8));
        from_qt("24 bits", picture);
        QTest::newRow("top row first")
            << bmp_file(info_header(7, -5, 24), rows_24_top_down(7, 5)) << picture;
        QTest::newRow("12-byte header") << bmp_24(7, 5, core_header(7, 5, 24)) << picture;
        QTest::newRow("64-byte OS/2 header")
            << bmp_24(7, 5, info_header(7, 5, 24, 0, 0, 64)) << picture;

        // 16 bits, five of red, six of green, five of blue, as the masks say.
        QByteArray rows_565;
        QImage expected_565(7, 5, QImage::Format_RGB32);
        for (int y = 4; y >= 0; --y) {
            QByteArray row;
            for (int x = 0; x < 7; ++x) {
                const int red = x * 4, green = y * 12, blue = (x + y) * 3;
                row += u16(quint32(red << 11 | green << 5 | blue));
                expected_565.setPixel(x, y, qRgb(red * 8, green * 4, blue * 8));
            }
            row.resize((row.size() + 3) / 4 * 4, '\0');
            rows_565 += row;
        }
        QTest::newRow("16 bits with colour masks") << bmp_file(
            info_header(7, 5, 16, 3) + u32(0xf800) + u32(0x07e0) + u32(0x001f), rows_565)
                                                   << expected_565;

        // 32 bits with an alpha mask in a version 4 header: Qt gives it an alpha channel.
        QByteArray rows_argb;
        QImage expected_argb(7, 5, QImage::Format_ARGB32);
        for (int y = 4; y >= 0; --y) {
            for (int x = 0; x < 7; ++x) {
                const QRgb colour = qRgba(qRed(pattern_colour(x, y)), qGreen(pattern_colour(x, y)),
                    qBlue(pattern_colour(x, y)), 255 - 30 * x);
                rows_argb += u32(colour);
                expected_argb.setPixel(x, y, colour);
            }
        }
        QTest::newRow("32 bits with an alpha mask")
            << bmp_file(v4_header(7, 5, 3), rows_argb) << expected_argb;
        // The same header saying its pixels are not compressed, masks and all: the header claims
        // no alpha channel and the decoded picture has one, so the first decoding, onto a canvas
        // without alpha, gives the layout to decode onto.
        QTest::newRow("32 bits with an alpha mask, no compression said")
            << bmp_file(v4_header(7, 5, 0), rows_argb) << expected_argb;

        QImage runs(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x)
                runs.setPixel(x, y, palette_colour(1 + (4 - y)));
        }
        QTest::newRow("RLE8") << rle_bmp(8, 7, 5, full_rows(8, 7, 5) + end_of_bitmap) << runs;
        QTest::newRow("RLE4") << rle_bmp(4, 7, 5, full_rows(4, 7, 5) + end_of_bitmap) << runs;

        // Qt's own decoder is the reference for what JPEG's lossy coding leaves.
        for (const bool progressive : { false, true }) {
            for (const QImage& source :
                { picture, picture.convertToFormat(QImage::Format_Grayscale8) }) {
                const QByteArray file = encoded(source, "JPEG", progressive);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 JPEG")
                                             .arg(progressive ? "progressive" : "baseline",
                                                 source.isGrayscale() ? "grey" : "colour")))
                    << file << QImage::fromData(file);
            }
        }
    }

    void shows_each_layout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QImage, expected);
        const QTemporaryDir folder;
        const QString path = written(
            folder, QStringLiteral("picture.%1").arg(file.startsWith("BM") ? "bmp" : "jpg"), file);
        QTest::failOnWarning(QRegularExpression(".*"));
        const QImage picture = read_picture(path, "test picture", largest);
        QVERIFY(!picture.isNull());
        QCOMPARE(comparable(picture), comparable(expected));
    }

    // The reader finds the pixels a decoder never wrote by decoding onto canvases of known bits,
    // which works only while Qt's decoders write into the picture they are handed when it has the
    // picture's size and layout. Qt does not promise it: should one of them make a picture of its
    // own instead, the reader refuses every picture of that layout as damaged, and this case says
    // why.
    void qt_decodes_into_the_picture_it_is_handed_data() { shows_each_layout_data(); }

    void qt_decodes_into_the_picture_it_is_handed()
    {
        QFETCH(QByteArray, file);
        const char* format = file.startsWith("BM") ? "BMP" : "JPEG";
        const QImage alone = QImage::fromData(file, format);
        QVERIFY(!alone.isNull());
        for (const uchar fill : { 0x00, 0xff }) {
            QImage canvas(alone.size(), alone.format());
            std::memset(canvas.bits(), fill, std::size_t(canvas.sizeInBytes()));
            const uchar* const handed = canvas.constBits();
            QBuffer data(&file);
            QVERIFY(data.open(QIODevice::ReadOnly));
            QVERIFY(QImageReader(&data, format).read(&canvas));
            QVERIFY2(canvas.constBits() == handed,
                qPrintable(QStringLiteral(
                    "Qt's %1 decoder no longer writes into the picture it is handed: read_picture, "
                    "which finds unwritten pixels that way, now refuses such pictures and needs "
                    "another way to find them")
                               .arg(format)));
            QCOMPARE(canvas, alone);
        }
    }

    // Run-length data may end its picture, or a row, before the last pixel, or jump over pixels:
    // such pixels are not in the file, and take the palette's first colour, as on a cleared bitmap.
    void run_length_data_that_ends_early_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("runs");
        QTest::addColumn<QString>("rows"); // from the top: 'w' written, 's' skipped, 'h' half

        for (const int depth : { 8, 4 }) {
            const auto row = [depth](const char* name, const QByteArray& runs, const char* rows) {
                QTest::newRow(qPrintable(QStringLiteral("RLE%1, %2").arg(depth).arg(name)))
                    << depth << runs << QString::fromLatin1(rows);
            };
            const int half = depth == 8 ? 3 : 0x33;
            row("ended before its last two rows", full_rows(depth, 6, 4) + end_of_bitmap, "sswwww");
            row("a row ended halfway",
                full_rows(depth, 6, 2) + bytes({ 3, half, 0, 0 }) + full_rows(depth, 6, 2)
                    + end_of_bitmap,
                "swwhww");
            row("a jump over two rows",
                full_rows(depth, 6, 1) + bytes({ 0, 2, 0, 2 }) + full_rows(depth, 6, 2)
                    + end_of_bitmap,
                "swwssw");
        }
    }

    void run_length_data_that_ends_early()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, runs);
        QFETCH(QString, rows);
        const QTemporaryDir folder;
        const QString path = written(folder, "runs.bmp", rle_bmp(depth, 6, 6, runs));
        QTest::failOnWarning(QRegularExpression(".*"));
        const QImage picture = read_picture(path, "test picture", largest);
        QCOMPARE(picture.size(), QSize(6, 6));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool skipped = rows[y] == 's' || (rows[y] == 'h' && x >= 3);
                if (skipped)
                    QCOMPARE(picture.pixel(x, y), palette_colour(0));
                else
                    QVERIFY2(picture.pixel(x, y) != palette_colour(0),
                        qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    // What Qt's decoder says goes into the one warning about the file, and nowhere else; once
    // the file is read, messages reach the handler that was there before.
    void gives_the_decoder_lines_one_warning()
    {
        const QTemporaryDir folder;
        const QByteArray whole = jpeg(largest);
        const QString path = written(folder, "cut.jpg", whole.left(whole.size() * 2 / 3));

        static QStringList seen;
        seen.clear();
        const QtMessageHandler test_handler = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { seen << line; });
        const bool refused = read_picture(path, "test picture", largest).isNull();
        qWarning("A line after the reading");
        qInstallMessageHandler(test_handler);

        QVERIFY(refused);
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].startsWith("Cannot load the test picture " + path + ": truncated ")
                && seen[0].contains("[Corrupt JPEG data"),
            qPrintable(seen[0]));
        QCOMPARE(seen[1], QStringLiteral("A line after the reading"));
    }

    // Qt's own sentences are translated with the program; the lines about pictures stay in
    // English. The language the test found comes back at its end, for the cases that follow.
    void warns_in_english_once_the_program_speaks_french()
    {
        const QLocale locale_before;
        const QList<QTranslator*> translators_before
            = QCoreApplication::instance()->findChildren<QTranslator*>();
        const auto restore = [&] {
            QLocale::setDefault(locale_before);
            for (QTranslator* translator :
                QCoreApplication::instance()->findChildren<QTranslator*>()) {
                if (!translators_before.contains(translator)) {
                    QCoreApplication::removeTranslator(translator);
                    delete translator;
                }
            }
        };
        const auto qt_sentence
            = [] { return QCoreApplication::translate("QImageReader", "Unknown error"); };
        speak_french();
        auto back = qScopeGuard(restore);
        QCOMPARE(qt_sentence(), QStringLiteral("Erreur inconnue"));
        const QTemporaryDir folder;
        const QByteArray fitting = bmp(largest);
        const QStringList paths {
            written(folder, "text.bmp", "Ceci n'est pas une image."),
            written(folder, "text", "Ceci n'est pas une image."),
            written(folder, "no rows.bmp", with_u32(fitting, 22, 0)),
            written(folder, "cut.bmp", fitting.left(40)),
            written(folder, "cut.jpg", jpeg(largest).left(100)),
        };
        static QStringList seen;
        seen.clear();
        const QtMessageHandler test_handler = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { seen << line; });
        for (const QString& path : paths)
            QVERIFY(read_picture(path, "test picture", largest).isNull());
        qInstallMessageHandler(test_handler);

        QCOMPARE(seen.size(), paths.size());
        for (const QString& line : seen) {
            // English, from our words and libjpeg's: no letter beyond ASCII, no word of French.
            QVERIFY2(QRegularExpression("^[ -~]*$").match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!line.contains(QRegularExpression(
                         "erreur|inconnu", QRegularExpression::CaseInsensitiveOption)),
                qPrintable(line));
        }

        back.dismiss();
        restore();
        QCOMPARE(qt_sentence(), QStringLiteral("Unknown error"));
        QCOMPARE(QLocale().language(), locale_before.language());
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "picture_file_test.moc"
