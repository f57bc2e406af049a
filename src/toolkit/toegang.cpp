/*
 * Describes the program's own widgets to assistive technology. installeerToegang hands fabriek to
 * Qt, which calls it when an object's accessible interface is asked for; pictures, frames and
 * forms get the classes below. The widgets carry the shared state as dynamic properties: zetAanUit
 * and alsVersiering write them, and the interfaces read them again at each query. What counts as
 * decoration is left out of the children a frame or form reports.
 */
#include "toegang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "focusring.h"
#include "form.h"
#include "frame.h"
#include "hoofdvenster.h"
#include "image.h"
#include "shape.h"

namespace vf {

namespace {

constexpr char kVersiering[] = "vfVersiering";
constexpr char kAanUit[] = "vfAanUit";

// Role and press action both follow from the focus policy at the moment of asking, so a picture
// that gains or loses Qt::TabFocus changes between button and graphic without a new interface.
class BeeldToegang : public QAccessibleWidget {
public:
    explicit BeeldToegang(Image* beeld) : QAccessibleWidget(beeld, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return knop() ? QAccessible::Button : QAccessible::Graphic; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString naam = widget()->accessibleName();
            // An explicit accessible name wins; without one the tooltip serves as the name.
            return naam.isEmpty() ? widget()->toolTip() : naam;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State staat = QAccessibleWidget::state();
        // The property is invalid until zetAanUit first sets it. That keeps a plain picture, which
        // is not checkable, apart from a switch that is off.
        if (const QVariant aan = widget()->property(kAanUit); aan.isValid()) {
            staat.checkable = true;
            staat.checked = aan.toBool();
        }
        return staat;
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (knop() && widget()->isEnabled())
            namen.prepend(pressAction());
        return namen;
    }

    void doAction(const QString& actie) override
    {
        // Emits the picture's own clicked signal, so whatever is connected to it runs as for a
        // click. The test matches actionNames: a disabled picture neither offers the press nor
        // performs it here.
        if (actie == pressAction() && knop() && widget()->isEnabled())
            emit static_cast<Image*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(actie);
    }

private:
    // A picture the keyboard can press is a button; the rest only show something.
    bool knop() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

// A screen or a frame: its children without the decoration.
class HouderToegang : public QAccessibleWidget {
public:
    HouderToegang(QWidget* houder, QAccessible::Role rol) : QAccessibleWidget(houder, rol) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* kader = qobject_cast<Frame*>(widget()))
                return kader->caption().trimmed();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(kinderen().size()); }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The control in front, as the pointer finds it, not the first in the list whose
        // rectangle holds the point. Decoration in front gives way to what it decorates.
        QWidget* w = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        // QWidget::childAt gives the deepest widget at the point, while only direct children are
        // reported here; climb until the parent is this container. Null stays null.
        while (w && w->parentWidget() != widget())
            w = w->parentWidget();
        if (!w || isVersiering(w))
            return QAccessibleWidget::childAt(x, y);
        return QAccessible::queryAccessibleInterface(w);
    }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> lijst = kinderen();
        return index >= 0 && index < lijst.size() ? QAccessible::queryAccessibleInterface(lijst[index]) : nullptr;
    }

    // Must use the same list as child(), so that an index found here leads back to the same
    // widget. Decoration and separate windows are not in it and give -1.
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (!kind || !kind->object() || !kind->object()->isWidgetType())
            return -1;
        return static_cast<int>(kinderen().indexOf(static_cast<QWidget*>(kind->object())));
    }

private:
    // In the order a reader walks the screen: row by row from the top, each row from the
    // left, whatever order the controls were made or stacked in.
    QList<QWidget*> kinderen() const
    {
        QList<QWidget*> lijst;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !isVersiering(w))
                lijst.append(w);
        // Tops a few pixels apart are one row.
        const int rij = std::max(1, widget()->height() / 100);
        std::stable_sort(lijst.begin(), lijst.end(), [rij](const QWidget* a, const QWidget* b) {
            const int ra = a->y() / rij;
            const int rb = b->y() / rij;
            return ra != rb ? ra < rb : a->x() < b->x();
        });
        return lijst;
    }
};

QAccessibleInterface* fabriek(const QString&, QObject* object)
{
    // The first cast that fits decides. A picture marked as decoration is passed over here, and an
    // object that fits nothing gets null, which leaves it to Qt's other factories.
    if (auto* beeld = qobject_cast<Image*>(object); beeld && !isVersiering(beeld))
        return new BeeldToegang(beeld);
    if (auto* kader = qobject_cast<Frame*>(object))
        return new HouderToegang(kader, QAccessible::Grouping);
    if (auto* venster = qobject_cast<Hoofdvenster*>(object))
        return new QAccessibleWidget(venster, QAccessible::Window);
    // The role is chosen when the interface is made, by whether the form is a window at that
    // moment.
    if (auto* form = qobject_cast<Form*>(object))
        return new HouderToegang(form, form->isWindow() ? QAccessible::Window : QAccessible::Pane);
    return nullptr;
}

}  // namespace

// Remembers each factory it has installed, so asking for the same one again has no effect.
void installeerFabriek(QAccessible::InterfaceFactory nieuw)
{
    static std::vector<QAccessible::InterfaceFactory> gedaan;
    if (std::find(gedaan.begin(), gedaan.end(), nieuw) != gedaan.end())
        return;
    gedaan.push_back(nieuw);
    QAccessible::installFactory(nieuw);
}

void installeerToegang() { installeerFabriek(fabriek); }

void zetAanUit(QWidget* knop, bool aan)
{
    const QVariant was = knop->property(kAanUit);
    // Stored before the event goes out, so a listener that asks for the state in response reads
    // the new value. The first call reports even when `aan` is false, since the widget only now
    // becomes checkable.
    knop->setProperty(kAanUit, aan);
    if (was.isValid() && was.toBool() == aan)
        return;
    QAccessible::State veranderd;
    // Marks which part of the state changed, not its new value, so it is true when switching off
    // as well.
    veranderd.checked = true;
    QAccessibleStateChangeEvent melding(knop, veranderd);
    QAccessible::updateAccessibility(&melding);
}

void alsVersiering(QWidget* widget)
{
    if (widget)
        widget->setProperty(kVersiering, true);
}

// Shapes, lines and focus rings count without being marked. Unlike alsVersiering, this needs a
// widget that is not null.
bool isVersiering(const QWidget* widget)
{
    return widget->property(kVersiering).toBool() || qobject_cast<const Shape*>(widget) ||
           qobject_cast<const Line*>(widget) || qobject_cast<const Focusring*>(widget);
}

}  // namespace vf
