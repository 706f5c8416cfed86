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

int sliderMaximum(double topWindSpeed) {
    const double tenths = roundHalfEven(topWindSpeed + 2) * 10;
    return static_cast<int>(std::clamp(tenths, 0.0, kSliderMaximumCeiling));
}

}  // namespace

namespace balance_messages {

std::string turbineOverload(int turbine) {
    // The first line of КМ1's text ends with a blank, КМ2's does not: both as the program has them.
    const std::string first = turbine == 1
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
    double& load(Group g) const { return *groupLoads[static_cast<int>(g) - 1]; }
};

PowerBalance::PowerBalance(ProjectState& state, Dialogs& dialogs, BalanceControls& controls,
                           char decimalSeparator)
    : state_(state), dialogs_(dialogs), controls_(controls), separator_(decimalSeparator) {
    Art1per1State& a = state_.art1per1State;
    for (const wiring::GroupWiring& w : wiring::groups()) {
        GroupBlocks& b = blocks(w.group);
        b.wiring = &w;
        b.dualCell = wiring::dualCell(state_, w.group);
        if (b.dualCell == nullptr) b.singleCell = wiring::singleCell(state_, w.cell);
        b.circuit = &wiring::circuit(state_, w.group);
        if (w.dieselSide) b.dieselPath = &wiring::manualPath(a, w.dieselSide->starter);
        b.windPath = &wiring::manualPath(a, w.windSide.starter);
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
    runSteps(run);
    return true;
}

void PowerBalance::warn(const std::string& text) {
    ++boxDepth_;
    dialogs_.warning(text);
    --boxDepth_;
}

void PowerBalance::runSteps(RunContext& run) {
    Art1per1State& a = state_.art1per1State;
    DistributionState& ru = state_.Unit15State;
    const bool distribution = run.variant == BalanceVariant::Distribution;

    // 1. Reset (the loads of line 2 are assigned in step 10).
    a.chargingPower = 0;
    for (Group g : {Group::Line1Const, Group::Line1Var, Group::Line3Const, Group::Line3Var}) {
        run.load(g) = 0;
    }

    // 2. Diesel reserve.
    const CellState& cell3 = state_.Unit22State;
    *run.dieselReserve = cell3.switchOn ? state_.Unit14State.ratedPower : 0;
    if (cell3.manualControl && !cell3.starterOn) *run.dieselReserve = 0;

    // 3. Slider range and wind speed.
    int position = 0;
    double windSpeed = a.windSpeed;
    if (!run.silent()) {
        const WindTurbineState& t1 = state_.Unit12State;
        const WindTurbineState& t2 = state_.Unit13State;
        a.topWindSpeed = t1.maxWindSpeed >= t2.maxWindSpeed ? t1.maxWindSpeed : t2.maxWindSpeed;
        const int maximum = sliderMaximum(a.topWindSpeed);
        if (distribution) {
            controls_.setDistributionSliderMaximum(maximum);
            controls_.setMainSliderMaximum(maximum);
            position = controls_.distributionSliderPosition();
            // May run the main calculation, complete with its display, before this one goes on.
            controls_.setMainSliderPosition(position);
            ru.sliderPosition = position;
            ru.windSpeed = position / 10.0;
            windSpeed = ru.windSpeed;
            a.lastSetWindSpeed = windSpeed;
        } else {
            controls_.setMainSliderMaximum(maximum);
            controls_.setDistributionSliderMaximum(maximum);
            position = controls_.mainSliderPosition();
            ru.sliderPosition = position;
            a.windSpeed = position / 10.0;
            windSpeed = a.windSpeed;
            a.lastSetWindSpeed = windSpeed;
        }
    }

    // 4, 5. Turbine outputs.
    auto formula = [&](int i, const WindTurbineState& t) -> const TurbineFormula& {
        return turbineFormulas_[i].get({t.powerCoefficient, t.sweptArea, t.minWindSpeed, windSpeed},
                                       [&] { return turbineFormula(t, windSpeed); });
    };
    a.turbine1Power = turbineOutput(state_.Unit12State, state_.Unit20State,
                                    formula(0, state_.Unit12State), a.turbine1StartPower);
    a.turbine2Power = turbineOutput(state_.Unit13State, state_.Unit21State,
                                    formula(1, state_.Unit13State), a.turbine2StartPower);

    // 6. Overload protection, turbine 1 then turbine 2.
    struct Trip {
        double& power;
        int& tripped;
        const WindTurbineState& turbine;
        CellState& cell;
        int number;
    } trips[] = {
        {a.turbine1Power, a.turbine1Tripped, state_.Unit12State, state_.Unit20State, 1},
        {a.turbine2Power, a.turbine2Tripped, state_.Unit13State, state_.Unit21State, 2},
    };
    for (Trip& t : trips) {
        if (kOverloadFactor * t.turbine.ratedPower >= t.power) {
            t.tripped = 0;
        } else {
            t.tripped = 1;
            t.power = 0;
            t.cell.starterOn = false;
            if (t.cell.manualControl) warn(balance_messages::turbineOverload(t.number));
        }
    }

    // 7. Wind power.
    a.windPower = finiteSum(a.turbine1Power, a.turbine2Power);

    // 8. Consumer loads.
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

    // 9. Real-time mode: every load divided by its divisor and cut to two decimals.
    if (a.realMode == 1) {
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

    // 10. Group loads: each consumer behind an input switch that is on; line 2 through the
    // knife switches of its cells. A circuit without a wire, or removed, carries nothing.
    auto unusable = [](const LineCircuitState& c) {
        return c.circuitStatus == CircuitStatus::NotSelected ||
               c.circuitStatus == CircuitStatus::Removed;
    };
    for (const GroupBlocks& b : blocks_) {
        double& load = run.load(b.wiring->group);
        if (b.inputCount > 0) {
            for (std::size_t i = 0; i < b.inputCount; ++i) {
                if (*b.inputs[i].on) load = finiteSum(load, *b.inputs[i].load);
            }
        } else {
            load = b.anyKnifeSwitchOn() ? *b.residentialLoad : 0;
        }
        if (unusable(*b.circuit)) load = 0;
    }

    // 11. Generation readouts.
    GenerationReadout generation;
    generation.turbine1Power = a.turbine1Power;
    generation.turbine2Power = a.turbine2Power;
    generation.windPower = a.windPower;
    generation.windGaugeMaximum =
        roundToInt(finiteSum(state_.Unit12State.ratedPower, state_.Unit13State.ratedPower));
    generation.windGaugePosition = roundToInt(a.windPower);
    generation.dieselGaugeMaximum = roundToInt(*run.dieselReserve);
    generation.sliderPosition = position;
    run.view.showGeneration(generation);
    a.dieselTookLoad = 0;

    // 12. Manual paths: a starter's path is closed under manual control when both the
    // starter and its knife switch are on.
    for (GroupBlocks& b : blocks_) {
        if (const DualCellState* c = b.dualCell) {
            *b.dieselPath = c->manualControl && c->dieselSwitchOn && c->dieselStarterOn;
            *b.windPath = c->manualControl && c->windSwitchOn && c->windStarterOn;
        } else {
            const CellState& single = *b.singleCell;
            *b.windPath = single.manualControl && single.switchOn && single.starterOn;
        }
    }

    // 13, 14. The groups.
    for (Group g : {Group::Line1Const, Group::Line1Var, Group::Line3Const, Group::Line3Var,
                    Group::Line2Const}) {
        twoSourceGroup(run, g);
    }
    windOnlyGroup(run);

    // 15. Charging station.
    a.chargingPower = a.windPower;
    const bool fed = a.chargingPower > 0;
    // Beyond 2^53 every double is whole, so a power too large to scale is already rounded.
    if (fed && std::isfinite(a.chargingPower * 1000.0)) {
        a.chargingPower = roundHalfEven(a.chargingPower * 1000.0) / 1000.0;
    }
    if (!run.silent()) {
        if (fed) {
            controls_.setChargingStationReadout(formatGeneral(a.chargingPower, separator_) +
                                                " кВт");
        } else if (!distribution) {
            controls_.setChargingStationReadout("0 кВт");
        }
    }
    if (distribution && state_.Unit23State.autoControl) state_.Unit23State.starterOn = fed;
    run.view.showChargingStation(fed, a.chargingPower);
    // 16. End.
}

void PowerBalance::twoSourceGroup(RunContext& run, Group group) {
    Art1per1State& a = state_.art1per1State;
    GroupBlocks& b = blocks(group);
    const wiring::GroupWiring& w = *b.wiring;
    DualCellState& cell = *b.dualCell;
    LineCircuitState& circuit = *b.circuit;
    const int dieselStarter = w.dieselSide->starter;
    const int windStarter = w.windSide.starter;
    const bool& dieselPath = *b.dieselPath;
    const bool& windPath = *b.windPath;
    const double L = run.load(group);
    double& reserve = *run.dieselReserve;
    bool tookDiesel = false;

    auto feed = [&](FeedMode mode, double current) {
        a.feedMode = mode;
        circuit.liveCurrent = current;
        circuit.curveColour = mode;
        run.view.showGroupReadouts(group, mode, L);
    };

    enum class Step { A, B, C, D, E, E1, F, G };
    Step step = Step::A;
    bool done = false;
    while (!done) {
        switch (step) {
            case Step::A:
                step = L == 0 ? Step::F : Step::B;
                break;
            case Step::B:
                step = a.windPower < L ? Step::E : Step::C;
                break;
            case Step::C:
                if (tookDiesel) {
                    cell.windStarterOn = false;
                    cell.dieselStarterOn = true;
                    feed(FeedMode::Diesel, current(b, L, circuit.cosPhi));
                    step = Step::D;
                    break;
                }
                if (cell.manualControl) {  // C1
                    if (dieselPath) {
                        step = Step::E;
                    } else if (windPath) {
                        feed(w.windFeed, current(b, L, circuit.cosPhi));
                        step = Step::D;  // C2 does nothing under manual control
                    } else {
                        feed(FeedMode::NotFed, 0);  // the starters are not touched
                        step = Step::G;
                    }
                    break;
                }
                // C2, automatic control: the diesel is not tried while the wind is sufficient.
                if (cell.windSwitchOn) {
                    cell.dieselStarterOn = false;
                    cell.windStarterOn = true;
                    feed(w.windFeed, current(b, L, circuit.cosPhi));
                    step = Step::D;
                } else {
                    step = Step::F;
                }
                break;
            case Step::D:
                run.view.showDieselLoad(run.dieselLoad);
                a.windPower = finiteSum(a.windPower, -L);
                a.dieselCurrent = b.dieselCurrent.get({run.dieselLoad}, [&] {
                    return finiteOrZero(
                        static_cast<double>(run.dieselLoad / (sqrt3() * kLineKilovolts)));
                });
                step = Step::G;
                break;
            case Step::E:
                if (group != Group::Line2Const) run.view.showGroupZero(group);
                if (cell.manualControl) {
                    if (windPath) {
                        cell.windStarterOn = false;
                        circuit.liveCurrent = 0;
                        circuit.curveColour = FeedMode::NotFed;
                        warn(balance_messages::windBusUndervoltage(windStarter));
                    }
                    if (dieselPath) {
                        if (reserve >= L) {
                            step = Step::E1;
                        } else {
                            cell.dieselStarterOn = false;
                            a.feedMode = FeedMode::NotFed;
                            circuit.liveCurrent = 0;
                            circuit.curveColour = FeedMode::NotFed;
                            warn(balance_messages::dieselBusUndervoltage(dieselStarter));
                            run.view.showGroupReadouts(group, FeedMode::NotFed, L);
                            step = Step::G;
                        }
                    } else {
                        feed(FeedMode::NotFed, 0);
                        step = Step::G;
                    }
                } else {
                    step = (reserve >= L && cell.dieselSwitchOn) ? Step::E1 : Step::F;
                }
                break;
            case Step::E1:
                a.windPower = finiteSum(a.windPower, L);
                a.dieselTookLoad = 1;
                tookDiesel = true;
                run.dieselLoad = finiteSum(run.dieselLoad, L);
                reserve = finiteSum(reserve, -L);
                // windPower now covers L (it was at least 0 before), so B leads to C.
                step = Step::C;
                break;
            case Step::F:
                if (cell.autoControl) {
                    cell.dieselStarterOn = false;
                    cell.windStarterOn = false;
                }
                feed(FeedMode::NotFed, 0);
                step = Step::G;
                break;
            case Step::G: {
                CellState& cell3 = state_.Unit22State;
                if (a.dieselTookLoad == 1) {
                    cell3.starterOn = true;
                } else {
                    a.dieselCurrent = 0;
                    if (cell3.autoControl) cell3.starterOn = false;
                }
                if (group == Group::Line2Const && !cell.dieselSwitchOn && !cell.windSwitchOn) {
                    a.feedMode = FeedMode::NotFed;
                }
                run.view.endGroup(group, a.feedMode, L);
                done = true;
                break;
            }
        }
    }
}

void PowerBalance::windOnlyGroup(RunContext& run) {
    Art1per1State& a = state_.art1per1State;
    constexpr Group group = Group::Line2Var;
    GroupBlocks& b = blocks(group);
    CellState& cell = *b.singleCell;
    LineCircuitState& circuit = *b.circuit;
    const int starter = b.wiring->windSide.starter;
    const bool& path = *b.windPath;
    const double L = run.load(group);

    auto feed = [&](FeedMode mode, double current) {
        a.feedMode = mode;
        circuit.liveCurrent = current;
        circuit.curveColour = mode;
        run.view.showGroupReadouts(group, mode, L);
    };

    enum class Step { A, B, C, D, E, F, G };
    Step step = Step::A;
    bool done = false;
    while (!done) {
        switch (step) {
            case Step::A:
                step = L == 0 ? Step::F : Step::B;
                break;
            case Step::B:
                // This group needs strictly more wind power than its load.
                step = a.windPower <= L ? Step::E : Step::C;
                break;
            case Step::C:
                if (cell.manualControl) {
                    if (path) {
                        feed(FeedMode::WindDirect, current(b, L, circuit.cosPhi));
                        step = Step::D;
                    } else {
                        feed(FeedMode::NotFed, 0);
                        step = Step::G;
                    }
                } else if (cell.switchOn) {
                    cell.starterOn = true;
                    feed(FeedMode::WindDirect, current(b, L, circuit.cosPhi));
                    step = Step::D;
                } else {
                    step = Step::F;
                }
                break;
            case Step::D:
                a.windPower = finiteSum(a.windPower, -L);
                step = Step::G;
                break;
            case Step::E:
                if (cell.manualControl && path) {
                    cell.starterOn = false;
                    circuit.liveCurrent = 0;
                    circuit.curveColour = FeedMode::NotFed;
                    warn(balance_messages::windBusUndervoltage(starter));
                }
                step = Step::F;
                break;
            case Step::F:
                if (cell.autoControl) cell.starterOn = false;
                feed(FeedMode::NotFed, 0);
                step = Step::G;
                break;
            case Step::G:
                if (!cell.switchOn) a.feedMode = FeedMode::NotFed;
                run.view.endGroup(group, a.feedMode, L);
                done = true;
                break;
        }
    }
}

}  // namespace zaryanka
