#include "twips.h"

#include <algorithm>
#include <cmath>

namespace vf {

QRect Fit::map(const QRectF& twips) const
{
    // Map both corners and round each, so neighbouring controls meet without gaps.
    const QPointF a = map(twips.topLeft());
    const QPointF b = map(twips.bottomRight());
    const QPoint p(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())));
    const QPoint q(static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
    return QRect(p, QSize(std::max(1, q.x() - p.x()), std::max(1, q.y() - p.y())));
}

Fit fitArea(QSizeF area, QSize client)
{
    Fit fit;
    if (area.isEmpty() || client.isEmpty())
        return fit;
    fit.pixelsPerTwip = std::min(client.width() / area.width(), client.height() / area.height());
    const QSizeF used = area * fit.pixelsPerTwip;
    fit.origin = QPointF((client.width() - used.width()) / 2.0, (client.height() - used.height()) / 2.0);
    return fit;
}

QFont scaledFont(const QString& family, double points, double pixelsPerTwip, bool bold, bool underline)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint * pixelsPerTwip))));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace vf
