// The catalogue table: held against the painting pack's manifest, and every row against
// the rules the screens rely on (heading form, biography form, lookups out of range).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogus.h"
#include "catalogue/tijdvak.h"

using vf::catalogue::Catalogus;

namespace {

constexpr int kSchilders = Catalogus::kAantalSchilders;
constexpr int kPerSchilder = Catalogus::kSchilderijenPerSchilder;

// Number of characters (code points) in UTF-8 text; -1 when the bytes are not valid UTF-8.
int Tekens(std::string_view utf8)
{
    int count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > utf8.size())
            return -1;
        for (std::size_t n = 1; n < len; ++n)
            if ((static_cast<unsigned char>(utf8[i + n]) >> 6) != 0x2)
                return -1;
        i += len;
    }
    return count;
}

std::string tekst(std::optional<std::string_view> v) { return v ? std::string(*v) : std::string("<geen>"); }

// Capitals without accents, for the few accented letters that occur in Western names.
std::string Hoofdletters(std::string_view utf8)
{
    static const std::map<std::string, char> accenten = {
        {"à", 'A'}, {"á", 'A'}, {"â", 'A'}, {"ä", 'A'}, {"À", 'A'}, {"Á", 'A'}, {"è", 'E'}, {"é", 'E'},
        {"ê", 'E'}, {"ë", 'E'}, {"É", 'E'}, {"È", 'E'}, {"ì", 'I'}, {"í", 'I'}, {"î", 'I'}, {"ï", 'I'},
        {"ò", 'O'}, {"ó", 'O'}, {"ô", 'O'}, {"ö", 'O'}, {"ù", 'U'}, {"ú", 'U'}, {"û", 'U'}, {"ü", 'U'},
        {"ç", 'C'}, {"ñ", 'N'},
    };
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(c));
            ++i;
            continue;
        }
        const std::string letter(utf8.substr(i, 2));
        const auto it = accenten.find(letter);
        out += it == accenten.end() ? '?' : it->second;
        i += 2;
    }
    return out;
}

// The heading form: two blanks, then capital words two blanks apart, none at the end.
TEST(SchilderKop, HasTheHeadingFormForEveryPainter)
{
    const std::regex vorm("  [A-Z]+(-[A-Z]+)*(  [A-Z]+(-[A-Z]+)*)*");
    for (int k = 1; k <= kSchilders; ++k) {
        const std::string kop = tekst(Catalogus::SchilderKop(k));
        EXPECT_TRUE(std::regex_match(kop, vorm)) << "painter " << k << ": \"" << kop << "\"";
        EXPECT_LE(kop.size(), 34u) << "painter " << k;
    }
}

TEST(SchilderKop, SpellsOurDisplayNamesInPlainCapitals)
{
    // Not a rule (a heading may spell a name differently), but in our rows it does not:
    // a mismatch here is a typing error in one of the two.
    for (int k = 1; k <= kSchilders; ++k) {
        std::string verwacht = "  " + Hoofdletters(tekst(Catalogus::SchilderNaam(k)));
        for (std::size_t pos = 2; (pos = verwacht.find(' ', pos)) != std::string::npos; pos += 2)
            verwacht.insert(pos, " ");
        EXPECT_EQ(tekst(Catalogus::SchilderKop(k)), verwacht) << "painter " << k;
    }
}

TEST(Catalogus, LookupsOutsideTheValidRangeGiveNoResult)
{
    const Catalogus cat("/programma");
    for (const int k : {-32768, -1, 0, 20, 21, 32767}) {
        SCOPED_TRACE("painter " + std::to_string(k));
        EXPECT_FALSE(Catalogus::SchilderNaam(k));
        EXPECT_FALSE(Catalogus::SchilderKop(k));
        EXPECT_FALSE(Catalogus::SchilderBio(k));
        EXPECT_FALSE(Catalogus::HoofdSchilderij(k));
        for (const int j : {1, 4}) {
            EXPECT_FALSE(Catalogus::SchilderijTitel(k, j));
            EXPECT_FALSE(Catalogus::schilderijBestandsnaam(k, j));
            EXPECT_FALSE(cat.SchilderijBestand(k, j));
        }
    }
    for (const int k : {1, 19}) {
        for (const int j : {-1, 0, 5, 32767}) {
            SCOPED_TRACE("painter " + std::to_string(k) + ", position " + std::to_string(j));
            EXPECT_FALSE(Catalogus::SchilderijTitel(k, j));
            EXPECT_FALSE(Catalogus::schilderijBestandsnaam(k, j));
            EXPECT_FALSE(cat.SchilderijBestand(k, j));
        }
    }
}

