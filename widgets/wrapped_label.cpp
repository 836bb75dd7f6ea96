// SPDX-License-Identifier: MIT
#include "widgets/wrapped_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace {
// More texts than a label ever shows in turn: past it, the layouts are dropped and made again.
constexpr std::size_t most_layouts_kept = 64;
}

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent)
{
}

// What QLabel draws with its plain-text path, without a frame, indent, shortcut, tab or
// right-to-left text, set at the top left and wrapped.
bool WrappedLabel::draws_itself() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const QString& shown = text();
    const bool plain = textFormat() == Qt::PlainText
        || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    return plain && wordWrap() && isEnabled() && frameWidth() == 0 && indent() <= 0
        && !(buddy() && shown.contains(u'&'))
        && (horizontal & ~(Qt::AlignLeft | Qt::AlignAbsolute)) == 0
        && (vertical == 0 || vertical == Qt::AlignTop)
        && (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) == 0 && !shown.isRightToLeft()
        && !shown.contains(u'\t') && !shown.contains(QChar(0x9c));
}

// The lines are broken and placed as QPainter::drawText places them for a label: wrapped to the
// width, each line on a whole pixel below the one before and the font's leading, and no line
// started below the label's bottom.
const WrappedLabel::LaidOutText& WrappedLabel::laid_out(const QString& text, const QRect& area)
{
    if (area != laid_out_area_) {
        layouts_.clear();
        laid_out_area_ = area;
    }
    if (const auto kept = layouts_.find(text); kept != layouts_.end())
        return *kept->second;
    if (layouts_.size() >= most_layouts_kept)
        layouts_.clear();

    QString laid_out = text;
    for (QChar& character : laid_out) {
        if (character == u'\n')
            character = QChar::LineSeparator;
        else if (character == u'\r')
            character = u' ';
    }
    auto made = std::make_unique<LaidOutText>();
    QTextLayout& layout = made->layout;
    layout.setText(laid_out);
    layout.setFont(font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, area.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        if (height >= area.height())
            break;
    }
    layout.endLayout();
    made->overflows = height > area.height() || widest > area.width();
    return *layouts_.emplace(text, std::move(made)).first->second;
}

void WrappedLabel::paintEvent(QPaintEvent* event)
{
    if (!draws_itself())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const LaidOutText& shown = laid_out(text(), area);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (shown.overflows)
        painter.setClipRect(area, Qt::IntersectClip);
    for (int line = 0; line < shown.layout.lineCount(); ++line)
        shown.layout.lineAt(line).draw(&painter, area.topLeft());
}

void WrappedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layouts_.clear();
    QLabel::changeEvent(event);
}
