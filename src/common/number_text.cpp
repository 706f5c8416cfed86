#include "common/number_text.h"

#include <locale.h>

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

    // 15 significant digits, correctly rounded: [-]d.dddddddddddddde±x. std::to_chars gives
    // the digits printf would, without its locale and format parsing: the readouts are
    // formatted on every run of the balance.
    char scientific[32];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, value,
                      std::chars_format::scientific, 14)
            .ptr;
    const char* p = scientific;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[15];
    std::size_t count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (isDigit(*p)) digits[count++] = *p;
    }
    ++p;  // past the 'e'
    const bool negativeExponent = *p == '-';
    int exponent = 0;
    for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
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
    const long double scale = std::pow(10.0L, decimals);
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
    const double r = roundHalfEven(value);
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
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

}  // namespace zaryanka
