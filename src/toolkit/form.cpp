#include "form.h"

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "fensterrand.h"
#include "hoofdvenster.h"
#include "toegang.h"
#include "laag.h"

#include <algorithm>
#include <cmath>

#include "geheugen.h"

namespace vf {

namespace {
// A scroll bar as wide as on the reference display, where it took 16 pixels.
constexpr double kScrollBarTwips = 16 * kTwipsPerReferencePixel;

Qt::WindowFlags flagsFor(Form::Kind kind)
{
    switch (kind) {
    case Form::Kind::Maximised:
        return Qt::Widget;  // a page of the one main window
    case Form::Kind::FixedCentred:
        return Qt::Tool | Qt::FramelessWindowHint;
    case Form::Kind::ToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}
}  // namespace

QColor vbColor(unsigned bgr)
{
    if (bgr & 0x80000000u) {
        // System colours: the only one used is the title-bar text, white in the classic scheme.
        return QColor(255, 255, 255);
    }
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

double screenPixelsPerTwip(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0 / kTwipsPerReferencePixel;
    return screenFit(screen->availableGeometry()).pixelsPerTwip;
}

Form::Form(Kind kind, QSizeF areaTwips, QWidget* parent)
    : QWidget(kind == Kind::Maximised && !parent ? &Hoofdvenster::instance() : parent, flagsFor(kind)), kind_(kind),
      area_(areaTwips)
{
    // A screen shown before the main window exists (the start-up screen) is presented as
    // the rest are.
    installeerToegang();
    setAutoFillBackground(true);
    if (kind_ != Kind::Maximised)
        setFixedSize(fixedPixelSize());
    else if (auto* host = qobject_cast<Hoofdvenster*>(parentWidget()))
        setGeometry(host->paginaVlak());
    fit_ = fitArea(area_, size());
}

Form::~Form()
{
    // Once this screen's controls are gone too, what they held goes back to the system.
    QTimer::singleShot(0, [] { geefGeheugenTerug(); });
}

QSize Form::fixedPixelSize() const
{
    const double k = screenPixelsPerTwip(this);
    return QSize(static_cast<int>(std::lround(area_.width() * k)),
                 static_cast<int>(std::lround(area_.height() * k)));
}

QRect Form::screenRoom() const
{
    if (const Paneel* paneel = Paneel::van(this))
        return paneel->ruimte();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize Form::outerSize() const
{
    if (const Paneel* paneel = Paneel::van(this))
        return paneel->size();
    // Before the window manager has framed the window its frame is not known yet.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = QMargins(2, kTitleBarAllowance, 2, 2);
    return size().grownBy(frame);
}

void Form::moveToTwips(QPointF twips)
{
    const QRect room = screenRoom();
    if (room.isEmpty()) {
        move((twips / kTwipsPerReferencePixel).toPoint());
        return;
    }
    verplaatsVenster(keepInside(screenFit(room).map(twips).toPoint(), outerSize(), room));
}

void Form::verplaatsVenster(QPoint hoek)
{
    if (Paneel* paneel = Paneel::van(this))
        paneel->verplaats(hoek);
    else
        move(hoek);
}

void Form::setBackColor(QColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

QColor Form::backColor() const { return palette().color(QPalette::Window); }

void Form::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    applyFit();
    Load();
}

void Form::Show()
{
    // Where a window of its own would stand where the compositor likes, a tool window is a
    // panel of the main window; it becomes one before it loads, so it places itself there.
    if (kind_ == Kind::ToolWindow && !loaded_ && inHoofdvenster())
        Paneel::houd(this);
    ensureLoaded();
    switch (kind_) {
    case Kind::Maximised:
        if (auto* host = qobject_cast<Hoofdvenster*>(parentWidget()))
            host->toon(this);
        else
            showMaximized();
        break;
    case Kind::FixedCentred: {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->geometry().center() - rect().center());
        show();
        break;
    }
    case Kind::ToolWindow:
        show();
        if (Paneel::van(this)) {
            setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
        // Window managers need not give a new tool window the keyboard; left with the menu,
        // the Escape meant to close it would leave the program.
        activateWindow();
        break;
    }
}

void Form::Hide()
{
    ensureLoaded();
    hide();
}

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    if (loaded_)
        onUnload();
    // Until the form is destroyed no timer of it may go off into a screen that is gone: its
    // handlers reach into the flow, which may end before the deferred delete comes.
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    emit unloaded();
    hide();
    deleteLater();
}

void Form::addControl(QWidget* widget, const QRectF& twips, const FontSpec& font, AutoSize autoSize)
{
    controls_.push_back(Control{widget, twips, font, autoSize});
    applyControl(controls_.back());
}

const Form::Control* Form::findControl(const QWidget* widget) const
{
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [widget](const Control& c) { return c.widget == widget; });
    return it == controls_.end() ? nullptr : &*it;
}

void Form::refit(QWidget* widget)
{
    if (const Control* control = findControl(widget))
        applyControl(*control);
}

void Form::moveControl(QWidget* widget, const QRectF& twips)
{
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [widget](const Control& c) { return c.widget == widget; });
    if (it == controls_.end())
        return;
    it->twips = twips;
    applyControl(*it);
}

QRectF Form::controlTwips(QWidget* widget) const
{
    const Control* control = findControl(widget);
    return control ? control->twips : QRectF();
}

void Form::applyControl(const Control& control)
{
    QWidget* w = control.widget;
    if (!w)
        return;
    const double k = fit_.pixelsPerTwip;
    if (control.font.points > 0.0) {
        // Setting an equal font still makes the control lay out and repaint again.
        const QFont font = scaledFont(control.font.family, control.font.points, k, control.font.bold,
                                      control.font.underline);
        if (w->font() != font)
            w->setFont(font);
    }

    // Scroll bars grow with the screen like everything else, so a finger can hold them.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        const int standard = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const int bar = std::max(standard, static_cast<int>(std::lround(kScrollBarTwips * k)));
        // The scroll area lays its bars out by their size hint, which only the style sets.
        // A style sheet set again re-polishes the bar, so only a new width is set.
        const QString vertical = QStringLiteral("QScrollBar:vertical { width: %1px; }").arg(bar);
        if (area->verticalScrollBar()->styleSheet() != vertical) {
            area->verticalScrollBar()->setStyleSheet(vertical);
            area->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: %1px; }").arg(bar));
        }
    }

    // A control inside a frame is placed relative to the frame's top-left corner.
    const Fit local = w->parentWidget() == this ? fit_ : Fit{k, QPointF()};
    QRect rect = local.map(control.twips);

    if (control.autoSize != AutoSize::None) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QFontMetrics fm(label->font());
            const int width = fm.horizontalAdvance(label->text()) + 2 * label->margin() + 2;
            const int height = std::max(fm.height(), 1);
            const int left = control.autoSize == AutoSize::KeepCentre ? rect.center().x() - width / 2
                                                                       : rect.left();
            rect = QRect(left, rect.top(), std::max(width, 1), height);
        }
    }
    w->setGeometry(rect);
}

