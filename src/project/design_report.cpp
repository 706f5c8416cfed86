/*
 * Turns the project model into texts and those texts into the sections of a design report.
 * designInput copies what the windows show into an Input without running a check or a balance, so
 * those must have run on the model beforehand. It leaves the title page, date, wind figures,
 * requirements and balance states at their defaults, and they have to be set before build if they
 * are to appear. requirementsOf scores a check report for the checklist. build then takes tables
 * from the Input and calculations from the ProjectState, so the two must describe the same design,
 * as must the sweep and the year.
 */
#include "project/design_report.h"

#include <string_view>

#include "common/finite.h"
#include "common/number_text.h"
#include "plant/display_rules.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/turbine_catalog.h"
#include "plant/generation/turbine_form.h"
#include "plant/project_model.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/protection_messages.h"
#include "plant/protection/wire_table.h"
#include "plant/schematic/schematic_display.h"
#include "plant/wiring.h"

namespace zaryanka::report {

namespace {

// The titles come from the Input and the figures from the turbine and diesel states. A unit marked
// as not chosen still has its figures printed, so the row "Выбор" is what tells a reader whether
// they count.
Section generation(const Input& in, const ProjectState& s) {
    const char sep = in.decimalSeparator;
    auto n = [sep](double v) { return formatGeneral(v, sep); };
    Section section{"Генерирующее оборудование", {}, {}, Picture::None, {}};
    Table turbines{{"Параметр", "ВЭУ 1", "ВЭУ 2"}, {}, "Ветроэлектрические установки"};
    const WindTurbineState& t1 = s.Unit12State;
    const WindTurbineState& t2 = s.Unit13State;
    auto chosen = [](const WindTurbineState& t) {
        return t.notSelected ? "не выбрана" : "выбрана";
    };
    turbines.rows = {
        {"Тип", in.turbineTitles[0], in.turbineTitles[1]},
        {"Выбор", chosen(t1), chosen(t2)},
        {"Номинальная мощность, кВт", n(t1.ratedPower), n(t2.ratedPower)},
        {"Коэффициент использования энергии ветра", n(t1.powerCoefficient), n(t2.powerCoefficient)},
        {"Диаметр ветроколеса, м", n(t1.rotorDiameter), n(t2.rotorDiameter)},
        {"Число лопастей", std::to_string(t1.bladeCount), std::to_string(t2.bladeCount)},
        {"Номинальная частота вращения, об/мин", n(t1.ratedRotorSpeed), n(t2.ratedRotorSpeed)},
        {"Скорость ветра начала работы, м/сек", n(t1.minWindSpeed), n(t2.minWindSpeed)},
        {"Номинальная скорость ветра, м/сек", n(t1.nominalWindSpeed), n(t2.nominalWindSpeed)},
        {"Максимальная рабочая скорость ветра, м/сек", n(t1.maxWindSpeed), n(t2.maxWindSpeed)},
        {"Ометаемая площадь, м²", n(t1.sweptArea), n(t2.sweptArea)},
        {"Высота башни, м", n(t1.hubHeight), n(t2.hubHeight)},
    };
    section.tables.push_back(std::move(turbines));
    const DieselSetState& d = s.Unit14State;
    section.tables.push_back({{"Дизельная станция", ""},
                              {{"Тип", in.dieselTitle},
                               {"Выбор", d.notSelected ? "не выбрана" : "выбрана"},
                               {"Номинальная мощность, кВт", std::to_string(d.ratedPower)},
                               {"Расход топлива, кг/час", in.dieselFuel}},
                              "Дизельная электростанция"});
    return section;
}

// The residential row asks its state for the two group loads, while the other consumers hand over
// stored constLoad and varLoad values. The columns are f=const first, then f=var, as in the line
// tables.
Section consumers(const Input& in, const ProjectState& s) {
    const char sep = in.decimalSeparator;
    auto p = [sep](double kw) { return powerText(kw, sep); };
    const ResidentialState& r = s.Unit3State;
    return {"Нагрузки потребителей",
            {},
            {{{"Потребитель", "f=const", "f=var"},
              {{"Цех", p(s.Unit4State.constLoad), p(s.Unit4State.varLoad)},
               {"Гараж", p(s.Unit5State.constLoad), p(s.Unit5State.varLoad)},
               {"Тепличный комплекс", p(s.Unit6State.constLoad), p(s.Unit6State.varLoad)},
               {"Жилой сектор (с адм. зданием и освещением)", p(r.constGroupLoad()),
                p(r.varGroupLoad())},
               {"Птичник", p(s.Unit7State.constLoad), p(s.Unit7State.varLoad)},
               {"Животноводческий комплекс", p(s.Unit8State.constLoad), p(s.Unit8State.varLoad)}},
              "Нагрузки потребителей"}},
            Picture::None,
            {}};
}

Section lines(const Input& in, const ProjectState& s) {
    Section section{kLinesHeading, {}, {}, Picture::None, {}, true};
    // A line's two circuits side by side: the circuits come line by line, f=const first.
    for (std::size_t i = 0; i + 1 < in.circuits.size(); i += 2) {
        // The loop condition tests i + 1, so this second read stays inside the list: an empty list
        // gives no tables, and a last circuit without its partner would be left out.
        const CircuitTexts& c = in.circuits[i];
        const CircuitTexts& v = in.circuits[i + 1];
        section.tables.push_back({{"", "f=const", "f=var"},
                                  {{"Провод фазы", c.phaseWire, v.phaseWire},
                                   {"Провод нуля", c.neutralWire, v.neutralWire},
                                   {"Длина линии, м", c.length, v.length},
                                   {"cos φ", c.cosPhi, v.cosPhi},
                                   {"Состояние", c.status, v.status},
                                   {"Iрасч", c.designCurrent, v.designCurrent},
                                   {"Iдл.доп", c.permissibleCurrent, v.permissibleCurrent},
                                   {"Проверка по току", c.currentVerdict, v.currentVerdict},
                                   {"Потеря напряжения", c.voltageLoss, v.voltageLoss},
                                   {"Проверка по потере напряжения", c.lossVerdict, v.lossVerdict}},
                                  "Линия " + std::to_string(i / 2 + 1)});
    }
    section.paragraphs.push_back(
        "Сводные таблицы линий, затем расчёт каждой цепи: расчётный ток, проверка по "
        "длительно допустимому току и по потере напряжения (числа — как их показывают окна "
        "линий).");
    // These calculations are worked out from the state, not from the texts in the tables above, so
    // an Input taken before a later change to the design would disagree with them.
    for (int line = 1; line <= 3; ++line) {
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            section.calculations.push_back(
                explain::lineCircuit(s, line, kind, in.decimalSeparator));
        }
    }
    return section;
}

Section fuses(const Input& in, const ProjectState& s) {
    Section section{kFusesHeading, {}, {}, Picture::None, {}, true};
    for (const FuseTexts& f : in.fuses) {
        // The chosen type and link go into the column headings, which leaves the rows free for the
        // conditions, with the text in the second column and its verdict in the third.
        Table t{{"", "Тип: " + f.type, "Плавкая вставка: " + f.link}, {}, f.name};
        for (std::size_t i = 0; i < f.conditions.size(); ++i) {
            // Conditions and verdicts are paired by index, so f.verdicts needs at least as many
            // entries as f.conditions. fuseTexts writes four conditions and copies the verdicts in
            // the same order.
            t.rows.push_back({"Условие " + std::to_string(i + 1), f.conditions[i], f.verdicts[i]});
        }
        t.rows.push_back({"Отметки", f.marks, ""});
        section.tables.push_back(std::move(t));
    }
    section.paragraphs.push_back(
        "Сводные таблицы предохранителей, затем расчёт каждого комплекта: сопротивление петли "
        "фаза–нуль, ток короткого замыкания, четыре условия выбора и подбор по каталогу.");
    // The sets are named here by hand, while the tables above follow in.fuses, which designInput
    // fills from wiring::groups(). A change to the groups or their window names has to be repeated
    // in this list.
    for (const char* window : {"Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"}) {
        section.calculations.push_back(explain::fuseSet(s, window, in.decimalSeparator));
    }
    return section;
}

Section balance(const Input& in, const ProjectState& s) {
    // The opening paragraphs quote readouts at the slider's position from the Input, while the
    // loads and sources in the table are read from s. Both must come from the same balance run for
    // the section to agree with itself.
    Section section{kBalanceHeading,
                    {"При скорости ветра " + in.windSpeed + " (положение движка):",
                     "Мощность ВЭУ: " + in.windPower, "Нагрузка ДЭГ: " + in.dieselLoad,
                     "Мощность ЗРС: " + in.chargingPower},
                    {},
                    Picture::Plan,
                    {}};
    Table t{{"Группа", "Нагрузка", "Источник"}, {}, ""};
    for (const wiring::GroupWiring& w : wiring::groups()) {
        // The source is read from curveColour, which holds the feed mode the balance gave the
        // circuit; build tests the same field against FeedMode::NotFed for the conclusions.
        t.rows.push_back({analysis::groupName(w.group),
                          powerText(groupLoad(s.art1per1State, w.group), in.decimalSeparator),
                          analysis::sourceText(wiring::circuit(s, w.group).curveColour)});
    }
    section.tables.push_back(std::move(t));
    // The introduction depends on there being states to introduce, so a report built without them
    // does not announce calculations that are absent.
    if (!in.balanceStates.empty()) {
        section.paragraphs.push_back(
            "Баланс при скоростях ветра задания: мощности ВЭУ по их кривым, нагрузки групп и "
            "шаг расчёта, решивший источник каждой группы.");
    }
    for (const ProjectState& at : in.balanceStates) {
        section.calculations.push_back(explain::balance(at, in.decimalSeparator));
    }
    return section;
}

Section checklist(const Input& in) {
    Section section{kChecklistHeading, {}, {}, Picture::None, {}};
    Table t{{"№", "Требование", "Выполнено", "Баллы"}, {}, ""};
    double points = 0, maxPoints = 0;
    const auto shown = [](double p) { return formatGeneral(p, ','); };
    for (std::size_t i = 0; i < in.requirements.size(); ++i) {
        const Requirement& r = in.requirements[i];
        // The yes or no and the points are printed independently, so a partial score handed in by
        // a caller is shown and summed as it stands.
        t.rows.push_back({std::to_string(i + 1), r.text, r.met ? "да" : "нет",
                          shown(r.points) + " из " + shown(r.maxPoints)});
        points += r.points;
        maxPoints += r.maxPoints;
    }
    // The total row has no number, as it is not a requirement. With three requirements worth 1
    // point each and two of them met, it shows 2 out of 3.
    t.rows.push_back({"", "Итого", "", shown(points) + " из " + shown(maxPoints)});
    section.tables.push_back(std::move(t));
    return section;
}

// A list's entry as the list shows it: empty while nothing is chosen.
std::string itemAt(const std::vector<std::string>& items, int index) {
    // An index past the end is treated like a negative one: with three entries, 0 to 2 give a
    // text, and both -1 and 3 give the empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
    return items[static_cast<std::size_t>(index)];
}

// Comparing characters directly works for negative char values too, which bytes of non-ASCII text
// have where char is signed; std::isspace would need a cast to unsigned char first. A non-breaking
// space does not count as blank here.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Without the blanks at either end: the lists pad their entries.
std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // The view was narrowed without copying; the copy made here owns its characters, so the result
    // may outlive the text passed in. A text of nothing but blanks ends up empty.
    return std::string(text);
}

