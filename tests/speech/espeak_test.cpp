// The real engine, synthesising to memory with the program's own settings: no audio device
// is needed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <memory>

#include "speech/espeakengine.h"
#include "speech/uitspraak.h"
#include "speech/voorlezer.h"
#include "catalogue/catalogus.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<std::pair<int, int>> woordenVan(const QString& zin)
{
    std::vector<std::pair<int, int>> woorden;
    static const QRegularExpression woord(QStringLiteral(R"([\p{L}\p{M}]+)"));
    for (auto it = woord.globalMatch(zin); it.hasNext();) {
        const auto m = it.next();
        woorden.emplace_back(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()));
    }
    return woorden;
}

double rms(const std::vector<short>& samples)
{
    double som = 0;
    for (short s : samples)
        som += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(som / double(samples.size()));
}

}  // namespace

TEST(EspeakEngine, SpeaksADutchSentenceWithOneWordEventPerWord)
{
    // Accents and typographic quotes count as one character each for the engine and for Qt alike.
    const QString zin = QStringLiteral(u"Rafaël schilderde ‘De school van Athene’ voor de paus in Rome.");
    QString waarom;
    const auto opname = vf::speech::neemSpraakOp(zin, false, &waarom);
    ASSERT_TRUE(opname) << waarom.toStdString();

    const double seconden = double(opname->samples.size()) / opname->sampleRate;
    EXPECT_GT(seconden, 2.0);
    EXPECT_LT(seconden, 10.0);
    EXPECT_GT(rms(opname->samples), 500.0) << "the sound is (nearly) silent";
    EXPECT_EQ(opname->words, woordenVan(zin));
    EXPECT_TRUE(std::is_sorted(opname->wordMs.begin(), opname->wordMs.end()));
}

TEST(EspeakEngine, SlowSpeaksTheSameWordsOverMoreTime)
{
    const QString zin = QStringLiteral("De schilder maakte een mooi schilderij van de zee.");
    const auto gewoon = vf::speech::neemSpraakOp(zin, false);
    const auto langzaam = vf::speech::neemSpraakOp(zin, true);
    ASSERT_TRUE(gewoon && langzaam);
    EXPECT_EQ(gewoon->words, langzaam->words);
    EXPECT_GT(double(langzaam->samples.size()), 1.1 * double(gewoon->samples.size()));
}

TEST(EspeakEngine, CountsCharactersBeyondTheBasicPlaneOnce)
{
    // espeak counts code points, Qt counts UTF-16 units: an emoji is one and two.
    const QString tekst = QStringLiteral(u"a 🎨 b");
    EXPECT_EQ(vf::speech::utf16Positie(tekst, 0), 0);
    EXPECT_EQ(vf::speech::utf16Positie(tekst, 2), 2);
    EXPECT_EQ(vf::speech::utf16Positie(tekst, 3), 4);
    EXPECT_EQ(vf::speech::utf16Positie(tekst, 4), 5);
    EXPECT_EQ(vf::speech::utf16Positie(tekst, 99), tekst.size());
}

TEST(EspeakEngine, WordsOfASpokenFormLightTheWrittenWordsInOrder)
{
    // Phonemes, years, a range and an ordinal: each word the engine reports finds its written word.
    const QString zin = QStringLiteral(u"Diego Velázquez (1599–1660) schilderde koning Filips IV en ‘Las Meninas’.");
    const vf::speech::Uitspraak uitspraak = vf::speech::Uitspraak::van(zin);
    QString waarom;
    const auto opname = vf::speech::neemSpraakOp(uitspraak.gesproken, false, &waarom);
    ASSERT_TRUE(opname) << waarom.toStdString();
    QStringList licht;
    int velazquez = 0;
    for (const auto& [begin, lengte] : opname->words) {
        const auto [b, l] = uitspraak.woordBij(zin, begin);
        velazquez += zin.mid(b, l) == u"Velázquez";
        if (licht.isEmpty() || licht.back() != zin.mid(b, l))
            licht << zin.mid(b, l);
    }
    EXPECT_EQ(licht.join(u'|').toStdString(), "Diego|Velázquez|1599|1660|schilderde|koning|Filips|IV|en|Las|Meninas");
    // Said from its phonemes, as one word: read as text, the brackets and marks would be words too.
    EXPECT_EQ(velazquez, 1);
}

namespace {

// Hands the reader's text over and replays the real engine's word events to the reader.
class Naspeler : public vf::speech::SpeechEngine {
public:
    void start() override { emit ready(true, {}); }
    int speak(const QString& text, bool) override
    {
        tekst = text;
        return 1;
    }
    void stop() override {}
    void hoor(int begin, int lengte) { emit word(1, begin, lengte); }

    QString tekst;
};

}  // namespace

TEST(EspeakEngine, EveryWordOfEveryBiographyAndTheHelpIsLitInOrder)
{
    int argc = 0;
    static QCoreApplication app(argc, nullptr);
    auto* naspeler = new Naspeler;
    vf::speech::Voorlezer voorlezer{std::unique_ptr<vf::speech::SpeechEngine>(naspeler)};
    voorlezer.start();
    QCoreApplication::processEvents();
    ASSERT_TRUE(voorlezer.kan());
    std::vector<std::pair<int, int>> licht;
    QObject::connect(&voorlezer, &vf::speech::Voorlezer::woord, [&](const QObject*, int b, int l) { licht.emplace_back(b, l); });

    // The engine's own word events over each biography, and the help text, said as a teacher reads them.
    QStringList teksten;
    for (int k = 1; k <= vf::catalogue::Catalogus::kAantalSchilders; ++k)
        teksten << QString::fromUtf8(vf::catalogue::Catalogus::SchilderBio(k).value_or(""));
    QFile help(QStringLiteral(VERFVONK_HELP_TXT));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    teksten << QString::fromUtf8(help.readAll());
    for (QString bio : teksten) {
        bio.replace(u"\r\n"_s, u"\n"_s);
        SCOPED_TRACE(bio.left(30).toStdString());
        licht.clear();
        voorlezer.lees(bio, &app);
        QString waarom;
        const auto opname = vf::speech::neemSpraakOp(naspeler->tekst, false, &waarom);
        ASSERT_TRUE(opname) << waarom.toStdString();
        for (const auto& [begin, lengte] : opname->words) {
            naspeler->hoor(begin, lengte);
            QCoreApplication::processEvents();
        }
        for (size_t i = 1; i < licht.size(); ++i)
            ASSERT_LE(licht[i - 1].first + licht[i - 1].second, licht[i].first)
                << bio.mid(licht[i].first, licht[i].second).toStdString() << " lit out of order";
        size_t j = 0;
        for (const auto& [begin, lengte] : woordenVan(bio)) {
            while (j < licht.size() && licht[j].first + licht[j].second <= begin)
                ++j;
            EXPECT_TRUE(j < licht.size() && licht[j].first <= begin && begin + lengte <= licht[j].first + licht[j].second)
                << bio.mid(begin, lengte).toStdString() << " was not lit";
        }
    }
}
