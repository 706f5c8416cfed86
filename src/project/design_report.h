// The design report: what it holds and in which order, as texts. The window half collects
// what the windows show (their titles, entries, list choices and the decisions of the line and
// fuse windows) and lays the report out on A4; every figure here is a text the windows show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plant/project_state.h"
#include "plant/wind_analysis.h"
#include "project/analysis_texts.h"

namespace zaryanka::report {

inline constexpr const char* kTitle = "Зарянка: проект электроснабжения поселения";

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string caption;   // above the table, when it has one
    bool compact = false;  // in a small face: a wide table of many columns
};

enum class Picture { None, Plan, Chart };

struct Section {
    std::string heading;
    std::vector<std::string> paragraphs;
    std::vector<Table> tables;
    Picture picture = Picture::None;
};

struct Document {
    std::string title;
    std::string date;
    std::vector<Section> sections;
};

// One line circuit as its line window shows it.
struct CircuitTexts {
    std::string name;  // "Линия 1, f=const"
    std::string phaseWire, neutralWire, length, cosPhi;
    std::string status, designCurrent, permissibleCurrent, voltageLoss;
    std::string currentVerdict, lossVerdict;
};

// One fuse set as its fuse window and the distribution device diagram show it.
struct FuseTexts {
    std::string name;  // "ПП4, ПП5"
    std::string type, link;
    std::array<std::string, 4> conditions;  // "Iрасч = 40,86 A < Iном.пред. = 100 A"
    std::array<std::string, 4> verdicts;
    std::string marks;  // the window's and the diagram's marks, or "нет"
};

struct Input {
    std::string date;  // dd.mm.yyyy
    char decimalSeparator = ',';
    std::array<std::string, 2> turbineTitles;  // as the turbine windows head them
    std::string dieselTitle;
    std::string dieselFuel;  // the catalog's kg/h, or "—"
    std::vector<CircuitTexts> circuits;
    std::vector<FuseTexts> fuses;
    // The schematic's readouts at the slider's speed.
    std::string windSpeed, windPower, dieselLoad, chargingPower;
    std::string meanSpeed, shape;  // the year's entries as typed
};

Document build(const Input& input, const ProjectState& state, const WindSweep& sweep,
               const YearFigures& year);

}  // namespace zaryanka::report
