#include "plant/power_balance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/finite.h"
#include "common/number_text.h"

namespace zaryanka {

namespace {

constexpr long double kWindCoefficient = 1.1L;
constexpr double kOverloadFactor = 1.5;
constexpr long double kLineVoltage = 380.0L;  // V
constexpr long double kLineKilovolts = 0.38L;

// √3 in extended precision, taken once: the root is slow on every current.
const long double kSqrt3 = std::sqrt(3.0L);
long double sqrt3() {
    return kSqrt3;
}

// The power of the wind formula in W. Intermediates are kept in extended precision and only
// the named result is stored as a double: the cut to one decimal depends on the last digits.
long double windFormula(const WindTurbineState& turbine, long double speed) {
    return kWindCoefficient * turbine.powerCoefficient * turbine.sweptArea * speed * speed * speed /
           2.0L;
}

// The slider counts tenths of m/s in an int, and a maximum wind speed typed by hand may be any
// double. So the range is worked out in doubles and held between 0 (a negative top speed gives
// the slider that cannot move, as an empty range does) and a ceiling that keeps a huge top
// speed's slider movable, with room below the int limit for the slider's own steps.
constexpr double kSliderMaximumCeiling = 1e9;  // tenths of m/s

}  // namespace

int sliderMaximum(double topWindSpeed) {
    const double tenths = roundHalfEven(topWindSpeed + 2) * 10;
    return static_cast<int>(std::clamp(tenths, 0.0, kSliderMaximumCeiling));
}

namespace balance_messages {

std::string tripText(const ProtectionTrip& trip) {
    switch (trip.cause) {
        case TripCause::TurbineOverload:
            return turbineOverload(trip.starter);
        case TripCause::DieselBusUndervoltage:
            return dieselBusUndervoltage(trip.starter);
        case TripCause::WindBusUndervoltage:
            return windBusUndervoltage(trip.starter);
    }
    return {};
}

std::string turbineOverload(int starter) {
    // The first line of КМ1's text ends with a blank, КМ2's does not: both as the program has them.
    const std::string first = starter == 1
                                  ? "Магнитный пускатель КМ1 отключился защитой от перегрузки ВЭУ "
                                  : "Магнитный пускатель КМ2 отключился защитой от перегрузки ВЭУ";
    return first + "\n\r(вырабатываемая мощность составляет более 150% от номинальной).";
}

std::string dieselBusUndervoltage(int starter) {
    return "Магнитный пускатель КМ" + std::to_string(starter) +
           " отключился защитой от снижения \n\rнапряжения на шинах(большая нагрузка на шинах "
           "ДЭГ).";
}

std::string windBusUndervoltage(int starter) {
    return "Магнитный пускатель КМ" + std::to_string(starter) +
           " отключился защитой от снижения \n\rнапряжения на шинах(большая нагрузка на шинах "
           "ВЭУ).";
}

}  // namespace balance_messages

TurbineFormula turbineFormula(const WindTurbineState& turbine, double windSpeed) {
    TurbineFormula f;
    const long double start = windFormula(turbine, turbine.minWindSpeed);
    f.startPower = static_cast<double>(start);
    // A start power beyond a double still counts at its true size: it only makes the output
    // negative. The named results keep to finite figures (common/finite.h).
    const long double subtracted = std::isfinite(f.startPower) ? f.startPower : start;
    f.startPower = finiteOrZero(f.startPower);
    f.power =
        finiteOrZero(static_cast<double>((windFormula(turbine, windSpeed) - subtracted) / 1000.0L));
    f.power = cutDecimals(f.power, 1);
    if (f.power < 0) f.power = 0;
    return f;
}

double turbineOutput(const WindTurbineState& turbine, CellState& cell,
                     const TurbineFormula& formula, double& startPower) {
    startPower = formula.startPower;
    double power = formula.power;
    if (power > 0) {
        if (cell.autoControl) cell.starterOn = true;
        if (turbine.notSelected || (cell.manualControl && !cell.starterOn) || !cell.switchOn) {
            power = 0;
        }
    }
    if (power == 0 && cell.autoControl) cell.starterOn = false;
    return power;
}

double computeTurbineOutput(const WindTurbineState& turbine, CellState& cell, double windSpeed,
                            double& startPower) {
    return turbineOutput(turbine, cell, turbineFormula(turbine, windSpeed), startPower);
}

double lineCurrent(double loadKw, double cosPhi) {
    if (cosPhi == 0) return 0;
    return finiteOrZero(static_cast<double>(loadKw * 1000.0L / (sqrt3() * cosPhi * kLineVoltage)));
}

double PowerBalance::current(GroupBlocks& b, double load, double cosPhi) {
    return b.current.get({load, cosPhi}, [&] { return lineCurrent(load, cosPhi); });
}

struct PowerBalance::RunContext {
    BalanceVariant variant;
    BalanceView& view;
    double dieselLoad = 0;
    // What differs between the variants, chosen once when the run starts: the distribution
    // device window keeps its own loads of lines 1 and 3 and its own diesel reserve.
    double* dieselReserve = nullptr;
    std::array<double*, 6> groupLoads{};
    bool silent() const { return variant == BalanceVariant::Silent; }
    bool distribution() const { return variant == BalanceVariant::Distribution; }
    double& load(Group g) const { return *groupLoads[static_cast<int>(g) - 1]; }
};

// One group while it is being fed: its blocks and the load it started with.
struct PowerBalance::GroupRun {
    RunContext& run;
    Group group;
    GroupBlocks& blocks;
    double load;
};

struct PowerBalance::SliderReading {
    int position = 0;  // tenths of m/s; 0 in the silent run, which reads no slider
    double windSpeed = 0;
};

PowerBalance::PowerBalance(ProjectState& state, WindSliders& sliders, Dialogs& dialogs,
                           BalanceNotice& notice, char decimalSeparator)
    : state_(state),
      dialogs_(dialogs),
      sliders_(sliders),
      notice_(notice),
      separator_(decimalSeparator) {
    Art1per1State& a = state_.art1per1State;
    for (const wiring::GroupWiring& w : wiring::groups()) {
        GroupBlocks& b = blocks(w.group);
        b.wiring = &w;
        if (DualCellState* cell = wiring::dualCell(state_, w.group)) {
            b.dieselSide = {&cell->dieselSwitchOn, &cell->dieselStarterOn,
                            &wiring::manualPath(a, w.dieselSide->starter), w.dieselSide->starter};
            b.windSide = {&cell->windSwitchOn, &cell->windStarterOn,
                          &wiring::manualPath(a, w.windSide.starter), w.windSide.starter};
            b.autoControl = &cell->autoControl;
            b.manualControl = &cell->manualControl;
        } else {
            CellState* single = wiring::singleCell(state_, w.cell);
            b.windSide = {&single->switchOn, &single->starterOn,
                          &wiring::manualPath(a, w.windSide.starter), w.windSide.starter};
            b.autoControl = &single->autoControl;
            b.manualControl = &single->manualControl;
        }
        b.circuit = &wiring::circuit(state_, w.group);
        for (const wiring::ConsumerInput& input : w.consumers) {
            b.inputs.at(b.inputCount++) = {&wiring::inputOn(state_, input.consumer, w.kind),
                                           &wiring::consumerLoad(a, input.consumer, w.kind)};
        }
        if (w.consumers.empty()) {
            b.residentialLoad =
                w.kind == CircuitKind::Const ? &a.residentialConstLoad : &a.residentialVarLoad;
        }
    }
}

bool PowerBalance::run(BalanceVariant variant, BalanceView& view) {
    if (boxDepth_ > 0) return false;
    BalanceView nothing;
    RunContext run{variant, variant == BalanceVariant::Silent ? nothing : view};
    Art1per1State& a = state_.art1per1State;
    DistributionState& ru = state_.Unit15State;
    if (variant == BalanceVariant::Distribution) {
        run.dieselReserve = &ru.dieselReserve;
        run.groupLoads = {&ru.line1ConstLoad, &ru.line1VarLoad,  &ru.line3ConstLoad,
                          &ru.line3VarLoad,   &a.line2ConstLoad, &a.line2VarLoad};
    } else {
        run.dieselReserve = &a.dieselReserve;
        run.groupLoads = {&a.line1ConstLoad, &a.line1VarLoad,   &a.line3ConstLoad,
                          &a.line3VarLoad,   &a.line2ConstLoad, &a.line2VarLoad};
    }
    trips_.clear();
    runSteps(run);
    return true;
}

void PowerBalance::trip(const ProtectionTrip& event) {
    trips_.push_back(event);
    ++boxDepth_;
    dialogs_.warning(balance_messages::tripText(event));
    --boxDepth_;
}

// The steps in their order. Each step is a function of its own for the reader; the compiler
// is asked to fold them back into this one body, because the silent run comes ten times a
// second and the calls between small steps cost more than the steps (measured in the
// engine's benchmark).
[[gnu::flatten]] void PowerBalance::runSteps(RunContext& run) {
    Art1per1State& a = state_.art1per1State;
    resetRunResults(run);
    setDieselReserve(run);
    const SliderReading slider = setSliderRangeAndWindSpeed(run);
    computeTurbineOutputs(slider.windSpeed);
    tripOverloadedTurbines();
    // The wind power is what both turbines give after their protection.
    a.windPower = finiteSum(a.turbine1Power, a.turbine2Power);
    takeConsumerLoads();
    divideRealTimeLoads();
    formGroupLoads(run);
    showGeneration(run, slider.position);
    setManualPaths();
    // Groups 1 to 5 may take the wind or the diesel; group 6 has only the wind.
    for (Group g : {Group::Line1Const, Group::Line1Var, Group::Line3Const, Group::Line3Var,
                    Group::Line2Const, Group::Line2Var}) {
        feedGroup(run, g);
    }
    feedChargingStation(run);
}

// ---------------------------------------------------------------- the steps before the groups

// Reset: the charging power and the group loads of lines 1 and 3 start from 0. Those of
// line 2 are assigned outright when the group loads are formed.
void PowerBalance::resetRunResults(RunContext& run) {
    state_.art1per1State.chargingPower = 0;
    for (Group g : {Group::Line1Const, Group::Line1Var, Group::Line3Const, Group::Line3Var}) {
        run.load(g) = 0;
    }
}

// Diesel reserve: the diesel set's rated power when cell 3's knife switch Р3 is closed, else
// 0; 0 as well under manual control with КМ3 off. Every group the diesel takes lowers it by
// the group's load, and a group is taken when the reserve is at least its load.
void PowerBalance::setDieselReserve(RunContext& run) {
    const CellState& cell3 = wiring::roleCell(state_, wiring::CellRole::Diesel);
    *run.dieselReserve = cell3.switchOn ? state_.Unit14State.ratedPower : 0;
    if (cell3.manualControl && !cell3.starterOn) *run.dieselReserve = 0;
}

// Slider range and wind speed: both sliders run to Round(topWindSpeed + 2)·10 tenths, the
// top wind speed being the larger of the two turbines' maxima; the wind speed is the
// position / 10. The distribution run takes its own slider's position and moves the main
// slider to it first. The silent run reads no slider: it keeps the last wind speed set.
// The sliders are the model's; the windows' sliders follow it when told.
PowerBalance::SliderReading PowerBalance::setSliderRangeAndWindSpeed(RunContext& run) {
    Art1per1State& a = state_.art1per1State;
    DistributionState& ru = state_.Unit15State;
    if (run.silent()) return {0, a.windSpeed};
    const WindTurbineState& t1 = state_.Unit12State;
    const WindTurbineState& t2 = state_.Unit13State;
    a.topWindSpeed = t1.maxWindSpeed >= t2.maxWindSpeed ? t1.maxWindSpeed : t2.maxWindSpeed;
    const int maximum = sliderMaximum(a.topWindSpeed);
    const WindSliders before = sliders_;
    sliders_.main.setMaximum(maximum);
    sliders_.distribution.setMaximum(maximum);
    const auto same = [](const WindSlider& x, const WindSlider& y) {
        return x.maximum() == y.maximum() && x.position() == y.position();
    };
    if (!same(before.main, sliders_.main) || !same(before.distribution, sliders_.distribution)) {
        notice_.slidersChanged();
    }
    SliderReading slider;
    if (run.distribution()) {
        slider.position = sliders_.distribution.position();
        // May run the main calculation, complete with its display, before this one goes on.
        if (sliders_.main.setPosition(slider.position)) notice_.mainSliderMoved();
        ru.sliderPosition = slider.position;
        ru.windSpeed = slider.position / 10.0;
        slider.windSpeed = ru.windSpeed;
    } else {
        slider.position = sliders_.main.position();
        ru.sliderPosition = slider.position;
        a.windSpeed = slider.position / 10.0;
        slider.windSpeed = a.windSpeed;
    }
    a.lastSetWindSpeed = slider.windSpeed;
    return slider;
}

// Turbine outputs, turbine 1 then turbine 2: (1,1·Cp·A·v³/2 − the same at the start wind
// speed) / 1000 kW, cut to one decimal and not below 0 (turbineFormula). A positive output
// switches the starter on under automatic control and counts only when the turbine is
// selected, its knife switch closed and, under manual control, its starter on; an output of 0
// switches the starter off under automatic control (turbineOutput).
void PowerBalance::computeTurbineOutputs(double windSpeed) {
    Art1per1State& a = state_.art1per1State;
    auto formula = [&](int i, const WindTurbineState& t) -> const TurbineFormula& {
        return turbineFormulas_[i].get({t.powerCoefficient, t.sweptArea, t.minWindSpeed, windSpeed},
                                       [&] { return turbineFormula(t, windSpeed); });
    };
    a.turbine1Power =
        turbineOutput(state_.Unit12State, wiring::roleCell(state_, wiring::CellRole::Turbine1),
                      formula(0, state_.Unit12State), a.turbine1StartPower);
    a.turbine2Power =
        turbineOutput(state_.Unit13State, wiring::roleCell(state_, wiring::CellRole::Turbine2),
                      formula(1, state_.Unit13State), a.turbine2StartPower);
}

// Overload protection, turbine 1 then turbine 2: an output above 1,5 times the rated power
// trips the turbine (flag 1, output 0, КМ1 or КМ2 off), with the warning box only under
// manual control; at exactly 1,5 times there is no trip.
void PowerBalance::tripOverloadedTurbines() {
    Art1per1State& a = state_.art1per1State;
    struct Turbine {
        double& power;
        int& tripped;
        const WindTurbineState& turbine;
        wiring::CellRole role;
    } turbines[] = {
        {a.turbine1Power, a.turbine1Tripped, state_.Unit12State, wiring::CellRole::Turbine1},
        {a.turbine2Power, a.turbine2Tripped, state_.Unit13State, wiring::CellRole::Turbine2},
    };
    for (Turbine& t : turbines) {
        if (kOverloadFactor * t.turbine.ratedPower >= t.power) {
            t.tripped = 0;
        } else {
            CellState& cell = wiring::roleCell(state_, t.role);
            t.tripped = 1;
            t.power = 0;
            cell.starterOn = false;
            if (cell.manualControl) {
                trip({wiring::cellOf(t.role).mainSide.starter, TripCause::TurbineOverload});
            }
        }
    }
}

// Consumer loads as the consumer windows summed them: the residential sector's f=const load
// is houses × house load + the administrative building, its f=var load houses × house load +
// the street lighting.
void PowerBalance::takeConsumerLoads() {
    Art1per1State& a = state_.art1per1State;
    const ResidentialState& home = state_.Unit3State;
    a.residentialConstLoad = home.constGroupLoad();
    a.residentialVarLoad = home.varGroupLoad();
    a.adminBuildingLoad = home.adminBuildingLoad;
    a.workshopConstLoad = state_.Unit4State.constLoad;
    a.workshopVarLoad = state_.Unit4State.varLoad;
    a.garageConstLoad = state_.Unit5State.constLoad;
    a.garageVarLoad = state_.Unit5State.varLoad;
    a.greenhouseConstLoad = state_.Unit6State.constLoad;
    a.greenhouseVarLoad = state_.Unit6State.varLoad;
    a.poultryConstLoad = state_.Unit7State.constLoad;
    a.poultryVarLoad = state_.Unit7State.varLoad;
    a.livestockConstLoad = state_.Unit8State.constLoad;
    a.livestockVarLoad = state_.Unit8State.varLoad;
}

// Real-time mode only: every load divided by its divisor (1 to 4, drawn every 5 s) and cut to
// two decimals.
void PowerBalance::divideRealTimeLoads() {
    Art1per1State& a = state_.art1per1State;
    if (a.realMode != 1) return;
    auto divide = [](double& load, double divisor) {
        load = cutDecimals(static_cast<double>(static_cast<long double>(load) / divisor), 2);
    };
    for (double* load : {&a.workshopConstLoad, &a.garageConstLoad, &a.greenhouseConstLoad,
                         &a.poultryConstLoad, &a.poultryVarLoad}) {
        divide(*load, a.loadDivisor1);
    }
    for (double* load : {&a.workshopVarLoad, &a.garageVarLoad, &a.greenhouseVarLoad,
                         &a.livestockConstLoad, &a.livestockVarLoad}) {
        divide(*load, a.loadDivisor2);
    }
    divide(a.residentialConstLoad, a.loadDivisor3);
    divide(a.adminBuildingLoad, a.loadDivisor3);
    divide(a.residentialVarLoad, a.loadDivisor4);
}

// Group loads: the sum of the consumers whose input switch of the group's circuit kind is on
// (groups 1 to 4); the residential load when a knife switch of the group's cell is on (groups
// 5 and 6). A circuit without a wire, or removed, carries nothing; an overloaded one keeps its
// load.
void PowerBalance::formGroupLoads(RunContext& run) {
    auto unusable = [](const LineCircuitState& c) {
        return c.circuitStatus == CircuitStatus::NotSelected ||
               c.circuitStatus == CircuitStatus::Removed;
    };
    for (const GroupBlocks& b : blocks_) {
        double& load = run.load(b.wiring->group);
        if (b.behindInputCells()) {
            for (std::size_t i = 0; i < b.inputCount; ++i) {
                if (*b.inputs[i].on) load = finiteSum(load, *b.inputs[i].load);
            }
        } else {
            load = b.anyKnifeSwitchOn() ? *b.residentialLoad : 0;
        }
        if (unusable(*b.circuit)) load = 0;
    }
}

// Generation readouts, before any group is fed: the turbines' outputs, the wind power with its
// gauge (maximum Round of the two rated powers, position Round(windPower)), the diesel gauge's
// maximum Round(dieselReserve) and the wind speed. No group has taken the diesel yet.
void PowerBalance::showGeneration(RunContext& run, int sliderPosition) {
    Art1per1State& a = state_.art1per1State;
    GenerationReadout generation;
    generation.turbine1Power = a.turbine1Power;
    generation.turbine2Power = a.turbine2Power;
    generation.windPower = a.windPower;
    generation.windGaugeMaximum =
        roundToInt(finiteSum(state_.Unit12State.ratedPower, state_.Unit13State.ratedPower));
    generation.windGaugePosition = roundToInt(a.windPower);
    generation.dieselGaugeMaximum = roundToInt(*run.dieselReserve);
    generation.sliderPosition = sliderPosition;
    run.view.showGeneration(generation);
    a.dieselTookLoad = 0;
}

// Manual paths: a starter's path is closed when its cell is under manual control and both the
// starter and its knife switch are on. Under automatic control every path is open.
void PowerBalance::setManualPaths() {
    for (GroupBlocks& b : blocks_) {
        const bool manual = *b.manualControl;
        if (b.hasDieselSide()) {
            *b.dieselSide.manualPath = manual && *b.dieselSide.knifeSwitch && *b.dieselSide.starter;
        }
        *b.windSide.manualPath = manual && *b.windSide.knifeSwitch && *b.windSide.starter;
    }
}

// ---------------------------------------------------------------- one group

// One group from its load to its end. A group with a load is fed from the wind when the wind
// suffices, from the diesel when it does not and the diesel can carry it; whatever is not
// decided there ends not fed.
void PowerBalance::feedGroup(RunContext& run, Group group) {
    GroupRun g{run, group, blocks(group), run.load(group)};
    if (!feedFromWindOrDiesel(g)) leaveUnfed(g);
    endGroup(g);
}

// The wind suffices when the free wind power is at least the load (groups 1 to 5); group 6,
// on the wind bus alone, needs strictly more. Returns false when the group is left not fed.
bool PowerBalance::feedFromWindOrDiesel(GroupRun& g) {
    if (g.load == 0) return false;
    const double wind = state_.art1per1State.windPower;
    const bool windSuffices = g.blocks.hasDieselSide() ? !(wind < g.load) : !(wind <= g.load);
    return windSuffices ? feedFromWind(g) : turnToDiesel(g);
}

// The wind suffices. Under automatic control the cell switches to its wind side when that
// knife switch is closed; with it open the group is not fed, and the diesel is not tried while
// the wind is sufficient. Under manual control the group takes the path the user closed: the
// diesel path goes to the diesel even with wind enough, the wind path feeds from the wind
// (the starters as they are), and with no path closed the group is not fed.
bool PowerBalance::feedFromWind(GroupRun& g) {
    GroupBlocks& b = g.blocks;
    if (*b.manualControl) {
        if (b.dieselPathClosed()) return turnToDiesel(g);
        if (!*b.windSide.manualPath) return false;
    } else {
        if (!*b.windSide.knifeSwitch) return false;
        if (b.hasDieselSide()) *b.dieselSide.starter = false;
        *b.windSide.starter = true;
    }
    feed(g, b.wiring->windFeed, current(b, g.load, b.circuit->cosPhi));
    acceptGroup(g);
    return true;
}

// The wind falls short, or the user closed the diesel path by hand. Groups 1 to 4 first show
// 0, visible while a box of this step is open. Under manual control a closed wind path trips
// its starter (undervoltage on the wind bus); a closed diesel path then takes the diesel when
// the reserve is at least the load (dieselReserve ≥ L), else trips its starter (undervoltage
// on the diesel bus). Under automatic control the diesel takes the group when the reserve is
// at least the load and the diesel side's knife switch is closed. Returns false when the
// group is left not fed.
bool PowerBalance::turnToDiesel(GroupRun& g) {
    GroupBlocks& b = g.blocks;
    const double& reserve = *g.run.dieselReserve;
    if (b.behindInputCells()) g.run.view.showGroupZero(g.group);
    if (!*b.manualControl) {
        if (!b.hasDieselSide() || !*b.dieselSide.knifeSwitch || !(reserve >= g.load)) return false;
        takeDiesel(g);
        return true;
    }
    if (*b.windSide.manualPath) {
        tripStarter(g, *b.windSide.starter, b.windSide.starterNumber,
                    TripCause::WindBusUndervoltage);
    }
    if (!b.dieselPathClosed()) return false;
    if (reserve >= g.load) {
        takeDiesel(g);
        return true;
    }
    state_.art1per1State.feedMode = FeedMode::NotFed;
    tripStarter(g, *b.dieselSide.starter, b.dieselSide.starterNumber,
                TripCause::DieselBusUndervoltage);
    return false;
}

// The diesel takes the group: dieselLoad += L, dieselReserve −= L (the next group sees what is
// left), КМ3 will close at the group's end, and the cell switches to its diesel side. The load
// is lent to the wind power and taken off again at the accept, so the group uses none of it;
// the two sums are kept as they are because on the last digits they are not always a no-op.
void PowerBalance::takeDiesel(GroupRun& g) {
    Art1per1State& a = state_.art1per1State;
    GroupBlocks& b = g.blocks;
    a.windPower = finiteSum(a.windPower, g.load);
    a.dieselTookLoad = 1;
    g.run.dieselLoad = finiteSum(g.run.dieselLoad, g.load);
    *g.run.dieselReserve = finiteSum(*g.run.dieselReserve, -g.load);
    *b.windSide.starter = false;
    *b.dieselSide.starter = true;
    feed(g, FeedMode::Diesel, current(b, g.load, b.circuit->cosPhi));
    acceptGroup(g);
}

// The group's feed mode, its circuit's live current and curve colour, and its readouts on the
// mode's colour. A fed circuit carries I = P·1000 / (√3·380·cos φ) A (lineCurrent); an unfed
// one 0.
void PowerBalance::feed(GroupRun& g, FeedMode mode, double current) {
    state_.art1per1State.feedMode = mode;
    g.blocks.circuit->liveCurrent = current;
    g.blocks.circuit->curveColour = mode;
    g.run.view.showGroupReadouts(g.group, mode, g.load);
}

// Accept: the group's load comes off the free wind power. A two-source group also shows the
// running diesel load and sets the diesel current dieselLoad / (√3·0,38) A; group 6 never
// touches the diesel's figures.
void PowerBalance::acceptGroup(GroupRun& g) {
    Art1per1State& a = state_.art1per1State;
    RunContext& run = g.run;
    if (g.blocks.hasDieselSide()) run.view.showDieselLoad(run.dieselLoad);
    a.windPower = finiteSum(a.windPower, -g.load);
    if (!g.blocks.hasDieselSide()) return;
    a.dieselCurrent = g.blocks.dieselCurrent.get({run.dieselLoad}, [&] {
        return finiteOrZero(static_cast<double>(run.dieselLoad / (sqrt3() * kLineKilovolts)));
    });
}

// A trip under manual control: the starter drops out, the circuit carries nothing, and the
// warning box names the starter.
void PowerBalance::tripStarter(GroupRun& g, bool& starter, int starterNumber, TripCause cause) {
    starter = false;
    g.blocks.circuit->liveCurrent = 0;
    g.blocks.circuit->curveColour = FeedMode::NotFed;
    trip({starterNumber, cause});
}

// Not fed: under automatic control the cell's starters are switched off; under manual control
// they stay as the user (or a trip) left them.
void PowerBalance::leaveUnfed(GroupRun& g) {
    GroupBlocks& b = g.blocks;
    if (*b.autoControl) {
        if (b.hasDieselSide()) *b.dieselSide.starter = false;
        *b.windSide.starter = false;
    }
    feed(g, FeedMode::NotFed, 0);
}

// End of a group: a two-source group settles the diesel set's starter КМ3; a group of the
// residential sector whose cell has every knife switch open is coloured as not fed (its
// "Отк." mark shows); then the group's marks and colouring.
void PowerBalance::endGroup(GroupRun& g) {
    Art1per1State& a = state_.art1per1State;
    if (g.blocks.hasDieselSide()) switchDieselSetStarter();
    if (!g.blocks.behindInputCells() && !g.blocks.anyKnifeSwitchOn()) a.feedMode = FeedMode::NotFed;
    g.run.view.endGroup(g.group, a.feedMode, g.load);
}

// КМ3 closes as soon as a group of the run has taken the diesel; until then the diesel current
// is 0 and, under automatic control, КМ3 is open.
void PowerBalance::switchDieselSetStarter() {
    Art1per1State& a = state_.art1per1State;
    CellState& cell3 = wiring::roleCell(state_, wiring::CellRole::Diesel);
    if (a.dieselTookLoad == 1) {
        cell3.starterOn = true;
    } else {
        a.dieselCurrent = 0;
        if (cell3.autoControl) cell3.starterOn = false;
    }
}

// ---------------------------------------------------------------- after the groups

// Charging station: it takes whatever wind power is left, chargingPower = windPower, rounded to
// three decimals when positive (fed), with no switch or starter consulted. Every variant tells
// its window, fed or not ("0 кВт"): a run that left it alone kept the power of an earlier run
// on screen after the wind had gone. The distribution run also switches КМ11 by it under
// automatic control.
void PowerBalance::feedChargingStation(RunContext& run) {
    Art1per1State& a = state_.art1per1State;
    a.chargingPower = a.windPower;
    const bool fed = a.chargingPower > 0;
    // Beyond 2^53 every double is whole, so a power too large to scale is already rounded.
    if (fed && std::isfinite(a.chargingPower * 1000.0)) {
        a.chargingPower = roundHalfEven(a.chargingPower * 1000.0) / 1000.0;
    }
    notice_.chargingPowerChanged();
    CellState& chargingCell = wiring::roleCell(state_, wiring::CellRole::Charging);
    if (run.distribution() && chargingCell.autoControl) chargingCell.starterOn = fed;
    run.view.showChargingStation(fed, a.chargingPower);
}

}  // namespace zaryanka
