// The program's named colours, once, as plain values the logic can decide with; the windows
// turn them into Qt colours (ui_helpers.h).
#pragma once

#include <cstdint>

namespace zaryanka {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace palette {
inline constexpr Rgb teal{0, 153, 153};
inline constexpr Rgb darkGrey{89, 89, 89};
inline constexpr Rgb silver{192, 192, 192};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb fuchsia{255, 0, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb lime{0, 255, 0};
inline constexpr Rgb green{0, 128, 0};
inline constexpr Rgb aqua{0, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb copper{221, 123, 77};
}  // namespace palette

}  // namespace zaryanka
