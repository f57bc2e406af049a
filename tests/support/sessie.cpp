#include "sessie.h"

#include <QTimer>

#include "flow/algemeen.h"
#include "app/frmIntro.h"
#include "music/mediaplayer.h"
#include "scripted_random.h"
#include "toolkit/pictures.h"

namespace {
Programmamap::Inhoud kleineSchilderijen(bool withPaintings)
{
    Programmamap::Inhoud inhoud{.grootte = QSize(160, 120), .versiering = withPaintings, .help = false, .deuntjes = false};
    if (!withPaintings)
        inhoud.schilderij = [](int, int) { return QImage(); };
    return inhoud;
}
}  // namespace

void vastSchudden(Schermen& schermen)
{
    // Always the first position of the pool: refused, the shuffle takes the first piece allowed.
    schermen.setWillekeurFactory([] { return std::make_unique<vf::test::VasteWillekeur>(0.0); });
}

Sessie::Sessie(bool withPaintings) : Sessie(kleineSchilderijen(withPaintings)) {}

Sessie::Sessie(const Programmamap::Inhoud& inhoud) : map(inhoud)
{
    Algemeen::beginwaarden();
    vf::Pictures::instance().clear();
    schermen = std::make_unique<Schermen>(vf::Paths{programFolder(), werkmap()},
                                          [] { return std::make_unique<vf::music::SilentPlayer>(); });
    schermen->setEndAction([this] { ++ended; });
    vastSchudden(*schermen);
}

Sessie::~Sessie()
{
    schermen.reset();
    vf::Pictures::instance().clear();
}

void Sessie::opstarten(const QString& naam)
{
    dialogs.inputAnswers << naam;
    schermen->start();
    tick(schermen->intro()->Timer1);
}

void tick(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
