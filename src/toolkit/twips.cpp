/*
 * Turns twips into window pixels with one uniform factor, the smaller of the width and height
 * ratios. The rest builds on it: fitArea centres an area through fitInside, and screenFit shifts
 * that result to screen coordinates. Empty sizes are caught before the ratios are taken.
 */
#include "twips.h"

#include <algorithm>
#include <cmath>

namespace vf {

QRect Fit::map(const QRectF& twips) const
{
    // Map both corners and round each, so neighbouring controls meet without gaps.
    const QPointF a = map(twips.topLeft());
    // QRectF's bottom right is the true edge: twips 0-100 and 100-200 at 1/15 give pixels 0-7 and
    // 7-13, sharing edge 7.
    const QPointF b = map(twips.bottomRight());
    const QPoint p(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())));
    const QPoint q(static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
    return QRect(p, QSize(std::max(1, q.x() - p.x()), std::max(1, q.y() - p.y())));
}

namespace {
double fitScale(QSizeF shape, QSizeF box)
{
    // Divides by the shape's sides, so callers rule out empty shapes first.
    return std::min(box.width() / shape.width(), box.height() / shape.height());
}
}  // namespace

Fit fitArea(QSizeF area, QSize client)
{
    Fit fit;
    if (area.isEmpty() || client.isEmpty())
        return fit;
    // 12000 x 8400 in 800 x 600 gives min(0.0667, 0.0714), so 800 x 560 with its origin at (0,
    // 20).
    fit.pixelsPerTwip = fitScale(area, QSizeF(client));
    fit.origin = fitInside(area, QRectF(QPointF(), QSizeF(client))).topLeft();
    return fit;
}

Fit screenFit(const QRect& room)
{
    Fit fit = fitArea(kScreenArea, QSize(room.width(), std::max(1, room.height() - kTitleBarAllowance)));
    fit.origin += QPointF(room.topLeft());
    return fit;
}

QPoint keepInside(QPoint corner, QSize outer, const QRect& room)
{
    // The outer max wins, so a window too large for the room keeps its top-left corner visible.
    return {std::max(room.left(), std::min(corner.x(), room.left() + room.width() - outer.width())),
            std::max(room.top(), std::min(corner.y(), room.top() + room.height() - outer.height()))};
}

QRectF fitInside(QSizeF shape, const QRectF& box)
{
    if (shape.isEmpty() || box.isEmpty())
        return box;
    const QSizeF size = shape * fitScale(shape, box.size());
    return QRectF(box.center() - QPointF(size.width(), size.height()) / 2.0, size);
}

QRect fitPixels(QSize shape, const QRect& box)
{
    if (shape.isEmpty() || box.isEmpty())
        return box;
    const QSizeF exact = QSizeF(shape) * fitScale(QSizeF(shape), QSizeF(box.size()));
    // A very flat shape can round to 0 pixels high; it is raised to 1.
    const QSize size = QSize(static_cast<int>(std::lround(exact.width())), static_cast<int>(std::lround(exact.height())))
                           .boundedTo(box.size())
                           .expandedTo(QSize(1, 1));
    // The spare pixels split evenly; an odd one goes to the far side.
    return QRect(box.topLeft() + QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

QFont scaledFont(const QString& family, double points, double pixelsPerTwip, bool bold, bool underline)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // 12 points at 1/15 pixel per twip: 12 * 20 / 15 = 16 pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint * pixelsPerTwip))));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace vf
