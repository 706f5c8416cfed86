// Number rules shared by every window: what an entry box accepts, how a number is shown,
// how results are cut and rounded. The decimal separator is always passed in: the program
// reads it once from the user's locale, the rules never ask for it themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zaryanka {

// A real number entry: optional blanks, an optional sign, digits with at most one decimal
// separator, an optional exponent (E or e, optional sign, digits), optional blanks, nothing
// else. A value that does not fit a double (1e999) is rejected like any other bad text.
// The empty-text case (value 0, no message) is the caller's: use entryValue for that.
std::optional<double> parseReal(std::string_view text, char decimalSeparator);

// The entry rule of the consumer windows: an empty text gives 0, anything else must parse.
std::optional<double> entryValue(std::string_view text, char decimalSeparator);

// A whole-number entry: optional blanks, an optional sign, digits, optional blanks, within
// the 32-bit signed range.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The general display format: up to 15 significant digits, no trailing zeros, no grouping,
// scientific notation ("1E-6", "1,5E15") below 0.00001 and from 10^15 on.
std::string formatGeneral(double value, char decimalSeparator);

// x := Trunc(x) + Trunc((x - Trunc(x)) * 10^n) / 10^n, Trunc toward zero.
double cutDecimals(double value, int decimals);

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
std::int64_t roundToInt(double value);

// The first n characters of a UTF-8 text (characters, not bytes: the readouts are Cyrillic).
std::string cutText(std::string_view utf8, std::size_t characters);

// The number's general text cut to its first n characters: the short readouts.
std::string formatCut(double value, std::size_t characters, char decimalSeparator);

// The same cut for the line and fuse readouts, which must never hide a magnitude: the whole
// integer part stays when it is longer than n (1,07·10⁹ A reads "1072887533", not "10728"),
// and a scientific text keeps its exponent after the cut mantissa ("1,072E15").
std::string formatCutWhole(double value, std::size_t characters, char decimalSeparator);

}  // namespace zaryanka
