// The real-time mode: every 5 s four groups of loads are divided by random divisors from 1 to
// 4 and the power balance runs again, so the plant reacts to a changing demand by itself.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "plant/project_state.h"

namespace zaryanka {

// Uniform whole numbers from 0 to range - 1. The seed is fixed on purpose: every start of the
// program draws the same sequence, so a lesson can be repeated step by step.
class DivisorSource {
public:
    DivisorSource();
    int draw(int range);

private:
    std::mt19937 generator_;
};

class RealTimeMode {
public:
    struct Toggle {
        std::string_view caption;  // the button's new caption
        bool runBalance;           // stopping recomputes at once with the loads undivided
    };

    // Button3: starts or stops the mode. Starting changes nothing until the next tick.
    static Toggle toggle(Art1per1State& a);

    // Timer3: in the mode, draws the four divisors in order (0 becomes 4). Returns whether
    // the schematic's power balance runs now: only while the schematic is the working view.
    bool tick(Art1per1State& a, int randomRange);

private:
    DivisorSource source_;
};

}  // namespace zaryanka
