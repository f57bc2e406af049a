/*
 * Makes pictures of one colour, finds that colour's area in a grabbed image and checks that it
 * kept the source's proportions.
 */
#include "vormen.h"

#include "proefbestanden.h"

#include <cmath>

QImage vormBeeld(QSize grootte, QColor kleur)
{
    // This format ignores alpha, so the picture is opaque.
    QImage beeld(grootte, QImage::Format_RGB32);
    beeld.fill(kleur);
    return beeld;
}

bool schrijfVorm(const QString& pad, QSize grootte, QColor kleur) { return schrijfSchilderij(pad, vormBeeld(grootte, kleur)); }

QRect deelVanKleur(const QImage& beeld, QColor kleur)
{
    // Smooth scaling blends the outermost pixels with what lies beside them: half way counts.
    auto dichtbij = [&](QRgb p) {
        // For pure red, a pixel of (200, 20, 10) differs by 55 + 20 + 10 = 85 and counts.
        return std::abs(qRed(p) - kleur.red()) + std::abs(qGreen(p) - kleur.green()) +
                   std::abs(qBlue(p) - kleur.blue()) <
               90;
    };
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB32);
    // Grows into the box around all matches, stray ones included, and stays null without any.
    QRect deel;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (dichtbij(rij[x]))
                deel |= QRect(x, y, 1, 1);
    }
    return deel;
}

QString vormVerschil(QSizeF getoond, QSize bron)
{
    // Guards the divisions below.
    if (getoond.isEmpty() || bron.isEmpty())
        return QStringLiteral("geen beeld (%1 x %2)").arg(getoond.width()).arg(getoond.height());
    // One side may be a rounding pixel off the exact shape; the other then fits it.
    const double r = double(bron.width()) / bron.height();
    // A 400 x 200 source shown at 300 x 151 is 2 off in width but 1 in height, so it passes.
    const double fout = std::min(std::abs(getoond.width() - getoond.height() * r),
                                 std::abs(getoond.height() - getoond.width() / r));
    if (fout <= 1.0)
        return {};
    return QStringLiteral("%1 x %2 getoond voor een bron van %3 x %4")
        .arg(getoond.width())
        .arg(getoond.height())
        .arg(bron.width())
        .arg(bron.height());
}
