// SPDX-License-Identifier: MIT
// Reads any bytes as a picture file, the way the program reads its sign pictures and background:
// with read_picture, from a file named .bmp and from one named .jpg. A picture it shows must hold
// only what the file gives, which is checked here apart from the reader: Qt's decoder, run onto a
// canvas of clear bits and onto one of set bits, must write every pixel of it (run-length data
// may skip pixels, which the picture then has clear), a BMP shown must have its pixel data inside
// the file and, with the oldest header, the size it gives, and a JPEG shown must hold its
// end-of-picture marker. Any breach aborts.

#include "pictures/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Small, so that a header may claim more and be refused, and each input decodes fast.
constexpr QSize largest { 64, 64 };

std::unique_ptr<QTemporaryDir> folder;

void breach(const char* rule, const char* suffix)
{
    std::fprintf(stderr, "picture_file_fuzz: a .%s picture was shown although %s\n", suffix, rule);
    std::abort();
}

// Qt's own decoding of `data` onto a canvas of the shown picture's size and layout, every byte
// of it `fill` beforehand; null when Qt gives up or decodes into a picture of its own.
QImage qt_decoding(
    const QByteArray& data, const QByteArray& format, const QImage& shown, uchar fill)
{
    QImage canvas(shown.size(), shown.format());
    std::memset(canvas.bits(), fill, std::size_t(canvas.sizeInBytes()));
    const uchar* const handed = canvas.constBits();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.read(&canvas) || canvas.constBits() != handed)
        return {};
    return canvas;
}

bool run_length_bmp(const QByteArray& data)
{
    if (data.size() < 34 || !data.startsWith("BM")
        || qFromLittleEndian<quint32>(data.data() + 14) < 40)
        return false;
    const quint32 compression = qFromLittleEndian<quint32>(data.data() + 30);
    return compression == 1 || compression == 2;
}

// Whether a BMP shown as `shown` agrees with its headers read as the format has them: the pixel
// data's offset is unsigned, and so are the 16-bit sizes of the oldest, 12-byte header.
bool agrees_with_bmp_headers(const QByteArray& data, const QImage& shown)
{
    if (data.size() < 26 || !data.startsWith("BM"))
        return true;
    const auto at = [&](int offset) { return data.constData() + offset; };
    if (qFromLittleEndian<quint32>(at(10)) > quint32(data.size()))
        return false;
    return qFromLittleEndian<quint32>(at(14)) != 12
        || shown.size()
        == QSize(qFromLittleEndian<quint16>(at(18)), qFromLittleEndian<quint16>(at(20)));
}

bool cleared_pixel(const QImage& picture, int x, int y)
{
    if (picture.depth() < 8)
        return picture.pixelIndex(x, y) == 0;
    const int bytes = picture.depth() / 8;
    const uchar* pixel = picture.constScanLine(y) + x * bytes;
    for (int byte = 0; byte < bytes; ++byte) {
        if (pixel[byte] != 0)
            return false;
    }
    return true;
}

bool same_pixel(const QImage& first, const QImage& second, int x, int y)
{
    if (first.depth() < 8)
        return first.pixelIndex(x, y) == second.pixelIndex(x, y);
    const int bytes = first.depth() / 8;
    return std::memcmp(first.constScanLine(y) + x * bytes, second.constScanLine(y) + x * bytes,
               std::size_t(bytes))
        == 0;
}

void read_as(const QByteArray& data, const char* suffix)
{
    const QString path = folder->filePath(QStringLiteral("input.") + QLatin1String(suffix));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        std::abort();
    file.close();

    const QImage shown = read_picture(path, "fuzzed picture", largest);
    if (shown.isNull())
        return;
    if (shown.width() > largest.width() || shown.height() > largest.height())
        breach("it is larger than the limit", suffix);
    if (QByteArray(suffix) == "bmp" && !agrees_with_bmp_headers(data, shown))
        breach("its headers give another size, or pixel data past the file's end", suffix);
    if (QByteArray(suffix) == "jpg" && !data.contains("\xff\xd9"))
        breach("the file holds no end-of-picture marker", suffix);

    const QByteArray format(suffix);
    const QImage cleared = qt_decoding(data, format, shown, 0x00);
    const QImage set = qt_decoding(data, format, shown, 0xff);
    if (cleared.isNull() || set.isNull())
        breach("Qt cannot decode it the same way again", suffix);
    const bool may_skip = run_length_bmp(data);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!same_pixel(cleared, set, x, y)) {
                if (!may_skip)
                    breach("its decoder left a pixel as it found it", suffix);
                if (!cleared_pixel(shown, x, y))
                    breach("a pixel its run-length data skips is not clear", suffix);
            } else if (!same_pixel(shown, cleared, x, y)) {
                breach("a pixel differs from the file's", suffix);
            }
        }
    }
}

void ignore(QtMsgType, const QMessageLogContext&, const QString&) { }
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt finds its image plug-ins, the JPEG one among them, through the application.
    static QCoreApplication application(*argc, *argv);
    // The reader's warnings about each refused input say nothing the fuzzer needs.
    qInstallMessageHandler(ignore);
    const QString shared_memory = QStringLiteral("/dev/shm");
    folder = std::make_unique<QTemporaryDir>(
        QDir(shared_memory).exists() ? shared_memory + "/picture_file_fuzz-XXXXXX" : QString());
    if (!folder->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    read_as(bytes, "bmp");
    read_as(bytes, "jpg");
    return 0;
}
