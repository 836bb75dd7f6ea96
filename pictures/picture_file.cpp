// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Holds back, for as long as it lives, what Qt's picture decoders say, and passes every other
// message on to the handler that was there before. libjpeg's warnings (damaged data, a segment cut
// short) reach the program only as such messages, which do not name the file: Qt's reader keeps no
// note of them. Pictures are read one at a time, on one thread.
class DecoderComplaints {
public:
    DecoderComplaints()
        : previous_(qInstallMessageHandler(&collect))
    {
        listening_ = this;
    }
    ~DecoderComplaints()
    {
        listening_ = nullptr;
        qInstallMessageHandler(previous_);
    }
    DecoderComplaints(const DecoderComplaints&) = delete;
    DecoderComplaints& operator=(const DecoderComplaints&) = delete;

    // Each line once, although the picture may be decoded more than once.
    const QStringList& messages() const { return messages_; }

private:
    static bool from_a_decoder(const QMessageLogContext& context)
    {
        constexpr char image_io[] = "qt.gui.imageio";
        constexpr std::size_t length = sizeof image_io - 1;
        const char* category = context.category;
        return category && std::strncmp(category, image_io, length) == 0
            && (category[length] == '\0' || category[length] == '.');
    }

    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && from_a_decoder(context)) {
            if (!listening_->messages_.contains(message))
                listening_->messages_ << message;
            return;
        }
        if (listening_->previous_)
            listening_->previous_(type, context, message);
    }

    static inline DecoderComplaints* listening_ = nullptr;
    QtMessageHandler previous_;
    QStringList messages_;
};

// Why a picture is refused, as the one warning says it.
struct Refusal {
    QString reason;
};

// The system's reason for a failed file call, in English whatever the user's language.
QString system_reason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("file not found");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    default:
        break;
    }
    const char* description = strerrordesc_np(error);
    return QString::fromLatin1(description ? description : "unknown error").toLower();
}

