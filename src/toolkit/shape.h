#pragma once
// Shapes and lines: a filled rectangle with a thin border, and a straight line of a few pixels.

#include <QColor>
#include <QWidget>

#include <initializer_list>

namespace vf {

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QColor fill, QColor border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
};

// A horizontal or vertical line; the form places it as a thin rectangle.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QColor color, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

// The lines that mark the right and lower edges of a screen's area. On the reference display
// that edge was the window's own; fitted and centred, the area ends inside the window, and a
// light line there would run across the screen as a stripe. They keep their places, unseen.
void verbergRandlijnen(std::initializer_list<Line*> lijnen);

}  // namespace vf
