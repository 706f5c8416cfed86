// The power balance: from the wind speed, the chosen generation, the consumer loads and the
// switchgear it decides which group is fed from which bus, switches the starters under
// automatic control, trips them under manual control and writes every result into the
// project state. One engine serves the schematic, the distribution device window and the
// silent background run; the variant only selects the branches where they differ.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "plant/last_result.h"
#include "plant/project_state.h"
#include "plant/wind_sliders.h"
#include "plant/wiring.h"

namespace zaryanka {

enum class BalanceVariant {
    Main,          // the schematic's slider handler, with its display
    Distribution,  // the distribution device window's own calculation
    Silent,        // the 100 ms background run: no slider, no display
};

struct GenerationReadout {
    double turbine1Power = 0;
    double turbine2Power = 0;
    double windPower = 0;
    long long windGaugeMaximum = 0;    // Round of the two rated powers
    long long windGaugePosition = 0;   // Round(windPower)
    long long dieselGaugeMaximum = 0;  // Round(dieselReserve)
    int sliderPosition = 0;            // tenths of m/s
};

// What the calculation shows, called in the order of its steps. Every call has a default
// that shows nothing, so a view implements only what it displays. The values themselves are
// in the project state when a call comes; the arguments carry what is only known in the run.
class BalanceView {
public:
    virtual ~BalanceView() = default;
    // Generation readouts, gauges and the turbine feeders (before any group is fed).
    virtual void showGeneration(const GenerationReadout&) {}
    // The running diesel load at every accepted group.
    virtual void showDieselLoad(double /*dieselLoad*/) {}
    // A group's readouts on the background of its feed mode.
    virtual void showGroupReadouts(Group, FeedMode, double /*groupLoad*/) {}
    // The readouts of groups 1 to 4 set to 0 on white while the wind is short; visible while
    // a warning box of that step is open, always overwritten before the group ends.
    virtual void showGroupZero(Group) {}
    // End of a group: marks of switched-off inputs and the group's colouring. The feed mode
    // is the one the colouring uses.
    virtual void endGroup(Group, FeedMode, double /*groupLoad*/) {}
    // Charging station: fed with the given power, or not fed.
    virtual void showChargingStation(bool /*fed*/, double /*chargingPower*/) {}
};

// What the engine tells beyond a run's view: the sliders it set in the model and the charging
// power every run leaves, so that the windows showing them follow. Every call has a default
// that does nothing.
class BalanceNotice {
public:
    virtual ~BalanceNotice() = default;
    // A slider's maximum changed, and with it maybe the position it pulled back (no move).
    virtual void slidersChanged() {}
    // The engine moved the main slider in the model: what a move of it by hand brings comes
    // now, the main calculation complete with its display, before the engine's run goes on.
    virtual void mainSliderMoved() {}
    // The run's charging power is in the state (art1per1State.chargingPower).
    virtual void chargingPowerChanged() {}
};

// A protection trip of a run: which starter dropped out and why.
enum class TripCause {
    TurbineOverload,        // КМ1, КМ2: the turbine gives more than 150 % of its rated power
    DieselBusUndervoltage,  // a diesel-side starter: the load is too large for the diesel bus
    WindBusUndervoltage,    // a wind-side starter: the load is too large for the wind bus
};
struct ProtectionTrip {
    int starter = 0;  // КМ..
    TripCause cause = TripCause::TurbineOverload;
    bool operator==(const ProtectionTrip&) const = default;
};

// Both sliders' maximum, tenths of m/s, for the larger of the turbines' maximum working wind
// speeds: Round(topWindSpeed + 2) · 10, held between 0 and a ceiling.
int sliderMaximum(double topWindSpeed);

// The texts of the protection trips' warning boxes.
namespace balance_messages {
std::string tripText(const ProtectionTrip& trip);  // the box of a trip, by its cause
std::string turbineOverload(int starter);          // КМ1, КМ2
std::string dieselBusUndervoltage(int starter);    // the diesel-side starters
std::string windBusUndervoltage(int starter);      // the wind-side starters
}  // namespace balance_messages

// What the wind formula gives one turbine at a wind speed, before its cell has a say: the
// start power (W) and the output (kW, cut to one decimal, not below 0).
struct TurbineFormula {
    double startPower = 0;
    double power = 0;
};
TurbineFormula turbineFormula(const WindTurbineState& turbine, double windSpeed);

// Output of one turbine at a wind speed, with its starter switched as the automatic control
// and the switches decide (the cells' own turbine rule uses this too). Returns kW.
double computeTurbineOutput(const WindTurbineState& turbine, CellState& cell, double windSpeed,
                            double& startPower);
// The same from the formula's figures already worked out.
double turbineOutput(const WindTurbineState& turbine, CellState& cell,
                     const TurbineFormula& formula, double& startPower);

// Line current of a fed circuit carrying a load in kW; 0 when cos φ is 0.
double lineCurrent(double loadKw, double cosPhi);

class PowerBalance {
public:
    // sliders: the model's two wind-speed sliders, which the non-silent runs range and read.
    PowerBalance(ProjectState& state, WindSliders& sliders, Dialogs& dialogs, BalanceNotice& notice,
                 char decimalSeparator);

