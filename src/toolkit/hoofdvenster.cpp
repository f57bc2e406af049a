#include "hoofdvenster.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "fensterrand.h"
#include "focusring.h"
#include "toegang.h"
#include "form.h"
#include "laag.h"

namespace vf {

namespace {
Hoofdvenster* gVenster = nullptr;

bool opWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
}  // namespace

// On Wayland the toolkit's own window frame draws minimise, maximise and close buttons
// whatever the window asks for, and a compositor's frame knows nothing of what the window
// allows: there the window goes without a frame and draws its caption itself, a strip like
// a title bar with the caption alone.
class Titelbalk : public QWidget {
public:
    explicit Titelbalk(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }
    int hoogte() const { return titelHoogte(this); }
    // Each change of the caption (the menu's marquee turns it several times a second) costs the
    // compositor what it must compose again: only the caption's own box is drawn anew, and an
    // unchanged caption nothing at all.
    void zetTitel(const QString& titel)
    {
        if (titel == titel_)
            return;
        const QIcon icoon = window()->windowIcon();
        const QRect oud = titelVlak(rect(), icoon, titel_);
        titel_ = titel;
        update(oud.united(titelVlak(rect(), icoon, titel_)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        tekenTitelstrook(p, rect(), window()->windowIcon(), titel_);
    }

private:
    QString titel_;
};

Hoofdvenster& Hoofdvenster::instance()
{
    if (!gVenster)
        gVenster = new Hoofdvenster;
    return *gVenster;
}

Hoofdvenster* Hoofdvenster::bestaand() { return gVenster; }

Hoofdvenster::Hoofdvenster()
    : QWidget(nullptr, opWayland() ? Qt::Window | Qt::FramelessWindowHint
                                   : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    if (opWayland())
        titelbalk_ = new Titelbalk(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nu) { focusVeranderd(nu); });
    // Wherever the keyboard is, in this window or another of the program, it shows.
    Focusring::volgFocus();
    installeerToegang();
}

Form* formVan(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w))
            return form;
    return nullptr;
}

QRect Hoofdvenster::paginaVlak() const
{
    return titelbalk_ ? rect().adjusted(0, titelbalk_->hoogte(), 0, 0) : rect();
}

Form* Hoofdvenster::bovenste() const
{
    const QObjectList& kinderen = children();
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
        if (auto* page = qobject_cast<Form*>(*it); page && !page->isHidden())
            return page;
    return nullptr;
}

void Hoofdvenster::toon(Form* page)
{
    if (!page || page->parentWidget() != this)
        return;
    page->setGeometry(paginaVlak());
    page->show();
    page->raise();
    // Panels and dialogs inside the window stay above every page.
    houdBoven(*this);
    titelBijwerken();
    if (!isVisible())
        showMaximized();
    focusTerug(page);
}

void Hoofdvenster::geefFocusTerug()
{
    if (Form* boven = bovenste())
        focusTerug(boven);
}

void Hoofdvenster::focusTerug(Form* page)
{
    // Back where the keyboard was on this page; a page the keyboard never reached holds it
    // itself, so that Enter or Space act on nothing that nobody chose.
    const QPointer<QWidget> terug = laatsteFocus_.value(page);
    QWidget* eigen = page->focusWidget();
    if (terug && terug->isVisibleTo(page) && terug->isEnabled())
        terug->setFocus(Qt::ActiveWindowFocusReason);
    else if (eigen && eigen != page && eigen->isVisibleTo(page) && eigen->isEnabled())
        return;  // the page gave the keyboard a place of its own as it showed
    else if (QWidget* nu = QApplication::focusWidget(); !nu || !page->isAncestorOf(nu))
        page->setFocus(Qt::OtherFocusReason);
}

void Hoofdvenster::paginaVerborgen(Form* page)
{
    // Hidden with the window itself is not hidden as a page.
    if (!page || page->parentWidget() != this || !page->isHidden())
        return;
    Form* boven = bovenste();
    if (!boven) {
        // A screen that closes before the next one shows (the information screen goes, then
        // the menu comes) must not hide the window in between: hidden, it loses its place as
        // the active window, and shown again the window system still sends it the keys while
        // no control takes the keyboard's focus or shows it. Only a window left without any
        // page hides, once the handler that hid the page is done.
        QTimer::singleShot(0, this, [this] {
            if (!bovenste())
                hide();
        });
        return;
    }
    titelBijwerken();
    if (QWidget* nu = QApplication::focusWidget(); !nu || !boven->isAncestorOf(nu))
        focusTerug(boven);
}

void Hoofdvenster::titelVeranderd(Form* page)
{
    if (page == bovenste())
        titelBijwerken();
}

void Hoofdvenster::titelBijwerken()
{
    Form* boven = bovenste();
    if (!boven)
        return;
    setWindowTitle(boven->windowTitle());
    // A page with a name of its own gives the window that name for assistive technology,
    // rather than a caption that changes (the menu's marquee).
    setAccessibleName(boven->accessibleName());
    if (titelbalk_)
        titelbalk_->zetTitel(boven->windowTitle());
}

void Hoofdvenster::focusVeranderd(QWidget* nu)
{
    if (!nu || !isAncestorOf(nu))
        return;
    QWidget* page = nu;
    while (page->parentWidget() && page->parentWidget() != this)
        page = page->parentWidget();
    if (page != nu && qobject_cast<Form*>(page))
        laatsteFocus_[page] = nu;
}

void Hoofdvenster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (titelbalk_)
        titelbalk_->setGeometry(0, 0, width(), titelbalk_->hoogte());
    const QRect vlak = paginaVlak();
    for (QObject* kind : children())
        if (auto* page = qobject_cast<Form*>(kind))
            page->setGeometry(vlak);
}

void Hoofdvenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    titelZonderKnoppen(this);
}

void Hoofdvenster::closeEvent(QCloseEvent* event)
{
    // The window manager's close (Alt+F4) is the page's to answer: most refuse it, the puzzle
    // takes it as its close button.
    event->ignore();
    if (Form* boven = bovenste()) {
        QCloseEvent vraag;
        QCoreApplication::sendEvent(boven, &vraag);
    }
}

void Hoofdvenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    // Some window managers keep minimise and restore buttons whatever the hints say. A
    // screen of this program minimised leaves the child before an empty desktop, restored
    // it is a small loose window: it fills the screen again at once.
    const Qt::WindowStates staat = windowState();
    if ((staat & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == Qt::WindowMaximized)
        return;
    const bool geminimaliseerd = staat & Qt::WindowMinimized;
    QTimer::singleShot(0, this, [this, geminimaliseerd] {
        if (!isVisible())
            return;
        // A Wayland compositor never tells a window that it came back from minimised, nor
        // takes a request to: the window is mapped anew.
        if (geminimaliseerd && opWayland()) {
            hide();
            showMaximized();
            return;
        }
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    });
}

void Hoofdvenster::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved)
        return;
    laatsteFocus_.remove(event->child());
    const QObjectList& kinderen = children();
    if (std::none_of(kinderen.begin(), kinderen.end(), [](QObject* k) { return qobject_cast<Form*>(k) != nullptr; })) {
        // The last page went: a page made from now on gets a new window.
        if (gVenster == this)
            gVenster = nullptr;
        hide();
        deleteLater();
    }
}

}  // namespace vf
