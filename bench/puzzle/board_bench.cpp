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
#include <cstdlib>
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

// Every figure at the board sizes a child meets: the largest pieces, the default, the most.
constexpr int kMaten[] = {3, 5, Puzzelbord::kMaxBlokjes};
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

// Shuffles of an n x n board, every piece reported for drawing as it is laid,
// as the screen has it.
template <typename Schud>
void schudden(benchmark::State& state, int n, Schud schud) {
    Puzzelbord bord(n, [](int p, int s) { benchmark::DoNotOptimize(p + s); });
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
void Zoeken(benchmark::State& state, int n, Zoek zoek) {
    const BordMaten maten{n, kBord, kBord};
    const auto punten = Punten();
    for (auto _ : state) {
        for (const auto& [x, y] : punten) {
            benchmark::DoNotOptimize(zoek(maten, x, y));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(punten.size()));
}

// Divides the point by a slot's size, as anyone would; a point off the board
// lies on no slot, and rounding never lets one pass the last.
int VakDoorDelen(const BordMaten& maten, double x, double y) {
    if (!(x >= 0.0 && x < maten.bord.breedte && y >= 0.0 && y < maten.bord.hoogte)) {
        return kGeenVakje;
    }
    const int n = maten.blokjes;
    const int kolom = std::min(n - 1, static_cast<int>(x * n / maten.bord.breedte));
    const int rij = std::min(n - 1, static_cast<int>(y * n / maten.bord.hoogte));
    return rij * n + kolom + 1;
}

// Pulls the point onto the board first; the last twip of each side keeps
// it inside the last slot.
int VakDoorDelenBegrensd(const BordMaten& maten, double x, double y) {
    return VakDoorDelen(maten, std::clamp(x, 0.0, maten.bord.breedte - 1.0),
                        std::clamp(y, 0.0, maten.bord.hoogte - 1.0));
}

// Both rectangles of every piece, as a full redraw of the board needs.
template <typename Cel>
void Rechthoeken(benchmark::State& state, int n, Cel cel) {
    const BordMaten maten{n, {1600.0 * 15, 1200.0 * 15}, kBord};
    for (auto _ : state) {
        for (int k = 1; k <= n * n; ++k) {
            benchmark::DoNotOptimize(cel(k, maten.blokjes, maten.schilderij));
            benchmark::DoNotOptimize(cel(k, maten.blokjes, maten.bord));
        }
    }
    state.SetItemsProcessed(state.iterations() * n * n);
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
            // Per item where items are counted (1024 points, n x n pieces), else per run.
            const int n = std::atoi(stam.c_str() + stam.rfind('=') + 1);
            const double perStuk = stam.rfind("vak op punt", 0) == 0 ? 1024.0 : stam.rfind("rechthoeken", 0) == 0 ? n * n : 1.0;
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
    std::vector<std::pair<std::string, std::function<void(State&)>>> metingen;
    for (const int n : kMaten) {
        const std::string maat = " N=" + std::to_string(n);
        // Ours makes a new game's source as the program does; the baseline seeds one generator once.
        metingen.emplace_back("schudden" + maat + "/ons", [n](State& s) { schudden(s, n, [](Puzzelbord& b) { StukjesSchudden(b); }); });
        metingen.emplace_back("schudden" + maat + "/basis", [n](State& s) {
            EenmaalGezaaid willekeur;
            schudden(s, n, [&](Puzzelbord& b) { StukjesSchudden(b, willekeur); });
        });
        metingen.emplace_back("vak op punt" + maat + "/ons", [n](State& s) {
            Zoeken(s, n, [](const BordMaten& m, double x, double y) { return m.VakOpPunt(x, y); });
        });
        metingen.emplace_back("vak op punt" + maat + "/basis", [n](State& s) { Zoeken(s, n, VakDoorDelen); });
        metingen.emplace_back("vak op punt begrensd" + maat + "/ons", [n](State& s) {
            Zoeken(s, n, [](const BordMaten& m, double x, double y) { return m.VakOpPuntBegrensd(x, y); });
        });
        metingen.emplace_back("vak op punt begrensd" + maat + "/basis", [n](State& s) { Zoeken(s, n, VakDoorDelenBegrensd); });
        metingen.emplace_back("rechthoeken" + maat + "/ons", [n](State& s) { Rechthoeken(s, n, celRechthoek); });
        metingen.emplace_back("rechthoeken" + maat + "/basis", [n](State& s) { Rechthoeken(s, n, RechthoekAfgerond); });
    }
    for (const auto& [naam, meting] : metingen) {
        benchmark::RegisterBenchmark(naam.c_str(), meting)->Unit(benchmark::kMicrosecond);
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
