/*
 * Rebuilds the whole puzzle board in one image on each call, scaling every piece from the painting
 * again, with one more piece on top at the given point. The paint event then merely copies that
 * image.
 */
#include "naiefbord.h"

#include <QPainter>

#include "puzzle/frmPuzzel.h"

NaiefBord::NaiefBord(QImage schilderij, const frmPuzzel& puzzel, QWidget* ouder)
    : QWidget(ouder), schilderij_(std::move(schilderij)), puzzel_(puzzel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NaiefBord::allesTekenen(QPoint zwevend)
{
    beeld_ = QImage(size(), QImage::Format_RGB32);
    beeld_.fill(QColor(64, 0, 64));
    QPainter p(&beeld_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto& maten = puzzel_.maten();
    const double sx = width() / maten.bord.breedte;
    const double sy = height() / maten.bord.hoogte;
    const double bx = schilderij_.width() / maten.schilderij.breedte;
    const double by = schilderij_.height() / maten.schilderij.hoogte;
    for (int s = 1; s <= puzzel_.bord().AantalStukjes(); ++s) {
        // Ten units come off each side of slot and source alike: a slot 200 units wide at sx 0.5
        // is drawn 90 pixels wide, 5 pixels in.
        const auto v = maten.VakRechthoek(s);
        const auto b = maten.BronRechthoek(puzzel_.bord().Vakje(s));
        p.drawImage(QRectF((v.x + 10) * sx, (v.y + 10) * sy, (v.w - 20) * sx, (v.h - 20) * sy), schilderij_,
                    QRectF((b.x + 10) * bx, (b.y + 10) * by, (b.w - 20) * bx, (b.h - 20) * by));
    }
    const auto v = maten.VakRechthoek(1);
    const auto b = maten.BronRechthoek(1);
    // Drawn after the slots to lie on top; zwevend is already in widget pixels, so only the size
    // is scaled.
    p.drawImage(QRectF(zwevend, QSizeF(v.w * sx, v.h * sy)), schilderij_,
                QRectF(b.x * bx, b.y * by, b.w * bx, b.h * by));
    update();
}

void NaiefBord::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}
