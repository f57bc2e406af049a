#pragma once
// The base of every screen: the load, show, hide and unload lifetimes, and the table of
// controls placed in twips that one uniform factor fits into the window.

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "twips.h"

namespace vf {

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 0.0;  // 0: the control keeps the toolkit's default font, scaled
    bool bold = false;
    bool underline = false;
};

enum class AutoSize { None, KeepLeft, KeepCentre };

// Colours as the screens were designed, written &H00BBGGRR.
QColor vbColor(unsigned bgr);

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Maximised,      // fills the screen, no close, minimise or maximise button
        FixedCentred,   // fixed size, no title bar, centred, not in the task bar
        ToolWindow,     // small title bar with a close button, not in the task bar
    };

    Form(Kind kind, QSizeF areaTwips, QWidget* parent = nullptr);
    ~Form() override;

    // Loads the form first when needed; returns at once.
    void Show();
    void Hide();
    // Runs the unload handler, stops every timer of the form, closes it and destroys it.
    void Unload();
    bool isLoaded() const { return loaded_; }
    // True from Unload on, while the form waits to be destroyed.
    bool isUnloading() const { return unloading_; }

    const Fit& fit() const { return fit_; }
    void setBackColor(QColor color);
    QColor backColor() const;

    // Registers a control at a twips rectangle of its parent: the form's area, or a frame
    // that is itself registered. The font scales with the form.
    template <class W>
    W* place(W* widget, const QRectF& twips, const FontSpec& font = {}, AutoSize autoSize = AutoSize::None)
    {
        addControl(widget, twips, font, autoSize);
        return widget;
    }
    // Applies a control's geometry again, for instance after an auto-sized label's text changed.
    void refit(QWidget* widget);
    // Moves a registered control to a new twips rectangle.
    void moveControl(QWidget* widget, const QRectF& twips);
    QRectF controlTwips(QWidget* widget) const;

    // The fixed window size in pixels that a fixed or tool form takes on its screen.
    QSize fixedPixelSize() const;
    // Moves the window's outer corner to a twips place on the screen, mapped as the
    // maximised screens map their area, so a tool window keeps its place beside them; the
    // whole window stays on the screen.
    void moveToTwips(QPointF twips);
    // Moves the window's outer corner to `hoek` of its room (see screenRoom).
    void verplaatsVenster(QPoint hoek);
    // The free area of the window's screen, and the window's size with its frame; for a
    // tool window shown as a panel of the main window, the main window's page area (in its
    // coordinates) and the panel's size.
    QRect screenRoom() const;
    QSize outerSize() const;
    // What Escape does on this screen: what its close control does. Nothing when unset.
    void setEscapeAction(std::function<void()> action) { escapeAction_ = std::move(action); }

signals:
    void unloaded();

protected:
    // The form's Load event: runs once, before the first Show or Hide returns.
    virtual void Load() {}
    // The form's Unload event.
    virtual void onUnload() {}
    // Called after the fit changed and every control was placed again.
    virtual void relaid() {}

    // These windows have no close button; a window manager's close (Alt+F4) would leave
    // the program without a screen, so it is refused unless a form says otherwise.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Enter presses the button that has the keyboard, as Space does.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRectF twips;
        FontSpec font;
        AutoSize autoSize;
    };
    void addControl(QWidget* widget, const QRectF& twips, const FontSpec& font, AutoSize autoSize);
    void ensureLoaded();
    void applyFit();
    void applyControl(const Control& control);
    const Control* findControl(const QWidget* widget) const;

    Kind kind_;
    QSizeF area_;
    Fit fit_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<Control> controls_;
    std::function<void()> escapeAction_;
};

// A label that never interprets markup and tells its form when its text changes.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setForeColor(QColor color);
    void setBackColor(QColor color);  // an opaque label; labels are transparent otherwise
};

// The scale at which the maximised screens are drawn on `screen`: fixed windows take it too.
double screenPixelsPerTwip(const QWidget* anyWidgetOnScreen);

}  // namespace vf
