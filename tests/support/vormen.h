#pragma once
// Paintings of every shape, and how a test sees the shape a screen really drew: a painting
// in one plain colour, found back in a grab by that colour.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

struct Vorm {
    const char* naam;
    QSize grootte;
};

// Tall, square, wide and very wide, as the pack holds them (a portrait, a Mondriaan, a
// landscape, a long supper table).
inline constexpr Vorm kVormen[] = {
    {"staand", {300, 450}},
    {"vierkant", {400, 400}},
    {"liggend", {480, 320}},
    {"heel breed", {600, 240}},
};

// A colour found in no frame, mat or background of the program.
inline const QColor kVormKleur(20, 160, 220);

// A painting of `grootte` in one colour, and that painting written as a JPEG.
QImage vormBeeld(QSize grootte, QColor kleur = kVormKleur);
bool schrijfVorm(const QString& pad, QSize grootte, QColor kleur = kVormKleur);

// The smallest rectangle holding every pixel of `beeld` close to `kleur`; empty when none is.
QRect deelVanKleur(const QImage& beeld, QColor kleur = kVormKleur);

// Empty when `getoond` has the proportions of `bron` within one pixel, else what differs.
QString vormVerschil(QSizeF getoond, QSize bron);
