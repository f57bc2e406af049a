// What a written text is said as, and the way back from a spoken word to the written one.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogus.h"
#include "speech/uitspraak.h"
#include "woorden.h"

namespace {

using vf::speech::Uitspraak;
using namespace Qt::StringLiterals;

std::string s(const QString& q) { return q.toStdString(); }

struct Gezegd {
    const char* geschreven;
    const char* gesproken;
};

TEST(Uitspraak, SaysNumbersSymbolsNumeralsAndNamesAsATeacherReadsThem)
{
    const Gezegd gevallen[] = {
        // Years in hundreds; a dash between two numbers is "tot".
        {"(1599–1660)", "(vijftienhonderdnegenennegentig tot zestienhonderdzestig)"},
        {"Jan van Eyck (1390–1441) werd", "Jan Van Eik (dertienhonderdnegentig tot veertienhonderdeenenveertig) werd"},
        {"Van 1878 tot 1881 werkte hij", "Van achttienhonderdachtenzeventig tot achttienhonderdeenentachtig werkte hij"},
        {"1878-1881", "achttienhonderdachtenzeventig tot achttienhonderdeenentachtig"},
        {"1878 – 1881", "achttienhonderdachtenzeventig tot achttienhonderdeenentachtig"},
        {"1878—1881", "achttienhonderdachtenzeventig tot achttienhonderdeenentachtig"},
        {"in 1606 uit Rome", "in zestienhonderd-zes uit Rome"},
        {"in 1926", "in negentienhonderdzessentwintig"},
        {"Rond 1900, en in 1622.", "Rond negentienhonderd, en in zestienhonderdtweeëntwintig."},
        {"in 1100 en 1999", "in elfhonderd en negentienhonderdnegenennegentig"},
        // Other numbers the voice reads well itself.
        {"zo'n 860 schilderijen, 250 of 1000 of 2024", "zo'n 860 schilderijen, 250 of 1000 of 2024"},
        {"van 3-5 jaar", "van 3 tot 5 jaar"},
        {"ca. 1500 en Ca. 1500", "ongeveer vijftienhonderd en ongeveer vijftienhonderd"},
        {"c. 1450", "ongeveer veertienhonderdvijftig"},
        {"Bij c. is niets.", "Bij c. is niets."},
        {"o.a. Monet & Manet, bijv. in de St. Joriskerk; bv. m.a.w. Zo.", "onder andere [[mo:n'e:]] en [[ma:n'e:]], bijvoorbeeld in de Sint Joriskerk; bijvoorbeeld met andere woorden Zo."},
        {"De st. is geen Sint.", "De st. is geen Sint."},
        // Ordinals in digits.
        {"de 19de eeuw, de 19e eeuw, de 1ste en 2e keer, 17de-eeuwse", "de negentiende eeuw, de negentiende eeuw, de eerste en tweede keer, zeventiende-eeuwse"},
        {"het 100ste en 05e", "het 100ste en 05e"},
        // A Roman numeral after a name is an ordinal.
        {"koning Filips IV: hij", "koning Filips de vierde: hij"},
        {"‘Paus Innocentius X’", "‘Paus [[i:no:s'Entsi,8s]] de tiende’"},
        {"Karel V, Willem III, Hendrik VIII, Lodewijk XIV", "Karel de vijfde, Willem de derde, Hendrik de achtste, Lodewijk de veertiende"},
        {"Gregorius XXIII en Karel I", "Gregorius de drieëntwintigste en Karel de eerste"},
        // Not after a name, or not a numeral.
        {"HELP I en een X", "help I en een X"},
        // Symbols of the help text.
        {"van 3 x 3 = 9 tot 10 x 10 = 100 stukjes", "van 3 bij 3 is 9 tot 10 bij 10 is 100 stukjes"},
        {"3×3=9", "3 bij 3 is 9"},
        {"(\"MUZIEK : aan / uit\")", "(\"muziek : aan of uit\")"},
        // Capitals, which the voice may spell out; a single letter stays one.
        {"MET HET TOETSENBORD, PROFICIAT ! O.K.", "met het [[t'uts@nb,Ort]], [[pro:fi:sj'a:t]] ! oké"},
        {"een x of X", "een x of X"},
        // Names, whatever their case; a name inside a word with a hyphen.
        {"Diego Velázquez werd", "Diego [[ve:l'Ask@s]] werd"},
        {"Diego\u00A0Velázquez", "Diego\u00A0 [[ve:l'Ask@s]]"},
        {"‘Primavera’ en ‘Las Meninas’", "‘ [[pri:ma:v'e:ra:]]’ en ‘Las [[m@n'i:nAs]]’"},
        {"Bal du moulin de la Galette", "Bal du [[mu:l'E]] de la [[Qa:l'Et]]"},
        {"EDGAR DEGAS", "edgar [[d@g'a:]]"},
        {"‘Boeren-Bruegel’", "‘ [[b'ur@n-br,Y:Q@l]]’"},
        {"Bruegel-achtig", "[[br'Y:Q@l]]-achtig"},
        {"Boeren-Bruegeltje", "Boeren-Bruegeltje"},
        {"Druk op Ctrl+P.", "Druk op [[kOntr'Ol]]+P."},
        // Brackets of the text itself are never taken for phonemes.
        {"een [[x]] en [[[Monet]]", "een [ [x]] en [ [ [ [[mo:n'e:]]]]"},
    };
    for (const Gezegd& g : gevallen)
        EXPECT_EQ(s(Uitspraak::van(QString::fromUtf8(g.geschreven)).gesproken), g.gesproken) << g.geschreven;
}

TEST(Uitspraak, WritesYearsInHundredsOnly)
{
    EXPECT_EQ(s(vf::speech::jaarInWoorden(1599)), "vijftienhonderdnegenennegentig");
    EXPECT_EQ(s(vf::speech::jaarInWoorden(1701)), "zeventienhonderdeen");
    EXPECT_EQ(s(vf::speech::jaarInWoorden(1880)), "achttienhonderdtachtig");
    EXPECT_EQ(s(vf::speech::jaarInWoorden(1099)), "");
    EXPECT_EQ(s(vf::speech::jaarInWoorden(2000)), "");
}

struct Licht {
    const char* geschreven;
    const char* gesproken;  // a word of the spoken text, its first time
    const char* licht;      // the written word it lights
};

TEST(Uitspraak, EverySpokenWordLightsItsWrittenWord)
{
    const Licht gevallen[] = {
        {"(1599–1660) werd", "vijftienhonderdnegenennegentig", "1599"},
        {"(1599–1660) werd", "tot", "1660"},
        {"(1599–1660) werd", "zestienhonderdzestig", "1660"},
        {"(1599–1660) werd", "werd", "werd"},
        {"Van 1878-1881 werkte", "tot", "1878-1881"},
        {"Van 1878-1881 werkte", "werkte", "werkte"},
        {"koning Filips IV: hij", "de", "IV"},
        {"koning Filips IV: hij", "vierde", "IV"},
        {"koning Filips IV: hij", "hij", "hij"},
        {"van 3 x 3 = 9 tot", "bij", "x"},
        {"van 3 x 3 = 9 tot", "is", "="},
        {"van 3 x 3 = 9 tot", "9", "9"},
        {"MUZIEK : aan / uit", "of", "/"},
        {"MUZIEK : aan / uit", "uit", "uit"},
        {"ca. 1500 werd", "ongeveer", "ca"},
        {"o.a. Monet", "andere", "o.a"},
        {"o.a. Monet", "mo", "Monet"},
        {"De familie Medici, die", "ditSi", "Medici"},
        {"De familie Medici, die", "die", "die"},
        {"In ‘Primavera’ staan", "staan", "staan"},
        {"Jan van Eyck was", "Eik", "van Eyck"},
        {"Jan van Eyck was", "was", "was"},
        {"‘Boeren-Bruegel’. In", "Y", "Boeren-Bruegel"},
        {"‘Boeren-Bruegel’. In", "In", "In"},
    };
    for (const Licht& g : gevallen) {
        const QString tekst = QString::fromUtf8(g.geschreven);
        const Uitspraak u = Uitspraak::van(tekst);
        SCOPED_TRACE(std::string(g.geschreven) + " said as " + s(u.gesproken) + ", at " + g.gesproken);
        const auto gesproken = woorden(u.gesproken);
        const auto w = std::find_if(gesproken.begin(), gesproken.end(), [&](const Stuk& w) {
            return u.gesproken.mid(w.begin, w.lengte) == QString::fromUtf8(g.gesproken);
        });
        ASSERT_NE(w, gesproken.end());
        const auto [begin, lengte] = u.woordBij(tekst, w->begin);
        EXPECT_EQ(s(tekst.mid(begin, lengte)), g.licht);
        // The engine may also point at the mark before the word.
        if (w->begin > 0 && !u.gesproken[w->begin - 1].isSpace()) {
            const auto [b, l] = u.woordBij(tekst, w->begin - 1);
            EXPECT_EQ(s(tekst.mid(b, l)), g.licht) << "from the mark before it";
        }
    }
}

TEST(Uitspraak, APairSaidAsOneWordLightsItsSecondWordNext)
{
    // The engine reports the second word of "een van" one character into the first.
    const auto na = [](const char* geschreven, const char* gezegd) {
        const QString tekst = QString::fromUtf8(geschreven);
        const Uitspraak u = Uitspraak::van(tekst);
        const auto [b, l] = u.woordNa(tekst, static_cast<int>(u.gesproken.indexOf(QString::fromUtf8(gezegd))) + 1);
        return s(tekst.mid(b, l));
    };
    EXPECT_EQ(na("Het is er een van.", "een"), "van");
    EXPECT_EQ(na("bijna niet meer kon", "niet"), "meer");
    // Numbers and replaced words are said in pieces of their own.
    EXPECT_EQ(na("ongeveer 250 schilderijen", "250"), "250");
    EXPECT_EQ(na("Diego Velázquez werd", "[["), "Velázquez");
    EXPECT_EQ(na("in 1599 werd", "vijftien"), "1599");
    EXPECT_EQ(na("is er een Monet", "een"), "een");
    EXPECT_EQ(na("het einde", "einde"), "einde");
}

// For any text: the spoken text is the written one with the replacements in it, in order,
// and every spoken position lights a piece of the written text.
TEST(Uitspraak, AnyTextKeepsItsWayBack)
{
    const QStringList stukken = {u"1599"_s, u"1878"_s, u"7"_s, u"19de"_s, u"–"_s, u"-"_s, u" "_s, u"\u00A0"_s, u"x"_s,
                                 u"="_s, u"/"_s, u"IV"_s, u"X"_s, u"Filips"_s, u"ca."_s, u"c."_s, u"o.a."_s,
                                 u"[["_s, u"["_s, u"’"_s, u"'"_s, u"Monet"_s, u"van Eyck"_s, u"Bruegel"_s,
                                 u"MET"_s, u"é"_s, u"\u0301"_s, u"🎨"_s, u"\n"_s, u"."_s, u"&"_s, u"St."_s};
    std::mt19937 toeval(1599);
    for (int ronde = 0; ronde < 3000; ++ronde) {
        QString tekst;
        const int lengte = static_cast<int>(toeval() % 12);
        for (int i = 0; i < lengte; ++i)
            tekst += stukken[static_cast<qsizetype>(toeval() % static_cast<unsigned>(stukken.size()))];
        const Uitspraak u = Uitspraak::van(tekst);
        SCOPED_TRACE(s(tekst));
        int geschreven = 0, gesproken = 0;
        for (const auto& v : u.vervangingen) {
            ASSERT_GE(v.origineel, geschreven);
            ASSERT_GE(v.gesproken, gesproken);
            ASSERT_EQ(tekst.mid(geschreven, v.origineel - geschreven), u.gesproken.mid(gesproken, v.gesproken - gesproken));
            geschreven = v.origineel + v.origineelLengte;
            gesproken = v.gesproken + v.gesprokenLengte;
            ASSERT_LE(geschreven, tekst.size());
            ASSERT_LE(gesproken, u.gesproken.size());
        }
        ASSERT_EQ(tekst.mid(geschreven), u.gesproken.mid(gesproken));
        // The only phonemes are those of a replacement, each after a plain space or at the start.
        QString zonderFonemen = u.gesproken;
        zonderFonemen.replace(QRegularExpression(uR"((^|[ \t\r\n])\[\[[^\]]*\]\])"_s), u" "_s);
        ASSERT_FALSE(zonderFonemen.contains(u"[["_s)) << s(u.gesproken);
        for (int p = 0; p <= u.gesproken.size(); ++p) {
            const auto [b, l] = u.woordBij(tekst, p);
            ASSERT_TRUE(b >= 0 && l >= 0 && b + l <= tekst.size()) << p;
        }
    }
}

// Every text the program reads aloud: the biographies, the painters' names and the titles
// of their paintings, and the help text.
std::vector<QString> voorgelezenTeksten()
{
    using vf::catalogue::Catalogus;
    std::vector<QString> teksten;
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k) {
        teksten.push_back(QString::fromUtf8(Catalogus::SchilderBio(k).value_or("")));
        QString naambord = QString::fromUtf8(Catalogus::SchilderNaam(k).value_or(""));
        for (int j = 1; j <= Catalogus::kSchilderijenPerSchilder; ++j)
            naambord += u'\n' + QString::fromUtf8(Catalogus::SchilderijTitel(k, j).value_or(""));
        teksten.push_back(naambord);
    }
    QFile help(QStringLiteral(VERFVONK_HELP_TXT));
    if (help.open(QIODevice::ReadOnly))
        teksten.push_back(QString::fromUtf8(help.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return teksten;
}

TEST(Uitspraak, EveryReadTextIsSpokenInWordsAndLitWordByWord)
{
    const auto teksten = voorgelezenTeksten();
    ASSERT_EQ(teksten.size(), 2u * vf::catalogue::Catalogus::kAantalSchilders + 1) << "the help text is missing";
    // What the voice would say wrongly: a year in thousands, a silent dash, a Roman numeral
    // spelled out, a symbol by its name, an abbreviation or a word in capitals letter by letter.
    static const QRegularExpression fout(QStringLiteral(
        R"(\b1[1-9]\d\d\b|\d\s*[-–—]\s*\d|\b[A-Z][a-z]+ [IVXL]+\b|[=×/]|\b\d+\s*x\s*\d|\bca?\.\s*\d|\bCtrl\b|\b\p{Lu}{2,}\b|\b\d+(?:e|de|ste)\b|&|\b(?:o\.a|bijv|bv|St)\.)"));
    for (const QString& tekst : teksten) {
        const Uitspraak u = Uitspraak::van(tekst);
        QString zonderFonemen = u.gesproken;
        zonderFonemen.remove(QRegularExpression(QStringLiteral(R"(\[\[[^\]]*\]\])")));
        const auto m = fout.match(zonderFonemen);
        EXPECT_FALSE(m.hasMatch()) << s(m.captured()) << " in " << s(tekst.left(60));

        // Each spoken word lights a written word, in order, and no written word is passed over.
        std::vector<Stuk> licht;
        for (const Stuk& w : woorden(u.gesproken)) {
            const auto [b, l] = u.woordBij(tekst, w.begin);
            ASSERT_GT(l, 0) << s(u.gesproken.mid(w.begin, w.lengte));
            if (!licht.empty() && licht.back().begin == b)
                continue;
            ASSERT_TRUE(licht.empty() || licht.back().begin + licht.back().lengte <= b)
                << s(tekst.mid(b, l)) << " lit out of order";
            licht.push_back({b, l});
        }
        size_t j = 0;
        for (const Stuk& w : woorden(tekst)) {
            while (j < licht.size() && licht[j].begin + licht[j].lengte <= w.begin)
                ++j;
            EXPECT_TRUE(j < licht.size() && licht[j].begin <= w.begin &&
                        w.begin + w.lengte <= licht[j].begin + licht[j].lengte)
                << s(tekst.mid(w.begin, w.lengte)) << " was not lit";
        }
    }
}

}  // namespace
