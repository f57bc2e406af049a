#pragma once

#include <cstdint>
#include <random>

namespace vf::board {

// Where the shuffle gets its chance from; tests replace it with a script.
class Willekeur {
public:
    virtual ~Willekeur() = default;
    // A number in [0, 1).
    virtual double volgende() = 0;
};

// The program's source: a Mersenne Twister seeded once, when it is made,
// from the system's entropy mixed with the clock. Made anew for every game,
// so two games differ; kept running within a game, so a rejected draw is
// never simply repeated.
class StandaardWillekeur final : public Willekeur {
public:
    StandaardWillekeur();
    // Fixed seed, for benchmarks and reproducible runs.
    explicit StandaardWillekeur(std::uint32_t zaad);

    double volgende() override;

private:
    std::mt19937 generator_;
};

}  // namespace vf::board
