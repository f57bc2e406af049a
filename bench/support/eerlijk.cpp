/*
 * Plain Qt widgets to measure against: a window with a turning title, a swap puzzle, a picture
 * menu and a drag with one child widget. The two drag widgets decode their painting in the resize
 * event, so they need a size before a press means anything; the menu does so in laden() and on
 * reaching a new preview. Mouse events then change a little state, and painting draws from images
 * kept in memory.
 */
#include "eerlijk.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPaintEvent>

#include <algorithm>
#include <random>

// Fits the picture inside maat with its shape kept: 800 x 600 into 400 x 400 gives 400 x 300. With
// an empty maat, or a size the reader cannot tell beforehand, it decodes at full size; a failed
// read returns a null image.
QImage decodeerOpMaat(const QString& pad, QSize maat)
{
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    const QSize bron = lezer.size();
    if (bron.isValid() && !maat.isEmpty())
        lezer.setScaledSize(bron.scaled(maat, Qt::KeepAspectRatio));
    return lezer.read().convertToFormat(QImage::Format_RGB32);
}

KaalVenster::KaalVenster(int ms)
{
    tekst_ = QString(10, QLatin1Char(' ')) + QStringLiteral("VERFVONK  -  HOOFDMENU");
    setWindowTitle(tekst_);
    resize(400, 300);
    connect(&tik_, &QTimer::timeout, this, [this] {
        // The first letter moves to the end, so "ABC" becomes "BCA"; the leading spaces travel
        // along and keep the text's end apart from its start.
        tekst_ = tekst_.mid(1) + tekst_.front();
        setWindowTitle(tekst_);
    });
    tik_.start(ms);
}

EerlijkBord::EerlijkBord(const QString& pad, int blokjes, QWidget* ouder) : QWidget(ouder), pad_(pad), n_(blokjes)
{
    setWindowTitle(QStringLiteral("bord"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EerlijkBord::resizeEvent(QResizeEvent*)
{
    // Decoded once at the size shown, the pieces cut once, shuffled once from one seed.
    const QImage schilderij = decodeerOpMaat(pad_, size());
    // Set before the pieces are cut, since vak() works from bord_; taking off its corner turns
    // widget coordinates into the painting's own.
    bord_ = QRect(QPoint((width() - schilderij.width()) / 2, (height() - schilderij.height()) / 2), schilderij.size());
    stukjes_.clear();
    for (int s = 0; s < n_ * n_; ++s)
        stukjes_.push_back(schilderij.copy(vak(s).translated(-bord_.topLeft())));
    // Slot s shows piece plek_[s]. The images keep their order and a swap exchanges two numbers,
    // so each piece stays present exactly once.
    plek_.resize(stukjes_.size());
    for (size_t i = 0; i < plek_.size(); ++i)
        plek_[i] = int(i);
    std::shuffle(plek_.begin(), plek_.end(), std::mt19937(std::random_device{}()));
}

void EerlijkBord::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 0, 64));
    for (size_t s = 0; s < plek_.size(); ++s)
        if (int(s) != opgepakt_)
            p.drawImage(vak(int(s)).topLeft(), stukjes_[size_t(plek_[s])]);
    if (opgepakt_ >= 0)
        p.drawImage(muis_ - greep_, stukjes_[size_t(plek_[size_t(opgepakt_)])]);
}

void EerlijkBord::mousePressEvent(QMouseEvent* e)
{
    opgepakt_ = vakBij(e->position().toPoint());
    if (opgepakt_ >= 0) {
        muis_ = e->position().toPoint();
        // Where the piece was gripped: slot corner (100, 50) and a press at (130, 70) give (30,
        // 20). Painting subtracts this from the pointer, so the piece does not jump when picked
        // up.
        greep_ = muis_ - vak(opgepakt_).topLeft();
    }
    update();
}

void EerlijkBord::mouseMoveEvent(QMouseEvent* e)
{
    muis_ = e->position().toPoint();
    update();
}

void EerlijkBord::mouseReleaseEvent(QMouseEvent* e)
{
    // Outside the painting this is -1 and the piece falls back into its slot, because plek_ did
    // not change while it was held.
    const int doel = vakBij(e->position().toPoint());
    if (opgepakt_ >= 0 && doel >= 0)
        std::swap(plek_[size_t(opgepakt_)], plek_[size_t(doel)]);
    opgepakt_ = -1;
    update();
}

