// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class SignCalculator;

// What fills the calculator panel (element ShockwaveCtl1): the program's own sign calculator. The
// window hands it the path of the calculator movie as its source, as it would hand a movie player;
// nothing here plays or reads that file. The calculator's hand-over passes through it, so that the
// window deals with its panel and not with what fills it.
class CalculatorHost : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorHost(QWidget* parent = nullptr);

    QString movie_source() const { return movie_source_; }
    void set_movie_source(const QString& path) { movie_source_ = path; }

    // Whether the calculator may hand its result over now.
    void set_hand_over_allowed(bool allowed);

signals:
    // The calculator's result, worded as the window's lists word it; see SignCalculator.
    void result_handed_over(const QString& sign, const QString& decan, const QString& ascendant);

private:
    QString movie_source_;
    SignCalculator* calculator_;
};
