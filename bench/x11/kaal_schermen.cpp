/*
 * Builds two plain Qt windows from positions given in twips, scaled by one factor taken from the
 * primary screen, so a QGuiApplication must exist first. The start-up screen is finished before it
 * is shown: its drawing is rendered once into a pixmap and its texts are labels. The menu only
 * works out rectangles and file paths here and hands them to EerlijkMenu; its pictures are loaded
 * later by a timer, which needs a running event loop.
 */
#include "kaal_schermen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>

#include "catalogue/catalogus.h"
#include "eerlijk.h"

namespace {
// The program's screens are laid out in twips on a 12000 x 8400 area fitted to the screen.
double pixelsPerTwip(QSize ruimte)
{
    // Thirty pixels of height are set aside, and the tighter direction decides: 1920 x 1080 gives
    // min(0.16, 1050 / 8400 = 0.125) = 0.125.
    return std::min(ruimte.width() / 12000.0, std::max(1, ruimte.height() - 30) / 8400.0);
}

QRect inPixels(double k, double x, double y, double w, double h)
{
    // Rounds outward to whole pixels, so a width of 7305 twips at 0.125 (913.125) becomes 914.
    return QRectF(x * k, y * k, w * k, h * k).toAlignedRect();
}

QLabel* tekst(QWidget* ouder, const QString& s, double k, QRect r, double punten, QColor kleur)
{
    auto* l = new QLabel(s, ouder);
    QFont f(QStringLiteral("Arial"));
    // A point is 20 twips, so 12 points at 0.125 are 30 pixels; tiny screens stop at 6.
    f.setPixelSize(std::max(6, int(punten * 20 * k)));
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kleur);
    l->setPalette(p);
    l->setGeometry(r);
    return l;
}
}  // namespace

std::unique_ptr<QWidget> kaleOpstart(const QString& tekening)
{
    const double k = pixelsPerTwip(QGuiApplication::primaryScreen()->availableGeometry().size());
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QStringLiteral("Verfvonk"));
    w->setFixedSize(inPixels(k, 0, 0, 7305, 5145).size());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    w->setPalette(p);
    const QRect plek = inPixels(k, 360, 360, 3255, 2175);
    QPixmap beeld(plek.size());
    // A new pixmap's contents are undefined; transparent lets the window's grey show around the
    // drawing.
    beeld.fill(Qt::transparent);
    QSvgRenderer svg(tekening);
    QPainter schilder(&beeld);
    svg.render(&schilder, QRectF(QPointF(), QSizeF(plek.size())));
    schilder.end();
    auto* plaatje = new QLabel(w.get());
    plaatje->setPixmap(beeld);
    plaatje->setGeometry(plek);
    tekst(w.get(), QStringLiteral("Verfvonk"), k, inPixels(k, 3870, 360, 2790, 765), 32.25, Qt::red);
    tekst(w.get(), QStringLiteral("Versie 1.0"), k, inPixels(k, 4680, 2280, 1125, 285), 12, Qt::blue);
    tekst(w.get(),
          QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TULPWERK\" VOOR MEER UITLEG."), k,
          inPixels(k, 960, 3600, 5055, 615), 9.75, Qt::blue);
    tekst(w.get(), QStringLiteral("Met dank aan alle kinderen die meetestten !"), k, inPixels(k, 960, 4320, 5295, 375),
          9.75, Qt::red);
    w->show();
    return w;
}

std::unique_ptr<QWidget> kaalMenu(const QString& programmaMap)
{
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    const double k = pixelsPerTwip(scherm.size());
    // Centres the area in the same reduced height the scale was fitted to: at 1920 x 1080, ox is
    // 210 and oy 0.
    const double ox = (scherm.width() - 12000 * k) / 2, oy = (std::max(1, scherm.height() - 30) - 8400 * k) / 2;
    auto vak = [&](double x, double y, double w, double h) {
        return QRectF(ox + x * k, oy + y * k, w * k, h * k).toAlignedRect();
    };
    // Where the menu has its thumbnails, in twips.
    static const double kDuimpjes[19][2] = {
        {120, 720},   {1800, 720},  {3480, 720},  {120, 2040},  {1800, 2040}, {3480, 2040}, {120, 3360},
        {1800, 3360}, {3480, 3360}, {120, 4680},  {1800, 4680}, {3480, 4680}, {120, 6000},  {1800, 6000},
        {3480, 6000}, {5160, 720},  {6840, 720},  {8520, 720},  {10200, 720}};
    const vf::catalogue::Catalogus catalogus(programmaMap.toStdString());
    EerlijkMenu::Indeling indeling;
    for (int i = 0; i < 19; ++i) {
        indeling.duimpjes << vak(kDuimpjes[i][0], kDuimpjes[i][1], 1575, 1215);
        const int j = vf::catalogue::Catalogus::HoofdSchilderij(i + 1).value_or(1);
        // A painting without a file still adds an empty path, which keeps `paden` in step with
        // `duimpjes`.
        indeling.paden << QString::fromStdString(catalogus.SchilderijBestand(i + 1, j).value_or(""));
    }
    indeling.kader = vak(5160, 2040, 6855, 5250);
    indeling.kaderPad = programmaMap + QStringLiteral("/Beeld/kader.gif");
    indeling.voorbeeld = vak(5640, 2400, 5940, 4425);
    indeling.achtergrond = QColor(192, 192, 192);
    auto* menu = new EerlijkMenu(indeling);
    menu->setMouseTracking(true);
    menu->setWindowTitle(QStringLiteral("menu"));
    menu->showMaximized();
    // With `menu` as the timer's context, the call is dropped if the window is destroyed within
    // those two seconds.
    QTimer::singleShot(2000, menu, [menu] {
        menu->laden();
        menu->update();
    });
    // Ownership passes to the caller only here; the raw pointer was needed for the timer's lambda.
    return std::unique_ptr<QWidget>(menu);
}
