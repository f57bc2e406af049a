#pragma once
// The one window that holds the maximised screens as pages. A screen change then swaps two
// pages inside a window that stays mapped: no desktop shows between two screens, and the
// keyboard stays where it is, also on Wayland, where a new window waits for the compositor
// before it is drawn and gets the keyboard only if the compositor wants it to.

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace vf {

class Form;
class Titelbalk;

class Hoofdvenster : public QWidget {
    Q_OBJECT
public:
    // The window, made on first use; it goes by itself once its last page is gone.
    static Hoofdvenster& instance();
    // The window if there is one now, or null.
    static Hoofdvenster* bestaand();

    // Shows `page` on top of the others, the window maximised, and gives the page the keyboard
    // where it last had it.
    void toon(Form* page);
    // After a page hid: the window takes the caption of the page now on top, and hides when
    // no page is left shown.
    void paginaVerborgen(Form* page);
    // Gives the page on top the keyboard where it last had it.
    void geefFocusTerug();
    // The page shown on top, or null.
    Form* bovenste() const;
    // A page's caption changed.
    void titelVeranderd(Form* page);
    // Where the pages lie: the whole window, below the caption strip where the window draws
    // its own.
    QRect paginaVlak() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    Hoofdvenster();
    void focusVeranderd(QWidget* nu);
    // Gives `page` the keyboard where it last had it.
    void focusTerug(Form* page);
    void titelBijwerken();

    Titelbalk* titelbalk_ = nullptr;
    // Where the keyboard was on each page, to return there when the page comes back.
    QHash<const QObject*, QPointer<QWidget>> laatsteFocus_;
};

// The form that `widget` belongs to: the nearest form among it and its parents, or null.
Form* formVan(QWidget* widget);

}  // namespace vf
