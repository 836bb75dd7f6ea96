// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <unordered_map>

// A label whose plain text is wrapped at word boundaries and set at the top left, as every caption
// and passage of the reading window is. It draws exactly what QLabel draws, but lays each text
// out and shapes it once: QLabel does it again at every paint, which costs a repaint of the
// reading window more than anything else. Layouts are kept for each text shown since the font or
// size last changed, so a passage shown again is drawn at once. Any other kind of label is left
// to QLabel.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);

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
