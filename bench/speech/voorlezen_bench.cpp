// Reading aloud, against its budgets: from the press on "Lees voor" to the first sound at
// most 150 ms, and at most 5 % of one core for the reading itself (lighting each word and
// keeping it in view) beside the synthesis.
//
// The first sound is the press handled on the information screen plus the real engine's
// synthesis of its first stretch of sound, to memory: the audio device's own buffer comes on
// top of that and is not measured here. The reading cost replays the real engine's word
// timing for a whole biography through an engine that makes no sound, so only our side of
// the reading is counted; the same screen shown as long without reading is the baseline.
//
// Options: --painter K (1..19), --wav PATH (the biography as the program speaks it),
// --langzaam (the slow setting).

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "info/frmInfo.h"
#include "music/mediaplayer.h"
#include "nepspraak.h"
#include "programmamap.h"
#include "scherm.h"
#include "speech/espeakengine.h"
#include "speech/voorlezer.h"

namespace {

constexpr double kBudgetEersteGeluidMs = 150.0;
constexpr double kBudgetLezenKern = 0.05;

bool schrijfWav(const QString& pad, const vf::speech::SpraakOpname& opname)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const auto bytes = static_cast<quint32>(opname.samples.size() * 2);
    const auto le32 = [&](quint32 v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [&](quint16 v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF");
    le32(36 + bytes);
    f.write("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(static_cast<quint32>(opname.sampleRate));
    le32(static_cast<quint32>(opname.sampleRate * 2));
    le16(2);
    le16(16);
    f.write("data");
    le32(bytes);
    f.write(reinterpret_cast<const char*>(opname.samples.data()), bytes);
    return true;
}

void regel(const char* wat, double waarde, const char* eenheid, double budget)
{
    std::printf("%-58s %9.2f %-4s budget %7.2f  %s\n", wat, waarde, eenheid, budget, waarde <= budget ? "ok" : "OVER");
}

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    offscreenScherm(dir);
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("painter"), QStringLiteral("painter 1..19"), QStringLiteral("k"), QStringLiteral("15")});
    opties.addOption({QStringLiteral("wav"), QStringLiteral("keep the spoken biography"), QStringLiteral("path")});
    opties.addOption({QStringLiteral("langzaam"), QStringLiteral("the slow setting")});
    opties.process(app);
    const int k = opties.value(QStringLiteral("painter")).toInt();
    const bool langzaam = opties.isSet(QStringLiteral("langzaam"));

    Programmamap map;
    if (!map.isValid())
        return 1;
    Algemeen::beginwaarden();
    Schermen schermen(vf::Paths{map.pad(), map.pad()}, [] { return std::make_unique<vf::music::SilentPlayer>(); });
    schermen.setEndAction([] {});
    auto eigen = std::make_unique<NepSpraak>();
    NepSpraak& nep = *eigen;
    schermen.setSpeechEngine(std::move(eigen));
    schermen.voorlezer().setLangzaam(langzaam);
    QCoreApplication::processEvents();
    gKeuze = static_cast<qint16>(k);
    frmInfo& info = schermen.toonInfo();
    if (!QTest::qWaitForWindowExposed(&info))
        return 1;
    QTest::qWait(200);

    // The press: from the click to the text handed to the engine, the screen's part.
    std::vector<double> druk;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
        druk.push_back(klok.nsecsElapsed() / 1e6);
        QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);  // stops again
    }
    // What the engine gets: the text with the names respelled.
    const QString tekst = vf::speech::Uitspraak::van(info.voorleesTekst()).gesproken;

    // The engine's part: its first stretch of sound for the same text.
    std::vector<double> eerste;
    std::optional<vf::speech::SpraakOpname> opname;
    QString waarom;
    for (int i = 0; i < 5; ++i) {
        opname = vf::speech::neemSpraakOp(tekst, langzaam, &waarom);
        if (!opname) {
            std::printf("the speech engine cannot speak here: %s\n", qPrintable(waarom));
            return 1;
        }
        eerste.push_back(opname->firstSoundMs);
    }
    const double seconden = double(opname->samples.size()) / opname->sampleRate;
    std::printf("painter %d, %lld characters, %zu word events, %.1f s of speech (%s)\n", k,
                static_cast<long long>(tekst.size()), opname->words.size(), seconden, langzaam ? "langzaam" : "gewoon");
    std::printf("%-58s %9.2f ms\n", "press handled on the screen (median of 9)", mediaan(druk));
    std::printf("%-58s %9.2f ms\n", "engine: first sound synthesised (median of 5)", mediaan(eerste));
    regel("press to first sound", mediaan(druk) + mediaan(eerste), "ms", kBudgetEersteGeluidMs);

    if (opties.isSet(QStringLiteral("wav"))) {
        if (!schrijfWav(opties.value(QStringLiteral("wav")), *opname))
            return 1;
        std::printf("wrote %s\n", qPrintable(opties.value(QStringLiteral("wav"))));
    }

    // The baseline: the same screen, shown as long, not reading.
    const int duurMs = static_cast<int>(opname->wordMs.empty() ? 1000 : opname->wordMs.back() + 500);
    double cpu = procesCpuSeconden();
    QTest::qWait(duurMs);
    const double rust = (procesCpuSeconden() - cpu) / (duurMs / 1000.0);

    // Reading: the engine's words at the moments the engine would play them.
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QElapsedTimer klok;
    cpu = procesCpuSeconden();
    klok.start();
    for (size_t i = 0; i < opname->words.size(); ++i) {
        const qint64 wacht = opname->wordMs[i] - klok.elapsed();
        if (wacht > 0)
            QTest::qWait(static_cast<int>(wacht));
        nep.hoor(opname->words[i].first, opname->words[i].second);
    }
    nep.eindig();
    QTest::qWait(static_cast<int>(std::max<qint64>(0, duurMs - klok.elapsed())));
    const double lezen = (procesCpuSeconden() - cpu) / (klok.elapsed() / 1000.0);
    std::printf("%-58s %9.2f %%\n", "baseline: the screen shown, not reading", rust * 100);
    regel("reading: words lit and kept in view (whole process)", lezen * 100, "%", kBudgetLezenKern * 100);
    return 0;
}
