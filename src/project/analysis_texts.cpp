/*
 * Turns a wind sweep and a year's figures into ready texts (table rows, CSV and clipboard text,
 * hours and energy lines) and checks the mean speed and shape entries. Header and row builders
 * work in pairs whose columns match just by being listed in the same order; the group columns
 * follow wiring::groups(). Rows are built as plain strings first and joined by csvText or
 * clipboardText, so quoting happens at the last step. No state is kept between calls.
 */
#include "project/analysis_texts.h"

#include "common/number_text.h"
#include "plant/display_rules.h"
#include "plant/generation/diesel_catalog.h"

namespace zaryanka::analysis {

namespace {

// Positions are tenths of a m/s and must not be negative: 73 gives 7 and 3, "7,3" with a comma.
// Integer division keeps binary rounding out of the text.
std::string tenthsText(int position, char separator) {
    return std::to_string(position / 10) + separator + std::to_string(position % 10);
}

std::string wholeText(double value, char separator) {
    return formatGeneral(roundHalfEven(value), separator);
}

bool sourcesDiffer(const SweepPoint& a, const SweepPoint& b) {
    // Compares source indexes rather than the feed modes themselves, so two modes that sourceIndex
    // maps to one index count as no change.
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        if (sourceIndex(a.source[g]) != sourceIndex(b.source[g])) return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& fields, std::string_view between,
                   std::string (*field)(const std::string&)) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += between;
        line += field(fields[i]);
    }
    return line;
}

std::string csvField(const std::string& text) {
    // The decimal comma is not in this set, so 25,8 stays unquoted between semicolons. An inner
    // quote is doubled: a"b becomes "a""b".
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string plainField(const std::string& text) {
    // Lets clipboardText share joined. Nothing is escaped here, so a field must hold no tab or
    // line break.
    return text;
}

}  // namespace

std::string sourceText(FeedMode mode) {
    // A mode outside the three named ones, NotFed included, reads as not fed.
    switch (mode) {
        case FeedMode::WindDirect:
            return "ВЭУ";
        case FeedMode::WindConverted:
            return "ВЭУ через В-И";
        case FeedMode::Diesel:
            return "ДЭГ";
        default:
            return "не питается";
    }
}

std::string groupName(Group group) {
    const wiring::GroupWiring& w = wiring::group(group);
    return "Линия " + std::to_string(w.line) +
           (w.kind == CircuitKind::Const ? ", f=const" : ", f=var");
}

std::string shortGroupName(Group group) {
    const wiring::GroupWiring& w = wiring::group(group);
    return "Л" + std::to_string(w.line) + (w.kind == CircuitKind::Const ? " f=const" : " f=var");
}

std::vector<std::string> tableHeader() {
    std::vector<std::string> h{"V, м/сек", "ВЭУ 1", "ВЭУ 2", "ВЭУ всего", "ДЭГ", "ЗРС"};
    for (const wiring::GroupWiring& w : wiring::groups()) h.push_back(shortGroupName(w.group));
    return h;
}

std::vector<int> tablePositions(const WindSweep& sweep) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < sweep.points.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        const bool change = i > 0 && sourcesDiffer(p, sweep.points[i - 1]);
        // Every fifth position is a 0,5 m/s step. A change is marked at the first point with the
        // new source: a switch between 7,2 and 7,3 adds row 73. One at 75 still gives a single
        // row, because both reasons share one condition.
        if (p.position % 5 == 0 || change) positions.push_back(p.position);
    }
    return positions;
}

