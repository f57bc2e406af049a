#include "catalogue/tijdvak.h"

#include <array>

#include "catalogue/catalogus.h"

namespace vf::catalogue {

namespace {
using enum Stroming;
// Row k - 1 is painter k, in the catalogue's order.
constexpr std::array<Tijdvak, Catalogus::kAantalSchilders> kTijdvakken{{
    {1445, VroegeRenaissance},       // Botticelli
    {1525, NoordelijkeRenaissance},  // Bruegel
    {1571, Barok},                   // Caravaggio
    {1834, Impressionisme},          // Degas
    {1471, NoordelijkeRenaissance},  // Dürer
    {1541, Manierisme},              // El Greco
    {1848, Postimpressionisme},      // Gauguin
    {1452, Hoogrenaissance},         // Leonardo da Vinci
    {1832, Impressionisme},          // Manet
    {1872, Abstract},                // Mondriaan
    {1840, Impressionisme},          // Monet
    {1483, Hoogrenaissance},         // Rafaël
    {1606, Barok},                   // Rembrandt
    {1841, Impressionisme},          // Renoir
    {1577, Barok},                   // Rubens
    {1390, VlaamsePrimitieven},      // Van Eyck
    {1853, Postimpressionisme},      // Van Gogh
    {1599, Barok},                   // Velázquez
    {1632, Barok},                   // Vermeer
}};

}  // namespace

Tijdperk Tijdvak::tijdperk() const
{
    switch (stroming) {
    case VlaamsePrimitieven:
    case VroegeRenaissance:
    case Hoogrenaissance:
    case NoordelijkeRenaissance:
    case Manierisme: return Tijdperk::Renaissance;
    case Barok: return Tijdperk::Barok;
    case Impressionisme:
    case Postimpressionisme: return Tijdperk::NegentiendeEeuw;
    case Abstract: break;
    }
    return Tijdperk::Modern;
}

std::optional<Tijdvak> SchilderTijdvak(int k)
{
    if (k < 1 || k > Catalogus::kAantalSchilders)
        return std::nullopt;
    return kTijdvakken[static_cast<std::size_t>(k - 1)];
}

std::string_view stromingNaam(Stroming stroming)
{
    switch (stroming) {
    case VlaamsePrimitieven: return "Vlaamse primitieven";
    case VroegeRenaissance: return "vroege renaissance";
    case Hoogrenaissance: return "hoogrenaissance";
    case NoordelijkeRenaissance: return "noordelijke renaissance";
    case Manierisme: return "maniërisme";
    case Barok: return "barok";
    case Impressionisme: return "impressionisme";
    case Postimpressionisme: return "postimpressionisme";
    case Stroming::Abstract: return "abstracte kunst";
    }
    return {};
}

std::optional<Soort> SchilderijSoort(int k, int j)
{
    if (k < 1 || k > Catalogus::kAantalSchilders || j < 1 || j > Catalogus::kSchilderijenPerSchilder)
        return std::nullopt;
    using enum Soort;
    // Row k - 1 is painter k, his paintings in the catalogue's order; each judged by looking at it.
    static constexpr std::array<std::array<Soort, Catalogus::kSchilderijenPerSchilder>, Catalogus::kAantalSchilders> kSoorten{{
        {Verhaal, Verhaal, Verhaal, Portret},          // Primavera, Aanbidding, Venus, jonge vrouw
        {Verhaal, Genre, Landschap, Landschap},        // Babel, Spreekwoorden, Korenoogst, Jagers
        {Genre, Verhaal, Genre, Genre},                // Luitspeler, Mattheüs, Waarzegster, Muzikanten
        {Dans, Dans, Dans, Dans},                      // Degas's dancers
        {Stilleven, Portret, Verhaal, Stilleven},      // Haas, Zelfportret, Rozenkransfeest, Graszode
        {Genre, Verhaal, Landschap, Verhaal},          // Kaars, Petrus en Paulus, Toledo, Tempel
        {Genre, Genre, Genre, Verhaal},                // Nachtcafé, Siësta, Wanneer trouw je?, Ia Orana Maria
        {Portret, Verhaal, Portret, Verhaal},          // Mona Lisa, Avondmaal, Hermelijn, Grot
        {Portret, Genre, Genre, Portret},              // Fluitspeler, Bar, Boot, Vrouw met kan
        {Landschap, Landschap, Abstract, Abstract},    // Rode boom, Domburg, Compositie, Boogie Woogie
        {Genre, Landschap, Landschap, Landschap},      // Parasol, Brug, Waterlelies, Impressie
        {Verhaal, Verhaal, Verhaal, Portret},          // Seggiola, Sixtijnse, Sint-Joris, Eenhoorn
        {Genre, Portret, Verhaal, Verhaal},            // Nachtwacht, Zelfportret, Verloren zoon, Belsazar
        {Genre, Portret, Dans, Genre},                 // Paraplu's, Zusjes, Moulin de la Galette, Roeiers
        {Verhaal, Genre, Portret, Portret},            // Kruisafneming, Kaarsen, Gravin, Strohoed
        {Portret, Verhaal, Portret, Verhaal},          // Arnolfini, Rolin, Tulband, Lam Gods
        {Stilleven, Landschap, Landschap, Landschap},  // Zonnebloemen, Sterrennacht, Caféterras, Irissen
        {Portret, Verhaal, Portret, Genre},            // Margarita, Breda, Innocentius, Las Meninas
        {Genre, Genre, Portret, Portret},              // Melkmeisje, Kantwerkster, Parel, Rode hoed
    }};
    return kSoorten[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j - 1)];
}

std::string_view soortNaam(Soort soort)
{
    using enum Soort;
    switch (soort) {
    case Portret: return "portret";
    case Landschap: return "landschap";
    case Genre: return "interieur of genrestuk";
    case Verhaal: return "religie of mythe";
    case Stilleven: return "stilleven";
    case Dans: return "dans";
    case Abstract: return "abstract";
    }
    return {};
}

}  // namespace vf::catalogue
