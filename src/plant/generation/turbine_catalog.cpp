/*
 * Holds the fixed table of turbine models and turns a model into pairs of field and text.
 * TurbineForm picks a row by the list's index, writes the pairs into its fields and copies the
 * figures into the turbine's block. A row's position is therefore its list index, and kManualEntry
 * and kBlankEntry must keep pointing at the first and last rows.
 */
#include "plant/generation/turbine_catalog.h"

#include "common/number_text.h"

namespace zaryanka {

const std::array<WindTurbineModel, wind_turbine_catalog::kEntryCount>& windTurbineCatalog() {
    // Values go by position, so two swapped numbers still compile. BWC-10 reads: 10 kW, Cp 0.3,
    // rotor 7.3 m, 3 blades, 260 rpm, then the wind speeds 3, 12 and 24 m/s.
    static const std::array<WindTurbineModel, wind_turbine_catalog::kEntryCount> catalog{{
        {"Другой тип ВЭУ ", "Неизвестная ветроустановка", "vneiz.jpg", true, 0, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, "", ""},
        {"ВЭУ  BWC-10                 (10 кВт)", "BWC-10", "v10.jpg", false, 10, 0.3, 7.3, 3, 260,
         3, 12, 24, 400, 50, 44, 20, "синхрон.", "есть"},
        {"ВЭУ  HWP-60                 (60 кВт)", "HWP-60", "v60.jpg", false, 60, 0.3, 15, 3, 50,
         3.7, 13, 26, 400, 50, 215, 20, "асинхрон.", "есть"},
        {"ВЭУ  Bonus-100             (100 кВт)", "Bonus-100", "v100.jpg", false, 100, 0.3, 19.3, 3,
         42, 4, 13, 28, 415, 50, 292, 24, "синхрон.", "есть"},
        {"ВЭУ  Wind Master-200 (200 кВт)", "Wind Master-200", "v200.jpg", false, 200, 0.3, 22.5, 3,
         48, 5, 15, 24, 400, 50, 397, 21.7, "асинхрон.", "есть"},
        {"ВЭУ  Wind Master-300 (300 кВт)", "Wind Master-300", "v300.jpg", false, 300, 0.3, 25, 3,
         52, 5, 15.5, 24, 400, 50, 490, 29.2, "асинхрон.", "есть"},
        {"ВЭУ  Windane-400        (400 кВт)", "Windane-400", "v400.jpg", false, 400, 0.3, 34.8, 3,
         35, 5, 18, 25, 415, 50, 951, 30, "асинхрон.", "есть"},
        {"       ", "Ветроустановка не выбрана", "Pl.jpg", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         0, "синхрон.", "есть"},
    }};
    return catalog;
}

std::array<FieldText, 15> catalogFieldTexts(const WindTurbineModel& m, char separator) {
    const auto number = [separator](double value) { return formatGeneral(value, separator); };
    using C = TurbineControl;
    // Edit1 is left out because the form copies Edit2 into it on a change. The blade count is
    // written as a whole number, since the form parses Edit4 with parseWholeNumber.
    return {{
        {C::Edit2, number(m.ratedPower)},
        {C::Edit17, number(m.powerCoefficient)},
        {C::Edit3, number(m.rotorDiameter)},
        {C::Edit4, std::to_string(m.bladeCount)},
        {C::Edit5, number(m.ratedRotorSpeed)},
        {C::Edit6, ""},  // the heading row of the wind speeds never holds a value
        {C::Edit7, number(m.minWindSpeed)},
        {C::Edit8, number(m.nominalWindSpeed)},
        {C::Edit9, number(m.maxWindSpeed)},
        {C::Edit10, number(m.ratedVoltage)},
        {C::Edit11, number(m.ratedFrequency)},
        {C::Edit12, number(m.sweptArea)},
        {C::Edit13, number(m.hubHeight)},
        {C::Edit14, m.generatorType},
        {C::Edit15, m.gridOperation},
    }};
}

}  // namespace zaryanka