void Form::applyFit()
{
    fit_ = fitArea(area_, size());
    for (const Control& control : controls_)
        applyControl(control);
    relaid();
}

void Form::closeEvent(QCloseEvent* event) { event->ignore(); }

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        if (auto* host = qobject_cast<Hoofdvenster*>(parentWidget()))
            host->titelVeranderd(this);
}

bool Form::event(QEvent* event)
{
    // A button outside a dialog lets Enter pass; here it reaches its form, which presses it.
    // A default button takes Enter itself and never sends it on.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The form's own focus child: the application's may still be another window's
            // while this one is being activated.
            auto* knop = qobject_cast<QAbstractButton*>(focusWidget());
            if (knop && isAncestorOf(knop) && knop->isEnabled() && knop->isVisible() &&
                (qobject_cast<QPushButton*>(knop) || qobject_cast<QToolButton*>(knop))) {
                event->accept();
                // A key held since the screen before presses nothing.
                if (!key->isAutoRepeat())
                    knop->click();
                return true;
            }
        }
    }
    return QWidget::event(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && escapeAction_) {
        event->accept();
        if (!event->isAutoRepeat())
            escapeAction_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyFit();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window itself holds the keyboard until the player moves it on with Tab: otherwise
    // the window system gives the first control the focus without showing it, and Enter or
    // Space would act on a control nobody chose.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    if (kind_ != Kind::Maximised && size() != fixedPixelSize())
        setFixedSize(fixedPixelSize());
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden screen holds no image of itself: only the main window has one, and it stays
    // while any screen is shown.
    if (auto* host = qobject_cast<Hoofdvenster*>(parentWidget()))
        host->paginaVerborgen(this);
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (Form* form = formVan(this))
        form->refit(this);
}

void Label::setForeColor(QColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void Label::setBackColor(QColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace vf
