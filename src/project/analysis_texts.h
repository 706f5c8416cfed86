// What the analysis window and the design report show of the sweep and the year: the table's
// rows, the CSV file, the year's figures and the entries' rules. The window and the report use
// these same texts, so the printed figures are the ones on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plant/wind_analysis.h"

namespace zaryanka::analysis {

inline constexpr const char* kWindowCaption = "АНАЛИЗ РЕЖИМОВ";
inline constexpr const char* kMeanSpeedCaption = "Средняя скорость ветра, м/сек";
inline constexpr const char* kShapeCaption = "Коэффициент формы k";
inline constexpr const char* kMeanSpeedBadEntry = "Неправильный ввод средней скорости ветра";
inline constexpr const char* kMeanSpeedNotPositive =
    "Средняя скорость ветра должна быть больше нуля";
inline constexpr const char* kShapeBadEntry = "Неправильный ввод коэффициента формы k";
inline constexpr const char* kShapeOutOfRange = "Коэффициент формы k принимается от 1,0 до 4,0";
inline constexpr const char* kLoadsNote =
    "Нагрузки потребителей приняты такими, как они введены, и постоянными в течение года; "
    "скорость ветра на высоте башни распределена по закону Вейбулла.";
inline constexpr const char* kNoFigure = "—";

// The short name of a source in the table and the bands' legend.
std::string sourceText(FeedMode mode);
// The group as the figures name it: "Линия 1, f=const".
std::string groupName(Group group);
// The same in a table's header: "Л1 f=const".
std::string shortGroupName(Group group);

// The table: one row every 0,5 m/s and one at every speed where a group changes its source.
std::vector<std::string> tableHeader();
std::vector<std::vector<std::string>> tableRows(const WindSweep& sweep, char decimalSeparator);
// The positions the rows stand at.
std::vector<int> tablePositions(const WindSweep& sweep);
// What the table's caption says its rows are.
inline constexpr const char* kTableRowsCaption =
    "Строки через 0,5 м/сек и при смене источника; в CSV — через 0,1 м/сек";

// The file for a spreadsheet: a row at every 0,1 m/s step of the sweep, the numbers bare in the
// user's decimal separator with their units in the header ("ДЭГ, кВт"), so they read as
// numbers; the sources as their names.
std::vector<std::string> csvHeader();
std::vector<std::vector<std::string>> csvRows(const WindSweep& sweep, char decimalSeparator);
// The table as CSV: a UTF-8 byte-order mark first (without it the spreadsheets schools use
// read the Cyrillic as another code page), semicolons between the fields (the decimal comma
// stays a comma), quoted where a field needs it, CRLF line ends as spreadsheets expect.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
std::string csvText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows);
// The same as tab-separated lines for the clipboard.
std::string clipboardText(const std::vector<std::string>& header,
                          const std::vector<std::vector<std::string>>& rows);

// The entries' start texts: "6,0" and "2,0" in the user's separator.
std::string defaultMeanSpeedText(char decimalSeparator);
std::string defaultShapeText(char decimalSeparator);

// An entry read at every change: the value, or the message of a text the number rules reject.
// An empty text is no figure yet and no error.
struct EntryCheck {
    std::optional<double> value;
    const char* message = nullptr;
};
// The grammar at every change; the range when the entry is left: a typed "0,5" m/s passes
// through "0", and a k of "1,5" through "1" and a "0,…" on the way, which would otherwise be
// refused half typed.
EntryCheck checkMeanSpeed(std::string_view text, char decimalSeparator);
EntryCheck checkMeanSpeedRange(std::string_view text, char decimalSeparator);
EntryCheck checkShape(std::string_view text, char decimalSeparator);
EntryCheck checkShapeRange(std::string_view text, char decimalSeparator);

// The diesel set's consumption from the catalog (kg/h) for its list entry: none before a
// choice, for the set entered by hand and for a set without power.
std::optional<double> dieselFuelRate(int catalogIndex);

// The trip speeds under the bands: "14 м/сек: КМ1: перегрузка ВЭУ 1; …", or "нет".
std::string tripsText(const WindSweep& sweep, char decimalSeparator);

// One line of the year's figures: its caption, its value text, the label's system name.
struct FigureLine {
    std::string name;
    std::string caption;
    std::string value;
};
// Hours of each group by source, as a table: one row per group, a column per source.
std::vector<std::string> groupHoursHeader();
std::vector<std::vector<std::string>> groupHoursRows(const YearFigures& year,
                                                     char decimalSeparator);
std::vector<FigureLine> yearLines(const YearFigures& year, char decimalSeparator);

}  // namespace zaryanka::analysis
