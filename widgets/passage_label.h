// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <unordered_map>

// A label for a long passage of plain text, wrapped at word boundaries and set at the top left.
// It draws exactly what QLabel draws, but lays each text out and shapes it once: QLabel does it
// again at every paint, which costs a reading window's repaint more than everything else.
// Layouts are kept for each text shown since the font or size last changed, so a passage shown
// again is drawn at once. Any other kind of label is left to QLabel.
class PassageLabel : public QLabel {
    Q_OBJECT

public:
    explicit PassageLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Passage {
        QTextLayout layout;
        bool overflows = false; // taller than the label: clipped to it
    };

    bool draws_itself() const;
    const Passage& passage(const QString& text, const QRect& area);

    std::unordered_map<QString, std::unique_ptr<Passage>> passages_;
};
