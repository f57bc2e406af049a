// Times the picture question as the child meets it: from the close of a solved puzzle (the
// flow's toonVraag) to the question screen drawn whole, its painting and its three pictures
// painted, with none of them decoded before (the puzzle had its painting at another size).
// Beside it the fair baseline: one widget that decodes each picture at the size it shows it
// (a piece: its painting at four times the piece's size, then the piece cut) and paints them
// with the question in one paintEvent. Every question kind, several paintings each; the
// median and the worst of each. Run offscreen, optionally at another screen size:
//   build/release/bench/vraag/verfvonk_vraag_bench [3840x2160]

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "app/schermen.h"
#include "board/random.h"
#include "budgets.h"
#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "flow/vraagjes.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "scherm.h"
#include "toolkit/pictures.h"
#include "vraag/frmVraag.h"

namespace {

using vf::flow::Vraagsoort;
constexpr int kPerSoort = 7;

// Counts the paints of the controls that show pictures.
struct Verfteller : QObject {
    std::map<QObject*, int> keer;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++keer[o];
        return false;
    }
    bool allen(const std::vector<QWidget*>& ws) const
    {
        return std::all_of(ws.begin(), ws.end(), [this](QWidget* w) { return keer.count(w) && keer.at(w) > 0; });
    }
};

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

QString pad(vf::flow::Plaatje p)
{
    return QStringLiteral(VERFVONK_PROGRAM_DIR "/Beeld/") + vf::flow::bestandsnaam(p);
}

QImage decodeer(const QString& pad, QSize vak)
{
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    lezer.setScaledSize(lezer.size().scaled(vak, Qt::KeepAspectRatio));
    return lezer.read();
}

// The plain question screen: the places are ours, the drawing is one paintEvent.
class EerlijkeVraag : public QWidget {
public:
    EerlijkeVraag(const frmVraag& ons, const vf::flow::Vraag& vraag) : vraag_(vraag)
    {
        tekst_ = vraag.tekst();
        boven_ = ons.imgOpgelost->geometry();
        for (int i = 0; i < 3; ++i)
            keuzes_[i] = ons.imgKeuze[size_t(i)]->geometry();
        vraagVak_ = ons.lblVraag->geometry();
        font_ = ons.lblVraag->font();
        setGeometry(ons.window()->geometry());
    }
    void laden()
    {
        beelden_[0] = decodeer(pad(vraag_.getoond), boven_.size());
        for (int i = 0; i < 3; ++i) {
            const QString p = pad(vraag_.keuzes[size_t(i)]);
            if (vraag_.soort != Vraagsoort::WelkStukje) {
                beelden_[i + 1] = decodeer(p, keuzes_[i].size());
                continue;
            }
            const QImage heel = decodeer(p, keuzes_[i].size() * vf::flow::Stukje::kRooster);
            const auto s = vraag_.stukjes[size_t(i)];
            const int n = vf::flow::Stukje::kRooster;
            beelden_[i + 1] = heel.copy(heel.width() * (s.kolom - 1) / n, heel.height() * (s.rij - 1) / n,
                                        heel.width() / n, heel.height() / n);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(224, 224, 224));
        p.setFont(font_);
        p.drawText(vraagVak_, Qt::AlignCenter, tekst_);
        const QRect vakken[4] = {boven_, keuzes_[0], keuzes_[1], keuzes_[2]};
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < 4; ++i) {
            const QSize maat = beelden_[i].size().scaled(vakken[i].size(), Qt::KeepAspectRatio);
            QRect doel(QPoint(), maat);
            doel.moveCenter(vakken[i].center());
            p.drawImage(doel, beelden_[i]);
        }
    }

private:
    vf::flow::Vraag vraag_;
    QString tekst_;
    QFont font_;
    QRect vraagVak_, boven_, keuzes_[3];
    QImage beelden_[4];
};

}  // namespace

