// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// The calculator panel's player (element ShockwaveCtl1). The window hands it the path of the
// calculator movie as its source; there is no movie player on this platform, so it plays nothing
// and reads nothing from that file: it shows the program's own sign calculator instead.
class MoviePlayer : public QWidget {
    Q_OBJECT

public:
    explicit MoviePlayer(QWidget* parent = nullptr);

    QString movie_source() const { return movie_source_; }
    void set_movie_source(const QString& path) { movie_source_ = path; }

private:
    QString movie_source_;
};
