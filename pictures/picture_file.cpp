// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Holds back, for as long as it lives, what Qt's image decoders say on this thread; every other
// message, and those of other threads, go on to the handler that was there before. Qt decodes a
// truncated JPEG to its end in grey and says so only in a warning of its own, which does not name
// the file; a broken header gets such a warning too, on top of the program's own.
//
// The message handler belongs to the whole process: it is installed while at least one picture is
// being read on any thread, and the previous one is given back when the last read ends.
class DecoderComplaints {
public:
    DecoderComplaints()
        : outer_(current_)
    {
        {
            const std::lock_guard lock(mutex_);
            if (readers_++ == 0)
                previous_ = qInstallMessageHandler(&collect);
        }
        current_ = this;
    }
    ~DecoderComplaints()
    {
        current_ = outer_;
        const std::lock_guard lock(mutex_);
        if (--readers_ == 0)
            qInstallMessageHandler(previous_);
    }
    DecoderComplaints(const DecoderComplaints&) = delete;
    DecoderComplaints& operator=(const DecoderComplaints&) = delete;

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
        if (current_ && (type == QtWarningMsg || type == QtCriticalMsg)
            && from_a_decoder(context)) {
            current_->messages_ << message;
            return;
        }
        if (const QtMessageHandler previous = previous_)
            previous(type, context, message);
    }

    static inline std::mutex mutex_;
    static inline int readers_ = 0;
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
    static inline thread_local DecoderComplaints* current_ = nullptr;
    DecoderComplaints* outer_;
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

// Why a BMP file cannot be shown, if its header says so: larger than `largest`, or data that ends
// before what its header promises (Qt's decoder would leave the pixels it did not find as whatever
// memory held, and call the picture read). Qt refuses pictures beyond its own limits before it
// says their size, so the size is read here. A header Qt cannot read at all is left for Qt to
// refuse.
std::optional<QString> bmp_refusal(QByteArrayView file, QSize largest)
{
    const auto byte = [&](qint64 at) { return uchar(file[at]); };
    const auto u16 = [&](qint64 at) { return qFromLittleEndian<quint16>(file.data() + at); };
    const auto u32 = [&](qint64 at) { return qFromLittleEndian<quint32>(file.data() + at); };
    const auto i32 = [&](qint64 at) { return qFromLittleEndian<qint32>(file.data() + at); };
    const qint64 size = file.size();
    const QString truncated_header = QStringLiteral("truncated (the file ends inside its header)");

    constexpr qint64 file_header = 14;
    if (size < file_header + 4)
        return truncated_header;
    const qint64 pixels_at = u32(10);
    const qint64 info_size = u32(14);
    const bool core = info_size == 12; // the oldest header, with 16-bit sizes and 3-byte colours
    if (!core && info_size < 40)
        return std::nullopt;
    qint64 header_end = file_header + info_size;
    if (size < header_end)
        return truncated_header;

    const qint64 width = core ? u16(18) : i32(18);
    const qint64 height = core ? u16(20) : i32(22);
    const int depth = core ? u16(24) : u16(28);
    const quint32 compression = core ? 0 : u32(30);
    const quint32 colours_used = core ? 0 : u32(46);
    if (info_size == 40 && compression == 3)
        header_end += 12; // the colour masks follow the header
    const qint64 colour_count = depth <= 8 ? (colours_used ? colours_used : 1 << depth) : 0;
    const qint64 palette_end = header_end + colour_count * (core ? 3 : 4);
    if (size < palette_end)
        return truncated_header;
    if (width <= 0 || height == 0 || depth == 0 || colour_count > 256)
        return std::nullopt;
    if (width > largest.width() || std::abs(height) > largest.height())
        return too_large(QSize(int(std::min<qint64>(width, INT_MAX)),
                             int(std::min<qint64>(std::abs(height), INT_MAX))),
            largest);
    if (pixels_at > size)
        return QStringLiteral("truncated (its pixel data would start past the end of the file)");
    // Qt reads the pixels from their offset, or right after the colours when the offset points
    // into them.
    const qint64 start = std::max(pixels_at, palette_end);
    const qint64 rows = std::abs(height);

    if (compression == 0 || compression == 3) {
        const qint64 row_bytes = (width * depth + 31) / 32 * 4;
        if (size - start < row_bytes * rows)
            return QStringLiteral("truncated (its pixel data ends %1 bytes before its last row)")
                .arg(row_bytes * rows - (size - start));
        return std::nullopt;
    }
    const bool rle8 = compression == 1 && depth == 8;
    const bool rle4 = compression == 2 && depth == 4;
    if (!rle8 && !rle4)
        return std::nullopt;

    // Walks the run-length data as Qt's decoder does, counting the pixels each row gets. Qt
    // writes the rows from the end of its buffer and keeps each run within the end of the first
    // row it fills; the walk keeps the same bounds so that it reads the same bytes.
    const QString truncated_runs
        = QStringLiteral("truncated (its run-length data ends before its last row)");
    const QString unset_pixels
        = QStringLiteral("truncated (its run-length data leaves pixels without a colour)");
    const qint64 line = (width + 3) / 4 * 4;
    const qint64 run_end = (rows - 1) * line + width;
    qint64 at = start;
    qint64 x = 0;
    qint64 y = 0;
    qint64 written = (rows - 1) * line; // where the next pixel goes in Qt's buffer
    const auto complete = [&] { return y >= rows || (y == rows - 1 && x >= width); };
    const auto clamp = [&](qint64 count) { return std::min(count, run_end - written); };
    while (y < rows) {
        if (at == size)
            return complete() ? std::nullopt : std::optional(truncated_runs);
        if (at + 1 == size)
            return truncated_runs; // Qt would repeat a colour it could not read
        const qint64 count = byte(at);
        const qint64 code = byte(at + 1);
        at += 2;
        if (count > 0) { // a run of one colour (RLE8) or of two alternating ones (RLE4)
            const qint64 pixels = clamp(count);
            x += pixels;
            written += pixels;
            continue;
        }
        switch (code) {
        case 0: // end of a row
            if (x < width)
                return unset_pixels;
            x = 0;
            ++y;
            written = (rows - 1 - y) * line;
            break;
        case 1: // end of the picture
            return complete() ? std::nullopt : std::optional(unset_pixels);
        case 2: // a jump over pixels, which keep no colour
            return unset_pixels;
        default: { // pixels given one by one, padded to an even number of bytes
            const qint64 pixels = clamp(code);
            const qint64 bytes = rle8 ? pixels : (pixels + 1) / 2;
            const qint64 padded = bytes + (bytes & 1);
            if (size - at < padded)
                return truncated_runs;
            at += padded;
            x += pixels;
            written += pixels;
        }
        }
    }
    return std::nullopt;
}

