#pragma once
// The second click of a double-click belongs to the window that got the first. When the
// first click closed that window, the second lands on whatever lies under it (the menu's
// buttons under a screen's door) and would open something nobody clicked on.

#include <QObject>
#include <QPointF>

class QWindow;

namespace vf {

class KlikWacht : public QObject {
    Q_OBJECT
public:
    // Installs one guard on the application; further calls do nothing.
    static void installeer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KlikWacht(QObject* parent);

    // Only compared, never used: the window of the first click is often gone by the second.
    // The screen of the last press: a window, or the page shown in the main window.
    const QObject* vorigScherm_ = nullptr;
    QPointF vorigePlek_;
    quint64 vorigeTijd_ = 0;
    Qt::MouseButton vorigeKnop_ = Qt::NoButton;
    bool slikken_ = false;  // the press was swallowed: so are its release and double-click
};

}  // namespace vf
