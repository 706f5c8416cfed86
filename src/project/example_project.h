// The worked example that "Пр. проекта" loads and the reset that "Обнуление" runs, as data
// and as the writes that go straight into the blocks. What goes into the entry boxes is listed
// here too, but entered through each family's rules (design_operations), so every entry has
// exactly the effect of the student typing it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "plant/generation/turbine_catalog.h"
#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka::example {

// Texts are written for a comma; the loader turns them into the user's separator.
std::string localised(std::string_view text, char decimalSeparator);

// The button's toggle: whether the example is now loaded (else the project is reset), and
// the button's new caption. The start-up caption "Пр. проекта" keeps a blank that the
// caption after a reset does not have.
struct Toggle {
    bool load;
    const char* caption;
};
inline constexpr const char* kStartCaption = "Пр. проекта";
Toggle toggle(Art1per1State& a);

// ------------------------------------------------------------------ consumers

// The residential sector's five entries in the order they are typed.
enum class ResidentialEntry { HouseConst, HouseCount, AdminBuilding, HouseVar, StreetLighting };
struct ResidentialText {
    ResidentialEntry entry;
    const char* text;
};
std::span<const ResidentialText> residentialTexts();

struct RowText {
    const char* ratedPower;  // Pном
    const char* count;       // кол.
};
struct EquipmentTexts {
    Consumer consumer;  // Workshop, Garage or Greenhouse
    std::span<const RowText> constRows;
    std::span<const RowText> varRows;
};
// Workshop, garage, greenhouse complex, in this order.
std::span<const EquipmentTexts> equipmentTexts();

struct FarmTexts {
    Consumer consumer;  // Poultry or Livestock
    const char* constLoad;
    const char* varLoad;
};
std::span<const FarmTexts> farmTexts();

// ------------------------------------------------------------------ generation

struct TurbineText {
    TurbineControl field;
    const char* text;
};
// What both turbine windows get, top to bottom.
std::span<const TurbineText> turbineTexts();
inline constexpr int kTurbineManualEntry = 0;  // "Другой тип ВЭУ "
inline constexpr int kTurbineBlankEntry = 7;
inline constexpr double kTurbineRatedPower = 150;
inline constexpr int kDieselEntry = 4;
inline constexpr int kDieselBlankEntry = 7;
inline constexpr int kDieselRatedPower = 200;

// ------------------------------------------------------------------ lines and fuses

struct CircuitRow {
    int line;
    CircuitKind kind;
    const char* lengthText;
    const char* cosPhiText;
    int phaseEntry;  // wire list entries
    int neutralEntry;
    const char* resetLengthText;  // what the reset leaves in the length box
};
// The six circuits in the order they are written: line 1 f=const, f=var, line 2, line 3.
std::span<const CircuitRow> circuits();
inline constexpr int kBlankWireEntry = 7;

struct FuseRow {
    std::string_view window;  // "Pr4i5", ...
    std::int32_t ratedCurrent;
    std::int32_t linkCurrent;
    int typeEntry;
};
// The six fuse windows in the order they are written.
std::span<const FuseRow> fuses();
// The link list entry that shows the row's link current among its type's links.
int linkEntry(const FuseRow& row);
inline constexpr int kBlankLinkEntry = 7;
inline constexpr int kEmptyTypeEntry = 11;

// ------------------------------------------------------------------ state-only writes

// Every cell under automatic control, the knife switches closed and the starters off, the
// input switches of every consumer on: the same for the example and the reset.
void writeSwitchgear(ProjectState& state);

void writeTurbine(ProjectState& state, int turbine, bool loaded);
void writeDiesel(ProjectState& state, bool loaded);

// A circuit's direct writes after its entries were typed: the wire of the table (loaded) or
// none (reset), and its design current from the group load as the consumer blocks hold it.
void writeCircuit(ProjectState& state, const CircuitRow& row, bool loaded);
double designCurrent(const ProjectState& state, Group group);
void writeDesignCurrents(ProjectState& state);

// The protected circuit's loop impedance, for all six fuse sets, and the automatic choice's
// memory forgotten.
void writeLoopImpedances(ProjectState& state);
double loopImpedance(const LineCircuitState& circuit);
void forgetSteps(ProjectState& state);
// A fuse set's currents of the table (loaded) or none (reset).
void writeFuse(ProjectState& state, const FuseRow& row, bool loaded);

FuseSetState& fuseSetOf(ProjectState& state, std::string_view window);

}  // namespace zaryanka::example
