#pragma once

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "board/board.h"

namespace vf::test {

using Tekening = std::pair<int, int>;  // piece, slot
using Legging = std::vector<int>;      // pieces of slots 1..N x N

// The pieces of slots 1..N x N, without the unused index 0.
inline Legging Ligging(const board::Puzzelbord& bord) {
    return {bord.Vakjes().begin() + 1, bord.Vakjes().end()};
}

inline bool IsPermutatie(const board::Puzzelbord& bord) {
    Legging stukjes = Ligging(bord);
    std::sort(stukjes.begin(), stukjes.end());
    Legging alle(stukjes.size());
    std::iota(alle.begin(), alle.end(), 1);
    return stukjes == alle;
}

}  // namespace vf::test
