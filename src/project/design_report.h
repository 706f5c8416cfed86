// The design report, laid out as a lab report: title page, aim, task and given data, the
// calculation of every line and fuse set with formulas and numbers, the balance at the task's
// wind speeds, the analysis, the checklist with points, conclusions and control questions.
// What it holds and in which order, as texts and formulas. What the windows show of the design
// (their titles, entries, list choices and the decisions of the line and fuse windows) is taken
// from the project model, so every figure here is a text the windows show; the window half
// adds the date and the year's entries and lays the report out on A4.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plant/project_state.h"
#include "plant/wind_analysis.h"
#include "project/analysis_texts.h"
#include "project/calculation_explained.h"
#include "project/project_check.h"

namespace zaryanka {
class ProjectModel;
}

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
    // Calculations with typeset formulas, after the tables.
    std::vector<explain::Explanation> calculations;
    bool pageOfItsOwn = false;  // starts on a new page
};

// The title page and what the lab task gives the report. The teacher's task fills it; without
// a task it stays blank (the report then has lines to fill in by hand and no variant).
struct TitlePage {
    bool fromTask = false;
    std::string institution;  // the school, as the teacher sets it
    std::string course;       // the course (discipline)
    std::string labTitle;     // the lab's title; blank: the program's own
    std::string student;
    std::string group;
    std::string variant;
    std::string date;  // dd.mm.yyyy; blank: the day the report is made
    std::string aim;   // blank: the program's own aim text
    std::vector<std::string> controlQuestions;
    std::vector<double> windSpeeds;  // m/s; none: the check's 0, 6 and 12 m/s
};

inline constexpr const char* kDefaultLabTitle =
    "Автономное электроснабжение сельского поселения от ветроэлектрических установок и "
    "дизельной электростанции";
inline constexpr const char* kDefaultAim =
    "Изучить построение автономной системы электроснабжения сельского поселения от двух "
    "ветроэлектрических установок и дизельной электростанции; научиться выбирать провода линий "
    "по длительно допустимому току и потере напряжения, предохранители по четырём условиям и "
    "проверять баланс мощности при разных скоростях ветра.";

// One row of the checklist: a rule of the design, whether it is met, and its points.
struct Requirement {
    std::string text;
    bool met = false;
    double points = 0;  // a task may give half points
    double maxPoints = 1;
};
// The checklist from the check's figures: each piece of equipment chosen, each circuit's two
// rows, each fuse set's four conditions; a point for each rule met.
std::vector<Requirement> requirementsOf(const check::Report& report);

// The section headings, in order (the tests look for each in the PDF).
inline constexpr const char* kAimHeading = "1. Цель работы";
inline constexpr const char* kTaskHeading = "2. Задание и исходные данные";
inline constexpr const char* kLinesHeading = "3. Расчёт линий электропередачи";
inline constexpr const char* kFusesHeading = "4. Выбор предохранителей";
inline constexpr const char* kBalanceHeading = "5. Баланс мощности";
inline constexpr const char* kRangeHeading = "6. Режимы во всём диапазоне скоростей ветра";
inline constexpr const char* kYearHeading = "7. Энергия за год";
inline constexpr const char* kChecklistHeading = "8. Выполнение требований";
inline constexpr const char* kConclusionsHeading = "9. Выводы";
inline constexpr const char* kQuestionsHeading = "10. Контрольные вопросы";

struct Document {
    std::string title;
    std::string date;
    TitlePage titlePage;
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
    TitlePage titlePage;
    // The balance at the task's wind speeds: the plant's state after the run at each speed.
    std::vector<ProjectState> balanceStates;
    std::vector<Requirement> requirements;
};

// The design as the windows show it, from the model alone: the generation's titles and the
// diesel set's catalog consumption, each circuit's wires, entries and decisions, each fuse
// set's choice, conditions and marks, and the schematic's readouts at the slider's position.
// The date, the year's entries, the title page, the balance and the checklist are left to the
// caller.
Input designInput(const ProjectModel& model);

Document build(const Input& input, const ProjectState& state, const WindSweep& sweep,
               const YearFigures& year);

}  // namespace zaryanka::report
