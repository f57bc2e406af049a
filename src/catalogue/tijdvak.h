#pragma once
// When and in which movement each painter of the catalogue worked: what makes a wrong
// answer to a question about a painter plausible. A fixed table beside the catalogue; the
// year of birth is the one the biography gives.

#include <optional>
#include <string_view>

namespace vf::catalogue {

enum class Stroming {
    VlaamsePrimitieven,
    VroegeRenaissance,
    Hoogrenaissance,
    NoordelijkeRenaissance,
    Manierisme,
    Barok,
    Impressionisme,
    Postimpressionisme,
    Abstract,
};

struct Tijdvak {
    int geboren;
    Stroming stroming;

    // The century of birth as one says it: 1445 lies in the fifteenth, 1600 in the sixteenth.
    int eeuw() const { return (geboren - 1) / 100 + 1; }
};

// Painter k (1..19); std::nullopt outside.
std::optional<Tijdvak> SchilderTijdvak(int k);

std::string_view stromingNaam(Stroming stroming);

}  // namespace vf::catalogue
