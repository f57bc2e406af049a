#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/random.h"

namespace vf::test {

// Gives the listed numbers in order; running out is a fault of the test.
class ScriptWillekeur final : public board::Willekeur {
public:
    explicit ScriptWillekeur(std::vector<double> getallen) : getallen_(std::move(getallen)) {}

    double volgende() override {
        if (volgende_ == getallen_.size()) {
            throw std::out_of_range("script op");
        }
        return getallen_[volgende_++];
    }

    std::size_t Gebruikt() const { return volgende_; }

private:
    std::vector<double> getallen_;
    std::size_t volgende_ = 0;
};

// Always the same number: a source that never gets out of a rejection.
class VasteWillekeur final : public board::Willekeur {
public:
    explicit VasteWillekeur(double getal) : getal_(getal) {}
    double volgende() override { return getal_; }

private:
    double getal_;
};

}  // namespace vf::test