QString kind_of_file(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

Refusal not_regular(mode_t mode)
{
    return { QStringLiteral("not a regular file (%1)").arg(kind_of_file(mode)) };
}

// The whole content of the regular file at `path`, at most `byte_limit` bytes of it. Anything
// but a regular file is refused from its status alone, without being opened; the file is opened
// without waiting all the same, and checked again once open, in case it was replaced meanwhile.
std::variant<QByteArray, Refusal> file_content(const QString& path, qint64 byte_limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    if (::stat(name.constData(), &status) != 0)
        return Refusal { system_reason(errno) };
    if (!S_ISREG(status.st_mode))
        return not_regular(status.st_mode);

    const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return Refusal { system_reason(errno) };
    const auto close_file = qScopeGuard([file] { ::close(file); });
    if (::fstat(file, &status) != 0)
        return Refusal { system_reason(errno) };
    if (!S_ISREG(status.st_mode))
        return not_regular(status.st_mode);
    if (status.st_size > byte_limit)
        return Refusal { QStringLiteral("too large (%1 bytes, at most %2 here)")
                             .arg(qint64(status.st_size))
                             .arg(byte_limit) };

    QFile opened;
    if (!opened.open(
            file, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return Refusal { QStringLiteral("read error (%1)").arg(opened.errorString()) };
    errno = 0;
    // A file cut short meanwhile gives what it holds now, which is all there is.
    QByteArray content = opened.read(status.st_size);
    if (opened.error() != QFileDevice::NoError)
        return Refusal { errno ? system_reason(errno)
                               : QStringLiteral("read error (%1)").arg(opened.errorString()) };
    return content;
}

QString too_large(QSize size, QSize largest)
{
    return QStringLiteral("too large (%1x%2 pixels, at most %3x%4 here)")
        .arg(size.width())
        .arg(size.height())
        .arg(largest.width())
        .arg(largest.height());
}

// A picture file's bytes as a decoder reads them, with a note of whether it asked for more than
// there is. A decoder that runs out of data does not say so: Qt's BMP decoder stops and calls the
// picture read, and its JPEG decoder hands libjpeg an end-of-picture marker of its own, after
// which a progressive picture whose later scans are missing is shown blurred without a word.
class PictureData : public QIODevice {
public:
    explicit PictureData(QByteArrayView bytes)
        : bytes_(bytes)
    {
        // Unbuffered, so that every read is the decoder's own and none reads ahead.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }

    // Forgets the reads made so far, such as those that recognised the format.
    void forget_reads() { ran_dry_ = cut_short_ = false; }
    // Whether a read found no byte left.
    bool ran_dry() const { return ran_dry_; }
    // Whether a read got fewer bytes than it asked for.
    bool cut_short() const { return cut_short_; }

protected:
    qint64 readData(char* data, qint64 wanted) override
    {
        const qint64 count = std::clamp<qint64>(bytes_.size() - pos(), 0, wanted);
        cut_short_ = cut_short_ || count < wanted;
        ran_dry_ = ran_dry_ || (count == 0 && wanted > 0);
        if (count > 0)
            std::memcpy(data, bytes_.data() + pos(), std::size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArrayView bytes_;
    bool ran_dry_ = false;
    bool cut_short_ = false;
};

// A picture of `size` and `format` whose every byte is `fill`, for a decoder to write into.
QImage canvas(QSize size, QImage::Format format, uchar fill)
{
    QImage made(size, format);
    if (!made.isNull())
        std::memset(made.bits(), fill, std::size_t(made.sizeInBytes()));
    return made;
}

// One decoding of a picture file onto a canvas.
struct Decoding {
    QImage picture; // null when the decoder gave up
    bool ran_dry = false;
    bool cut_short = false;
    // Whether the decoder wrote into the canvas it was handed, rather than into a picture of its
    // own whose pixels it did not write would hold whatever memory held.
    bool into_canvas = false;
};

Decoding decode(QByteArrayView file, const QByteArray& format, QImage canvas)
{
    PictureData data(file);
    QImageReader reader(&data, format);
    reader.setAutoDetectImageFormat(false);
    const uchar* const handed = canvas.constBits();
    const bool read = reader.read(&canvas);
    return { read ? canvas : QImage(), data.ran_dry(), data.cut_short(),
        read && canvas.constBits() == handed };
}

// Whether some pixel of `picture` has all its bits clear, as a canvas cleared to zero holds.
bool has_cleared_pixel(const QImage& picture)
{
    const int depth = picture.depth();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        if (depth == 32) {
            const auto* pixels = reinterpret_cast<const quint32*>(line);
            if (std::find(pixels, pixels + picture.width(), 0u) != pixels + picture.width())
                return true;
        } else if (depth < 8) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelIndex(x, y) == 0)
                    return true;
            }
        } else {
            const int bytes = depth / 8;
            for (int x = 0; x < picture.width(); ++x) {
                const uchar* pixel = line + x * bytes;
                if (std::all_of(pixel, pixel + bytes, [](uchar byte) { return byte == 0; }))
                    return true;
            }
        }
    }
    return false;
}

// How many rows differ between `cleared` and `set`, the same data decoded onto a canvas of clear
// bits and onto one of set bits: rows where the decoder left pixels as it found them.
int rows_left_as_found(const QImage& cleared, const QImage& set)
{
    int rows = 0;
    const qsizetype row_bytes = qsizetype(cleared.width()) * cleared.depth() / 8;
    for (int y = 0; y < cleared.height(); ++y) {
        bool same = true;
        if (cleared.depth() < 8) {
            for (int x = 0; x < cleared.width() && same; ++x)
                same = cleared.pixelIndex(x, y) == set.pixelIndex(x, y);
        } else {
            same = std::memcmp(cleared.constScanLine(y), set.constScanLine(y), row_bytes) == 0;
        }
        rows += same ? 0 : 1;
    }
    return rows;
}

// What a BMP file's headers claim, read apart from Qt's decoder, which does not always say it:
// it refuses a size beyond its own limit of pixels as if the data were invalid, reads the 16-bit
// sizes of the oldest header as signed, and reads the pixels right after the headers when their
// offset is beyond what a signed 32-bit number holds.
struct BmpClaims {
    QSize size;
    quint32 pixels_at = 0; // the pixel data's offset from the start of the file
};

std::optional<BmpClaims> bmp_claims(QByteArrayView file, const QByteArray& format)
{
    constexpr qint64 sizes_end = 26; // the width and the height end there in every kind of header
    const bool named_bmp = format.isEmpty() || format == "bmp" || format == "dib";
    if (!named_bmp || file.size() < sizes_end || !file.startsWith("BM"))
        return std::nullopt;
    const auto at = [&](qint64 offset) { return file.data() + offset; };
    const quint32 pixels_at = qFromLittleEndian<quint32>(at(10));
    // Qt reads sizes of 32 bits from these lengths of info header, and reads any other length as
    // the oldest kind, 12 bytes whose sizes take 16 bits, unsigned.
    switch (qFromLittleEndian<quint32>(at(14))) {
    case 40:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return BmpClaims {
            QSize(qFromLittleEndian<quint16>(at(18)), qFromLittleEndian<quint16>(at(20))), pixels_at
        };
    }
    // A negative height is a picture stored top row first.
    const qint64 clamp = std::numeric_limits<int>::max();
    return BmpClaims {
        QSize(int(std::min<qint64>(qFromLittleEndian<qint32>(at(18)), clamp)),
            int(std::min<qint64>(std::abs(qint64(qFromLittleEndian<qint32>(at(22)))), clamp))),
        pixels_at
    };
}

// What Qt's reader says went wrong, in English: its own sentence is translated with the rest of
// the program.
QString decoder_reason(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("file not found");
    case QImageReader::DeviceError:
        return QStringLiteral("read error");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("not a picture in a supported format");
    case QImageReader::InvalidDataError:
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("not a picture: invalid picture data");
}

// What a picture file's header tells, once checked: the decoder that reads the file, and the
// size and layout in memory of the picture it gives.
struct Header {
    QByteArray decoder;
    QSize size;
    QImage::Format layout = QImage::Format_Invalid;
};

// The header of `content` as the decoder named `format` (or, when it is empty, the one that
// recognises the content) reads it, or why the picture cannot be shown, before any pixel is
// decoded: too large, cut short inside its header, pixel data that starts past the file's end.
std::variant<Header, Refusal> checked_header(
    QByteArrayView content, const QByteArray& format, QSize largest)
{
    const std::optional<BmpClaims> bmp = bmp_claims(content, format);
    const auto fits = [&](QSize size) {
        return size.width() <= largest.width() && size.height() <= largest.height();
    };
    if (bmp && !fits(bmp->size))
        return Refusal { too_large(bmp->size, largest) };

    PictureData data(content);
    QImageReader reader(&data, format);
    // Given a suffix, Qt would otherwise load image plug-ins one by one to ask each whether it
    // knows the suffix: every one of them for a BMP, which Qt decodes itself.
    reader.setAutoDetectImageFormat(format.isEmpty());
    if (!reader.canRead())
        return Refusal { decoder_reason(reader) };
    data.forget_reads();
    QSize size = reader.size();
    // Qt's BMP decoder gives the height of a picture stored top row first as its header does:
    // negative.
    size.setHeight(std::abs(size.height()));
    if (!size.isValid()) {
        return Refusal { data.ran_dry()
                ? QStringLiteral("truncated (the file ends inside its header)")
                : decoder_reason(reader) };
    }
    if (!fits(size))
        return Refusal { too_large(size, largest) };
    if (bmp && bmp->pixels_at > quint64(content.size()))
        return Refusal { QStringLiteral("truncated (its pixel data would start at byte %1, past "
                                        "the end of its %2 bytes)")
                             .arg(bmp->pixels_at)
                             .arg(content.size()) };
    return Header { reader.format(), size, reader.imageFormat() };
}

// The picture decoded onto a canvas of clear bits and, if some pixel of it still has its bits
// clear, again onto one of set bits: a pixel that differs between the two is one the decoder never
// wrote. This holds whatever the layout or the kind of header, without walking the file a second
// time beside the decoder. It needs Qt's decoder to write into the canvas it is handed, as Qt's
// BMP and JPEG decoders do when the canvas has the picture's size and layout; Qt does not promise
// it, so each decoding notes whether it did, and the picture file tests pin it for every layout.
struct Decodings {
    Decoding cleared;
    std::optional<Decoding> set;
};

Decodings decoded_twice(QByteArrayView content, const Header& header)
{
    Decoding cleared = decode(content, header.decoder, canvas(header.size, header.layout, 0x00));
    // The header may not tell the picture's layout in memory (a 32-bit BMP's colour masks may
    // give it an alpha channel): the first decoding tells it.
    if (!cleared.picture.isNull() && !cleared.into_canvas)
        cleared
            = decode(content, header.decoder, canvas(header.size, cleared.picture.format(), 0x00));
    if (!cleared.into_canvas || !has_cleared_pixel(cleared.picture))
        return { cleared, std::nullopt };
    return { cleared,
        decode(content, header.decoder, canvas(header.size, cleared.picture.format(), 0xff)) };
}

// Whether the decoded picture holds only what the file gives, and all of it: the picture, or why
// it cannot be shown. `complained` says whether the decoder said anything while it read.
std::variant<QImage, Refusal> verdict(
    const Header& header, const Decodings& decodings, bool complained)
{
    const Decoding& cleared = decodings.cleared;
    if (cleared.ran_dry)
        return Refusal { QStringLiteral(
            "truncated (the decoder needed more than the file holds)") };
    if (cleared.picture.isNull())
        return Refusal { QStringLiteral("not a picture: invalid picture data") };
    // libjpeg decodes damaged data to its end in grey and only says so.
    if (complained)
        return Refusal { QStringLiteral("damaged picture data") };
    const QSize size = header.size;
    if (cleared.picture.size() != size)
        return Refusal { QStringLiteral("damaged picture data (its header said %1x%2 pixels)")
                             .arg(size.width())
                             .arg(size.height()) };
    if (!cleared.into_canvas || (decodings.set && !decodings.set->into_canvas))
        return Refusal { QStringLiteral(
            "damaged picture data (its layout changes from one reading to the next)") };
    const int unwritten
        = decodings.set ? rows_left_as_found(cleared.picture, decodings.set->picture) : 0;
    // Pixels that the decoder passed over on the data's own word, as run-length data may skip
    // pixels or end before its last row, keep their clear bits: the palette's first colour, as
    // on a cleared bitmap. Only pixels it left because the data ran out make the picture
    // incomplete.
    if (unwritten > 0 && cleared.cut_short)
        return Refusal { QStringLiteral("truncated (its data gives only %1 of its %2 rows)")
                             .arg(size.height() - unwritten)
                             .arg(size.height()) };
    // Qt's BMP decoder reads exactly what each part needs, where libjpeg reads ahead: a read of
    // it that comes up short is a file cut short, even where Qt clears the rows first (4 bits a
    // pixel) so that no pixel is left as found.
    if (cleared.cut_short && (header.decoder == "bmp" || header.decoder == "dib"))
        return Refusal { QStringLiteral("truncated (its pixel data ends before its last row)") };
    return cleared.picture;
}

// The picture in `content`, read by the decoder named `format`, or why it cannot be shown, with
// what the decoder said about it.
std::variant<QImage, Refusal> decoded(
    QByteArrayView content, const QByteArray& format, QSize largest)
{
    const DecoderComplaints complaints;
    std::variant<Header, Refusal> header = checked_header(content, format, largest);
    std::variant<QImage, Refusal> result = Refusal {};
    if (const auto* checked = std::get_if<Header>(&header))
        result
            = verdict(*checked, decoded_twice(content, *checked), !complaints.messages().isEmpty());
    else
        result = std::get<Refusal>(header);
    if (auto* refusal = std::get_if<Refusal>(&result); refusal && !complaints.messages().isEmpty())
        refusal->reason
            += QStringLiteral(" [%1]").arg(complaints.messages().join(QStringLiteral("; ")));
    return result;
}
}

QImage read_picture(const QString& path, const char* what, QSize largest)
{
    // The largest picture's pixels at four bytes each, with room for its headers and colour
    // profile: no picture that fits needs more, compressed or not.
    const qint64 byte_limit = qint64(largest.width()) * largest.height() * 4 + (1 << 20);
    std::variant<QImage, Refusal> result = Refusal {};
    // A relative path would be looked up in whatever folder the program was started from.
    std::variant<QByteArray, Refusal> content = QDir::isAbsolutePath(path)
        ? file_content(path, byte_limit)
        : Refusal { QStringLiteral("not an absolute path") };
    if (auto* bytes = std::get_if<QByteArray>(&content))
        result = decoded(*bytes, QFileInfo(path).suffix().toLower().toLatin1(), largest);
    else
        result = std::get<Refusal>(content);

    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        qWarning().noquote().nospace()
            << "Cannot load the " << what << " " << path << ": " << refusal->reason;
        return {};
    }
    return std::get<QImage>(result);
}
