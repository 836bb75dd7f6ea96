// SPDX-License-Identifier: MIT
#include "startup/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTest>

// What the session learns of the program once it has started: the desktop entry that stands for
// it and the icon its windows carry.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { set_up_program(); }

    void names_the_desktop_entry_it_installs()
    {
        // Docks match the window to this entry by name: a renamed entry would leave it nameless.
        const QString entry = QStringLiteral(PACKAGING_FOLDER "/%1.desktop")
                                  .arg(QGuiApplication::desktopFileName());
        QVERIFY2(QFileInfo(entry).isFile(), qPrintable(entry));
    }

    void gives_every_window_its_icon()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(QSize(128, 128)), QSize(128, 128));
        QWidget window;
        QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
