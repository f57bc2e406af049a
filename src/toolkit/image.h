#pragma once
// The image control: a picture stretched to the control, from a file (decoded at the
// control's device size through the picture cache) or from one of our drawn pictures.
// It reports clicks and pointer moves, and may carry a thin fixed border.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace vf {

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    // Shows the picture file at `path`; `title` names it on the placeholder if it cannot be shown.
    void setPicture(const QString& path, const QString& title = {});
    // Shows the same picture as `other`, without reading any file.
    void setPictureFrom(const Image& other);
    // Shows one of the program's drawn pictures (a resource path of an SVG file).
    void setDrawing(const QString& resource);
    void clearPicture();

    QString picturePath() const { return path_; }
    QString drawing() const { return drawing_; }
    bool hasPicture() const { return !path_.isEmpty() || !drawing_.isEmpty(); }
    // True when the picture file could not be shown and the placeholder stands in its place.
    bool showsPlaceholder();

    void setBorder(bool on);
    // For a drawing on a plain background of this colour: it is drawn onto it once.
    void setMatte(QColor background);
    // Takes keyboard focus, shows it with a ring, and clicks on Enter or Space.
    void setKeyboardClickable(bool on);
    // The size in device pixels at which the picture file is decoded for this control.
    QSize pictureSize() const { return deviceSize(); }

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
    const QImage& rendered();

    QString path_;
    QString title_;
    QString drawing_;
    QImage image_;
    bool border_ = false;
    bool pressed_ = false;
    bool keyboard_ = false;  // focus came from the keyboard: the ring shows
    QColor matte_;
};

// One of the program's drawn pictures, rendered sharp at `logicalSize` x `devicePixelRatio`.
QImage renderDrawing(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace vf
