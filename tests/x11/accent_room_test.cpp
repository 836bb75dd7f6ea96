// SPDX-License-Identifier: MIT
// The calculator panel's accented capitals as the X server shows them, at every scale from 100 %
// to 200 %: the completion list, the ▾ list, the place field and the note. The pixels are read
// back from the screen, where a clipped accent shows as rows missing above its capital.

#include "reading_window/reading_window.h"
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Ink: a pixel that stands out from the background by more than a faint edge of antialiasing.
bool is_ink(QRgb pixel, QRgb background)
{
    const int difference = std::max({ std::abs(qRed(pixel) - qRed(background)),
        std::abs(qGreen(pixel) - qGreen(background)), std::abs(qBlue(pixel) - qBlue(background)) });
    return difference > 96;
}

// The colour most pixels of `image` have.
QRgb background_of(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int seen = -1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > seen) {
            most = count.key();
            seen = count.value();
        }
    return most;
}

// The rows, top and bottom, that hold ink in `columns` of `image`, moved right by `shift`.
struct InkRows {
    int top = 0;
    int bottom = -1;
    int height() const { return bottom - top + 1; }
};
std::optional<InkRows> ink_rows(
    const QImage& image, QRgb background, const std::vector<int>& columns, int shift)
{
    InkRows rows { image.height(), -1 };
    for (const int column : columns) {
        const int x = column + shift;
        if (x < 0 || x >= image.width())
            continue;
        for (int y = 0; y < image.height(); ++y)
            if (is_ink(image.pixel(x, y), background)) {
                rows.top = std::min(rows.top, y);
                rows.bottom = std::max(rows.bottom, y);
            }
    }
    if (rows.bottom < 0)
        return std::nullopt;
    return rows;
}

