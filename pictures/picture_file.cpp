// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"

#include <QDebug>
#include <QImageReader>
#include <QStringList>

#include <cstring>

namespace {
// Holds back what Qt's image decoders say for as long as it lives; every other message goes on to
// the handler that was there before. Qt decodes a truncated JPEG to its end in grey and says so
// only in a warning of its own, which does not name the file; a refused size or a broken header
// gets such a warning too, on top of the program's own. The program has one thread, so swapping
// the handler for the time of one read is safe.
class DecoderComplaints {
public:
    DecoderComplaints()
        : previous_(qInstallMessageHandler(&collect))
    {
        current_ = this;
    }
    ~DecoderComplaints()
    {
        current_ = nullptr;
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
        if (!current_)
            return;
        if (type != QtDebugMsg && type != QtInfoMsg && from_a_decoder(context))
            current_->messages_ << message;
        else if (current_->previous_)
            current_->previous_(type, context, message);
    }

    static inline DecoderComplaints* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList messages_;
};

// Qt's own reason is translated with the rest of the program; the log stays in English.
const char* reason_in_english(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return "file not found";
    case QImageReader::DeviceError:
        return "file not readable";
    case QImageReader::UnsupportedFormatError:
        return "not a picture in a supported format";
    case QImageReader::InvalidDataError:
        return "invalid or too large picture data";
    case QImageReader::UnknownError:
        break;
    }
    return "unknown error";
}
}

QImage read_picture(const QString& path, const char* what)
{
    QImageReader reader(path);
    QImage picture;
    QStringList complaints;
    {
        const DecoderComplaints listening;
        picture = reader.read();
        complaints = listening.messages();
    }
    if (picture.isNull()) {
        qWarning().noquote().nospace()
            << "Cannot load the " << what << " " << path << ": "
            << reason_in_english(reader.error()) << " (" << reader.errorString() << ")";
        return {};
    }
    if (!complaints.isEmpty()) {
        // Qt decodes a cut-off picture to its end in grey: half a picture is not the picture.
        qWarning().noquote().nospace()
            << "Cannot load the " << what << " " << path << ": damaged picture data ("
            << complaints.join(QStringLiteral("; ")) << ")";
        return {};
    }
    return picture;
}