// Both edges come from the same formula, so neighbouring slots meet without gap or overlap when
// the size does not divide: 100 pixels over 3 gives edges at 0, 33, 66 and 100.
QRect EerlijkBord::vak(int s) const
{
    const int r = s / n_, k = s % n_;
    const int x0 = bord_.left() + bord_.width() * k / n_, x1 = bord_.left() + bord_.width() * (k + 1) / n_;
    const int y0 = bord_.top() + bord_.height() * r / n_, y1 = bord_.top() + bord_.height() * (r + 1) / n_;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int EerlijkBord::vakBij(QPoint p) const
{
    if (!bord_.contains(p))
        return -1;
    const int k = std::min(n_ - 1, (p.x() - bord_.left()) * n_ / std::max(1, bord_.width()));
    const int r = std::min(n_ - 1, (p.y() - bord_.top()) * n_ / std::max(1, bord_.height()));
    return r * n_ + k;
}

EerlijkMenu::EerlijkMenu(Indeling indeling, QWidget* ouder) : QWidget(ouder), indeling_(std::move(indeling))
{
    setWindowTitle(QStringLiteral("menu"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void EerlijkMenu::laden()
{
    // Room for every painter's preview (in KiB), so that none has to be decoded twice.
    const qint64 voorbeeldKiB = qint64(indeling_.voorbeeld.width()) * indeling_.voorbeeld.height() * 4 / 1024 + 1;
    // A 400 x 300 preview counts as 469 KiB, so 19 paintings, doubled, ask for 17822 KiB. The
    // limit is only ever raised here, as the whole program shares this cache.
    QPixmapCache::setCacheLimit(std::max<qint64>(QPixmapCache::cacheLimit(), voorbeeldKiB * indeling_.paden.size() * 2));
    duimpjes_.clear();
    for (int i = 0; i < indeling_.duimpjes.size(); ++i)
        duimpjes_.push_back(decodeerOpMaat(indeling_.paden.value(i), indeling_.duimpjes[i].size()));
    kader_ = decodeerOpMaat(indeling_.kaderPad, indeling_.kader.size())
                 .scaled(indeling_.kader.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kies(1);
}

// Returns early for the painting already shown, so moving about within one thumbnail costs no
// lookup or repaint. The counter rises only on a cache miss.
void EerlijkMenu::kies(int i)
{
    if (i == gekozen_ || i < 0 || i >= indeling_.paden.size())
        return;
    gekozen_ = i;
    // Decoded once per painting at the preview's size, then kept: the pixmap cache holds them.
    const QString sleutel = QStringLiteral("voorbeeld %1 %2x%3")
                                .arg(indeling_.paden[i])
                                .arg(indeling_.voorbeeld.width())
                                .arg(indeling_.voorbeeld.height());
    if (!QPixmapCache::find(sleutel, &voorbeeld_)) {
        voorbeeld_ = QPixmap::fromImage(decodeerOpMaat(indeling_.paden[i], indeling_.voorbeeld.size()));
        ++decodeerTeller_;
        QPixmapCache::insert(sleutel, voorbeeld_);
    }
    update();
}

void EerlijkMenu::mouseMoveEvent(QMouseEvent* e)
{
    for (int i = 0; i < indeling_.duimpjes.size(); ++i)
        if (indeling_.duimpjes[i].contains(e->position().toPoint()))
            kies(i);
}

void EerlijkMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), indeling_.achtergrond);
    for (size_t i = 0; i < duimpjes_.size(); ++i) {
        const QRect r = indeling_.duimpjes[int(i)];
        const QSize m = duimpjes_[i].size();
        p.drawImage(r.topLeft() + QPoint((r.width() - m.width()) / 2, (r.height() - m.height()) / 2), duimpjes_[i]);
    }
    p.drawImage(indeling_.kader.topLeft(), kader_);
    const QRect v = indeling_.voorbeeld;
    const QSize m = voorbeeld_.size();
    p.drawPixmap(v.topLeft() + QPoint((v.width() - m.width()) / 2, (v.height() - m.height()) / 2), voorbeeld_);
}

namespace {
class Stuk : public QWidget {
public:
    explicit Stuk(QWidget* ouder) : QWidget(ouder) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QImage beeld;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, beeld);
    }
};
}  // namespace

Vloer::Vloer(const QString& pad, int blokjes, QWidget* ouder) : QWidget(ouder), pad_(pad), n_(blokjes)
{
    setWindowTitle(QStringLiteral("vloer"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    stuk_ = new Stuk(this);
    stuk_->hide();
}

void Vloer::resizeEvent(QResizeEvent*)
{
    achtergrond_ = QImage(size(), QImage::Format_RGB32);
    achtergrond_.fill(QColor(64, 0, 64));
    const QImage schilderij = decodeerOpMaat(pad_, size());
    QPainter(&achtergrond_).drawImage((width() - schilderij.width()) / 2, (height() - schilderij.height()) / 2, schilderij);
    stuk_->resize(std::max(1, schilderij.width() / n_), std::max(1, schilderij.height() / n_));
}

void Vloer::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Copies just the part Qt asks for, one to one, so the strip that a moved child uncovers is
    // cheap to restore.
    p.drawImage(e->rect(), achtergrond_, e->rect());
}

void Vloer::mousePressEvent(QMouseEvent* e)
{
    const QPoint plek = e->position().toPoint();
    // Cut around the pointer from the still background; near an edge copy() pads with black, so
    // the picture still covers the whole opaque child.
    static_cast<Stuk*>(stuk_)->beeld = achtergrond_.copy(QRect(plek - QPoint(stuk_->width(), stuk_->height()) / 2, stuk_->size()));
    greep_ = QPoint(stuk_->width(), stuk_->height()) / 2;
    stuk_->move(plek - greep_);
    stuk_->show();
}

void Vloer::mouseMoveEvent(QMouseEvent* e)
{
    if (stuk_->isVisible())
        stuk_->move(e->position().toPoint() - greep_);
}

void Vloer::mouseReleaseEvent(QMouseEvent*) { stuk_->hide(); }