    // One run of all steps. A run asked for while an earlier one waits on a warning box is
    // skipped: its box would stack on the first and the first would continue on changed
    // figures. Returns false when skipped.
    bool run(BalanceVariant variant, BalanceView& view);

    bool waitingOnBox() const { return boxDepth_ > 0; }
    // The trips of the last run in the order their boxes came, with those of a main run it
    // started by moving the main slider. A skipped run leaves the list as it was.
    const std::vector<ProtectionTrip>& lastTrips() const { return trips_; }
    char decimalSeparator() const { return separator_; }

private:
    // The blocks one group's steps read and write, looked up in the wiring table once when
    // the engine is made: the state's blocks never move, and a run, ten times a second and
    // on every slider step, should not search the table for each figure again.
    struct GroupBlocks {
        // One feeder of the group's cell: its knife switch, its starter and the flag of its
        // manual path. A two-starter cell (groups 1 to 5) has a diesel side and a wind side;
        // cell 7 (group 6) has only the wind side, and its diesel side stays empty.
        struct Side {
            bool* knifeSwitch = nullptr;
            bool* starter = nullptr;
            bool* manualPath = nullptr;
            int starterNumber = 0;  // КМ.. in the trip messages
        };
        const wiring::GroupWiring* wiring = nullptr;
        Side dieselSide;
        Side windSide;
        const bool* autoControl = nullptr;
        const bool* manualControl = nullptr;
        LineCircuitState* circuit = nullptr;
        struct Input {
            const bool* on;      // the consumer's input switch of the group's circuit kind
            const double* load;  // the consumer's load in the run
        };
        std::array<Input, 3> inputs{};  // groups 1 to 4; line 2 feeds the residential sector
        std::size_t inputCount = 0;
        const double* residentialLoad = nullptr;  // groups 5 and 6
        LastResult<double, 2> current;            // the line current of (load, cos φ)
        LastResult<double, 1> dieselCurrent;      // the diesel current of its load so far

        bool hasDieselSide() const { return dieselSide.starter != nullptr; }
        // Groups 1 to 4 feed consumers behind input cells; groups 5 and 6 feed the
        // residential sector straight through the knife switches of their cell.
        bool behindInputCells() const { return inputCount > 0; }
        bool anyKnifeSwitchOn() const {
            return *windSide.knifeSwitch || (hasDieselSide() && *dieselSide.knifeSwitch);
        }
        bool dieselPathClosed() const { return hasDieselSide() && *dieselSide.manualPath; }
    };
    GroupBlocks& blocks(Group g) { return blocks_[static_cast<std::size_t>(g) - 1]; }

    struct RunContext;
    struct GroupRun;
    struct SliderReading;
    void runSteps(RunContext& run);

    // The steps of one run, in their order.
    void resetRunResults(RunContext& run);
    void setDieselReserve(RunContext& run);
    SliderReading setSliderRangeAndWindSpeed(RunContext& run);
    void computeTurbineOutputs(double windSpeed);
    void tripOverloadedTurbines();
    void takeConsumerLoads();
    void divideRealTimeLoads();
    void formGroupLoads(RunContext& run);
    void showGeneration(RunContext& run, int sliderPosition);
    void setManualPaths();
    void feedChargingStation(RunContext& run);

    // The feeding of one group, and the steps it is made of.
    void feedGroup(RunContext& run, Group group);
    bool feedFromWindOrDiesel(GroupRun& g);
    bool feedFromWind(GroupRun& g);
    bool turnToDiesel(GroupRun& g);
    void takeDiesel(GroupRun& g);
    void feed(GroupRun& g, FeedMode mode, double current);
    void acceptGroup(GroupRun& g);
    void tripStarter(GroupRun& g, bool& starter, int starterNumber, TripCause cause);
    void leaveUnfed(GroupRun& g);
    void endGroup(GroupRun& g);
    void switchDieselSetStarter();

    static double current(GroupBlocks& b, double load, double cosPhi);
    // Records a trip and raises its box.
    void trip(const ProtectionTrip& event);

    ProjectState& state_;
    Dialogs& dialogs_;
    WindSliders& sliders_;
    BalanceNotice& notice_;
    char separator_;
    int boxDepth_ = 0;
    std::array<GroupBlocks, 6> blocks_;
    // Turbines 1 and 2 of (power coefficient, swept area, start wind, wind).
    std::array<LastResult<TurbineFormula, 4>, 2> turbineFormulas_;
    std::vector<ProtectionTrip> trips_;
};

}  // namespace zaryanka
