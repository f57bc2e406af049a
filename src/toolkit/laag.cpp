#include "laag.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "hoofdvenster.h"
#include "twips.h"

namespace vf {

namespace {

bool opWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The modal layers open now, the last on top.
std::vector<QWidget*> gLagen;

// The first control of `binnen` that takes the keyboard: its default button where it has one.
QWidget* eersteFocus(QWidget* binnen)
{
    if (QWidget* eigen = binnen->focusWidget(); eigen && eigen != binnen && eigen->isVisible() && eigen->isEnabled())
        return eigen;
    for (QPushButton* knop : binnen->findChildren<QPushButton*>())
        if (knop->isDefault() && knop->isVisible() && knop->isEnabled())
            return knop;
    for (QWidget* w = binnen->nextInFocusChain(); w && w != binnen; w = w->nextInFocusChain())
        if (binnen->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return binnen;
}

// A shade over the pages that takes every click, with one dialog in a panel above it. While it
// is open no control outside it acts on a key or a shortcut.
class Laag final : public QWidget {
public:
    explicit Laag(Hoofdvenster& venster) : QWidget(&venster)
    {
        setGeometry(venster.paginaVlak());
        venster.installEventFilter(this);
        qApp->installEventFilter(this);
        gLagen.push_back(this);
        show();
        raise();
    }
    ~Laag() override { std::erase(gLagen, this); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 96)); }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == parent()) {
            if (event->type() == QEvent::Resize)
                setGeometry(static_cast<Hoofdvenster*>(parent())->paginaVlak());
            return false;
        }
        if (gLagen.empty() || gLagen.back() != this)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            auto* widget = qobject_cast<QWidget*>(object);
            return widget && widget->window() == window() && widget != this && !isAncestorOf(widget);
        }
        default:
            return false;
        }
    }
};

}  // namespace

bool inHoofdvenster()
{
    const Hoofdvenster* venster = Hoofdvenster::bestaand();
    return opWayland() && venster && venster->isVisible();
}

int titelHoogte(const QWidget* widget)
{
    const QScreen* s = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return std::max(kTitleBarAllowance, s ? s->availableGeometry().height() / 36 : kTitleBarAllowance);
}

namespace {
struct Strook {
    QRect tekst;
    QFont font;
};
Strook strookIndeling(const QRect& strook, const QIcon& icoon)
{
    const int h = strook.height();
    const int links = icoon.isNull() ? h / 6 : h;
    Strook s{strook.adjusted(links, 0, -links, 0), QFont()};
    s.font.setPixelSize(std::max(12, h * 9 / 20));
    s.font.setBold(true);
    return s;
}
}  // namespace

QRect titelVlak(const QRect& strook, const QIcon& icoon, const QString& titel)
{
    const Strook s = strookIndeling(strook, icoon);
    const QFontMetrics maat(s.font);
    const QString getoond = maat.elidedText(titel, Qt::ElideRight, s.tekst.width());
    // A pixel more each side for what antialiasing lays beside the letters.
    return maat.boundingRect(s.tekst, Qt::AlignCenter | Qt::TextSingleLine, getoond).adjusted(-2, 0, 2, 0) & strook;
}

void tekenTitelstrook(QPainter& p, const QRect& strook, const QIcon& icoon, const QString& titel)
{
    p.fillRect(strook, QColor(0x3c, 0x3c, 0x3c));
    const int h = strook.height();
    const int rand = h / 6;
    if (!icoon.isNull())
        icoon.paint(&p, QRect(strook.left() + rand, strook.top() + rand, h - 2 * rand, h - 2 * rand));
    const Strook s = strookIndeling(strook, icoon);
    p.setFont(s.font);
    p.setPen(Qt::white);
    p.drawText(s.tekst, Qt::AlignCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(titel, Qt::ElideRight, s.tekst.width()));
}

Paneel::Paneel(QWidget* ouder, QWidget* inhoud) : QFrame(ouder, Qt::SubWindow), inhoud_(inhoud)
{
    // Tab and Shift+Tab go round the panel's own controls, as in a window of its own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    strook_ = titelHoogte(ouder);
    setAccessibleName(inhoud->windowTitle());
    const bool zichtbaar = !inhoud->isHidden();
    inhoud->setParent(this, Qt::Widget);
    inhoud->move(kRand, strook_);
    inhoud->installEventFilter(this);
    // The main window takes its size from the compositor, often only after a dialog opened.
    ouder->installEventFilter(this);
    connect(inhoud, &QObject::destroyed, this, &Paneel::weg);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nu) {
        if (nu && isAncestorOf(nu))
            raise();
    });
    pasAan();
    if (zichtbaar)
        inhoud->show();
}

Paneel* Paneel::houd(QWidget* inhoud)
{
    Hoofdvenster* venster = Hoofdvenster::bestaand();
    if (!venster || !inhoud)
        return nullptr;
    auto* paneel = new Paneel(venster, inhoud);
    paneel->centreer();
    return paneel;
}

Paneel* Paneel::van(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* paneel = qobject_cast<Paneel*>(const_cast<QWidget*>(w)))
            return paneel;
    return nullptr;
}

QRect Paneel::ruimte() const
{
    if (auto* venster = qobject_cast<Hoofdvenster*>(parentWidget()))
        return venster->paginaVlak();
    return parentWidget() ? parentWidget()->rect() : QRect();
}

void Paneel::verplaats(QPoint hoek) { move(keepInside(hoek, size(), ruimte())); }

void Paneel::centreer()
{
    const QRect r = ruimte();
    verplaats(QPoint(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 3));
}

