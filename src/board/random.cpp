#include "board/random.h"

#include <chrono>
#include <cmath>

namespace vf::board {

namespace {

std::mt19937 nieuwGezaaid() {
    std::random_device apparaat;
    const auto klok = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq zaad{apparaat(), apparaat(), static_cast<std::uint32_t>(klok),
                       static_cast<std::uint32_t>(klok >> 32)};
    return std::mt19937(zaad);
}

// Bits of one draw; as many as the generator gives, so the quotient below
// is exact and stays under 1.
constexpr int kBitsPerTrekking = 32;

}  // namespace

StandaardWillekeur::StandaardWillekeur() : generator_(nieuwGezaaid()) {}

StandaardWillekeur::StandaardWillekeur(std::uint32_t zaad) : generator_(zaad) {}

double StandaardWillekeur::volgende() {
    // Not uniform_real_distribution: some library versions can return 1.0.
    return std::ldexp(static_cast<double>(generator_()), -kBitsPerTrekking);
}

}  // namespace vf::board
