// Each measurement runs our way beside the fair baseline (what a competent programmer writes
// without our tricks), named ".../ons" and ".../basis"; after the runs the ratio of every such
// pair is printed, and our figure against the budget it feeds (bench/support/budgets.h).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "board/random.h"
#include "board/shuffle.h"
#include "budgets.h"

namespace {

using namespace vf::board;

constexpr int kGroot = Puzzelbord::kMaxBlokjes;
// The board's drawing area at the reference display, in twips.
constexpr Afmeting kBord{12000.0, 8310.0};

// One generator seeded once from the system, drawn from as often as the shuffle asks.
class EenmaalGezaaid final : public Willekeur {
public:
    EenmaalGezaaid() : generator_(std::random_device{}()) {}
    double volgende() override { return std::ldexp(static_cast<double>(generator_()), -32); }

private:
    std::mt19937 generator_;
};

// Shuffles of the largest board, every piece reported for drawing as it is
// laid, as the screen has it.
template <typename Schud>
void schudden(benchmark::State& state, Schud schud) {
    Puzzelbord bord(kGroot, [](int p, int s) { benchmark::DoNotOptimize(p + s); });
    for (auto _ : state) {
        schud(bord);
        benchmark::DoNotOptimize(bord.Vakjes().data());
    }
}

// Points spread over the board and a little beyond, as presses and drops
// arrive.
std::vector<std::pair<double, double>> Punten() {
    std::mt19937 generator(12345);
    std::uniform_real_distribution<double> x(-200.0, kBord.breedte + 200.0);
    std::uniform_real_distribution<double> y(-200.0, kBord.hoogte + 200.0);
    std::vector<std::pair<double, double>> punten(1024);
    for (auto& p : punten) {
        p = {x(generator), y(generator)};
    }
    return punten;
}

template <typename Zoek>
void Zoeken(benchmark::State& state, Zoek zoek) {
    const BordMaten maten{kGroot, kBord, kBord};
    const auto punten = Punten();
    for (auto _ : state) {
        for (const auto& [x, y] : punten) {
            benchmark::DoNotOptimize(zoek(maten, x, y));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(punten.size()));
}

// Looks the point up by testing it against every slot's rectangle.
int VakDoorZoeken(const BordMaten& maten, double x, double y) {
    for (int s = 1; s <= maten.blokjes * maten.blokjes; ++s) {
        const Rechthoek r = maten.VakRechthoek(s);
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
            return s;
        }
    }
    return kGeenVakje;
}

// Pulls the point onto the board first; the last twip of each side keeps
// it inside the last slot's rectangle.
int VakDoorZoekenBegrensd(const BordMaten& maten, double x, double y) {
    return VakDoorZoeken(maten, std::clamp(x, 0.0, maten.bord.breedte - 1.0),
                         std::clamp(y, 0.0, maten.bord.hoogte - 1.0));
}

// Both rectangles of every piece, as a full redraw of the board needs.
template <typename Cel>
void Rechthoeken(benchmark::State& state, Cel cel) {
    const BordMaten maten{kGroot, {1600.0 * 15, 1200.0 * 15}, kBord};
    for (auto _ : state) {
        for (int k = 1; k <= kGroot * kGroot; ++k) {
            benchmark::DoNotOptimize(cel(k, maten.blokjes, maten.schilderij));
            benchmark::DoNotOptimize(cel(k, maten.blokjes, maten.bord));
        }
    }
    state.SetItemsProcessed(state.iterations() * kGroot * kGroot);
}

// Each value rounded with the standard library, as anyone would.
Rechthoek RechthoekAfgerond(int k, int blokjes, Afmeting vlak) {
    const auto afgerond = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    const int kolom = (k - 1) % blokjes;
    const int rij = (k - 1) / blokjes;
    return {afgerond(kolom * vlak.breedte / blokjes), afgerond(rij * vlak.hoogte / blokjes),
            afgerond(vlak.breedte / blokjes), afgerond(vlak.hoogte / blokjes)};
}

// A run that failed or was skipped has no time to compare. Google Benchmark 1.8 replaced the
// flag `error_occurred` with `skipped` (Debian 12 ships 1.7, Debian 13 1.9).
template <class R>
bool zonderTijd(const R& run)
{
    if constexpr (requires { run.skipped; })
        return static_cast<int>(run.skipped) != 0;
    else
        return run.error_occurred;
}

// The console report, and at the end naive time / our time per pair, in
// CPU time, so that other work on the machine does not tilt the ratios.
class VerhoudingReporter final : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so that a saved report stays readable.
    VerhoudingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !zonderTijd(run)) {
                tijden_[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [naam, tijd] : tijden_) {
            const std::string achter = "/ons";
            if (naam.size() <= achter.size() || naam.compare(naam.size() - achter.size(), achter.size(), achter) != 0) {
                continue;
            }
            const std::string stam = naam.substr(0, naam.size() - achter.size());
            const auto basis = tijden_.find(stam + "/basis");
            // The shuffle is part of a puzzle's load; a lookup or a rectangle part of a drag move.
            const bool laden = stam.rfind("schudden", 0) == 0;
            const double grensUs = 1000.0 * (laden ? budget::kPuzzelLadenMs : budget::kSleepZetMs);
            // Per item where items are counted (1024 points, 100 pieces), else per run.
            const double perStuk = stam.rfind("vak op punt", 0) == 0 ? 1024.0 : stam.rfind("rechthoeken", 0) == 0 ? 100.0 : 1.0;
            if (basis != tijden_.end() && tijd > 0.0) {
                std::printf("%-34s ons %.3f us, basis %.3f us, ons / basis = %.2f; budget of a %s %.0f us: %s\n",
                            stam.c_str(), tijd / perStuk, basis->second / perStuk, tijd / basis->second,
                            laden ? "puzzle load" : "drag move", grensUs, budget::oordeel(tijd / perStuk, grensUs));
            }
        }
    }

private:
    std::map<std::string, double> tijden_;
};

}  // namespace

int main(int argc, char** argv) {
    using benchmark::State;
    const std::pair<const char*, std::function<void(State&)>> metingen[] = {
        // Ours makes a new game's source as the program does; the baseline seeds one generator once.
        {"schudden N=10/ons", [](State& s) { schudden(s, [](Puzzelbord& b) { StukjesSchudden(b); }); }},
        {"schudden N=10/basis", [](State& s) {
             EenmaalGezaaid willekeur;
             schudden(s, [&](Puzzelbord& b) { StukjesSchudden(b, willekeur); });
         }},
        {"vak op punt N=10/ons",
         [](State& s) { Zoeken(s, [](const BordMaten& m, double x, double y) { return m.VakOpPunt(x, y); }); }},
        {"vak op punt N=10/basis", [](State& s) { Zoeken(s, VakDoorZoeken); }},
        {"vak op punt begrensd N=10/ons",
         [](State& s) {
             Zoeken(s, [](const BordMaten& m, double x, double y) { return m.VakOpPuntBegrensd(x, y); });
         }},
        {"vak op punt begrensd N=10/basis", [](State& s) { Zoeken(s, VakDoorZoekenBegrensd); }},
        {"rechthoeken N=10/ons", [](State& s) { Rechthoeken(s, celRechthoek); }},
        {"rechthoeken N=10/basis", [](State& s) { Rechthoeken(s, RechthoekAfgerond); }},
    };
    for (const auto& [naam, meting] : metingen) {
        benchmark::RegisterBenchmark(naam, meting)->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    VerhoudingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
