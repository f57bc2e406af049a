#pragma once
// Shapes and lines: a filled rectangle with a thin border, and a straight line of a few pixels.

#include <QColor>
#include <QWidget>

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

}  // namespace vf
