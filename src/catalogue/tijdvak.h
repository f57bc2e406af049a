#pragma once
// When and in which movement each painter of the catalogue worked, and what each painting
// shows: what makes a wrong answer to a picture question plausible. Fixed tables beside the
// catalogue; the year of birth is the one the biography gives.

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

// The broad era a movement belongs to: painters of one era look alike to a child's eye, and
// a grid of colours stands apart from every figure painted before it.
enum class Tijdperk { Renaissance, Barok, NegentiendeEeuw, Modern };

struct Tijdvak {
    int geboren;
    Stroming stroming;

    // The century of birth as one says it: 1445 lies in the fifteenth, 1600 in the sixteenth.
    int eeuw() const { return (geboren - 1) / 100 + 1; }
    Tijdperk tijdperk() const;
};

// Painter k (1..19); std::nullopt outside.
std::optional<Tijdvak> SchilderTijdvak(int k);

std::string_view stromingNaam(Stroming stroming);

// What a painting shows, as a child tells them apart at a glance: a wrong answer of another
// kind than the right one gives the answer away.
enum class Soort {
    Portret,
    Landschap,
    Genre,      // an interior or a scene of daily life
    Verhaal,    // a story: the Bible, a myth, a saint, a battle
    Stilleven,  // things, flowers, a plant or an animal alone
    Dans,
    Abstract,
};

// Painting j (1..4) of painter k (1..19); std::nullopt outside.
std::optional<Soort> SchilderijSoort(int k, int j);

std::string_view soortNaam(Soort soort);

}  // namespace vf::catalogue
