// The whole project of one run: one plain block per window, named after the window's unit.
// Any window and every calculation read and write these blocks directly; nothing is copied
// and nothing is notified, so a value written by one window is seen at once by all others.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/finite.h"

namespace zaryanka {

// How a consumer group is fed. The code letter is what the line windows store as the colour
// of their current curve; Unset is the null code a block holds before the first calculation.
enum class FeedMode : char {
    Unset = '\0',
    Diesel = 'f',
    WindConverted = 'r',
    WindDirect = 'y',
    NotFed = 'w',
};

// The values of a window's recalcPending. The numbers are the record's: windows compare and
// set them as numbers, so they stay plain ints with names.
namespace recalc {
inline constexpr int kConsumed = 0;  // no run owed (for the distribution device window: just
                                     // shown, its first repaint runs once)
inline constexpr int kPending = 1;   // closed since the last repaint: one run owed
inline constexpr int kShown = 2;     // shown, for the windows that track it
}  // namespace recalc

// Status of a line circuit; unset until its line window first checks it.
enum class CircuitStatus : char {
    Unset = '\0',
    On = 'B',
    NotSelected = 'H',
    Removed = 'D',
    Overloaded = 'P',
};

// Life state of a line or fuse window.
enum class WindowState : int {
    Idle = 0,
    ClosedPendingRecalc = 1,
    SilentRefresh = 2,
    OpenByUser = 3,
};

// The mark a line shows on the schematic and on the distribution device diagram.
enum class LineMark { Hidden, NotSelected, Removed, Overloaded };

// The mark a fuse set shows on the distribution device diagram.
enum class FuseMark { None, NotSelected, Fault };

constexpr char codeOf(FeedMode mode) {
    return static_cast<char>(mode);
}
constexpr char codeOf(CircuitStatus status) {
    return static_cast<char>(status);
}
// Switching values are stored by the system as the letters B (on) and O (off).
constexpr char switchCode(bool on) {
    return on ? 'B' : 'O';
}

// ---------------------------------------------------------------- main window

struct Art1per1State {
    double windSpeed = 0;  // m/s, slider position / 10
    // m/s: the speed last set by either slider (the main window's or the distribution device
    // window's run); the turbine cells' own power rule uses it, so it never works on the
    // speed of a slider that has not moved since.
    double lastSetWindSpeed = 0;
    double topWindSpeed = 0;  // m/s, larger of the two maximum working wind speeds
    double turbine1StartPower = 0, turbine2StartPower = 0;  // W
    double turbine1Power = 0, turbine2Power = 0;            // kW
    int turbine1Tripped = 0, turbine2Tripped = 0;
    double windPower = 0;      // kW; while groups are fed, the wind power still free
    double dieselReserve = 0;  // kW still free
    int dieselTookLoad = 0;
    double dieselCurrent = 0;  // A
    double chargingPower = 0;  // kW
    double workshopConstLoad = 0, workshopVarLoad = 0;
    double garageConstLoad = 0, garageVarLoad = 0;
    double greenhouseConstLoad = 0, greenhouseVarLoad = 0;
    double poultryConstLoad = 0, poultryVarLoad = 0;
    double livestockConstLoad = 0, livestockVarLoad = 0;
    double residentialConstLoad = 0, residentialVarLoad = 0;
    double adminBuildingLoad = 0;
    double line1ConstLoad = 0, line1VarLoad = 0;
    double line2ConstLoad = 0, line2VarLoad = 0;
    double line3ConstLoad = 0, line3VarLoad = 0;
    double loadDivisor1 = 0, loadDivisor2 = 0, loadDivisor3 = 0, loadDivisor4 = 0;
    int realMode = 0;
    int mainViewActive = 0;
    int distributionViewActive = 0;
    int exampleLoaded = 0;
    // Whether the worked example has been loaded or the project reset since the start: until
    // then the program is as it started (empty boxes, the start captions).
    bool leftStart = false;
    FeedMode feedMode = FeedMode::Unset;
    bool manualPathKM4 = false, manualPathKM5 = false;
    bool manualPathKM6 = false, manualPathKM7 = false;
    bool manualPathKM8 = false, manualPathKM9 = false;
    bool manualPathKM10 = false;
    bool manualPathKM18 = false, manualPathKM19 = false;
    bool manualPathKM20 = false, manualPathKM21 = false;
    int rotorStep = 0;
    int rotor1Angle = 0, rotor2Angle = 0;
    int rotorCentreX = 0, rotorCentreY = 0;

