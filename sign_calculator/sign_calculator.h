// SPDX-License-Identifier: MIT
#pragma once


#include <QWidget>

#include <memory>

class QCalendarWidget;
class QLineEdit;
class QMenu;
class QStringListModel;

namespace Ui {
class SignCalculator;
}

// The sign calculator shown in the reading window's calculator panel: date, time and place of
// birth in, sign, decan and ascendant out, recomputed at every change of a field. It sits on the
// panel's blue, which shows through its transparent background, and writes nothing anywhere else:
// the user enters what it says in the reading window's lists.
//
// The date and time are typed as the user writes them (see calculator/typed_date.h); the arrow
// keys step the part under the cursor, and the button beside the date, or Alt+Down, drops down a
// calendar.
class SignCalculator : public QWidget {
    Q_OBJECT

public:
    explicit SignCalculator(QWidget* parent = nullptr);
    ~SignCalculator() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void offer_places();
    QMenu& calendar_menu();
    void suggest_places(const QString& typed);
    void show_calendar();
    void open_calendar_at_typed_date();
    void take_calendar_date(QDate date);
    void step_field(QLineEdit* field, int steps);
    void show_reading();
    void show_refusal(const QString& note);
    void leave_room_for_accents();

    std::unique_ptr<Ui::SignCalculator> ui_;
    // Built when it first drops down.
    QMenu* calendar_menu_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QStringListModel* place_suggestions_ = nullptr;
    // The date or time field between the click that gives it the focus and the button's release.
    QLineEdit* field_clicked_into_ = nullptr;
};
