#include "image.h"

#include "form.h"
#include "hoofdvenster.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

#include "pictures.h"
#include "twips.h"

namespace vf {

namespace {

// A drawing at exactly `pixels`; touches nothing shared, so any thread may make it.
QImage paintDrawing(const QString& resource, QSize pixels)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(image.size())));
    return image;
}

}  // namespace

QImage renderDrawing(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    const QSize pixels(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    const QString key = QStringLiteral("svg|%1|%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        QImage image = cached.toImage();
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    QImage image = paintDrawing(resource, pixels);
    QPixmapCache::insert(key, QPixmap::fromImage(image));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

Image::Image(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

Image::~Image()
{
    if (!path_.isEmpty() && !image_.isNull())
        Pictures::instance().release(path_, imageRect_.size());
}

void Image::setPicture(const QString& path, const QString& title)
{
    if (path == path_ && drawing_.isEmpty() && title == title_)
        return;
    path_ = path;
    title_ = title.isEmpty() ? QFileInfo(path).completeBaseName() : title;
    // A screen reader names the picture by what it shows.
    setAccessibleName(title_);
    drawing_.clear();
    image_ = QImage();
    ahead_ = {};
    update();
}

void Image::setPictureFrom(const Image& other)
{
    if (!other.drawing_.isEmpty())
        setDrawing(other.drawing_);
    else if (!other.path_.isEmpty())
        setPicture(other.path_, other.title_);
    else
        clearPicture();
}

void Image::setDrawing(const QString& resource)
{
    if (resource == drawing_)
        return;
    drawing_ = resource;
    path_.clear();
    image_ = QImage();
    ahead_ = {};
    update();
}

void Image::renderAhead()
{
    if (drawing_.isEmpty())
        return;
    // The drawing fills the control, so its pixel size is the control's device size.
    aheadFor_ = deviceSize();
    ahead_ = QtConcurrent::run(paintDrawing, drawing_, aheadFor_);
}

void Image::clearPicture()
{
    path_.clear();
    drawing_.clear();
    image_ = QImage();
    ahead_ = {};
    update();
}

void Image::setKeyboardClickable(bool on)
{
    // Tab only: a ring after every mouse click would only distract.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Image::focusFromKeyboard()
{
    // Set first: in a window that is not active yet the focus arrives only with it.
    keyboard_ = true;
    setFocus(Qt::OtherFocusReason);
    update();
}

void Image::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (focusPolicy() != Qt::NoFocus) {
            event->accept();
            // A key held down since another window (the name box's Enter) clicks nothing.
            if (!event->isAutoRepeat())
                emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Image::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        keyboard_ = true;
        emit focused();
        break;
    case Qt::OtherFocusReason:
        // Set by a screen that moves the keyboard's place itself (the arrows over the grid).
        keyboard_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
        // The window got active again: the ring comes back where the keyboard left it. A
        // place the keyboard never chose is no place at all: the window keeps the focus, so
        // Enter or Space cannot click a picture nobody sees chosen.
        if (Form* form = formVan(this); !keyboard_ && form) {
            form->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        break;
    default:
        keyboard_ = false;
        break;
    }
    update();
}

void Image::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Leaving the window keeps the keyboard's place for when it is active again.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboard_ = false;
    update();
}

void Image::setMatte(QColor background)
{
    matte_ = background;
    image_ = QImage();
    update();
}

void Image::setStretched(bool on)
{
    stretched_ = on;
    image_ = QImage();
    update();
}

void Image::setBorder(bool on)
{
    border_ = on;
    update();
}

QSize Image::deviceSize() const
{
    const int inset = border_ ? 2 : 0;
    const qreal dpr = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround((width() - inset) * dpr)),
                 static_cast<int>(std::lround((height() - inset) * dpr)))
        .expandedTo(QSize(1, 1));
}

QRect Image::deviceRect(const QString& path) const
{
    const QRect box(QPoint(), deviceSize());
    if (stretched_ || path.isEmpty())
        return box;
    // Only the file's header is read: the decode that follows is at the fitted size itself.
    return fitPixels(Pictures::instance().sourceSize(path), box);
}

QSize Image::pictureSize(const QString& path) const { return deviceRect(path).size(); }

const QImage& Image::rendered()
{
    const QSize wanted = deviceSize();
    if (!image_.isNull() && renderedFor_ == wanted)
        return image_;
    renderedFor_ = wanted;
    imageRect_ = QRect(QPoint(), wanted);
    const qreal dpr = devicePixelRatioF();
    if (!drawing_.isEmpty()) {
        if (ahead_.isValid() && aheadFor_ == wanted) {
            image_ = ahead_.result();
            image_.setDevicePixelRatio(dpr);
        } else {
            image_ = renderDrawing(drawing_, (QSizeF(wanted) / dpr).toSize(), dpr);
        }
        ahead_ = {};
        if (matte_.isValid()) {
            // Laid on its background once, the drawing is opaque: repainting it (under the
            // menu's changing captions) is a plain copy, with nothing behind it to paint first.
            QImage flat(image_.size(), QImage::Format_RGB32);
            flat.fill(matte_);
            QPainter(&flat).drawImage(0, 0, image_);
            flat.setDevicePixelRatio(dpr);
            image_ = flat;
        }
    } else if (!path_.isEmpty()) {
        // Shared with the cache as it is: setting the ratio on it would copy every pixel on a
        // high-density screen. It is drawn into its logical rectangle instead.
        imageRect_ = deviceRect(path_);
        image_ = Pictures::instance().load(path_, imageRect_.size());
        if (image_.isNull()) {
            // A picture that cannot be shown has no shape of its own: its stand-in fills the box.
            imageRect_ = QRect(QPoint(), wanted);
            image_ = placeholderImage(wanted, title_, dpr);
        }
    } else {
        image_ = QImage();
    }
    return image_;
}

QRectF Image::pictureRect()
{
    rendered();
    const qreal dpr = devicePixelRatioF();
    const qreal inset = border_ ? 1 : 0;
    return {QPointF(inset, inset) + QPointF(imageRect_.topLeft()) / dpr, QSizeF(imageRect_.size()) / dpr};
}

bool Image::showsPlaceholder()
{
    if (path_.isEmpty())
        return false;
    rendered();
    return Pictures::instance().isMissing(path_);
}

void Image::paintEvent(QPaintEvent*)
{
    if (!hasPicture() && !border_)
        return;
    QPainter painter(this);
    const int inset = border_ ? 1 : 0;
    const QRectF box(inset, inset, width() - 2 * inset, height() - 2 * inset);
    QRectF outline(0.5, 0.5, width() - 1, height() - 1);
    if (hasPicture()) {
        const QImage& image = rendered();
        const QRectF shown = pictureRect();
        const bool covers = imageRect_.size() == renderedFor_;
        // A button that takes no clicks for now looks faded, so the child sees why.
        if (!isEnabled())
            painter.setOpacity(0.4);
        // A photograph that covers the control, or lies on its mat, leaves nothing behind it
        // to paint first, which keeps a preview that follows the pointer cheap. A painting
        // without a mat may leave room free, and the next one other room: never skipped.
        const bool ownsEveryPixel = matte_.isValid() || stretched_ || !drawing_.isEmpty();
        setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlphaChannel() && isEnabled() && ownsEveryPixel);
        if (!covers && matte_.isValid()) {
            // The mat: the bands the picture's shape leaves free, on either side of it.
            const QRectF bands[] = {
                {box.left(), box.top(), shown.left() - box.left(), box.height()},
                {shown.right(), box.top(), box.right() - shown.right(), box.height()},
                {shown.left(), box.top(), shown.width(), shown.top() - box.top()},
                {shown.left(), shown.bottom(), shown.width(), box.bottom() - shown.bottom()},
            };
            for (const QRectF& band : bands)
                if (!band.isEmpty())
                    painter.fillRect(band, matte_);
        }
        painter.drawImage(shown, image);
        // Without a mat the line outlines the picture itself, as a frame would.
        if (!covers && !matte_.isValid())
            outline = shown.adjusted(-0.5, -0.5, 0.5, 0.5);
    }
    if (border_) {
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.drawRect(outline);
    }
}

void Image::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void Image::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->buttons(), event->modifiers(), event->position());
    event->accept();
}

}  // namespace vf
