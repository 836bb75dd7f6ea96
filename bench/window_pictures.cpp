// SPDX-License-Identifier: MIT
// What the reading window shows, picture by picture, so that a change meant only to make painting
// faster can be checked for the pixels it must not change:
//   window_pictures FOLDER              writes the pictures into FOLDER
//   window_pictures FOLDER REFERENCE    writes them, then compares each with REFERENCE's copy
// Readings are replayed from fixed seeds, through every phase, with every passage shown at least
// once. Each step is taken twice: as the window system holds it after the window repainted only
// what changed ("-screen"), and repainted whole by QWidget::grab ("-grab"). The two runs of a
// comparison are fair when taken on one machine, with the same faces, on one platform (offscreen
// unless told another).
#include "horoscope/passages.h"
#include "support/window_driver.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSet>

#include <cstdio>

namespace {

struct Step {
    QString name;
    QImage screen;
    QImage grab;
};

QImage as_compared(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

Step picture(ReadingWindow& window, const QString& name)
{
    QCoreApplication::processEvents();
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    return { name, as_compared(screen), as_compared(window.grab().toImage()) };
}

// The number of pixels in which `image` and the picture in `path` differ, or -1 when they cannot
// be compared.
long differing_pixels(const QImage& image, const QString& path)
{
    const QImage reference = as_compared(QImage(path));
    if (reference.size() != image.size())
        return -1;
    long differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* reference_row = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            differing += row[x] != reference_row[x];
    }
    return differing;
}

std::vector<Step> take_steps()
{
    ReadingWindow window(QCoreApplication::applicationDirPath());
    std::uint64_t seed = 0;
    window.set_seed_source([&seed] { return seed; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The reading window was never shown");
    std::vector<Step> steps { picture(window, "entry") };
    QSet<QString> passages_shown;
    const std::array boxes { "Check1", "Check2", "Check3", "Check4", "Check5" };
    const std::array entries { "Lion", "Balance", "Poissons", "Gémeaux" };
    // With these seeds, every passage of the three tables comes up.
    constexpr int readings = 100;
    for (int reading = 0; reading < readings; ++reading) {
        seed = std::uint64_t(reading);
        const QString prefix = QStringLiteral("reading%1-").arg(reading, 2, 10, QChar(u'0'));
        const bool typed = reading % 3 != 2; // some readings are submitted without a sign
        if (typed) {
            type_into(element<QComboBox>(window, "Combo1"), entries[reading % entries.size()]);
            type_into(
                element<QComboBox>(window, "Combo2"), entries[(reading + 1) % entries.size()]);
            type_into(element<QComboBox>(window, "Combo3"), QString::number(reading % 3 + 1));
        }
        if (reading < 4)
            steps.push_back(picture(window, prefix + "typed"));
        click(element(window, "Command1"));
        for (const char* passage : { "Label7", "Label14", "Label15" })
            passages_shown.insert(element<QLabel>(window, passage)->text());
        steps.push_back(picture(window, prefix + "rating"));
        click(element(window, boxes[reading % boxes.size()]));
        if (reading < 6)
            steps.push_back(picture(window, prefix + "rated"));
        click(element(window, "Command2"));
        if (reading < 6)
            steps.push_back(picture(window, prefix + "entry"));
    }
    if (passages_shown.size() != 3 * profile_count)
        qFatal("Only %d of the passages were shown", int(passages_shown.size()));
    return steps;
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures taken on an X server differ from offscreen ones by thousands of pixels with no
    // change to the painting, so the pictures are taken offscreen unless told another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    set_up_program();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [REFERENCE]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        qFatal("Cannot make the folder %s", argv[1]);
    const std::vector<Step> steps = take_steps();
    int failures = 0;
    for (const Step& step : steps) {
        for (const auto& [kind, image] :
            { std::pair { "screen", step.screen }, { "grab", step.grab } }) {
            const QString file = QStringLiteral("%1-%2.png").arg(step.name, QLatin1String(kind));
            if (!image.save(folder.filePath(file)))
                qFatal("Cannot write %s", qPrintable(folder.filePath(file)));
            if (argc == 3) {
                const long differing
                    = differing_pixels(image, QDir(QString::fromLocal8Bit(argv[2])).filePath(file));
                if (differing != 0) {
                    ++failures;
                    std::printf("%s: %ld pixels differ\n", qPrintable(file), differing);
                }
            }
        }
    }
    std::printf("%zu pictures", 2 * steps.size());
    if (argc == 3)
        std::printf(", %d differ from the reference", failures);
    std::printf("\n");
    return failures == 0 ? 0 : 1;
}
