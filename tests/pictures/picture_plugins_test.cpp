// SPDX-License-Identifier: MIT
// Which of Qt's image plug-ins reading a picture loads. A process loads a plug-in once and keeps
// it, so these cases run in a process of their own, in order, before anything else reads a
// picture.
#include "pictures/picture_file.h"
#include "support/picture_bytes.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace picture_bytes;

namespace {
constexpr QSize largest { 40, 30 };

// Whether some image plug-in of Qt's is loaded into this process.
bool image_plugin_loaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("Cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

QString written(const QTemporaryDir& folder, const QString& name, const QByteArray& data)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() ? path : QString();
}
}

class PicturePluginsTest : public QObject {
    Q_OBJECT

private slots:
    // A picture named by its suffix goes straight to its decoder. Qt decodes a BMP itself, so no
    // image plug-in is loaded for it: Qt would otherwise load every installed one and ask each in
    // turn whether it knows the suffix.
    void loads_no_plugin_for_a_named_bmp()
    {
        QVERIFY2(!image_plugin_loaded(), "A plug-in was loaded before the first case");
        const QTemporaryDir folder;
        const QString path = written(folder, "runs.bmp", rle_bmp(8, 40, 30, full_rows(8, 40, 30)));
        QVERIFY(!read_picture(path, "test picture", largest).isNull());
        QVERIFY(!image_plugin_loaded());
    }

    // A JPEG needs Qt's JPEG plug-in: the way the case above looks for plug-ins sees it.
    void loads_the_plugin_of_a_named_jpeg()
    {
        QImage picture(largest, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(QImageWriter(&buffer, "JPEG").write(picture));
        const QTemporaryDir folder;
        QVERIFY(
            !read_picture(written(folder, "plain.jpg", jpeg), "test picture", largest).isNull());
        QVERIFY(image_plugin_loaded());
    }
};

QTEST_GUILESS_MAIN(PicturePluginsTest)
#include "picture_plugins_test.moc"
