// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// What fills the calculator panel (element ShockwaveCtl1): the program's own sign calculator. The
// window hands it the path of the calculator movie as its source, as it would hand a movie player;
// nothing here plays or reads that file.
class CalculatorHost : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorHost(QWidget* parent = nullptr);

    QString movie_source() const { return movie_source_; }
    void set_movie_source(const QString& path) { movie_source_ = path; }

private:
    QString movie_source_;
};
