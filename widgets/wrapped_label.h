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
// the space inside the label last changed, so a passage shown again is drawn at once. Any other
// kind of label is left to QLabel.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LaidOutText {
        QTextLayout layout;
        bool overflows = false; // larger than the label: clipped to it
    };

    bool draws_itself() const;
    const LaidOutText& laid_out(const QString& text, const QRect& area);

    // The layouts of the texts shown, for the font and the space they were laid out in.
    std::unordered_map<QString, std::unique_ptr<LaidOutText>> layouts_;
    QRect laid_out_area_;
};
