// The number rules on any text and any finite double: an accepted entry is finite; a finite
// value always has a display text, which reads back as the value rounded to the 15 digits
// the format keeps (where that rounding is still a double); cutting a text to n characters never
// splits a UTF-8 character; cutting and rounding stay finite and in range.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "fuzz_target.h"

using namespace zaryanka;

namespace {

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters as cutText counts them: a byte that does not continue a character starts one,
// and so does a stray continuation byte at the very start.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !isContinuation(text[i])) ++count;
    }
    return count;
}

void checkCut(std::string_view text, std::size_t n) {
    const std::string cut = cutText(text, n);
    FUZZ_CHECK(text.substr(0, cut.size()) == cut, "cutText(%zu) is not a prefix", n);
    FUZZ_CHECK(cut.empty() || cut.size() == text.size() || !isContinuation(text[cut.size()]),
               "cutText(%zu) split a character at byte %zu", n, cut.size());
    FUZZ_CHECK(characters(cut) <= n, "cutText(%zu) kept %zu characters", n, characters(cut));
    FUZZ_CHECK(cut.size() == text.size() || characters(cut) == n,
               "cutText(%zu) kept fewer characters than it could", n);
}

void checkDisplay(double value, char separator) {
    const std::string text = formatGeneral(value, separator);
    char kept[64];
    std::snprintf(kept, sizeof kept, "%.14e", value);
    const double expected = std::strtod(kept, nullptr);
    const auto back = parseReal(text, separator);
    // Within 5e-16 of the largest double the 15-digit text lies beyond every double: like any
    // entry beyond a double it does not read back. Everywhere else it reads back exactly.
    if (std::isfinite(expected)) {
        FUZZ_CHECK(back.has_value(), "the display text \"%s\" of %.17g does not read back",
                   text.c_str(), value);
        FUZZ_CHECK(*back == expected, "%.17g shows as \"%s\", reads back as %.17g, not %.17g",
                   value, text.c_str(), *back, expected);
    } else {
        FUZZ_CHECK(!back.has_value(), "\"%s\" read back beyond a double", text.c_str());
    }
    for (std::size_t n : {std::size_t{4}, std::size_t{5}})
        checkCut(formatCut(value, n, separator), n);

    for (int decimals : {0, 1, 2, 3}) {
        const double cut = cutDecimals(value, decimals);
        FUZZ_CHECK(std::isfinite(cut) && std::fabs(cut) <= std::fabs(value),
                   "cutDecimals(%.17g, %d) = %.17g", value, decimals, cut);
    }
    const double rounded = roundHalfEven(value);
    FUZZ_CHECK(std::isfinite(rounded) && std::fabs(rounded - value) <= 0.5,
               "roundHalfEven(%.17g) = %.17g", value, rounded);
    (void)roundToInt(value);  // the sanitizers watch the conversion
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const auto value = parseReal(text, separator)) {
        FUZZ_CHECK(std::isfinite(*value), "\"%.*s\" was accepted as %g",
                   static_cast<int>(text.size()), text.data(), *value);
        checkDisplay(*value, separator);
    }
    if (const auto value = entryValue(text, separator)) FUZZ_CHECK(std::isfinite(*value), "entry");
    (void)parseWholeNumber(text);
    for (std::size_t n = 0; n <= 6; ++n) checkCut(text, n);

    // The same bytes as doubles: every finite value displays and reads back.
    for (std::size_t at = 1; at + sizeof(double) <= size; at += sizeof(double)) {
        double value;
        std::memcpy(&value, data + at, sizeof value);
        if (std::isfinite(value)) checkDisplay(value, separator);
    }
    return 0;
}
