/*
 * Paints a grey and white etched box with the caption set into its top edge, from state the
 * setters change.
 */
#include "frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace vf {

Frame::Frame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
    setAutoFillBackground(true);
}

void Frame::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Frame::setBackColor(QColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    // Changing the palette repaints by itself, so no update() here.
    setPalette(pal);
}

void Frame::setForeColor(QColor color)
{
    fore_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics fm(font());
    // The border runs through the middle of the caption's line.
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    // A one-pixel pen draws one pixel past the rectangle's size: at width 100 the grey right edge
    // falls on x 98, the white on 99, the last column.
    const QRect box = rect().adjusted(0, top, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(box.translated(1, 1));
    if (caption_.isEmpty())
        return;
    const int indent = fm.averageCharWidth();
    const QRect textRect(indent, 0, fm.horizontalAdvance(caption_) + 2, fm.height());
    // Clears the border behind the caption, so it must come after both boxes.
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(fore_);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

}  // namespace vf
