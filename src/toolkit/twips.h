#pragma once
// Places and sizes are written in twips, as the screens were designed. One uniform factor
// maps a form's content area onto its window, so a screen fills a small laptop and a 4K
// monitor alike.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace vf {

// The reference display: 15 twips per pixel.
inline constexpr double kTwipsPerReferencePixel = 15.0;
inline constexpr double kTwipsPerPoint = 20.0;

// The area that holds every control of the maximised screens.
inline constexpr QSizeF kScreenArea{12000.0, 8400.0};

struct Fit {
    double pixelsPerTwip = 1.0 / kTwipsPerReferencePixel;
    QPointF origin;  // where twip (0, 0) lands in the window, in pixels

    QPointF map(QPointF twips) const { return origin + twips * pixelsPerTwip; }
    QRect map(const QRectF& twips) const;
    double length(double twips) const { return twips * pixelsPerTwip; }
    QPointF toTwips(QPointF pixels) const { return (pixels - origin) / pixelsPerTwip; }
};

// The largest uniform factor at which `area` fits into `client`, centred.
Fit fitArea(QSizeF area, QSize client);

// Room that a window manager's title bar takes above a window.
inline constexpr int kTitleBarAllowance = 30;
// How the maximised screens' area lies on a screen whose free area is `room`, in screen
// coordinates: the windows of their own take the same scale and places.
Fit screenFit(const QRect& room);
// Where a window of outer size `outer` wanted with its corner at `corner` stands wholly
// inside `room`: moved back as little as needed, its top-left corner kept when it is larger.
QPoint keepInside(QPoint corner, QSize outer, const QRect& room);

// The largest rectangle of `shape`'s proportions inside `box`, centred in it: how a painting
// is shown whole and undistorted. An empty shape gives the whole box.
QRectF fitInside(QSizeF shape, const QRectF& box);
// The same in whole pixels: its proportions within one pixel of the shape's, one side as long
// as the box's, never outside the box.
QRect fitPixels(QSize shape, const QRect& box);

// A font of `points` (as designed at 15 twips per pixel), scaled by the fit.
QFont scaledFont(const QString& family, double points, double pixelsPerTwip, bool bold = false,
                 bool underline = false);

}  // namespace vf
