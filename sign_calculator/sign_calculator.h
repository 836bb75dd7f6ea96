// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

class QCalendarWidget;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QStringListModel;

namespace Ui {
class SignCalculator;
}

// The sign calculator shown in the reading window's calculator panel: date, time and place of
// birth in, sign, decan and ascendant out, recomputed at every change of a field. It sits on the
// panel's blue, which shows through its transparent background, and writes nothing anywhere else
// itself: its « Reporter » button hands a single sign, decan and ascendant to whoever listens, for
// the reading window's lists.
//
// The date and time are typed as the user writes them (see calculator/typed_date.h); a year typed
// in two digits shows in four once the user leaves the field. The arrow keys step the part under
// the cursor, and the button beside the date, or Alt+Down, drops down a calendar.
class SignCalculator : public QWidget {
    Q_OBJECT

public:
    explicit SignCalculator(QWidget* parent = nullptr);
    ~SignCalculator() override;

    // Whether a result may be handed over now (the reading window takes one only while the user
    // enters birth data). While it may not, or while the panel shows no single sign and decan, the
    // « Reporter » button is disabled.
    void set_hand_over_allowed(bool allowed);

signals:
    // The panel's result, worded as the reading window's lists word it ("Lion", "2ème Décan"); the
    // ascendant is empty when the panel gives none, or more than one.
    void result_handed_over(const QString& sign, const QString& decan, const QString& ascendant);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void select_on_click_into(QLineEdit& field, const QEvent& event);
    bool drop_calendar_on_key(const QKeyEvent& key);
    bool step_on_key(QLineEdit& field, const QKeyEvent& key);
    void offer_places();
    QMenu& calendar_menu();
    void suggest_places(const QString& typed);
    void show_calendar();
    void open_calendar_at_typed_date();
    void take_calendar_date(QDate date);
    void write_whole_year();
    void step_field(QLineEdit* field, int steps);
    void show_reading();
    void show_refusal(const QString& note);
    void update_hand_over();
    void hand_over();
    void leave_room_for_accents();

    std::unique_ptr<Ui::SignCalculator> ui_;
    // Built when it first drops down.
    QMenu* calendar_menu_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QStringListModel* place_suggestions_ = nullptr;
    // The date or time field between the click that gives it the focus and the button's release.
    QLineEdit* field_clicked_into_ = nullptr;
    bool hand_over_allowed_ = true;
};
