#include "plant/schematic/real_time.h"

namespace zaryanka {

namespace {
constexpr std::mt19937::result_type kSeed = 5489u;  // the generator's own default seed
}

DivisorSource::DivisorSource() : generator_(kSeed) {}

int DivisorSource::draw(int range) {
    if (range <= 1) return 0;
    // Rejection keeps every value equally likely and the sequence the same with any library
    // (a standard distribution's algorithm is the library's choice).
    const auto span = static_cast<std::uint64_t>(range);
    const std::uint64_t outcomes = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = outcomes - outcomes % span;
    std::uint64_t value = generator_();
    while (value >= limit) value = generator_();
    return static_cast<int>(value % span);
}

RealTimeMode::Toggle RealTimeMode::toggle(Art1per1State& a) {
    if (a.realMode == 0) {
        a.realMode = 1;
        return {"Stop", false};
    }
    a.realMode = 0;
    return {"Real", true};
}

bool RealTimeMode::tick(Art1per1State& a, int randomRange) {
    if (a.realMode != 1) return false;
    for (double* divisor : {&a.loadDivisor1, &a.loadDivisor2, &a.loadDivisor3, &a.loadDivisor4}) {
        const int drawn = source_.draw(randomRange);
        *divisor = drawn == 0 ? 4 : drawn;
    }
    return a.mainViewActive == 1;
}

}  // namespace zaryanka
