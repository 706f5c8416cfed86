// The year's figures as the analysis window and the report write them: the wind share with
// one decimal, the energies, the diesel's hours and the fuel whole, every half-way value
// rounded to the even neighbour as the program rounds elsewhere, the "Часы в год" cells whole.
#include <gtest/gtest.h>

#include <string>

#include "project/analysis_texts.h"

using namespace zaryanka;

namespace {

// Finds a figure by its label name. A missing one gives a text naming it, so the comparison fails
// with the cause in view instead of reading past the list.
std::string valueOf(const std::vector<analysis::FigureLine>& lines, const std::string& name) {
    for (const analysis::FigureLine& l : lines) {
        if (l.name == name) return l.value;
    }
    return "(no " + name + ")";
}

}  // namespace

TEST(YearTexts, WindShareHasOneDecimalHalvesToEven) {
    // 0.5625, 0.1875 and 0.0625 are exact in binary, so 56.25, 18.75 and 6.25 are true halves and
    // go to the even tenth: 56,2, 18,8 and 6,2. The cases around 0.0005 lie just off a half, 0.049
    // % giving 0 and 0.051 % giving 0,1. A zero decimal is left out, hence "50 %".
    const struct {
        double share;
        char separator;
        const char* text;
    } cases[] = {
        {0.5678, ',', "56,8 %"}, {0.5678, '.', "56.8 %"}, {0.5625, ',', "56,2 %"},
        {0.1875, ',', "18,8 %"}, {0.0625, ',', "6,2 %"},  {0.5, ',', "50 %"},
        {1.0, ',', "100 %"},     {0.0, ',', "0 %"},       {0.00049, ',', "0 %"},
        {0.00051, ',', "0,1 %"}, {0.99951, ',', "100 %"},
    };
    for (const auto& c : cases) {
        YearFigures y;
        y.windShare = c.share;
        EXPECT_EQ(valueOf(analysis::yearLines(y, c.separator), "LabelWindShare"), c.text)
            << c.share << " with '" << c.separator << "'";
    }
    EXPECT_EQ(valueOf(analysis::yearLines(YearFigures{}, ','), "LabelWindShare"), "—")
        << "no demand, no share";
}

TEST(YearTexts, EnergiesHoursAndFuelAreWholeHalvesToEven) {
    // Halves of this size are exact too: 1.5 and 2.5 both become 2, and 228410.5 goes down while
    // 228411.5 goes up.
    const struct {
        double value;
        const char* whole;
    } cases[] = {
        {0.5, "0"},  {1.5, "2"},           {2.5, "2"},           {3.49, "3"},
        {3.51, "4"}, {228410.5, "228410"}, {228411.5, "228412"}, {1367139.0, "1367139"},
        {0.0, "0"},
    };
    for (const auto& c : cases) {
        YearFigures y;
        y.turbine1Energy = y.turbine2Energy = y.windEnergy = y.dieselEnergy = y.chargingEnergy =
            y.unsuppliedEnergy = c.value;
        y.dieselHours = c.value;
        y.fuel = c.value;
        const std::vector<analysis::FigureLine> lines = analysis::yearLines(y, ',');
        for (const char* name :
             {"LabelTurbine1Energy", "LabelTurbine2Energy", "LabelWindEnergy", "LabelDieselEnergy",
              "LabelChargingEnergy", "LabelUnsuppliedEnergy"}) {
            EXPECT_EQ(valueOf(lines, name), std::string(c.whole) + " кВт·ч")
                << name << " " << c.value;
        }
        EXPECT_EQ(valueOf(lines, "LabelDieselHours"), std::string(c.whole) + " ч") << c.value;
        EXPECT_EQ(valueOf(lines, "LabelFuel"), std::string(c.whole) + " кг") << c.value;
    }
    EXPECT_EQ(valueOf(analysis::yearLines(YearFigures{}, ','), "LabelFuel"), "—")
        << "no catalog figure, no fuel";
}

TEST(YearTexts, HoursOfEachGroupAreWholeCells) {
    YearFigures y;
    // 2157.5 and 2158.5 meet at 2158, from below and from above, which rounding halves up would
    // not give. The four values go to the four sources in order, the same for every group.
    const double hours[] = {2157.5, 2158.5, 0.5, 8759.49};
    const char* whole[] = {"2158", "2158", "0", "8759"};
    for (auto& group : y.groupHours) {
        for (std::size_t s = 0; s < group.size(); ++s) group[s] = hours[s];
    }
    const auto rows = analysis::groupHoursRows(y, ',');
    ASSERT_EQ(rows.size(), std::size_t{kGroupCount});
    EXPECT_EQ(
        analysis::groupHoursHeader(),
        (std::vector<std::string>{"Часы в год", "ВЭУ", "ВЭУ через В-И", "ДЭГ", "не питается"}));
    for (const auto& row : rows) {
        // Checked before the cells are read: the group's name comes first, then four hours, hence
        // s + 1 below.
        ASSERT_EQ(row.size(), std::size_t{5}) << row[0];
        for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(row[s + 1], whole[s]) << row[0] << " " << s;
    }
    EXPECT_EQ(rows[0][0], "Линия 1, f=const");
}
