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
    case Abstract: return "abstracte kunst";
    }
    return {};
}

}  // namespace vf::catalogue