    bool operator==(const Art1per1State&) const = default;
};

// A window whose closing only asks for a new power balance.
struct RecalcFlagState {
    int recalcPending = 0;

    bool operator==(const RecalcFlagState&) const = default;
};

// ---------------------------------------------------------------- generation

struct WindTurbineState {
    double ratedPower = 0;        // kW
    double powerCoefficient = 0;  // Cp
    double rotorDiameter = 0;     // m
    int bladeCount = 0;
    double ratedRotorSpeed = 0;   // rpm
    double minWindSpeed = 0;      // m/s
    double nominalWindSpeed = 0;  // m/s
    double maxWindSpeed = 0;      // m/s
    double sweptArea = 0;         // m²
    double hubHeight = 0;         // m
    bool notSelected = true;
    int recalcPending = 0;

    bool operator==(const WindTurbineState&) const = default;
};

struct WindTurbine2State : WindTurbineState {
    bool sameAsTurbine1 = false;

    bool operator==(const WindTurbine2State&) const = default;
};

struct DieselSetState {
    int ratedPower = 0;  // kW
    bool notSelected = true;
    int recalcPending = 0;

    bool operator==(const DieselSetState&) const = default;
};

// ---------------------------------------------------------------- consumers

struct EquipmentRow {
    double ratedPower = 0;  // kW, Pном of one unit
    double count = 0;       // кол.; fractions are accepted

    bool operator==(const EquipmentRow&) const = default;
};

// Rows are numbered from 1 on the screen and stored from index 0.
struct EquipmentLoadState {
    explicit EquipmentLoadState(int constRowCount) : constRows(constRowCount), varRows(4) {}
    std::vector<EquipmentRow> constRows;
    std::vector<EquipmentRow> varRows;
    double constLoad = 0, varLoad = 0;
    double totalLoad = 0;
    double constLoadAtShow = 0, varLoadAtShow = 0;
    int recalcPending = 0;

    bool operator==(const EquipmentLoadState&) const = default;
};

struct ResidentialState {
    double houseConstLoad = 0;
    double houseVarLoad = 0;
    std::int32_t houseCount = 0;
    double adminBuildingLoad = 0;
    double streetLightingLoad = 0;
    double constLoadAtShow = 0, varLoadAtShow = 0;
    int recalcPending = 0;

    // The residential group loads are derived, never stored; a figure beyond a double is 0.
    double constGroupLoad() const {
        return finiteSum(finiteProduct(houseCount, houseConstLoad), adminBuildingLoad);
    }
    double varGroupLoad() const {
        return finiteSum(finiteProduct(houseCount, houseVarLoad), streetLightingLoad);
    }

    bool operator==(const ResidentialState&) const = default;
};

struct FarmLoadState {
    double constLoad = 0, varLoad = 0;
    double totalLoad = 0;
    double constLoadAtShow = 0, varLoadAtShow = 0;
    int recalcPending = 0;

    bool operator==(const FarmLoadState&) const = default;
};

// ---------------------------------------------------------------- switchgear

struct CellState {
    bool switchOn = true;
    bool starterOn = false;
    bool autoControl = true;
    bool manualControl = false;
    int recalcPending = 0;
    // Set once the control mode has been switched: the mode marks then drop their start
    // caption's full stop.
    bool modeSwitched = false;

    bool operator==(const CellState&) const = default;
};

struct DualCellState {
    bool dieselSwitchOn = true;
    bool windSwitchOn = true;
    bool dieselStarterOn = false;
    bool windStarterOn = false;
    bool manualControl = false;
    bool autoControl = true;
    int recalcPending = 0;
    bool modeSwitched = false;  // as in CellState

    bool operator==(const DualCellState&) const = default;
};

struct InputCellState {
    bool constInputOn = true;
    bool varInputOn = true;
    int recalcPending = 0;

    bool operator==(const InputCellState&) const = default;
};

struct DistributionState {
    int sliderPosition = 0;
    double windSpeed = 0;
    int recalcPending = 0;
    double line1ConstLoad = 0, line1VarLoad = 0;
    double line3ConstLoad = 0, line3VarLoad = 0;
    double dieselReserve = 0;

