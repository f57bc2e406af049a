#pragma once
// A frame: an etched border around a group of controls, with an optional caption set into
// its top edge. Controls inside are placed in twips relative to the frame's corner.

#include <QColor>
#include <QString>
#include <QWidget>

namespace vf {

class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setBackColor(QColor color);
    void setForeColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor fore_{0, 0, 0};
};

}  // namespace vf
