#include "project/design_report.h"

#include "common/number_text.h"
#include "plant/display_rules.h"
#include "plant/wiring.h"

namespace zaryanka::report {

namespace {

Section generation(const Input& in, const ProjectState& s) {
    const char sep = in.decimalSeparator;
    auto n = [sep](double v) { return formatGeneral(v, sep); };
    Section section{"Генерирующее оборудование", {}, {}, Picture::None};
    Table turbines{{"Параметр", "ВЭУ 1", "ВЭУ 2"}, {}, ""};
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
                              ""});
    return section;
}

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
              ""}},
            Picture::None};
}

Section lines(const Input& in) {
    Section section{"Линии электропередачи", {}, {}, Picture::None};
    // A line's two circuits side by side: the circuits come line by line, f=const first.
    for (std::size_t i = 0; i + 1 < in.circuits.size(); i += 2) {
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
    return section;
}

Section fuses(const Input& in) {
    Section section{"Предохранители", {}, {}, Picture::None};
    for (const FuseTexts& f : in.fuses) {
        Table t{{"", "Тип: " + f.type, "Плавкая вставка: " + f.link}, {}, f.name};
        for (std::size_t i = 0; i < f.conditions.size(); ++i) {
            t.rows.push_back({"Условие " + std::to_string(i + 1), f.conditions[i], f.verdicts[i]});
        }
        t.rows.push_back({"Отметки", f.marks, ""});
        section.tables.push_back(std::move(t));
    }
    return section;
}

Section balance(const Input& in, const ProjectState& s) {
    Section section{"Баланс мощности при скорости ветра " + in.windSpeed,
                    {"Мощность ВЭУ: " + in.windPower, "Нагрузка ДЭГ: " + in.dieselLoad,
                     "Мощность ЗРС: " + in.chargingPower},
                    {},
                    Picture::Plan};
    Table t{{"Группа", "Нагрузка", "Источник"}, {}, ""};
    for (const wiring::GroupWiring& w : wiring::groups()) {
        t.rows.push_back({analysis::groupName(w.group),
                          powerText(groupLoad(s.art1per1State, w.group), in.decimalSeparator),
                          analysis::sourceText(wiring::circuit(s, w.group).curveColour)});
    }
    section.tables.push_back(std::move(t));
    return section;
}

}  // namespace

Document build(const Input& in, const ProjectState& s, const WindSweep& sweep,
               const YearFigures& year) {
    const char sep = in.decimalSeparator;
    Document doc{kTitle, "Дата: " + in.date, {}};
    doc.sections.push_back(generation(in, s));
    doc.sections.push_back(consumers(in, s));
    doc.sections.push_back(lines(in));
    doc.sections.push_back(fuses(in));
    doc.sections.push_back(balance(in, s));

    Section range{"Режимы во всём диапазоне скоростей ветра",
                  {"Отключения защитой: " + analysis::tripsText(sweep, sep)},
                  {{analysis::tableHeader(), analysis::tableRows(sweep, sep), ""}},
                  Picture::Chart};
    range.tables.back().compact = true;
    doc.sections.push_back(std::move(range));

    Section y{"Энергия за год",
              {std::string(analysis::kMeanSpeedCaption) + ": " + in.meanSpeed,
               std::string(analysis::kShapeCaption) + ": " + in.shape},
              {{analysis::groupHoursHeader(), analysis::groupHoursRows(year, sep), ""}},
              Picture::None};
    Table figures{{"Показатель", "Значение"}, {}, ""};
    for (const analysis::FigureLine& l : analysis::yearLines(year, sep)) {
        figures.rows.push_back({l.caption, l.value});
    }
    y.tables.push_back(std::move(figures));
    y.paragraphs.push_back(analysis::kLoadsNote);
    doc.sections.push_back(std::move(y));
    return doc;
}

}  // namespace zaryanka::report
