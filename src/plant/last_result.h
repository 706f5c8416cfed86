// The last result of a pure computation on doubles, kept with its inputs. The balance runs ten
// times a second on the same loads and wind, and its extended-precision divisions are the
// dearest part of a run; a result is reused only when every input has the same bits (so -0
// and 0, or two NaNs, are told apart as the computation would tell them).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace zaryanka {

template <class Result, std::size_t N>
class LastResult {
public:
    template <class Compute>
    const Result& get(const std::array<double, N>& inputs, Compute&& compute) {
        std::array<std::uint64_t, N> bits;
        for (std::size_t i = 0; i < N; ++i) bits[i] = std::bit_cast<std::uint64_t>(inputs[i]);
        if (!known_ || bits != bits_) {
            result_ = compute();
            bits_ = bits;
            known_ = true;
        }
        return result_;
    }

private:
    std::array<std::uint64_t, N> bits_{};
    Result result_{};
    bool known_ = false;
};

}  // namespace zaryanka
