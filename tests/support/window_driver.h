// SPDX-License-Identifier: MIT
#pragma once

// What the tests do to the program's windows: a copy of the program folder to open them on, the
// Statistiques window found among the open windows, and the fixture each window test starts from.

#include "reading_window/reading_window.h"
#include "startup/startup.h"
#include "support/user_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A copy of the program folder's files, which a test may break without touching the build.
class ProgramFolderCopy {
public:
    ProgramFolderCopy()
    {
        // Every test that builds a window makes one of these first; the program's process-wide
        // settings come before any window, as in main.
        set_up_program();
        const QDir built(QCoreApplication::applicationDirPath());
        for (const QString& name : built.entryList({ "*.bmp", "*.jpg" }, QDir::Files))
            QFile::copy(built.filePath(name), file(name));
    }
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

// The Statistiques windows now open; the program never opens more than one.
inline QList<QWidget*> statistics_windows()
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Statistiques")
            found << window;
    }
    return found;
}

// The Statistiques window, while one is open.
inline QWidget* statistics_window()
{
    const QList<QWidget*> open = statistics_windows();
    return open.isEmpty() ? nullptr : open.first();
}

// What each window test starts from: a fresh copy of the program folder and, once opened, a
// reading window on it, shown and active. All of it goes at the end of the test.
class WindowFixture {
protected:
    void start_fixture() { folder_ = std::make_unique<ProgramFolderCopy>(); }
    void end_fixture()
    {
        delete statistics_window();
        delete reading_;
        folder_.reset();
    }

    ReadingWindow& open_reading_window()
    {
        reading_ = new ReadingWindow(folder_->path());
        reading_->show();
        if (!QTest::qWaitForWindowActive(reading_))
            qFatal("The reading window never became active");
        return *reading_;
    }

    std::unique_ptr<ProgramFolderCopy> folder_;
    QPointer<ReadingWindow> reading_;
};