// Qt's own reason is translated with the rest of the program; the log stays in English.
QString decoder_reason(const QImageReader& reader)
{
    const QString qt_reason = reader.errorString();
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("file not found");
    case QImageReader::DeviceError:
        return QStringLiteral("read error (%1)").arg(qt_reason);
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("not a picture in a supported format (%1)").arg(qt_reason);
    case QImageReader::InvalidDataError:
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("not a picture: invalid picture data (%1)").arg(qt_reason);
}

// The reason a picture cannot be decoded from `content`, or the picture itself, by the decoder
// that `suffix` names; without a suffix, by the one that recognises the content.
std::variant<QImage, Refusal> decoded(QByteArray content, const QString& suffix, QSize largest)
{
    const DecoderComplaints listening;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, suffix.toLower().toLatin1());
    // Given a suffix, Qt would otherwise load image plug-ins one by one to ask each whether it
    // knows the suffix: every one of them for a BMP, which Qt decodes itself.
    reader.setAutoDetectImageFormat(suffix.isEmpty());
    // Qt's decoders say when the data ran out (libjpeg: "Premature end of JPEG file"), but not in
    // their error codes.
    const auto cut_off = [&] {
        return listening.messages().join(u' ').contains(u"premature end", Qt::CaseInsensitive);
    };
    const auto refused = [&](QString reason) {
        if (!listening.messages().isEmpty())
            reason += QStringLiteral(" [%1]").arg(listening.messages().join(QStringLiteral("; ")));
        return Refusal { reason };
    };
    const auto undecodable = [&] {
        if (cut_off())
            return refused(QStringLiteral("truncated"));
        // Qt's JPEG decoder does not always say that the data ran out; a JPEG ends with its
        // end-of-picture marker.
        if (content.startsWith("\xff\xd8") && !content.contains("\xff\xd9"))
            return refused(
                QStringLiteral("truncated (the file ends before its end-of-picture marker)"));
        return refused(decoder_reason(reader));
    };

    if (!reader.canRead())
        return undecodable();
    if (reader.format() == "bmp") {
        if (const std::optional<QString> refusal = bmp_refusal(content, largest))
            return refused(*refusal);
    }
    const QSize size = reader.size();
    if (!size.isValid())
        return undecodable();
    if (size.width() > largest.width() || size.height() > largest.height())
        return refused(too_large(size, largest));

    const QImage picture = reader.read();
    if (picture.isNull())
        return undecodable();
    // Qt decodes a cut-off picture to its end in grey: half a picture is not the picture.
    if (!listening.messages().isEmpty())
        return refused(
            cut_off() ? QStringLiteral("truncated") : QStringLiteral("damaged picture data"));
    if (picture.size() != size)
        return refused(QStringLiteral("damaged picture data (its header said %1x%2 pixels)")
                           .arg(size.width())
                           .arg(size.height()));
    return picture;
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
        result = decoded(std::move(*bytes), QFileInfo(path).suffix(), largest);
    else
        result = std::get<Refusal>(content);

    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        qWarning().noquote().nospace()
            << "Cannot load the " << what << " " << path << ": " << refusal->reason;
        return {};
    }
    return std::get<QImage>(result);
}
