#include "wachten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

Verfwachter::Verfwachter(const QList<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        widgets_ << w;
        w->installEventFilter(this);
    }
}

Verfwachter::~Verfwachter()
{
    for (const auto& w : widgets_)
        if (w)
            w->removeEventFilter(this);
}

bool Verfwachter::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        geverfd_.insert(object);
    return false;
}

bool Verfwachter::wacht()
{
    // Without a sleep between rounds: the benchmarks time the frames through this. The limit
    // only ends a wait for a frame that never comes; a busy machine may take seconds.
    QElapsedTimer klok;
    klok.start();
    while (!geverfd() && klok.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return geverfd();
}

bool wachtTotGeverfd(const QList<QWidget*>& widgets)
{
    Verfwachter wachter(widgets);
    for (QWidget* w : widgets)
        w->update();
    return wachter.wacht();
}