// Trimmed, with every run of blanks inside made one: the warnings have doubled blanks.
std::string simplified(std::string_view text) {
    std::string out;
    // Trimming first is what makes out.back() valid below: the first character is then not a
    // blank, so out already holds something when a blank arrives. A run such as a space and a tab
    // between two words adds one space, because the second blank finds a space at the end of out.
    for (char c : trimmed(text)) {
        if (!isBlank(c)) {
            out += c;
        } else if (out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

// Joins two sources: length and cos φ are the entered values written out again, while status,
// currents, loss and verdicts are the texts the line's last check left in its display. The caller
// passes the entries of this same line, which is counted from 1.
CircuitTexts circuitTexts(const ProjectModel& model, const design::LineChoice& entries, int line,
                          CircuitKind kind) {
    const char sep = model.decimalSeparator();
    const LineDesign& design = model.line(line);
    const design::CircuitChoice& c =
        kind == CircuitKind::Const ? entries.constCircuit : entries.varCircuit;
    const CircuitDisplay& d = design.display(kind);
    // The values are matched to the fields of CircuitTexts by position, and nearly all are
    // strings, so a swapped pair would compile and put figures under the wrong caption.
    return {analysis::groupName(wiring::groupOf(line, kind)),
            itemAt(wires::phaseItems(kind), design.phaseIndex(kind)),
            itemAt(wires::neutralItems(), design.neutralIndex(kind)),
            design::entryText(c.length, sep),
            design::entryText(c.cosPhi, sep),
            d.statusText,
            d.designCurrentText,
            d.permissibleText,
            d.lossText,
            d.currentVerdict.text(),
            d.lossVerdict.text()};
}

// Gathers one fuse set as its window shows it. Type and link are looked up by list index, so a
// list with nothing chosen gives an empty text, and the figures inside the conditions are display
// texts rather than fresh calculations.
FuseTexts fuseTexts(const FuseSelection& selection) {
    const FuseInstance& f = selection.instance();
    const FuseDisplay& d = selection.display();
    FuseTexts t;
    t.name = trimmed(f.title);
    t.type = trimmed(itemAt(fuses::typeItems(), selection.typeIndex()));
    t.link = trimmed(itemAt(selection.linkItems(), selection.linkIndex()));
    // The quantity on the right of the second condition is worded by the set's own instance, while
    // the other three conditions read the same for all sets. The order must stay that of
    // d.verdicts, which is copied by index below.
    t.conditions = {"Iрасч = " + d.designText + " < Iном.пред. = " + d.ratedText,
                    "Iпл.вст. = " + d.linkText + " > " + f.secondCondition + " " + d.startText,
                    "Iпл.вст. = " + d.linkText + " < 3*Iдл.доп.лин = " + d.overloadText,
                    "Iпл.вст. = " + d.linkText + " < I.кз линии/3 = " + d.shortCircuitText};
    for (std::size_t i = 0; i < t.verdicts.size(); ++i) t.verdicts[i] = d.verdicts[i].text();
    std::vector<std::string> marks;
    if (d.fuseNotChosen) marks.push_back("предохранитель: НЕ ВЫБРАН");
    if (d.linkNotChosen) marks.push_back("вставка: НЕ ВЫБ");
    const FuseMark mark = selection.fuses().fuseMark;
    // Two values of the mark are worth reporting; with any other value the schematic adds nothing
    // to the list.
    if (mark == FuseMark::NotSelected) marks.push_back("на схеме РУ: Не выб.");
    if (mark == FuseMark::Fault) marks.push_back("на схеме РУ: Авар.");
    // The flag and its wording share an index, so kConditionWarnings has to keep the order of
    // d.warnings.
    for (std::size_t i = 0; i < d.warnings.size(); ++i) {
        if (d.warnings[i]) marks.push_back(simplified(kConditionWarnings[i]));
    }
    // The separator is added when something already stands before the mark, so one mark comes out
    // bare and two come out as "first; second".
    for (const std::string& m : marks) t.marks += (t.marks.empty() ? "" : "; ") + m;
    // This has to follow the joining, which takes an empty text as the sign of the first mark.
    if (t.marks.empty()) t.marks = "нет";
    return t;
}

}  // namespace

// Takes one copy of the model's entries and reads all choices from it, while window texts come
// from the model itself. The model is const here, so building a report leaves the design as it
// was.
Input designInput(const ProjectModel& model) {
    const char sep = model.decimalSeparator();
    const design::Inputs inputs = model.inputs();
    Input in;
    in.decimalSeparator = sep;
    // A window shows the catalog's title of its choice; before the first one, its start caption.
    for (std::size_t t = 0; t < in.turbineTitles.size(); ++t) {
        const int i = inputs.turbines[t].model;
        in.turbineTitles[t] = i >= 0 && i < wind_turbine_catalog::kEntryCount
                                  ? windTurbineCatalog()[static_cast<std::size_t>(i)].title
                                  : turbine_messages::kNotSelected;
    }
    const int diesel = inputs.diesel.model;
    const bool dieselChosen = diesel >= 0 && diesel < diesel_set_catalog::kEntryCount;
    // A null pointer stands for no catalogue entry, either because nothing is chosen or because
    // the index is outside the catalogue; the title then falls back to the window's initial one.
    const DieselSetModel* set =
        dieselChosen ? &dieselSetCatalog()[static_cast<std::size_t>(diesel)] : nullptr;
    in.dieselTitle = set != nullptr ? set->title : kDieselInitialTitle;
    // set is dereferenced on the strength of this test, so dieselFuelRate must test false for any
    // index outside the catalogue.
    in.dieselFuel = analysis::dieselFuelRate(diesel)
                        ? set->values[static_cast<std::size_t>(DieselRow::Fuel)]
                        : analysis::kNoFigure;
    // lines() pairs neighbours in this list and numbers them by position, so the kinds must stay
    // in the inner loop with Const first.
    for (int line = 1; line <= 3; ++line) {
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            in.circuits.push_back(
                circuitTexts(model, inputs.lines[static_cast<std::size_t>(line - 1)], line, kind));
        }
    }
    for (const wiring::GroupWiring& g : wiring::groups()) {
        in.fuses.push_back(fuseTexts(model.fuse(design::fuseWindowIndex(g.fuseWindow))));
    }
    // The schematic's readouts as its last run left them: the speed of the slider, the power of
    // both turbines before the groups take their share, the diesel's load.
    const Art1per1State& a = model.state().art1per1State;
    in.windSpeed = schematic::windSpeedText(model.mainSliderPosition(), sep);
    in.windPower = powerText(finiteSum(a.turbine1Power, a.turbine2Power), sep);
    in.dieselLoad = powerText(dieselLoad(model.state()), sep);
    // A charging power that is not above zero is printed as 0: -2.5 gives 0, and 2.5 stays as it
    // is.
    in.chargingPower = powerText(a.chargingPower > 0 ? a.chargingPower : 0, sep);
    return in;
}

// Each choice, each of a circuit's two checks and each fuse set becomes one requirement. With six
// circuits and six fuse sets that makes 3 + 12 + 6 = 21, in the order the checklist numbers them.
std::vector<Requirement> requirementsOf(const check::Report& r) {
    std::vector<Requirement> out;
    // Scoring is all or nothing: 1 point of 1 when met, otherwise 0 of 1.
    auto add = [&out](std::string text, bool met) {
        out.push_back({std::move(text), met, met ? 1.0 : 0.0, 1.0});
    };
    // The choice is recognised by its wording, so these literals must match the check's texts
    // exactly, including the ending: "не выбрана" for a turbine but "не выбран" for the diesel. A
    // changed wording would count as chosen.
    add("ВЭУ 1 выбрана: " + r.turbine1, r.turbine1 != "не выбрана");
    add("ВЭУ 2 выбрана: " + r.turbine2, r.turbine2 != "не выбрана");
    add("ДЭГ выбран: " + r.diesel, r.diesel != "не выбран");
    for (const check::CircuitReport& c : r.circuits) {
        // An overloaded circuit still counts as in service, so it can earn the voltage loss point.
        // With any other status both checks fail, even if a verdict text says its condition is
        // met.
        const bool inService = c.status == "включена" || c.status == "перегружена";
        add(c.name + ": проверка по длительно допустимому току",
            inService && c.currentVerdict == messages::kConditionMet);
        add(c.name + ": проверка по потере напряжения",
            inService && c.lossVerdict == messages::kConditionMet);
    }
    for (const check::FuseReport& f : r.fuses) {
        // A mark on the fuse fails the requirement before any verdict is read, and after that a
        // single verdict other than "met" is enough to fail it.
        bool met = f.mark.empty();
        for (const std::string& v : f.verdicts) met = met && v == messages::kConditionMet;
        add(f.name + ": четыре условия выбора", met);
    }
    return out;
}

// The order in which sections are pushed is their order in the document. The Input stays
// untouched: defaults for missing title page texts go into the document's own copy.
Document build(const Input& in, const ProjectState& s, const WindSweep& sweep,
               const YearFigures& year) {
    const char sep = in.decimalSeparator;
    Document doc{kTitle,
                 "Дата: " + (in.titlePage.date.empty() ? in.date : in.titlePage.date),
                 in.titlePage,
                 {}};
    if (doc.titlePage.labTitle.empty()) doc.titlePage.labTitle = kDefaultLabTitle;
    // The same fallback as in the date line above, so the title page and that line show one date.
    if (doc.titlePage.date.empty()) doc.titlePage.date = in.date;

    // The default aim goes into this section alone; doc.titlePage.aim stays empty if it was empty
    // in the Input.
    doc.sections.push_back(
        {kAimHeading,
         {in.titlePage.aim.empty() ? std::string(kDefaultAim) : in.titlePage.aim},
         {},
         Picture::None,
         {}});

    Section task{kTaskHeading, {}, {}, Picture::None, {}};
    if (!in.titlePage.variant.empty()) task.paragraphs.push_back("Вариант " + in.titlePage.variant);
    task.paragraphs.push_back(
        "Спроектировать электроснабжение поселения: выбрать ВЭУ и ДЭГ, задать нагрузки "
        "потребителей, выбрать провода трёх линий и предохранители шести комплектов так, чтобы "
        "выполнялись все условия, и проверить баланс мощности при скоростях ветра задания.");
    // Both parts are folded into the task section, which keeps their tables and drops their
    // headings; neither has paragraphs to lose. part is a copy because the elements of an
    // initializer list are const and their tables could not be moved out.
    for (Section part : {generation(in, s), consumers(in, s)}) {
        for (Table& t : part.tables) task.tables.push_back(std::move(t));
    }
    doc.sections.push_back(std::move(task));
    doc.sections.push_back(lines(in, s));
    doc.sections.push_back(fuses(in, s));
    doc.sections.push_back(balance(in, s));

    Section range{kRangeHeading,
                  {"Отключения защитой: " + analysis::tripsText(sweep, sep)},
                  {{analysis::tableHeader(), analysis::tableRows(sweep, sep), ""}},
                  Picture::Chart,
                  {}};
    range.tables.back().compact = true;
    doc.sections.push_back(std::move(range));

    // Mean speed and shape are quoted from the Input as texts, while the tables come from year, so
    // year must have been calculated with those same two values.
    Section y{kYearHeading,
              {std::string(analysis::kMeanSpeedCaption) + ": " + in.meanSpeed,
               std::string(analysis::kShapeCaption) + ": " + in.shape},
              {{analysis::groupHoursHeader(), analysis::groupHoursRows(year, sep), ""}},
              Picture::None,
              {}};
    Table figures{{"Показатель", "Значение"}, {}, ""};
    for (const analysis::FigureLine& l : analysis::yearLines(year, sep)) {
        figures.rows.push_back({l.caption, l.value});
    }
    y.tables.push_back(std::move(figures));
    y.paragraphs.push_back(analysis::kLoadsNote);
    doc.sections.push_back(std::move(y));

    doc.sections.push_back(checklist(in));

    Section conclusions{
        kConclusionsHeading, explain::designConclusions(s, sep), {}, Picture::None, {}};
    // These are the states the balance section explained, so each wind speed worked through there
    // gets one closing sentence here.
    for (const ProjectState& at : in.balanceStates) {
        std::vector<std::string> unfed;
        for (const wiring::GroupWiring& g : wiring::groups()) {
            // A group without load is passed over even when its circuit is not fed. If no group
            // has a load, the list stays empty and the sentence says that all loaded groups are
            // fed.
            if (groupLoad(at.art1per1State, g.group) > 0 &&
                wiring::circuit(at, g.group).curveColour == FeedMode::NotFed) {
                unfed.push_back(analysis::groupName(g.group));
            }
        }
        std::string line =
            "При скорости ветра " + formatGeneral(at.art1per1State.windSpeed, sep) + " м/сек ";
        if (unfed.empty()) {
            line += "питаются все группы с нагрузкой.";
        } else {
            line += "не питаются: ";
            // The comma goes before each name but the first, so two names give "A, B" and the full
            // stop follows the last one.
            for (std::size_t i = 0; i < unfed.size(); ++i) line += (i ? ", " : "") + unfed[i];
            line += ".";
        }
        conclusions.paragraphs.push_back(line);
    }
    doc.sections.push_back(std::move(conclusions));

    Section questions{kQuestionsHeading, {}, {}, Picture::None, {}};
    for (std::size_t i = 0; i < in.titlePage.controlQuestions.size(); ++i) {
        questions.paragraphs.push_back(std::to_string(i + 1) + ". " +
                                       in.titlePage.controlQuestions[i]);
    }
    // Tests the finished section, so it holds at least one paragraph even when the title page has
    // no questions.
    if (questions.paragraphs.empty()) {
        questions.paragraphs.push_back("Контрольные вопросы задаёт преподаватель.");
    }
    doc.sections.push_back(std::move(questions));
    return doc;
}

}  // namespace zaryanka::report