// How many pixels of ink each column of `image` holds.
std::vector<int> ink_per_column(const QImage& image, QRgb background)
{
    std::vector<int> counts(image.width(), 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            counts[x] += is_ink(image.pixel(x, y), background) ? 1 : 0;
    return counts;
}

// How far right the text whose columns hold `drawn` ink stands in `shown`: where the two overlap
// best.
int best_shift(const std::vector<int>& drawn, const std::vector<int>& shown)
{
    const int drawn_width = static_cast<int>(drawn.size());
    const int shown_width = static_cast<int>(shown.size());
    int best = 0;
    long best_overlap = -1;
    for (int shift = -drawn_width; shift < shown_width; ++shift) {
        long overlap = 0;
        for (int x = std::max(0, -shift); x < drawn_width && x + shift < shown_width; ++x)
            overlap += std::min(drawn[x], shown[x + shift]);
        if (overlap > best_overlap) {
            best_overlap = overlap;
            best = shift;
        }
    }
    return best;
}

// `text` drawn in `colours` (text, then background) in `font` at `ratio` device pixels to the
// pixel, on a canvas with room all around `room_for`, which `text` begins.
struct Colours {
    QColor text;
    QColor background;
};
QImage drawn_with_room(const QFont& font, qreal ratio, const Colours& colours,
    const QString& room_for, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QSizeF room(metrics.horizontalAdvance(room_for) + 40, metrics.height() * 3);
    QImage drawn((room * ratio).toSize(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(colours.background);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(colours.text);
    painter.drawText(QPointF(20, metrics.height() * 1.5), text);
    return drawn;
}

// What the screen shows in `area` of `widget`, in the screen's own pixels.
QImage on_screen(const QWidget& widget, const QRect& area)
{
    const QPoint corner = widget.mapToGlobal(area.topLeft());
    QScreen* screen = widget.screen();
    return screen->grabWindow(0, corner.x(), corner.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The colours a list or a field draws its text in.
Colours colours_of(const QWidget& widget)
{
    return { widget.palette().color(QPalette::Text), widget.palette().color(QPalette::Base) };
}

} // namespace

class AccentRoomTest : public QObject, WindowFixture {
    Q_OBJECT

    QWidget* panel() const { return element(*reading_, "ShockwaveCtl1"); }
    QLineEdit* place_text() const
    {
        return element<QComboBox>(*reading_, "birth_place")->lineEdit();
    }

    // Checks that the accented capital `capital` of `text`, drawn in `font` and `colours` within
    // `area` of `widget` (its first line, for a label), shows whole on the screen: the capital's
    // own columns hold as many rows of ink there as when the text is drawn with room to spare, in
    // the same face, colours and scale.
    void shows_capital_whole(QWidget& widget, QRect area, const QFont& font, const Colours& colours,
        const QString& text, qsizetype capital)
    {
        const qreal ratio = widget.devicePixelRatioF();
        const QRgb background = colours.background.rgb();
        const QImage drawn = drawn_with_room(font, ratio, colours, text, text);
        const std::vector<int> drawn_columns = ink_per_column(drawn, background);
        const std::vector<int> with_capital = ink_per_column(
            drawn_with_room(font, ratio, colours, text, text.left(capital + 1)), background);
        const std::vector<int> without_capital = ink_per_column(
            drawn_with_room(font, ratio, colours, text, text.left(capital)), background);
        // The columns only the capital inks: none of the letters before it or after it.
        std::vector<int> capital_columns;
        for (int x = 0; x < drawn.width(); ++x)
            if (with_capital[x] > 0 && without_capital[x] == 0
                && drawn_columns[x] == with_capital[x])
                capital_columns.push_back(x);
        QVERIFY(!capital_columns.empty());
        const std::optional<InkRows> expected = ink_rows(drawn, background, capital_columns, 0);
        QVERIFY(expected);

        QImage shown;
        std::optional<InkRows> seen;
        int attempts = 0;
        const auto read_back = [&] {
            ++attempts;
            // Painted now and sent to the X server, which answers the grab after it.
            widget.repaint();
            shown = on_screen(widget, area);
            // A widget that is not drawn yet shows what lies under it.
            if (background_of(shown) != background)
                return false;
            const int shift = best_shift(drawn_columns, ink_per_column(shown, background));
            seen = ink_rows(shown, background, capital_columns, shift);
            // Until a repaint that is still on its way to the screen has come, a part of the text
            // may show as it was before.
            return seen && seen->height() == expected->height();
        };
        // The last reading says how much is missing when the whole capital never shows.
        if (!QTest::qWaitFor(read_back, 2000))
            QVERIFY2(seen, "the text is not on the screen");
        qInfo("%s: %d rows on screen, %d drawn with room (scale %.2f, %d reading(s))",
            qPrintable(text.left(20)), seen->height(), expected->height(), ratio, attempts);
        // More rows would be something else drawn in the capital's columns, which the check
        // must not take for its accent.
        QVERIFY2(seen->height() <= expected->height(), "more than the capital in its columns");
        QVERIFY2(seen->height() == expected->height(),
            qPrintable(QStringLiteral("« %1 » at %2: %3 row(s) of %4 cut off")
                           .arg(text)
                           .arg(ratio)
                           .arg(expected->height() - seen->height())
                           .arg(text.at(capital))));
    }

private slots:
    void init()
    {
        start_fixture();
        reading_ = new ReadingWindow(folder_->path());
        reading_->show();
        QVERIFY(QTest::qWaitForWindowExposed(reading_));
        // The panel in the screen's top left corner, where it fits at every scale.
        const QPoint panel_corner = panel()->mapTo(reading_, QPoint(0, 0));
        reading_->move(QPoint(8, 8) - panel_corner);
        QTRY_COMPARE(panel()->mapToGlobal(QPoint(0, 0)), QPoint(8, 8));
        retype(element<QLineEdit>(*reading_, "birth_date"), QStringLiteral("05/08/1990"));
    }
    void cleanup() { end_fixture(); }

    void completion_rows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("row");
        QTest::newRow("Épinal") << "pinal"
                                << "Épinal";
        QTest::newRow("États-Unis") << "Springfield"
                                    << "Springfield (Illinois, États-Unis)";
        QTest::newRow("Îles Salomon") << "Honiara"
                                      << "Honiara (Îles Salomon)";
    }
    void completion_rows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, row);
        QLineEdit* field = place_text();
        retype(field, typed);
        QAbstractItemView* list = field->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, row, 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->scrollTo(found.first());
        // Unmarked, on the list's own background.
        list->selectionModel()->clear();
        const QRect rect = list->visualRect(found.first());
        QVERIFY(list->viewport()->rect().contains(rect));
        shows_capital_whole(*list->viewport(), rect, list->font(), colours_of(*list), row,
            row.indexOf(QRegularExpression("[ÉÎ]")));
    }

    void list_rows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("Épinal") << "Épinal";
        QTest::newRow("Évry-Courcouronnes") << "Évry-Courcouronnes";
    }
    void list_rows()
    {
        QFETCH(QString, row);
        auto* places = element<QComboBox>(*reading_, "birth_place");
        places->showPopup();
        QAbstractItemView* list = places->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex found = list->model()->index(places->findText(row), 0);
        QVERIFY(found.isValid());
        list->scrollTo(found, QAbstractItemView::PositionAtCenter);
        const QRect rect = list->visualRect(found);
        QVERIFY(list->viewport()->rect().contains(rect));
        shows_capital_whole(*list->viewport(), rect, list->font(), colours_of(*list), row, 0);
        places->hidePopup();
    }

    void fields_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("place") << QByteArray("birth_place") << "Épinal";
        QTest::newRow("date") << QByteArray("birth_date") << "3 DÉC 1985";
    }
    void fields()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QWidget* holder = element(*reading_, field.constData());
        auto* line = qobject_cast<QLineEdit*>(holder);
        if (auto* combo = qobject_cast<QComboBox*>(holder))
            line = combo->lineEdit();
        QVERIFY(line);
        retype(line, text);
        if (QCompleter* completer = line->completer())
            completer->popup()->hide();
        QCOMPARE(line->text(), text);
        line->setCursorPosition(0);
        line->deselect();
        // Inside the focus frame, which stands over the field's edge.
        shows_capital_whole(*line, line->rect().adjusted(2, 2, -2, -2), line->font(),
            colours_of(*line), text, text.indexOf(QRegularExpression("[ÉÀ]")));
    }

    void note()
    {
        retype(element<QLineEdit>(*reading_, "birth_date"), QStringLiteral("30/12/2011"));
        retype(element<QLineEdit>(*reading_, "birth_time"), QStringLiteral("08:22"));
        retype(place_text(), QStringLiteral("Apia"));
        place_text()->completer()->popup()->hide();
        auto* note = element<QLabel>(*reading_, "result_note");
        QVERIFY2(note->text().startsWith(u"À Apia"), qPrintable(note->text()));
        // Its first line, all of the label above it included.
        const QFontMetrics metrics(note->font());
        const QRect first_line(0, 0, note->width(), note->contentsRect().top() + metrics.height());
        // White on the panel's blue, which shows through the label.
        shows_capital_whole(*note, first_line, note->font(),
            { note->palette().color(QPalette::WindowText), QColor(0, 0, 255) }, note->text(), 0);
    }
};

int main(int argc, char** argv)
{
    // Qt reads the scale once, as the application starts: each scale runs in a process of its own.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        QCoreApplication parent(argc, argv);
        int failed = 0;
        for (const char* scale : { "1", "1.25", "1.5", "1.75", "2" }) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), parent.arguments().mid(1));
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
                || child.exitCode() != 0) {
                std::printf("FAIL: at scale %s\n", scale);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    }
    QApplication application(argc, argv);
    AccentRoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accent_room_test.moc"