int main(int argc, char* argv[])
{
    QSize scherm(1920, 1080);
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &scherm.rwidth(), &scherm.rheight()) != 2)
        scherm = QSize(1920, 1080);
    QTemporaryDir dir;
    offscreenScherm(dir, scherm);
    QApplication app(argc, argv);
    if (!QFileInfo::exists(pad({1, 1}))) {
        std::printf("No paintings in %s/Beeld: build the program folder with the painting pack first.\n",
                    VERFVONK_PROGRAM_DIR);
        return 1;
    }
    Schermen schermen(vf::Paths{QStringLiteral(VERFVONK_PROGRAM_DIR), QStringLiteral(VERFVONK_PROGRAM_DIR)},
                      [] { return std::make_unique<vf::music::SilentPlayer>(); });
    // The menu stands under the pages as it does behind a puzzle, drawn once.
    schermen.toonMenu();
    QApplication::processEvents();
    schermen.menu()->grab();

    std::map<Vraagsoort, std::vector<double>> ons, basis;
    std::map<Vraagsoort, int> aantal;
    std::uint32_t zaad = 0;
    while (std::any_of(aantal.begin(), aantal.end(), [](auto& a) { return a.second < kPerSoort; }) || aantal.size() < 3) {
        ++zaad;
        // Which question a seed brings, found before it is timed.
        const int schilder = int(zaad % vf::catalogue::Catalogus::kAantalSchilders) + 1;
        const int schilderij = int(zaad % 4) + 1;
        vf::board::StandaardWillekeur proef(zaad);
        const vf::flow::Vraag vraag = vf::flow::kiesVraag({}, {schilder, schilderij}, proef);
        if (aantal[vraag.soort] >= kPerSoort)
            continue;
        ++aantal[vraag.soort];
        schermen.setWillekeurFactory([zaad] { return std::make_unique<vf::board::StandaardWillekeur>(zaad); });
        gKeuze = static_cast<qint16>(schilder);
        vf::Pictures::instance().clear();

        // Ours: from the close to every picture painted.
        Verfteller verf;
        QElapsedTimer klok;
        klok.start();
        schermen.toonVraag(schilderij);
        frmVraag* v = schermen.vraag();
        std::vector<QWidget*> plaatjes{v->imgOpgelost, v->imgKeuze[0], v->imgKeuze[1], v->imgKeuze[2]};
        for (QWidget* w : plaatjes)
            w->installEventFilter(&verf);
        schermen.menu()->Hide();
        while (!verf.allen(plaatjes) && klok.elapsed() < 5000)
            QApplication::processEvents();
        ons[vraag.soort].push_back(klok.nsecsElapsed() / 1e6);

        // The baseline over the same places, its pictures not decoded before either.
        EerlijkeVraag eerlijk(*v, v->vraag());
        Verfteller eerlijkVerf;
        eerlijk.installEventFilter(&eerlijkVerf);
        klok.restart();
        eerlijk.show();
        eerlijk.laden();
        while (!eerlijkVerf.allen({&eerlijk}) && klok.elapsed() < 5000)
            QApplication::processEvents();
        basis[vraag.soort].push_back(klok.nsecsElapsed() / 1e6);
        eerlijk.hide();

        schermen.menu()->Show();
        v->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    const double grens = budget::wisselMs(scherm.height());
    std::printf("%-48s %13s %13s %9s   %s\n",
                qPrintable(QStringLiteral("on a %1 x %2 screen, %3 questions of each kind").arg(scherm.width()).arg(scherm.height()).arg(kPerSoort)),
                "ours", "baseline", "ratio", "budget");
    const std::pair<Vraagsoort, const char*> soorten[] = {{Vraagsoort::OokVan, "\"Welk schilderij is ook van ...?\""},
                                                          {Vraagsoort::WieSchilderde, "\"Wie schilderde dit?\""},
                                                          {Vraagsoort::WelkStukje, "\"Welk stukje hoort bij ...?\""}};
    double slechtste = 0;
    for (const auto& [soort, naam] : soorten) {
        const double o = mediaan(ons[soort]), b = mediaan(basis[soort]);
        const double worst = *std::max_element(ons[soort].begin(), ons[soort].end());
        slechtste = std::max(slechtste, worst);
        std::printf("question screen drawn, %-26s %10.1f ms %10.1f ms %8.2fx   <= %.0f ms %s (worst %.1f ms)\n", naam, o, b,
                    o / b, grens, budget::oordeel(o, grens), worst);
    }
    std::printf("worst of all %d: %.1f ms, %s\n", kPerSoort * 3, slechtste, budget::oordeel(slechtste, grens));
    return 0;
}
