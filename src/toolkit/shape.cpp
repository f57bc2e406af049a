/*
 * Paints flat rectangles and lines that the mouse passes through, so they can lie over controls
 * without taking their clicks.
 */
#include "shape.h"

#include <QPainter>

namespace vf {

Shape::Shape(QColor fill, QColor border, QWidget* parent) : QWidget(parent), fill_(fill), border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(border_);
    // A one-pixel pen draws one pixel beyond the given width and height; unshrunk, the right and
    // lower border would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QColor color, QWidget* parent) : QWidget(parent), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

void verbergRandlijnen(std::initializer_list<Line*> lijnen)
{
    for (Line* lijn : lijnen)
        lijn->hide();
}

}  // namespace vf