std::vector<std::vector<std::string>> tableRows(const WindSweep& sweep, char separator) {
    std::vector<std::vector<std::string>> rows;
    for (int position : tablePositions(sweep)) {
        // The position doubles as the index, so the sweep must start at position 0 and hold its
        // points without gaps.
        const SweepPoint& p = sweep.points[static_cast<std::size_t>(position)];
        std::vector<std::string> row{
            tenthsText(position, separator),       powerText(p.turbine1Power, separator),
            powerText(p.turbine2Power, separator), powerText(p.windPower, separator),
            powerText(p.dieselLoad, separator),    powerText(p.chargingPower, separator)};
        for (FeedMode m : p.source) row.push_back(sourceText(m));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> csvHeader() {
    std::vector<std::string> h{"V, м/сек",       "ВЭУ 1, кВт", "ВЭУ 2, кВт",
                               "ВЭУ всего, кВт", "ДЭГ, кВт",   "ЗРС, кВт"};
    for (const wiring::GroupWiring& w : wiring::groups()) h.push_back(shortGroupName(w.group));
    return h;
}

std::vector<std::vector<std::string>> csvRows(const WindSweep& sweep, char separator) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(sweep.points.size());
    for (const SweepPoint& p : sweep.points) {
        // Numbers go out without units, since csvHeader carries them; the order here must follow
        // that header.
        std::vector<std::string> row{
            tenthsText(p.position, separator),         formatGeneral(p.turbine1Power, separator),
            formatGeneral(p.turbine2Power, separator), formatGeneral(p.windPower, separator),
            formatGeneral(p.dieselLoad, separator),    formatGeneral(p.chargingPower, separator)};
        for (FeedMode m : p.source) row.push_back(sourceText(m));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string csvText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows) {
    // The mark stands once, ahead of the header, and the last row ends with CRLF too.
    std::string text = std::string(kUtf8ByteOrderMark) + joined(header, ";", csvField) + "\r\n";
    for (const auto& row : rows) text += joined(row, ";", csvField) + "\r\n";
    return text;
}

std::string clipboardText(const std::vector<std::string>& header,
                          const std::vector<std::vector<std::string>>& rows) {
    std::string text = joined(header, "\t", plainField) + "\n";
    for (const auto& row : rows) text += joined(row, "\t", plainField) + "\n";
    return text;
}

std::string defaultMeanSpeedText(char separator) {
    return std::string("6") + separator + "0";
}

std::string defaultShapeText(char separator) {
    return std::string("2") + separator + "0";
}

EntryCheck checkMeanSpeed(std::string_view text, char separator) {
    // A result with neither value nor message stands for two cases: no text, and a number not yet
    // in range. checkMeanSpeedRange tells them apart by looking at the text.
    if (text.empty()) return {};
    const std::optional<double> v = parseReal(text, separator);
    if (!v) return {std::nullopt, kMeanSpeedBadEntry};
    if (*v <= 0) return {};  // not yet: see checkMeanSpeedRange
    return {v, nullptr};
}

EntryCheck checkMeanSpeedRange(std::string_view text, char separator) {
    const EntryCheck grammar = checkMeanSpeed(text, separator);
    // What passes this line is a text that parsed but is not positive: "0" gets the message below,
    // while "abc" keeps the grammar message and an empty text stays silent.
    if (grammar.message != nullptr || text.empty() || grammar.value) return grammar;
    return {std::nullopt, kMeanSpeedNotPositive};
}

EntryCheck checkShape(std::string_view text, char separator) {
    if (text.empty()) return {};
    const std::optional<double> v = parseReal(text, separator);
    if (!v) return {std::nullopt, kShapeBadEntry};
    if (*v < kMinimumShape || *v > kMaximumShape) return {};  // not yet: see checkShapeRange
    return {v, nullptr};
}

EntryCheck checkShapeRange(std::string_view text, char separator) {
    const EntryCheck grammar = checkShape(text, separator);
    // The same elimination as in checkMeanSpeedRange; both limits themselves are accepted values
    // and return here.
    if (grammar.message != nullptr || text.empty() || grammar.value) return grammar;
    return {std::nullopt, kShapeOutOfRange};
}

std::optional<double> dieselFuelRate(int catalogIndex) {
    // The bounds are tested before the catalog is indexed. A catalog text that does not parse as a
    // number gives no rate either.
    if (catalogIndex < 0 || catalogIndex >= diesel_set_catalog::kEntryCount) return std::nullopt;
    const DieselSetModel& m = dieselSetCatalog()[static_cast<std::size_t>(catalogIndex)];
    if (m.manualEntry || m.ratedPower == 0) return std::nullopt;
    // The catalog writes its figures with a point, as they were always printed.
    return parseReal(m.values[static_cast<std::size_t>(DieselRow::Fuel)], '.');
}

std::string tripsText(const WindSweep& sweep, char separator) {
    if (sweep.trips.empty()) return "нет";
    std::string text;
    for (const SweepTrip& t : sweep.trips) {
        if (!text.empty()) text += "; ";
        text += formatGeneral(t.windSpeed, separator) + " м/сек: " + t.text;
    }
    return text;
}

std::vector<std::string> groupHoursHeader() {
    std::vector<std::string> h{"Часы в год"};
    for (FeedMode m : kSourceOrder) h.push_back(sourceText(m));
    return h;
}

std::vector<std::vector<std::string>> groupHoursRows(const YearFigures& year, char separator) {
    std::vector<std::vector<std::string>> rows;
    for (const wiring::GroupWiring& w : wiring::groups()) {
        std::vector<std::string> row{groupName(w.group)};
        // groupHours is indexed by group number minus one, and its inner order must be that of
        // kSourceOrder for the hours to fall under groupHoursHeader's columns.
        for (double h : year.groupHours[static_cast<std::size_t>(w.group) - 1]) {
            row.push_back(wholeText(h, separator));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<FigureLine> yearLines(const YearFigures& y, char separator) {
    auto energy = [separator](double kwh) { return wholeText(kwh, separator) + " кВт·ч"; };
    // The share is a fraction, shown to a tenth of a percent: 0,4567 · 1000 rounds to 457, and /
    // 10 gives 45,7 %. A share or fuel figure without a value shows the dash, so that it is not
    // taken for 0.
    std::vector<FigureLine> lines{
        {"LabelTurbine1Energy", "Выработка ВЭУ 1 за год", energy(y.turbine1Energy)},
        {"LabelTurbine2Energy", "Выработка ВЭУ 2 за год", energy(y.turbine2Energy)},
        {"LabelWindEnergy", "Выработка обеих ВЭУ за год", energy(y.windEnergy)},
        {"LabelDieselEnergy", "Выработка ДЭГ за год", energy(y.dieselEnergy)},
        {"LabelChargingEnergy", "Отдано на ЗРС за год", energy(y.chargingEnergy)},
        {"LabelUnsuppliedEnergy", "Не покрыто нагрузки за год", energy(y.unsuppliedEnergy)},
        {"LabelDieselHours", "Работа ДЭГ за год", wholeText(y.dieselHours, separator) + " ч"},
        {"LabelWindShare", "Доля нагрузки, покрытая ветром",
         y.windShare ? formatGeneral(roundHalfEven(*y.windShare * 1000) / 10, separator) + " %"
                     : kNoFigure},
        {"LabelFuel", "Топливо ДЭГ за год, не более (кг/час по каталогу × часы работы)",
         y.fuel ? wholeText(*y.fuel, separator) + " кг" : kNoFigure},
    };
    return lines;
}

}  // namespace zaryanka::analysis