TEST(Catalogus, EveryPainterAndPositionGivesAResultAtTheEdges)
{
    for (const int k : {1, 19}) {
        EXPECT_TRUE(Catalogus::SchilderNaam(k));
        EXPECT_TRUE(Catalogus::SchilderBio(k));
        for (const int j : {1, 4})
            EXPECT_TRUE(Catalogus::SchilderijTitel(k, j)) << k << "," << j;
    }
}

TEST(SchilderijBestand, IsTheProgramFolderThenBeeldThenTheStoredFileName)
{
    const Catalogus cat("/home/kind/Verfvonk");
    EXPECT_EQ(tekst(cat.SchilderijBestand(2, 4)), "/home/kind/Verfvonk/Beeld/Bruegel-De jagers in de sneeuw.jpg");
    // Stored, not built from the title: the question mark is not in the file name.
    EXPECT_EQ(tekst(cat.SchilderijBestand(7, 3)), "/home/kind/Verfvonk/Beeld/Gauguin-Wanneer trouw je.jpg");
    EXPECT_EQ(tekst(Catalogus::SchilderijTitel(7, 3)), "Wanneer trouw je?");
}

TEST(Catalogus, TableWideRules)
{
    std::set<std::string> bestanden;
    std::set<int> hoofdposities;
    for (int k = 1; k <= kSchilders; ++k) {
        const auto hoofd = Catalogus::HoofdSchilderij(k);
        ASSERT_TRUE(hoofd);
        EXPECT_GE(*hoofd, 1);
        EXPECT_LE(*hoofd, kPerSchilder);
        hoofdposities.insert(*hoofd);
        EXPECT_LE(Tekens(tekst(Catalogus::SchilderNaam(k))), 25) << "painter " << k;
        for (int j = 1; j <= kPerSchilder; ++j) {
            const std::string titel = tekst(Catalogus::SchilderijTitel(k, j));
            const std::string bestand = tekst(Catalogus::schilderijBestandsnaam(k, j));
            EXPECT_TRUE(bestanden.insert(bestand).second) << "file name used twice: " << bestand;
            EXPECT_GT(Tekens(titel), 0);
            EXPECT_LE(Tekens(titel), 47) << titel;
            EXPECT_LE(Tekens(bestand), 56) << bestand;
            EXPECT_TRUE(bestand.ends_with(".jpg")) << bestand;
            EXPECT_EQ(bestand.find('/'), std::string::npos) << bestand;
        }
    }
    // The information screen must cope with the main painting anywhere in its column.
    EXPECT_EQ(hoofdposities, (std::set<int>{1, 2, 3, 4}));
}

// ---- The biographies, one row per painter ----

class Biografie : public testing::TestWithParam<int> {};

TEST_P(Biografie, FollowsTheBiographyRules)
{
    const int k = GetParam();
    const std::string bio = tekst(Catalogus::SchilderBio(k));
    const std::string naam = tekst(Catalogus::SchilderNaam(k));

    const int tekens = Tekens(bio);
    ASSERT_GE(tekens, 0) << "not valid UTF-8";
    EXPECT_GE(tekens, 670);
    EXPECT_LE(tekens, 1380);

    // Opens with the name and the years of birth and death in parentheses.
    ASSERT_TRUE(bio.starts_with(naam + " (")) << bio.substr(0, 40);
    const std::regex jaren(R"(\((\d{4})–(\d{4})\))");
    std::smatch m;
    const std::string opening = bio.substr(naam.size() + 1, 13);  // the dash takes three bytes
    ASSERT_TRUE(std::regex_match(opening, m, jaren)) << opening;
    EXPECT_LT(std::stoi(m[1]), std::stoi(m[2]));

    // Paragraphs: every one, the last too, ends in CR LF; no other line breaks.
    ASSERT_TRUE(bio.ends_with("\r\n"));
    std::vector<std::string> alineas;
    for (std::size_t begin = 0, eind; begin < bio.size(); begin = eind + 2) {
        eind = bio.find("\r\n", begin);
        alineas.push_back(bio.substr(begin, eind - begin));
    }
    EXPECT_GE(alineas.size(), 3u);
    EXPECT_LE(alineas.size(), 6u);
    for (const std::string& alinea : alineas) {
        EXPECT_FALSE(alinea.empty());
        EXPECT_EQ(alinea.find_first_of("\r\n\t"), std::string::npos) << alinea;
        EXPECT_EQ(alinea.find("  "), std::string::npos) << "double blank in: " << alinea;
        EXPECT_NE(alinea.front(), ' ') << alinea;
        EXPECT_NE(alinea.back(), ' ') << alinea;
        EXPECT_NE(std::string(".!?").find(alinea.back()), std::string::npos) << "unfinished: " << alinea;
    }
}

