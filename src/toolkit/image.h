#pragma once
// The image control: a picture from a file or one of our drawn pictures. A painting is
// never distorted: it is fitted whole and centred in the control, decoded at exactly the
// size it is shown at through the picture cache; a drawing fills the control. It reports
// clicks and pointer moves, and may carry a thin fixed border.

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QString>
#include <QWidget>

namespace vf {

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    // A screen that goes takes its pictures out of the picture cache with it.
    ~Image() override;

    // Shows the picture file at `path`; `title` names it on the placeholder if it cannot be shown.
    void setPicture(const QString& path, const QString& title = {});
    // Shows the same picture as `other`, without reading any file.
    void setPictureFrom(const Image& other);
    // Shows one of the program's drawn pictures (a resource path of an SVG file).
    void setDrawing(const QString& resource);
    void clearPicture();
    // Starts making the drawing at the control's present size on a worker thread, so that
    // a window about to be shown for the first time does not wait for it in its first paint.
    void renderAhead();

    QString picturePath() const { return path_; }
    QString drawing() const { return drawing_; }
    bool hasPicture() const { return !path_.isEmpty() || !drawing_.isEmpty(); }
    // True when the picture file could not be shown and the placeholder stands in its place.
    bool showsPlaceholder();

    // A thin black line: around the whole control when it has a mat, else around the
    // picture itself.
    void setBorder(bool on);
    // The control's background. A drawing on it is laid onto it once; a picture whose
    // shape leaves part of the control free has it around it as a mat.
    void setMatte(QColor background);
    // For a picture that is itself a frame or decoration rather than a painting: it fills the
    // control whatever its proportions.
    void setStretched(bool on);
    // Takes keyboard focus by Tab (the program's focus ring shows it) and clicks on Enter or Space.
    void setKeyboardClickable(bool on);
    // Gives the control the keyboard as Tab would, ring and all: for a screen that moves the
    // keyboard's place itself.
    void focusFromKeyboard();
    // The size in device pixels at which the picture file `path` is decoded for this control.
    QSize pictureSize(const QString& path) const;
    QSize pictureSize() const { return pictureSize(path_); }
    // Where the picture lies in the control, in its logical pixels.
    QRectF pictureRect();

signals:
    void clicked();
    void focused();  // reached with the keyboard
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize deviceSize() const;
    QRect deviceRect(const QString& path) const;
    const QImage& rendered();

    QString path_;
    QString title_;
    QString drawing_;
    QImage image_;
    QSize renderedFor_;   // the device size image_ was made for
    QFuture<QImage> ahead_;  // the drawing being made by renderAhead()
    QSize aheadFor_;
    QRect imageRect_;     // where image_ lies, in device pixels inside the border
    bool stretched_ = false;
    bool border_ = false;
    bool pressed_ = false;
    bool keyboard_ = false;  // focus came from the keyboard: it comes back with the window
    QColor matte_;
};

// One of the program's drawn pictures, rendered sharp at `logicalSize` x `devicePixelRatio`.
QImage renderDrawing(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace vf