void Paneel::pasAan()
{
    if (!inhoud_)
        return;
    const QPoint midden = geometry().center();
    const bool geplaatst = isVisible();
    inhoud_->move(kRand, strook_);
    resize(inhoud_->width() + 2 * kRand, inhoud_->height() + strook_ + kRand);
    // A dialog that grows keeps its middle where it was.
    if (geplaatst)
        verplaats(midden - QPoint(width() / 2, height() / 2));
}

bool Paneel::eventFilter(QObject* object, QEvent* event)
{
    if (object == parent() && event->type() == QEvent::Resize) {
        // A dialog stays in the middle; a tool window where it is, inside the window.
        if (qobject_cast<Hoofdvenster*>(parent()))
            verplaats(pos());
        else
            centreer();
        return false;
    }
    if (object != inhoud_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        if (inhoud_->pos() != QPoint(kRand, strook_) || event->type() == QEvent::Resize)
            pasAan();
        break;
    case QEvent::WindowTitleChange:
        setAccessibleName(inhoud_->windowTitle());
        update(0, 0, width(), strook_);
        break;
    // Shown or hidden by its own call, also while the panel itself is still hidden.
    case QEvent::ShowToParent:
        show();
        raise();
        break;
    case QEvent::HideToParent: {
        const QWidget* nu = QApplication::focusWidget();
        const bool hadFocus = nu && isAncestorOf(nu);
        hide();
        if (hadFocus)
            QTimer::singleShot(0, this, [] { geefFocusVerder(); });
        break;
    }
    default:
        break;
    }
    return false;
}

void Paneel::weg()
{
    hide();
    deleteLater();
    QTimer::singleShot(0, [] { geefFocusVerder(); });
}

void Paneel::geefFocusVerder()
{
    Hoofdvenster* venster = Hoofdvenster::bestaand();
    if (!venster)
        return;
    if (QWidget* nu = QApplication::focusWidget(); nu && nu->isVisible() && venster->isAncestorOf(nu) &&
                                                    !qobject_cast<Paneel*>(nu) && Paneel::van(nu) != nullptr)
        return;  // already in a panel that is there
    // The panel on top after it takes the keyboard, as the next window would; else the page.
    const QObjectList& kinderen = venster->children();
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
        if (auto* paneel = qobject_cast<Paneel*>(*it); paneel && paneel->isVisible() && paneel->inhoud()) {
            eersteFocus(paneel->inhoud())->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    venster->geefFocusTerug();
}

void Paneel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QString titel = inhoud_ ? inhoud_->windowTitle() : QString();
    tekenTitelstrook(p, QRect(0, 0, width(), strook_), QIcon(), titel);
    p.fillRect(0, strook_, kRand, height() - strook_, QColor(0x3c, 0x3c, 0x3c));
    p.fillRect(width() - kRand, strook_, kRand, height() - strook_, QColor(0x3c, 0x3c, 0x3c));
    p.fillRect(0, height() - kRand, width(), kRand, QColor(0x3c, 0x3c, 0x3c));
}

void Paneel::mousePressEvent(QMouseEvent* event)
{
    raise();
    if (inhoud_ && !isAncestorOf(QApplication::focusWidget()))
        eersteFocus(inhoud_)->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && event->position().y() < strook_) {
        slepen_ = true;
        greep_ = event->position().toPoint();
    }
    event->accept();
}

void Paneel::mouseMoveEvent(QMouseEvent* event)
{
    if (slepen_)
        verplaats(mapToParent(event->position().toPoint()) - greep_);
    event->accept();
}

void Paneel::mouseReleaseEvent(QMouseEvent* event)
{
    slepen_ = false;
    event->accept();
}

void houdBoven(Hoofdvenster& venster)
{
    const QObjectList kinderen = venster.children();
    for (QObject* kind : kinderen)
        if (auto* paneel = qobject_cast<Paneel*>(kind))
            paneel->raise();
    for (QWidget* laag : gLagen)
        laag->raise();
}

int voerUitInVenster(QDialog& dialoog)
{
    Hoofdvenster* venster = Hoofdvenster::bestaand();
    if (!venster)
        return dialoog.exec();
    const QPointer<QWidget> focusVoor = QApplication::focusWidget();
    QWidget* ouder = dialoog.parentWidget();
    const Qt::WindowFlags vlaggen = dialoog.windowFlags();
    // Where the dialog put its keyboard as a window: taken into the panel, it forgets.
    const QPointer<QWidget> eigen = dialoog.focusWidget();
    auto* laag = new Laag(*venster);
    auto* paneel = new Paneel(laag, &dialoog);
    dialoog.setAutoFillBackground(true);
    dialoog.adjustSize();
    paneel->centreer();
    paneel->show();
    dialoog.show();
    paneel->centreer();
    if (eigen && eigen != &dialoog && eigen->isVisible() && dialoog.isAncestorOf(eigen))
        eigen->setFocus(Qt::ActiveWindowFocusReason);
    else
        eersteFocus(&dialoog)->setFocus(Qt::ActiveWindowFocusReason);
    const int antwoord = dialoog.exec();
    dialoog.hide();
    dialoog.removeEventFilter(paneel);
    QObject::disconnect(&dialoog, nullptr, paneel, nullptr);
    dialoog.setParent(ouder, vlaggen);
    delete laag;
    if (focusVoor && focusVoor->isVisible())
        focusVoor->setFocus(Qt::OtherFocusReason);
    else
        Paneel::geefFocusVerder();
    return antwoord;
}

}  // namespace vf
