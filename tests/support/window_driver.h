// SPDX-License-Identifier: MIT
#pragma once

#include "reading_window/reading_window.h"
#include "startup/startup.h"

// What the tests do to the program's windows, as a user would: find an element by its name,
// enter text in a combo box, press a button.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

template <typename T = QWidget> T* element(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The window has no element %s of the expected kind", name);
    return found;
}

// Types `text` into `widget` one key at a time, accented letters included (QTest::keyClicks only
// knows ASCII).
inline void type_text(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &key);
        }
    }
}

// Replaces the text of an editable combo box the way a user does: into the box, select all, then
// type (with the focus there, Qt completes the text from the list as the user types).
inline void type_into(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    type_text(combo->lineEdit(), text);
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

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

// The Statistiques window, while one is open.
inline QWidget* statistics_window()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Statistiques")
            return window;
    }
    return nullptr;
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
