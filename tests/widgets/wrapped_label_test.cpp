// SPDX-License-Identifier: MIT
#include "horoscope/passages.h"
#include "startup/startup.h"
#include "widgets/wrapped_label.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
// A panel as the reading window shows one: white text in the passages' font on blue.
const QString panel_style = QStringLiteral("QLabel { color: white; font: 13px \"Lucida Sans\"; }");
constexpr Qt::Alignment passage_alignment = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop;

// A label of type `Label` alone on a blue panel of its size.
template <typename Label> struct Panel {
    explicit Panel(QSize size, Qt::Alignment alignment = passage_alignment)
    {
        panel.setAutoFillBackground(true);
        QPalette blue = panel.palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        panel.setPalette(blue);
        panel.setStyleSheet(panel_style);
        panel.resize(size);
        label = new Label(&panel);
        label->setAlignment(alignment);
        label->setWordWrap(true);
        label->resize(size);
    }
    QImage picture(const QString& text)
    {
        label->setText(text);
        return picture();
    }
    QImage picture() { return panel.grab().toImage(); }

    QWidget panel;
    Label* label;
};

// What QLabel itself shows of `text` in a label of `size`.
QImage as_qlabel_shows(const QString& text, QSize size, Qt::Alignment alignment = passage_alignment)
{
    return Panel<QLabel>(size, alignment).picture(text);
}

constexpr QSize passage_size { 393, 185 };
}

class WrappedLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { set_up_program(); }

    void draws_what_qlabel_draws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<int>("margin");
        const std::array tables { &expression_passages, &intime_passages, &realisation_passages };
        for (int table = 0; table < int(tables.size()); ++table) {
            for (int row = 0; row < profile_count; ++row)
                QTest::addRow("passage %d of table %d", row, table)
                    << (*tables[table])[row].toString() << passage_size << passage_alignment << 0;
        }
        QTest::newRow("line breaks") << QStringLiteral("Première ligne\nDeuxième\rligne\r\nfin")
                                     << passage_size << passage_alignment << 0;
        QTest::newRow("taller than the label: the last line is cut")
            << expression_passages[0].toString() << QSize(393, 50) << passage_alignment << 0;
        QTest::newRow("taller than the space inside its margins")
            << expression_passages[0].toString() << QSize(393, 40) << passage_alignment << 8;
        QTest::newRow("a word wider than the label")
            << QStringLiteral("Anticonstitutionnellement incompréhensible") << QSize(60, 80)
            << passage_alignment << 0;
        QTest::newRow("narrower than a letter")
            << QStringLiteral("Vous") << QSize(3, 40) << passage_alignment << 0;
        QTest::newRow("empty") << QString() << passage_size << passage_alignment << 0;
        // Left to QLabel, but shown all the same.
        QTest::newRow("centred") << intime_passages[1].toString() << passage_size
                                 << Qt::Alignment(Qt::AlignCenter) << 0;
        QTest::newRow("a tab") << QStringLiteral("Première\tligne") << passage_size
                               << passage_alignment << 0;
        QTest::newRow("rich text")
            << QStringLiteral("<b>Intime</b> : vous") << passage_size << passage_alignment << 0;
    }
    void draws_what_qlabel_draws()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(int, margin);
        Panel<WrappedLabel> passage(size, alignment);
        passage.label->setMargin(margin);
        Panel<QLabel> reference(size, alignment);
        reference.label->setMargin(margin);
        QCOMPARE(passage.picture(text), reference.picture(text));
    }

    // A label that names another control, and underlines its shortcut letter when it has one.
    void draws_what_qlabel_draws_for_a_control_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("without a shortcut") << QStringLiteral("Cela me correspond bien");
        QTest::newRow("with a shortcut") << QStringLiteral("Cela me &correspond bien");
    }
    void draws_what_qlabel_draws_for_a_control()
    {
        QFETCH(QString, text);
        const QSize size(177, 25);
        Panel<WrappedLabel> caption(size);
        caption.label->setBuddy(new QCheckBox(&caption.panel));
        Panel<QLabel> reference(size);
        reference.label->setBuddy(new QCheckBox(&reference.panel));
        QCOMPARE(caption.picture(text), reference.picture(text));
    }

    // The layouts kept for the texts already shown must follow every change of text, font, size
    // and margin: each picture is QLabel's for the label as it is now.
    void follows_each_change()
    {
        const QString first = expression_passages[2].toString();
        const QString second = expression_passages[3].toString();
        Panel<WrappedLabel> passage(passage_size);
        const QImage first_shown = passage.picture(first);
        QCOMPARE(first_shown, as_qlabel_shows(first, passage_size));

        QCOMPARE(passage.picture(second), as_qlabel_shows(second, passage_size));
        QVERIFY(passage.picture() != first_shown);
        QCOMPARE(passage.picture(first), first_shown);

        passage.label->setStyleSheet(QStringLiteral("font: 15px \"Lucida Sans\";"));
        Panel<QLabel> larger(passage_size);
        larger.label->setStyleSheet(QStringLiteral("font: 15px \"Lucida Sans\";"));
        QCOMPARE(passage.picture(), larger.picture(first));

        passage.label->setStyleSheet(QString());
        QCOMPARE(passage.picture(), first_shown);
        const QSize narrower(250, 185);
        passage.panel.resize(narrower);
        passage.label->resize(narrower);
        QCOMPARE(passage.picture(), as_qlabel_shows(first, narrower));

        passage.label->setMargin(40);
        Panel<QLabel> with_margin(narrower);
        with_margin.label->setMargin(40);
        QCOMPARE(passage.picture(), with_margin.picture(first));
    }
};

QTEST_MAIN(WrappedLabelTest)
#include "wrapped_label_test.moc"
