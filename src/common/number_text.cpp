#include "common/number_text.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zaryanka {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// strtod follows the process locale, which Qt sets from the environment; the conversion
// must not, so it always runs in the C locale on a text already normalised to a point.
double strtodC(const char* text, char** end) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, end, cLocale);
}

// The digits and decimal exponent of magnitude (> 0) when it is the double nearest to a
// decimal n / 10^k of at most 15 digits with k < 10: the division is exact to the nearest
// double, so the test is exact.
bool shortDecimal(double magnitude, char* digits, std::size_t& count, int& exponent) {
    static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (!(magnitude < 1e15)) return false;
    for (int k = 0; k < 10; ++k) {
        const double n = std::round(magnitude * kScales[k]);
        if (n >= 1e15) return false;
        if (n / kScales[k] != magnitude) continue;
        const char* end =
            std::to_chars(digits, digits + 16, static_cast<unsigned long long>(n)).ptr;
        count = static_cast<std::size_t>(end - digits);
        exponent = static_cast<int>(count) - 1 - k;
        return true;
    }
    return false;
}

}  // namespace

std::optional<double> parseReal(std::string_view text, char decimalSeparator) {
    const std::string_view body = trimBlanks(text);
    std::string normalised;
    normalised.reserve(body.size());
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        if (body[i] == '-') normalised.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            normalised.push_back(c);
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            normalised.push_back('.');
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        normalised.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) normalised.push_back(body[i++]);
        int exponentDigits = 0;
        for (; i < body.size() && isDigit(body[i]); ++i, ++exponentDigits) {
            normalised.push_back(body[i]);
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;

    errno = 0;
    char* end = nullptr;
    const double value = strtodC(normalised.c_str(), &end);
    if (end != normalised.c_str() + normalised.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;  // overflow: 1e999
    return value;                                    // an underflow is simply 0
}

std::optional<double> entryValue(std::string_view text, char decimalSeparator) {
    if (text.empty()) return 0.0;
    return parseReal(text, decimalSeparator);
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    const std::string_view body = trimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    if (i == body.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < body.size(); ++i) {
        if (!isDigit(body[i])) return std::nullopt;
        value = value * 10 + (body[i] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string formatGeneral(double value, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";  // also for -0

    // 15 significant digits, correctly rounded. Most figures shown are cut or rounded to a
    // few decimals: when the value is the double nearest to n / 10^k with n of at most 15
    // digits, that decimal is also its 15-digit rounding (a double lies within half an ulp
    // of it, far less than half a unit of the 15th digit), and its digits are n's. Others
    // take std::to_chars' rounding, the digits printf would give, without its locale and
    // format parsing: the readouts are formatted on every run of the balance.
    const bool negative = value < 0;
    char digits[24];
    std::size_t count = 0;
    int exponent = 0;
    if (!shortDecimal(std::fabs(value), digits, count, exponent)) {
        char scientific[32];
        const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                        std::chars_format::scientific, 14)
                              .ptr;
        const char* p = scientific;
        if (negative) ++p;
        for (; p != end && *p != 'e'; ++p) {
            if (isDigit(*p)) digits[count++] = *p;
        }
        ++p;  // past the 'e'
        const bool negativeExponent = *p == '-';
        for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    char out[48];
    char* o = out;
    if (negative) *o++ = '-';
    auto put = [&o](const char* from, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) *o++ = from[k];
    };
    if (exponent < -5 || exponent >= 15) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = decimalSeparator;
            put(digits + 1, count - 1);
        }
        *o++ = 'E';
        o = std::to_chars(o, out + sizeof out, exponent).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = decimalSeparator;
        for (int k = 0; k < -exponent - 1; ++k) *o++ = '0';
        put(digits, count);
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (count <= integerDigits) {
            put(digits, count);
            for (std::size_t k = count; k < integerDigits; ++k) *o++ = '0';
        } else {
            put(digits, integerDigits);
            *o++ = decimalSeparator;
            put(digits + integerDigits, count - integerDigits);
        }
    }
    return std::string(out, static_cast<std::size_t>(o - out));
}

double cutDecimals(double value, int decimals) {
    // The powers of ten up to 10^18 are exact in extended precision, as powl gives them; the
    // table spares the call on every run of the balance.
    static constexpr auto kPowers = [] {
        std::array<long double, 19> p{};
        long double x = 1;
        for (long double& e : p) {
            e = x;
            x *= 10;
        }
        return p;
    }();
    const long double scale = decimals >= 0 && decimals < static_cast<int>(kPowers.size())
                                  ? kPowers[static_cast<std::size_t>(decimals)]
                                  : std::pow(10.0L, decimals);
    const long double x = value;
    const long double whole = std::trunc(x);
    return static_cast<double>(whole + std::trunc((x - whole) * scale) / scale);
}

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::int64_t roundToInt(double value) {
    if (!std::isfinite(value)) return 0;
    // Held to the 64-bit range: 2^63 itself is the first double beyond it, -2^63 the last in it.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    const double r = roundHalfEven(value);
    if (r >= kTwoTo63) return INT64_MAX;
    if (r < -kTwoTo63) return INT64_MIN;
    return static_cast<std::int64_t>(r);
}

std::string cutText(std::string_view utf8, std::size_t characters) {
    std::size_t bytes = 0;
    std::size_t seen = 0;
    while (bytes < utf8.size() && seen < characters) {
        ++bytes;
        // continuation bytes belong to the character already counted
        while (bytes < utf8.size() && (static_cast<unsigned char>(utf8[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
        ++seen;
    }
    return std::string(utf8.substr(0, bytes));
}

std::string formatCut(double value, std::size_t characters, char decimalSeparator) {
    return cutText(formatGeneral(value, decimalSeparator), characters);
}

std::string formatCutWhole(double value, std::size_t characters, char decimalSeparator) {
    const std::string text = formatGeneral(value, decimalSeparator);
    const std::size_t exponent = text.find('E');
    const std::string_view number = std::string_view(text).substr(0, exponent);
    // The general text is plain ASCII, so a byte is a character here.
    const std::size_t integerPart = std::min(number.find(decimalSeparator), number.size());
    std::string cut(number.substr(0, std::max(characters, integerPart)));
    if (exponent != std::string::npos) cut += text.substr(exponent);
    return cut;
}

}  // namespace zaryanka