// A child reads (and hears) one sentence at a time: a sentence of 25 words or more loses it.
// A sentence ends at a word that ends in . ! or ?, or at the end of a paragraph; a question
// mark inside a title ("‘Wanneer trouw je?’ en ...") ends nothing, since the word ends in ’.
TEST_P(Biografie, HasNoSentenceOfTwentyFiveWordsOrMore)
{
    const std::string bio = tekst(Catalogus::SchilderBio(GetParam()));
    std::string zin;
    int woorden = 0;
    const auto zinKlaar = [&] {
        EXPECT_LT(woorden, 25) << woorden << " words: " << zin;
        zin.clear();
        woorden = 0;
    };
    std::size_t begin = 0;
    while (begin < bio.size()) {
        const std::size_t eind = bio.find_first_of(" \r", begin);
        const std::string woord = bio.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
        if (!woord.empty()) {
            zin += (zin.empty() ? "" : " ") + woord;
            ++woorden;
            if (std::string(".!?").find(woord.back()) != std::string::npos)
                zinKlaar();
        }
        if (eind == std::string::npos)
            break;
        if (bio[eind] == '\r') {
            if (woorden > 0)
                zinKlaar();
            begin = eind + 2;
        } else {
            begin = eind + 1;
        }
    }
    if (woorden > 0)
        zinKlaar();
}

// Some text on both sides of byte pos, on one line, for failure messages.
std::string Omgeving(const std::string& tekst, std::size_t pos)
{
    std::string stuk = tekst.substr(pos - std::min<std::size_t>(pos, 30), 70);
    for (std::size_t eind; (eind = stuk.find("\r\n")) != std::string::npos;)
        stuk.replace(eind, 2, " | ");
    return "..." + stuk + "...";
}

