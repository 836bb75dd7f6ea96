// SPDX-License-Identifier: MIT
#pragma once

// What the tests do to the program's windows: a copy of the program folder to open them on, the
// Statistiques window found among the open windows, the fixture each window test starts from, and
// the user's steps through a reading: entering, submitting, rating.

#include "reading_window/reading_window.h"
#include "startup/startup.h"
#include "support/user_input.h"

#include <QApplication>
#include <QComboBox>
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

// Types `text` over what the combo box `combo` ("Combo1", "Combo2" or "Combo3") of the reading
// window shows.
inline void enter_in(const QWidget& window, const char* combo, const QString& text)
{
    type_into(element<QComboBox>(window, combo), text);
}

// Types the birth data into the reading window's three lists, in their order on screen.
inline void enter_birth_data(
    const QWidget& window, const QString& sign, const QString& ascendant, const QString& decan)
{
    enter_in(window, "Combo1", sign);
    enter_in(window, "Combo2", ascendant);
    enter_in(window, "Combo3", decan);
}

// Clicks the entry's « Valider », which draws a reading and opens the rating phase.
inline void submit_birth_data(const QWidget& window) { click(element(window, "Command1")); }

// Clicks the rating box of `level`, 1 to 5.
inline void click_rating_box(const QWidget& window, int level)
{
    click(element(window, qPrintable(QStringLiteral("Check%1").arg(level))));
}

// Clicks the rating's « Valider ».
inline void submit_rating(const QWidget& window) { click(element(window, "Command2")); }

// Rates the reading on screen at `level` and submits it.
inline void rate(const QWidget& window, int level)
{
    click_rating_box(window, level);
    submit_rating(window);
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
