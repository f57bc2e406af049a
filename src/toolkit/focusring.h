#pragma once
// The keyboard's place, drawn one way on every screen: a dark band outside a bright one,
// so that at least one of the two stands out at 3:1 or more against any colour around it.
// One ring follows the focus through every window of the program; a control that marks its
// own place (the board's cursor) draws it with the same bands.

#include <QPointer>
#include <QWidget>
#include <vector>

class QPainter;

namespace vf {

inline constexpr QColor kRingDonker{32, 32, 32};
inline constexpr QColor kRingLicht{255, 214, 0};

// The two bands inside `buiten`, each `band` pixels wide, dark outermost.
void tekenFocusRing(QPainter& painter, const QRect& buiten, int band);
// How wide one band is around `widget`: it grows with its window.
int focusBand(const QWidget* widget);

// A control with this property set true draws its own place (the board's cursor).
inline constexpr char kEigenRing[] = "vfEigenRing";

class Focusring : public QWidget {
    Q_OBJECT
public:
    // Starts following the focus of the whole program; once is enough, again costs nothing.
    static void volgFocus();
    // The control the ring lies around now, if it shows.
    static QWidget* omringd();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Focusring(QWidget* parent);
    void volg(QWidget* nu);
    void plaatsen();

    QPointer<QWidget> doel_;
    std::vector<QPointer<QWidget>> bewaakt_;  // the control and its neighbours
    bool tePlaatsen_ = false;
};

}  // namespace vf