    bool operator==(const DistributionState&) const = default;
};

// ---------------------------------------------------------------- lines and fuses

struct LineCircuitState {
    std::int32_t lineLength = 0;  // m
    double cosPhi = 1;
    std::int32_t phaseSection = 0;        // mm²
    std::int32_t permissibleCurrent = 0;  // A
    double phaseR0 = 0, phaseX0 = 0;      // Ω/km
    std::int32_t neutralSection = 0;      // mm²
    double neutralR0 = 0, neutralX0 = 0;  // Ω/km
    double designCurrent = 0;             // A
    double voltageLossPercent = 0;
    CircuitStatus circuitStatus = CircuitStatus::Unset;
    double liveCurrent = 0;  // A
    FeedMode curveColour = FeedMode::Unset;
    double liveVoltageLossPercent = 0;
    double axisLimit = 0;
    double curvePhase = 0;
    std::int32_t lastSteppedDownSection = 0;
    bool autoSelect = false;
    std::int32_t sectionAtShow = 0, neutralAtShow = 0;
    double currentAtShow = 0;
    std::int32_t lengthAtShow = 0;

    bool operator==(const LineCircuitState&) const = default;
};

struct LineState {
    LineCircuitState constCircuit;
    LineCircuitState varCircuit;
    WindowState windowState = WindowState::Idle;
    bool checkPending = false;
    bool chartRunning = true;
    LineMark lineMark = LineMark::NotSelected;

    bool operator==(const LineState&) const = default;
};

struct FuseSetState {
    std::int32_t ratedCurrent = 0;
    std::int32_t linkCurrent = 0;
    std::array<std::int32_t, 6> linkValues{};
    bool selected = false;
    FuseMark fuseMark = FuseMark::NotSelected;
    WindowState windowState = WindowState::Idle;
    bool checkPending = false;
    double loopImpedance = 0;
    double shortCircuitCurrent = 0;
    bool autoSelect = false;
    std::int32_t lastSteppedDownRating = 0;
    std::int32_t lastSteppedDownLink = 0;
    bool linksExhausted = false;

    bool operator==(const FuseSetState&) const = default;
};

// ---------------------------------------------------------------- the project

struct ProjectState {
    ProjectState();

    Art1per1State art1per1State;
    RecalcFlagState Unit2State;
    ResidentialState Unit3State;
    EquipmentLoadState Unit4State{8};  // workshop
    EquipmentLoadState Unit5State{7};  // garage
    EquipmentLoadState Unit6State{6};  // greenhouse complex
    FarmLoadState Unit7State;          // poultry house
    FarmLoadState Unit8State;          // livestock complex
    RecalcFlagState Unit11State;       // charging station
    WindTurbineState Unit12State;      // wind turbine 1
    WindTurbine2State Unit13State;     // wind turbine 2
    DieselSetState Unit14State;
    DistributionState Unit15State;
    RecalcFlagState aboutState;

    CellState Unit20State;         // cell 1: Р1, КМ1, wind turbine 1
    CellState Unit21State;         // cell 2: Р2, КМ2, wind turbine 2
    CellState Unit22State;         // cell 3: Р3, КМ3, diesel set
    CellState Unit19State;         // cell 7: Р10, КМ10, line 2 f=var
    CellState Unit23State;         // cell 8: Р11, КМ11, charging station
    DualCellState Unit10State;     // cell 4: line 1 f=const
    DualCellState Unit17State;     // cell 5: line 1 f=var
    DualCellState Unit18State;     // cell 6: line 2 f=const
    DualCellState Jcheika9State;   // cell 9: line 3 f=const
    DualCellState Jcheika10State;  // cell 10: line 3 f=var

    InputCellState sexjchState;  // workshop
    InputCellState garjchState;  // garage
    InputCellState tepjchState;  // greenhouse complex
    InputCellState PtijchState;  // poultry house
    InputCellState HorjchState;  // livestock complex

    LineState liniay1State;
    LineState liniay2State;
    LineState liniay3State;

    FuseSetState Pred4i5State;
    FuseSetState Pred6i7State;
    FuseSetState Pred8i9State;
    FuseSetState Pred10State;
    FuseSetState Pred18i19State;
    FuseSetState Pred20i21State;

    bool operator==(const ProjectState&) const = default;
};

}  // namespace zaryanka
