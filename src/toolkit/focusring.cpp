#include "focusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "form.h"

namespace vf {

namespace {
QPointer<Focusring> gRing;

bool zonderRing(const QWidget* w)
{
    // The window or the page itself holds the keyboard where nothing was chosen: no place.
    return !w || w->isWindow() || qobject_cast<const Form*>(w) || w->property(kEigenRing).toBool() ||
           !w->parentWidget();
}
}  // namespace

void tekenFocusRing(QPainter& painter, const QRect& buiten, int band)
{
    const auto ring = [&painter](const QRect& r, int d, const QColor& kleur) {
        if (r.width() <= 2 * d || r.height() <= 2 * d) {
            painter.fillRect(r, kleur);
            return;
        }
        painter.fillRect(QRect(r.left(), r.top(), r.width(), d), kleur);
        painter.fillRect(QRect(r.left(), r.bottom() - d + 1, r.width(), d), kleur);
        painter.fillRect(QRect(r.left(), r.top() + d, d, r.height() - 2 * d), kleur);
        painter.fillRect(QRect(r.right() - d + 1, r.top() + d, d, r.height() - 2 * d), kleur);
    };
    band = std::max(1, band);
    ring(buiten, band, kRingDonker);
    ring(buiten.adjusted(band, band, -band, -band), band, kRingLicht);
}

int focusBand(const QWidget* widget)
{
    const QWidget* venster = widget ? widget->window() : nullptr;
    return venster ? std::max(2, static_cast<int>(std::lround(venster->height() / 400.0))) : 2;
}

void Focusring::volgFocus()
{
    static bool volgt = false;
    if (volgt)
        return;
    volgt = true;
    // The ring is a child of the control's parent and goes when that goes; a new one is
    // made for the next control.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* nu) {
        if (zonderRing(nu)) {
            if (gRing)
                gRing->volg(nullptr);
            return;
        }
        if (!gRing)
            gRing = new Focusring(nu->parentWidget());
        gRing->volg(nu);
    });
}

QWidget* Focusring::omringd() { return gRing && gRing->isVisible() ? gRing->doel_.data() : nullptr; }

Focusring::Focusring(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Focusring::volg(QWidget* nu)
{
    for (const QPointer<QWidget>& w : bewaakt_)
        if (w)
            w->removeEventFilter(this);
    bewaakt_.clear();
    doel_ = nu;
    if (!doel_) {
        hide();
        return;
    }
    if (parentWidget() != doel_->parentWidget())
        setParent(doel_->parentWidget());
    // The control and its neighbours: a panel shown or raised over it changes what of the
    // ring shows.
    for (QObject* kind : parentWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && w != this) {
            w->installEventFilter(this);
            bewaakt_.push_back(w);
        }
    plaatsen();
}

void Focusring::plaatsen()
{
    if (!doel_ || !doel_->isVisible()) {
        hide();
        return;
    }
    // Around the control and over its neighbours, but under whatever lies over the control
    // itself: a panel that covers a control covers its ring too. At the edge of its parent
    // the bands come inside.
    const int band = focusBand(doel_);
    const QRect plek = doel_->geometry();
    setGeometry(plek.adjusted(-2 * band, -2 * band, 2 * band, 2 * band) & parentWidget()->rect());
    const QObjectList& broers = parentWidget()->children();
    if (broers.isEmpty() || broers.back() != this)
        raise();
    QRegion vrij(rect());
    for (auto i = broers.indexOf(doel_) + 1; i > 0 && i < broers.size(); ++i) {
        auto* erop = qobject_cast<QWidget*>(broers[i]);
        if (erop && erop != this && erop->isVisible() && erop->geometry().intersects(plek))
            vrij -= erop->geometry().translated(-pos());
    }
    if (vrij == QRegion(rect()))
        clearMask();
    else
        setMask(vrij);
    // A new size repaints by itself; the same place again costs nothing, as it comes with
    // every caption that sizes itself beside the control.
    show();
}

bool Focusring::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        // Placed after the controls' own handling, once for a burst of changes.
        if (!tePlaatsen_ && watched->isWidgetType()) {
            tePlaatsen_ = true;
            QMetaObject::invokeMethod(this, [this] {
                tePlaatsen_ = false;
                plaatsen();
            }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Focusring::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    tekenFocusRing(painter, rect(), focusBand(doel_));
}

}  // namespace vf
