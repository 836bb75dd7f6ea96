// SPDX-License-Identifier: MIT
#pragma once

// What the tests do to any widget, as a user would: find an element by its name, type text, press
// a button. Nothing here knows the program's windows.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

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

// Types `text` over a field's whole text, as a user who selects it first.
inline void retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        type_text(field, text);
}

inline void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
