// Figures computed from entries. Every entry is a finite number, but a product or a sum of
// finite entries need not be (1e200 × 1e200, or that minus the same again). Such a figure
// counts as 0, the same as an entry that does not fit a double: one rule for every figure,
// NaN has no sign to saturate towards, and the readouts then show the 0 that the balance
// really worked with. So no INF or NAN ever reaches a readout, the balance or an integer.
#pragma once

#include <cmath>

namespace zaryanka {

inline double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// A sum or product of figures, with the rule above applied to the result.
inline double finiteSum(double a, double b) {
    return finiteOrZero(a + b);
}
inline double finiteProduct(double a, double b) {
    return finiteOrZero(a * b);
}

}  // namespace zaryanka
