// The built-in catalog of wind turbines offered in the turbine windows' model list, and the
// texts a model writes into the window's value fields.
#pragma once

#include <array>
#include <string>

namespace zaryanka {

// One line of the model list. The manual entry has no data of its own: the student types them.
struct WindTurbineModel {
    const char* itemText;  // exactly as the list shows it, blanks included
    const char* title;
    const char* picture;  // bare JPEG file name
    bool manualEntry;
    double ratedPower;        // kW
    double powerCoefficient;  // Cp
    double rotorDiameter;     // m
    int bladeCount;
    double ratedRotorSpeed;                               // rpm
    double minWindSpeed, nominalWindSpeed, maxWindSpeed;  // m/s
    double ratedVoltage;                                  // V
    double ratedFrequency;                                // Hz
    double sweptArea;                                     // m²
    double hubHeight;                                     // m
    const char* generatorType;
    const char* gridOperation;
};

namespace wind_turbine_catalog {
constexpr int kManualEntry = 0;
constexpr int kBlankEntry = 7;
constexpr int kEntryCount = 8;
}  // namespace wind_turbine_catalog

const std::array<WindTurbineModel, wind_turbine_catalog::kEntryCount>& windTurbineCatalog();

// The value fields of a turbine window, by their system names.
enum class TurbineControl {
    Edit1,  // the "Мощность" box beside the sketch, a copy of Edit2
    Edit2,
    Edit17,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12,
    Edit13,
    Edit14,
    Edit15,
    Button1,
};

struct FieldText {
    TurbineControl field;
    std::string text;
};

// What a catalog model writes into the value fields, top to bottom. Numbers carry the user's
// decimal separator so that the fields' own entry rule reads them back without complaint.
std::array<FieldText, 15> catalogFieldTexts(const WindTurbineModel& model, char decimalSeparator);

}  // namespace zaryanka