// A child sees where a title starts and ends only by its quotation marks: without them
// "Ook Wanneer trouw je? en De siësta ..." reads as a question. Any catalogue title a
// biography names stands inside ‘...’, and a biography names all four of its own paintings.
TEST_P(Biografie, QuotesEveryPaintingTitleAndNamesAllFour)
{
    const int k = GetParam();
    const std::string bio = tekst(Catalogus::SchilderBio(k));
    constexpr std::string_view open = "‘", sluit = "’";
    constexpr auto npos = std::string::npos;

    // The quoted parts as byte ranges [begin, end) of their text. The marks pair up within
    // a paragraph; apostrophes are written ', so ’ only ever closes a quote.
    std::vector<std::pair<std::size_t, std::size_t>> aangehaald;
    for (std::size_t pos = 0;;) {
        const std::size_t begin = bio.find(open, pos);
        const std::size_t eind = bio.find(sluit, pos);
        if (begin == npos) {
            EXPECT_EQ(eind, npos) << "’ without ‘: " << Omgeving(bio, eind);
            break;
        }
        ASSERT_NE(eind, npos) << "‘ never closed: " << Omgeving(bio, begin);
        ASSERT_LT(begin, eind) << "’ without ‘: " << Omgeving(bio, eind);
        const std::size_t tekst = begin + open.size();
        const std::size_t volgende = bio.find(open, tekst);
        ASSERT_TRUE(volgende == npos || eind < volgende) << "‘ not closed before the next ‘: " << Omgeving(bio, begin);
        ASSERT_GT(bio.find("\r\n", tekst), eind) << "quote runs past its paragraph: " << Omgeving(bio, begin);
        aangehaald.emplace_back(tekst, eind);
        pos = eind + sluit.size();
    }

    // Every painter's titles, not only this one's: a biography may name another painter's work.
    for (int schilder = 1; schilder <= kSchilders; ++schilder)
        for (int j = 1; j <= kPerSchilder; ++j) {
            const std::string titel = tekst(Catalogus::SchilderijTitel(schilder, j));
            for (std::size_t pos = bio.find(titel); pos != npos; pos = bio.find(titel, pos + 1)) {
                const bool binnen = std::any_of(aangehaald.begin(), aangehaald.end(), [&](const auto& deel) {
                    return deel.first <= pos && pos + titel.size() <= deel.second;
                });
                EXPECT_TRUE(binnen) << "title outside ‘...’: " << Omgeving(bio, pos);
            }
            if (schilder == k) {
                const bool genoemd = std::any_of(aangehaald.begin(), aangehaald.end(), [&](const auto& deel) {
                    return bio.compare(deel.first, deel.second - deel.first, titel) == 0;
                });
                EXPECT_TRUE(genoemd) << "never names ‘" << titel << "’";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(AlleSchilders, Biografie, testing::Range(1, kSchilders + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string naam = tekst(Catalogus::SchilderKop(info.param));
                             naam.erase(std::remove_if(naam.begin(), naam.end(),
                                                       [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); }),
                                        naam.end());
                             return std::to_string(info.param) + "_" + naam;
                         });

// ---- The painting pack ----

struct ManifestRij {
    int schilder = 0;
    std::string prefix, naam, jaren;
    int positie = 0;
    bool hoofd = false;
    std::string titel, bestand;
};

// A file of the pack with the size the manifest gives it; the extra painting too.
struct PakketBestand {
    std::string bestand;
    int breedte = 0, hoogte = 0;
};

// The frame of a JPEG file: its marker (0xC0 baseline, 0xC2 progressive, ...) and size;
// marker 0 when the file holds no frame.
struct JpegFrame {
    int marker = 0, breedte = 0, hoogte = 0;
};

JpegFrame leesJpegFrame(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto byte = [&](std::size_t i) { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return {};
    for (std::size_t i = 2; i + 4 <= data.size();) {
        if (byte(i) != 0xFF)
            return {};
        const unsigned marker = byte(i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        const std::size_t lengte = byte(i + 2) << 8 | byte(i + 3);
        // Start-of-frame markers, without the table and arithmetic-coding markers among them.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {static_cast<int>(marker), static_cast<int>(byte(i + 7) << 8 | byte(i + 8)),
                    static_cast<int>(byte(i + 5) << 8 | byte(i + 6))};
        if (marker == 0xDA || marker == 0xD9)
            return {};
        i += 2 + lengte;
    }
    return {};
}

class Pakket : public testing::Test {
protected:
    void SetUp() override
    {
        map_ = VERFVONK_PAINTINGS_DIR;
        std::ifstream in(map_ / "MANIFEST.tsv", std::ios::binary);
        if (!in)
            GTEST_SKIP() << "No painting pack at " << map_ << " (MANIFEST.tsv missing); pack checks skipped.";
        std::string regel;
        std::getline(in, regel);  // the column names
        while (std::getline(in, regel)) {
            if (!regel.empty() && regel.back() == '\r')
                regel.pop_back();
            if (regel.empty())
                continue;
            std::vector<std::string> veld;
            std::stringstream ss(regel);
            for (std::string v; std::getline(ss, v, '\t');)
                veld.push_back(v);
            ASSERT_GE(veld.size(), 13u) << regel;
            bestanden_.push_back({veld[7], std::stoi(veld[11]), std::stoi(veld[12])});
            const int schilder = std::stoi(veld[0]);
            if (schilder == 0)
                continue;  // the extra painting, not a catalogue row
            rijen_.push_back({schilder, veld[1], veld[2], veld[3], std::stoi(veld[4]), veld[5] == "1", veld[6], veld[7]});
        }
    }

    std::filesystem::path map_;
    std::vector<ManifestRij> rijen_;
    std::vector<PakketBestand> bestanden_;
};

TEST_F(Pakket, EveryRowMatchesTheManifest)
{
    ASSERT_EQ(rijen_.size(), static_cast<std::size_t>(kSchilders * kPerSchilder));
    std::set<std::pair<int, int>> gezien;
    for (const ManifestRij& r : rijen_) {
        SCOPED_TRACE(r.bestand);
        ASSERT_TRUE(gezien.insert({r.schilder, r.positie}).second) << "row twice in the manifest";
        EXPECT_EQ(tekst(Catalogus::SchilderNaam(r.schilder)), r.naam);
        EXPECT_EQ(tekst(Catalogus::SchilderijTitel(r.schilder, r.positie)), r.titel);
        EXPECT_EQ(tekst(Catalogus::schilderijBestandsnaam(r.schilder, r.positie)), r.bestand);
        EXPECT_EQ(Catalogus::HoofdSchilderij(r.schilder) == r.positie, r.hoofd);
        EXPECT_TRUE(r.bestand.starts_with(r.prefix + "-"));
        EXPECT_TRUE(tekst(Catalogus::SchilderBio(r.schilder)).starts_with(r.naam + " (" + r.jaren + ")"));
    }
}

TEST_F(Pakket, RowsAreInTheAlphabeticalOrderOfTheFilePrefixes)
{
    std::map<int, std::string> prefix;
    for (const ManifestRij& r : rijen_)
        prefix[r.schilder] = r.prefix;
    ASSERT_EQ(prefix.size(), static_cast<std::size_t>(kSchilders));
    const auto klein = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (int k = 2; k <= kSchilders; ++k)
        EXPECT_LT(klein(prefix[k - 1]), klein(prefix[k])) << "painters " << k - 1 << " and " << k;
}

// The pack's photographs are baseline JPEG, at most 3200 px on the long side, each of the
// size its row gives: a file renewed without its row (or a row without its file) shows here.
TEST_F(Pakket, EveryFileHasTheSizeItsRowGives)
{
    ASSERT_EQ(bestanden_.size(), static_cast<std::size_t>(kSchilders * kPerSchilder + 1));
    for (const PakketBestand& b : bestanden_) {
        SCOPED_TRACE(b.bestand);
        const JpegFrame frame = leesJpegFrame(map_ / b.bestand);
        EXPECT_EQ(frame.marker, 0xC0) << "not a baseline JPEG";
        EXPECT_EQ(frame.breedte, b.breedte);
        EXPECT_EQ(frame.hoogte, b.hoogte);
        EXPECT_LE(std::max(frame.breedte, frame.hoogte), 3200);
    }
}

TEST_F(Pakket, EveryImageFileIsInThePack)
{
    for (int k = 1; k <= kSchilders; ++k)
        for (int j = 1; j <= kPerSchilder; ++j) {
            const std::string bestand = tekst(Catalogus::schilderijBestandsnaam(k, j));
            EXPECT_TRUE(std::filesystem::is_regular_file(map_ / bestand)) << bestand;
        }
}

// The table of periods beside the catalogue gives each painter the year of birth his
// biography opens with, "(1445–1510)", and nothing outside the painters.
TEST(Tijdvak, EveryPainterIsBornWhenHisBiographySays)
{
    const std::regex jaren("\\((\\d{4})\xe2\x80\x93\\d{4}\\)");
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k) {
        SCOPED_TRACE(k);
        const std::string bio(Catalogus::SchilderBio(k).value_or(""));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(bio, m, jaren));
        const auto tijdvak = vf::catalogue::SchilderTijdvak(k);
        ASSERT_TRUE(tijdvak.has_value());
        EXPECT_EQ(tijdvak->geboren, std::stoi(m[1].str()));
        EXPECT_FALSE(vf::catalogue::stromingNaam(tijdvak->stroming).empty());
    }
    EXPECT_FALSE(vf::catalogue::SchilderTijdvak(0));
    EXPECT_FALSE(vf::catalogue::SchilderTijdvak(Catalogus::kAantalSchilders + 1));
    EXPECT_EQ((vf::catalogue::Tijdvak{1600, vf::catalogue::Stroming::Barok}.eeuw()), 16);
    EXPECT_EQ((vf::catalogue::Tijdvak{1601, vf::catalogue::Stroming::Barok}.eeuw()), 17);
}

// Every painting has its kind, every kind is some painting's, and nothing outside has one.
TEST(Tijdvak, EveryPaintingHasItsKind)
{
    std::set<vf::catalogue::Soort> soorten;
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k)
        for (int j = 1; j <= Catalogus::kSchilderijenPerSchilder; ++j) {
            const auto soort = vf::catalogue::SchilderijSoort(k, j);
            ASSERT_TRUE(soort.has_value()) << k << "/" << j;
            EXPECT_FALSE(vf::catalogue::soortNaam(*soort).empty());
            soorten.insert(*soort);
        }
    EXPECT_EQ(soorten.size(), 7u);
    EXPECT_FALSE(vf::catalogue::SchilderijSoort(0, 1));
    EXPECT_FALSE(vf::catalogue::SchilderijSoort(1, 0));
    EXPECT_FALSE(vf::catalogue::SchilderijSoort(1, Catalogus::kSchilderijenPerSchilder + 1));
    EXPECT_FALSE(vf::catalogue::SchilderijSoort(Catalogus::kAantalSchilders + 1, 1));
    // Eras: Van Eyck with the renaissance, Mondriaan alone.
    EXPECT_EQ(vf::catalogue::SchilderTijdvak(16)->tijdperk(), vf::catalogue::SchilderTijdvak(1)->tijdperk());
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k) {
        if (k != 10) {
            EXPECT_NE(vf::catalogue::SchilderTijdvak(k)->tijdperk(), vf::catalogue::SchilderTijdvak(10)->tijdperk()) << k;
        }
    }
}

}  // namespace
