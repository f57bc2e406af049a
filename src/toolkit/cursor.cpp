/*
 * Draws the hand cursor at the primary screen's pixel density, or at 1 without a screen.
 */
#include "cursor.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "image.h"

namespace vf {

QCursor handCursor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    const QImage image = renderDrawing(QStringLiteral(":/pictures/hand.svg"), QSize(32, 32), dpr);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Tells Qt the pixels are dense, so the hand isn't shown enlarged.
    pixmap.setDevicePixelRatio(dpr);
    return QCursor(pixmap, 13, 5);
}

}  // namespace vf
