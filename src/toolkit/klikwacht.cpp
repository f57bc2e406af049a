#include "klikwacht.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include "form.h"
#include "hoofdvenster.h"

namespace vf {

KlikWacht::KlikWacht(QObject* parent) : QObject(parent) {}

void KlikWacht::installeer()
{
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<KlikWacht*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new KlikWacht(app));
}

bool KlikWacht::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type soort = event->type();
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonRelease &&
        soort != QEvent::MouseButtonDblClick)
        return false;
    // Mouse events reach the window first, then each widget: only the window's copy counts.
    auto* venster = qobject_cast<QWindow*>(watched);
    if (!venster)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Timed by the window system's own clock, as the toolkit times its double-clicks.
        const auto* muis = static_cast<QMouseEvent*>(event);
        const QPointF plek = muis->globalPosition();
        const auto& hints = *QGuiApplication::styleHints();
        // The screens shown as pages share one window: there the page on top is the screen.
        const QObject* scherm = venster;
        if (Hoofdvenster* host = Hoofdvenster::bestaand(); host && host->windowHandle() == venster)
            scherm = host->bovenste();
        const bool tweede = vorigScherm_ && vorigScherm_ != scherm && muis->button() == vorigeKnop_ &&
                            muis->timestamp() - vorigeTijd_ < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
                            (plek - vorigePlek_).manhattanLength() <= hints.mouseDoubleClickDistance();
        vorigScherm_ = scherm;
        vorigePlek_ = plek;
        vorigeTijd_ = muis->timestamp();
        vorigeKnop_ = muis->button();
        slikken_ = tweede;
        return tweede;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (slikken_) {
            if (event->type() == QEvent::MouseButtonRelease)
                slikken_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace vf
