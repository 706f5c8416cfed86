/*
 * Looks up the handbook page and anchor for a window by its class name. One constant table holds
 * the pairs; sectionOf searches it and falls back to the contents page, while windowSections hands
 * out the same table for checking. The strings are views of literals, so results stay valid for
 * the whole run.
 */
#include "common/handbook_sections.h"

#include <algorithm>
#include <array>

namespace zaryanka::handbook {

namespace {

// Each section is named once and shared by the rows below, so a renamed page or anchor is changed
// here and not per window. An empty anchor means the top of the page.
constexpr Section kSchematic{"schematic.html", ""};
constexpr Section kIndustrial{"consumers.html", "industrial"};
constexpr Section kEquipment{"consumers.html", "equipment"};
constexpr Section kResidential{"consumers.html", "residential"};
constexpr Section kFarm{"consumers.html", "farm"};
constexpr Section kCharging{"consumers.html", "charging"};
constexpr Section kTurbine{"generation.html", "turbine"};
constexpr Section kDiesel{"generation.html", "diesel"};
constexpr Section kDistribution{"distribution.html", ""};
constexpr Section kSingleCell{"cells.html", "single"};
constexpr Section kDualCell{"cells.html", "dual"};
constexpr Section kInputCell{"cells.html", "input"};
constexpr Section kLine{"lines.html", ""};
constexpr Section kFuse{"fuses.html", ""};
constexpr Section kAnalysis{"analysis.html", ""};

// The array's length is deduced, so a new window needs just a new row. Names must match exactly,
// including case: "Tjch1" and "TJchSex" differ in their second letters. If a name were repeated,
// the first row would win.
constexpr std::array kWindows{
    WindowSection{"TForm1", kSchematic},
    WindowSection{"TForm9", kSchematic},
    WindowSection{"TForm16", kContents},
    WindowSection{"TForm2", kIndustrial},
    WindowSection{"TForm4", kEquipment},
    WindowSection{"TForm5", kEquipment},
    WindowSection{"TForm6", kEquipment},
    WindowSection{"TForm3", kResidential},
    WindowSection{"TForm7", kFarm},
    WindowSection{"TForm8", kFarm},
    WindowSection{"TForm11", kCharging},
    WindowSection{"TForm12", kTurbine},
    WindowSection{"TForm13", kTurbine},
    WindowSection{"TForm14", kDiesel},
    WindowSection{"TForm15", kDistribution},
    WindowSection{"Tjch1", kSingleCell},
    WindowSection{"Tjch2", kSingleCell},
    WindowSection{"Tjch3", kSingleCell},
    WindowSection{"Tjch7", kSingleCell},
    WindowSection{"Tjch8", kSingleCell},
    WindowSection{"Tjch4", kDualCell},
    WindowSection{"Tjch5", kDualCell},
    WindowSection{"Tjch6", kDualCell},
    WindowSection{"Tjch9", kDualCell},
    WindowSection{"Tjch10", kDualCell},
    WindowSection{"TJchSex", kInputCell},
    WindowSection{"TjchGar", kInputCell},
    WindowSection{"TjchTep", kInputCell},
    WindowSection{"TJchPti", kInputCell},
    WindowSection{"TjchHor", kInputCell},
    WindowSection{"TLn1", kLine},
    WindowSection{"TLn2", kLine},
    WindowSection{"TLn3", kLine},
    WindowSection{"TPr4i5", kFuse},
    WindowSection{"TPr6i7", kFuse},
    WindowSection{"TPr8i9", kFuse},
    WindowSection{"TPr10", kFuse},
    WindowSection{"TPr18i19", kFuse},
    WindowSection{"TPr20i21", kFuse},
    WindowSection{"TAnalysis", kAnalysis},
};

}  // namespace

// "Tjch4" gives cells.html with the anchor "dual"; a name without a row, such as "TForm99", gives
// index.html.
Section sectionOf(std::string_view className) {
    const auto found =
        std::find_if(kWindows.begin(), kWindows.end(),
                     [className](const WindowSection& w) { return w.className == className; });
    return found != kWindows.end() ? found->section : kContents;
}

// The span points at the static table and copies nothing, so callers may keep it.
std::span<const WindowSection> windowSections() {
    return kWindows;
}

}  // namespace zaryanka::handbook
