#include "puzzle/bordtoegang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "puzzle/speelbord.h"
#include "toolkit/toegang.h"

namespace vf::puzzle {

namespace {

// One slot of the board. It has no object of its own: the board answers for it.
class VakjeToegang : public QAccessibleInterface {
public:
    VakjeToegang(Speelbord* bord, int vakje) : bord_(bord), vakje_(vakje) {}

    bool isValid() const override { return bord_ && vakje_ <= bord_->aantalVakjes(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bord_ ? bord_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bord_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && bord_ ? bord_->vakjeTekst(vakje_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!bord_)
            return {};
        const QRect r = bord_->vakjeRechthoek(vakje_);
        return QRect(bord_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.invisible = !bord_ || !bord_->isVisible();
        s.focused = bord_ && bord_->hasFocus() && bord_->cursor() == vakje_;
        return s;
    }

private:
    QPointer<Speelbord> bord_;
    int vakje_;
};

class BordToegang : public QAccessibleWidget {
public:
    explicit BordToegang(Speelbord* bord) : QAccessibleWidget(bord, QAccessible::List) {}
    ~BordToegang() override { vergeet(); }

    int childCount() const override { return bord()->aantalVakjes(); }

    QAccessibleInterface* child(int index) const override
    {
        const int n = bord()->aantalVakjes();
        if (index < 0 || index >= n)
            return nullptr;
        // A board of another size is another game: its slots are made anew.
        if (static_cast<int>(vakjes_.size()) != n) {
            vergeet();
            vakjes_.assign(static_cast<size_t>(n), 0);
        }
        QAccessible::Id& id = vakjes_[static_cast<size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new VakjeToegang(bord(), index + 1));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        const QAccessible::Id id = kind ? QAccessible::uniqueId(const_cast<QAccessibleInterface*>(kind)) : 0;
        for (size_t i = 0; i < vakjes_.size(); ++i)
            if (id && vakjes_[i] == id)
                return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return bord()->hasFocus() && bord()->cursor() > 0 ? child(bord()->cursor() - 1) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint hier = bord()->mapFromGlobal(QPoint(x, y));
        for (int s = 1; s <= bord()->aantalVakjes(); ++s)
            if (bord()->vakjeRechthoek(s).contains(hier))
                return child(s - 1);
        return nullptr;
    }

private:
    Speelbord* bord() const { return static_cast<Speelbord*>(widget()); }
    void vergeet() const
    {
        for (QAccessible::Id id : vakjes_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        vakjes_.clear();
    }

    mutable std::vector<QAccessible::Id> vakjes_;
};

QAccessibleInterface* fabriek(const QString&, QObject* object)
{
    if (auto* bord = qobject_cast<Speelbord*>(object))
        return new BordToegang(bord);
    return nullptr;
}

void meldVakje(Speelbord& bord, int vakje, QAccessible::Event soort)
{
    QAccessibleEvent gebeurtenis(&bord, soort);
    gebeurtenis.setChild(vakje - 1);
    QAccessible::updateAccessibility(&gebeurtenis);
}

}  // namespace

void installeerBordToegang() { vf::installeerFabriek(fabriek); }

void meldCursor(Speelbord& bord)
{
    if (bord.hasFocus() && bord.cursor() > 0)
        meldVakje(bord, bord.cursor(), QAccessible::Focus);
}

QString wisselTekst(const Speelbord& bord, int van, int naar)
{
    return QStringLiteral("verwisseld: %1 en %2").arg(bord.vakjeTekst(van), bord.vakjeTekst(naar));
}

void meldWissel(Speelbord& bord, int van, int naar)
{
    // The two slots' names changed; a reader says it of the one in focus.
    meldVakje(bord, van, QAccessible::NameChanged);
    meldVakje(bord, naar, QAccessible::NameChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent melding(&bord, wisselTekst(bord, van, naar));
    QAccessible::updateAccessibility(&melding);
#endif
}

}  // namespace vf::puzzle
