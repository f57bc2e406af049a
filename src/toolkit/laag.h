#pragma once
// Dialogs and tool windows shown inside the main window. On Wayland a separate window is
// placed and given the keyboard as the compositor likes (some put it in a corner of the
// screen, without the keyboard), and the toolkit's own frame draws minimise and maximise
// buttons whatever the window asks for. Inside the main window they stand where the program
// puts them, take the keyboard, and have a caption strip with the caption alone.

#include <QFrame>
#include <QPointer>

class QDialog;
class QIcon;
class QPainter;

namespace vf {

class Hoofdvenster;
int voerUitInVenster(QDialog& dialoog);

// True where dialogs and tool windows go inside the main window: on Wayland, while the main
// window is shown. Elsewhere they stay windows of their own.
bool inHoofdvenster();

// Draws a caption strip: dark, the icon at the left, the caption centred in white.
void tekenTitelstrook(QPainter& painter, const QRect& strook, const QIcon& icoon, const QString& titel);
// Where tekenTitelstrook writes `titel` in `strook`: what must be drawn again when it changes.
QRect titelVlak(const QRect& strook, const QIcon& icoon, const QString& titel);
// The height of a caption strip on `widget`'s screen: a title bar's on 1080 lines, in proportion on more.
int titelHoogte(const QWidget* widget);

// A window inside the main window: a caption strip over what it holds. It follows what it
// holds: shown, hidden and gone with it, its caption that of the content. It can be moved by
// its strip, stays inside the main window's page area, and comes to the front when clicked.
class Paneel : public QFrame {
    Q_OBJECT
public:
    // Puts `inhoud` (a window until now) into a new panel of the main window.
    static Paneel* houd(QWidget* inhoud);
    // The panel that holds `widget`, or null.
    static Paneel* van(const QWidget* widget);

    QWidget* inhoud() const { return inhoud_; }
    // Moves the panel's outer corner to `hoek` in the main window, kept inside its pages.
    void verplaats(QPoint hoek);
    // The area of the main window the panel may stand in.
    QRect ruimte() const;
    void centreer();
    // Gives the keyboard on after a panel went: to the panel now on top, else to the page.
    static void geefFocusVerder();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend int voerUitInVenster(QDialog& dialoog);
    Paneel(QWidget* ouder, QWidget* inhoud);
    void pasAan();
    static constexpr int kRand = 1;
    void weg();

    QPointer<QWidget> inhoud_;
    int strook_ = 0;
    bool slepen_ = false;
    QPoint greep_;
};

// Raises the panels of `venster` above its pages, and its modal layers above them.
void houdBoven(Hoofdvenster& venster);

// Runs `dialoog` modally inside the main window, centred over a shaded page that takes no
// input meanwhile, with the keyboard; returns what QDialog::exec returns. The dialog is a
// window of its own again, hidden, when this returns.
int voerUitInVenster(QDialog& dialoog);

}  // namespace vf
