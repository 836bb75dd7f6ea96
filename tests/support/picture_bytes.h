// SPDX-License-Identifier: MIT
#pragma once

// Picture files made byte by byte, some of them made to lie about themselves, for the tests of
// picture reading and for the seeds of its fuzz target.

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>

// The builders of files made byte by byte.
namespace picture_bytes {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray made;
    for (const int value : values)
        made += char(value);
    return made;
}

inline QByteArray u16(quint32 value)
{
    return bytes({ int(value & 0xff), int(value >> 8 & 0xff) });
}
inline QByteArray u32(quint32 value) { return u16(value & 0xffff) + u16(value >> 16); }

// A BMP file: its file header, then `header` (the info header with whatever follows it: colour
// masks, palette), then `pixels`. The pixel data starts right after `header` unless `pixels_at`
// says otherwise.
inline QByteArray bmp_file(const QByteArray& header, const QByteArray& pixels, int pixels_at = -1)
{
    const int at = pixels_at >= 0 ? pixels_at : 14 + int(header.size());
    const QByteArray gap(qMax(0, at - 14 - int(header.size())), '\0');
    return "BM" + u32(quint32(14 + header.size() + gap.size() + pixels.size())) + u32(0)
        + u32(quint32(at)) + header + gap + pixels;
}

// The 40-byte info header of Windows 3 and later, or the same fields at the start of a longer
// header of `size` bytes (such as the 64 bytes of OS/2 2), the rest left at zero.
inline QByteArray info_header(
    int width, int height, int depth, int compression = 0, int colours_used = 0, int size = 40)
{
    QByteArray header = u32(quint32(size)) + u32(quint32(width)) + u32(quint32(height)) + u16(1)
        + u16(quint32(depth)) + u32(quint32(compression)) + u32(0) + u32(2835) + u32(2835)
        + u32(quint32(colours_used)) + u32(0);
    header.resize(qMax(size, 40), '\0');
    return header;
}

// The oldest info header, 12 bytes with 16-bit sizes (OS/2 1 and Windows 2), claiming to be
// `size` bytes long: any other length than 12 is not a header Qt knows, which Qt reads as this
// one. The header takes `size` bytes in the file, and at least the 12 it is read from.
inline QByteArray core_header(int width, int height, int depth, int size = 12)
{
    QByteArray header = u32(quint32(size)) + u16(quint32(width)) + u16(quint32(height)) + u16(1)
        + u16(quint32(depth));
    header.resize(qMax(size, 12), '\0');
    return header;
}

// A palette of `count` colours, four bytes each (three with `core`): entry 0 is pure blue, the
// others grey, entry i of grey i.
inline QByteArray palette(int count, bool core = false)
{
    QByteArray colours;
    for (int entry = 0; entry < count; ++entry) {
        const int grey = entry;
        colours += entry == 0 ? bytes({ 255, 0, 0 }) : bytes({ grey, grey, grey });
        if (!core)
            colours += '\0';
    }
    return colours;
}

// The colour of palette entry `entry` of `palette`.
constexpr QRgb palette_colour(int entry)
{
    return entry == 0 ? qRgb(0, 0, 255) : qRgb(entry, entry, entry);
}

// The pixels of a `width` x `height` 24-bit picture, rows bottom first, each padded to four bytes;
// the pixel at x, y (y from the top) is pattern_colour(x, y).
constexpr QRgb pattern_colour(int x, int y)
{
    return qRgb(x * 6 % 256, y * 8 % 256, (x * 7 + y * 13) % 256);
}

inline QByteArray rows_24(int width, int height)
{
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = pattern_colour(x, y);
            row += bytes({ qBlue(colour), qGreen(colour), qRed(colour) });
        }
        row.resize((row.size() + 3) / 4 * 4, '\0');
        rows += row;
    }
    return rows;
}

// The same rows, top row first, for a header whose height is negative.
inline QByteArray rows_24_top_down(int width, int height)
{
    QByteArray rows;
    const QByteArray bottom_up = rows_24(width, height);
    const int row_bytes = int(bottom_up.size()) / height;
    for (int y = height - 1; y >= 0; --y)
        rows += bottom_up.mid(y * row_bytes, row_bytes);
    return rows;
}

// A run-length BMP of `width` x `height`, 8 bits a pixel (RLE8) or 4 (RLE4), with palette() and
// the given run data.
inline QByteArray rle_bmp(int depth, int width, int height, const QByteArray& runs)
{
    const int colours = 1 << depth;
    return bmp_file(
        info_header(width, height, depth, depth == 8 ? 1 : 2, colours) + palette(colours), runs);
}

// Run data for `rows` rows of `width` pixels, row y (from the bottom) all of colour 1 + y, each
// row ended; in RLE4 the colour byte holds that colour twice.
inline QByteArray full_rows(int depth, int width, int rows)
{
    QByteArray runs;
    for (int y = 0; y < rows; ++y) {
        const int colour = depth == 8 ? 1 + y : (1 + y % 15) * 0x11;
        runs += bytes({ width, colour, 0, 0 });
    }
    return runs;
}

inline const QByteArray end_of_bitmap = bytes({ 0, 1 });

// `jpeg` up to the end of its first scan: the marker segments before it and its data, nothing
// after. Of a progressive JPEG this is a whole, coarse picture with no end-of-picture marker.
inline QByteArray first_scan_only(const QByteArray& jpeg)
{
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff && uchar(jpeg[at + 1]) != 0xda)
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    if (at + 4 > jpeg.size())
        qFatal("The JPEG has no scan");
    at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    // The scan's data ends at the first marker that is neither a stuffed 0xff nor a restart.
    for (; at + 1 < jpeg.size(); ++at) {
        const uchar next = uchar(jpeg[at + 1]);
        if (uchar(jpeg[at]) == 0xff && next != 0 && (next < 0xd0 || next > 0xd7))
            return jpeg.left(at);
    }
    qFatal("The JPEG's first scan does not end");
}
}

// `jpeg` with the frame size in its start-of-frame header replaced: the header then claims a
// picture of that size while the data stays the same.
inline QByteArray with_frame_size(QByteArray jpeg, quint16 width, quint16 height)
{
    int at = 2; // past the start-of-image marker
    while (at + 9 < jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xff);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xff);
            return jpeg;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    qFatal("The JPEG has no baseline or progressive frame header");
}
