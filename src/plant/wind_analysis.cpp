/*
 * Steps a copy of the project through the wind range with the balance engine, records loads,
 * sources and trips at each step, and turns that record into yearly energies by giving each step
 * its share of the year's hours. The sweep comes first, since yearFigures reads its points and
 * takes the weights from the sweep's own maximum, so that both lists share their indexes. The copy
 * carries its state from one step to the next, so the steps have to run upwards. analysisInputs
 * stands apart and flattens the project into numbers for comparison.
 */
#include "plant/wind_analysis.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs.h"
#include "common/finite.h"
#include "plant/power_balance.h"

namespace zaryanka {

namespace {

// Group numbers start at 1 and the arrays at 0, so group 1 lands in slot 0. Unsigned arithmetic
// would turn a group value of 0 into a huge index.
std::size_t slot(Group g) {
    return static_cast<std::size_t>(g) - 1;
}

bool fedFromWind(FeedMode m) {
    return m == FeedMode::WindDirect || m == FeedMode::WindConverted;
}

// A bus trip of a run, with the one-line text of the trip; the overloads are told by the
// tripped flags, once each.
std::optional<SweepTrip> busTrip(const ProtectionTrip& trip, double windSpeed) {
    const std::string starter = "КМ" + std::to_string(trip.starter);
    switch (trip.cause) {
        case TripCause::DieselBusUndervoltage:
            return SweepTrip{windSpeed, trip.starter,
                             starter + ": снижение напряжения на шинах ДЭГ"};
        case TripCause::WindBusUndervoltage:
            return SweepTrip{windSpeed, trip.starter,
                             starter + ": снижение напряжения на шинах ВЭУ"};
        case TripCause::TurbineOverload:
            break;
    }
    return std::nullopt;
}

}  // namespace

double groupLoad(const Art1per1State& a, Group g) {
    switch (g) {
        case Group::Line1Const:
            return a.line1ConstLoad;
        case Group::Line1Var:
            return a.line1VarLoad;
        case Group::Line3Const:
            return a.line3ConstLoad;
        case Group::Line3Var:
            return a.line3VarLoad;
        case Group::Line2Const:
            return a.line2ConstLoad;
        case Group::Line2Var:
            return a.line2VarLoad;
    }
    return 0;
}

double dieselLoad(const ProjectState& state) {
    double load = 0;
    for (const wiring::GroupWiring& w : wiring::groups()) {
        // curveColour is read as the source that feeds the circuit, not as a drawing detail, so
        // the result is only as fresh as the last balance run.
        if (wiring::circuit(state, w.group).curveColour == FeedMode::Diesel) {
            load = finiteSum(load, groupLoad(state.art1per1State, w.group));
        }
    }
    return load;
}

WindSweep sweepWindRange(const ProjectState& project, int sliderMaximum) {
    WindSweep sweep;
    // A negative maximum becomes 0, so the sweep has at least the point at position 0.
    sweep.maximumPosition = std::max(0, sliderMaximum);
    ProjectState copy = project;
    // The boxes of the copy's runs are never shown: the student is not asked to press OK for
    // a trip that only the sweep met.
    NoDialogs boxes;
    // The silent variant reads no slider, and no window follows the copy.
    WindSliders noSliders;
    BalanceNotice nobody;
    PowerBalance balance(copy, noSliders, boxes, nobody, ',');
    BalanceView nothing;
    Art1per1State& a = copy.art1per1State;
    // Starts at 0 even when the project already carries a tripped flag, so an overload that stands
    // after the first step's run is recorded at that step.
    std::array<int, 2> wasTripped{0, 0};
    sweep.points.reserve(static_cast<std::size_t>(sweep.maximumPosition) + 1);

    // The top position is included: a maximum of 250 gives 251 points, from 0.0 to 25.0 m/s.
    for (int position = 0; position <= sweep.maximumPosition; ++position) {
        // As the slider's own run takes its position.
        a.windSpeed = position / 10.0;
        balance.run(BalanceVariant::Silent, nothing);

        SweepPoint p;
        p.position = position;
        p.windSpeed = a.windSpeed;
        p.turbine1Power = a.turbine1Power;
        p.turbine2Power = a.turbine2Power;
        p.windPower = finiteSum(a.turbine1Power, a.turbine2Power);
        for (const wiring::GroupWiring& w : wiring::groups()) {
            const std::size_t i = slot(w.group);
            p.groupLoad[i] = groupLoad(a, w.group);
            p.source[i] = wiring::circuit(copy, w.group).curveColour;
        }
        p.dieselLoad = dieselLoad(copy);
        // Only a positive charging power counts as fed; otherwise the point keeps 0 kW, so the
        // yearly sum never takes a negative value.
        p.chargingFed = a.chargingPower > 0;
        p.chargingPower = p.chargingFed ? a.chargingPower : 0;
        sweep.points.push_back(p);

        const std::array<int, 2> tripped{a.turbine1Tripped, a.turbine2Tripped};
        for (int t = 0; t < 2; ++t) {
            // Only the change from 0 to 1 is recorded. A flag that stays 1 over the next steps
            // adds nothing, while one that clears and sets again gives a second entry.
            if (tripped[t] == 1 && wasTripped[t] == 0) {
                const int n = t + 1;
                sweep.trips.push_back(
                    {p.windSpeed, n,
                     "КМ" + std::to_string(n) + ": перегрузка ВЭУ " + std::to_string(n)});
            }
        }
        wasTripped = tripped;
        // Bus trips have no flag to compare, so each one the engine lists after this step is
        // added, behind the overloads of the same speed.
        for (const ProtectionTrip& trip : balance.lastTrips()) {
            if (std::optional<SweepTrip> bus = busTrip(trip, p.windSpeed)) {
                sweep.trips.push_back(*bus);
            }
        }
    }
    return sweep;
}

// Solves the Weibull mean, c·Γ(1 + 1/k), for c. With mean 6 and shape 2, Γ(1.5) is about 0.886 and
// c about 6.77 m/s. The shape must be above zero.
double WeibullWind::scale() const {
    return meanSpeed / std::tgamma(1.0 + 1.0 / shape);
}

double WeibullWind::probabilityBelow(double speed) const {
    // Also keeps a negative base out of pow, which gives NaN for a fractional shape.
    if (speed <= 0) return 0;
    return 1.0 - std::exp(-std::pow(speed / scale(), shape));
}

std::vector<double> stepWeights(const WeibullWind& wind, int maximumPosition) {
    const int last = std::max(0, maximumPosition);
    std::vector<double> weights(static_cast<std::size_t>(last) + 1);
    // The share of the speeds above v, 1 − F(v), taken as the exponential itself so the small
    // bands of the tail do not drown in the rounding of 1 − F.
    const double c = wind.scale();
    auto above = [&](double v) { return v <= 0 ? 1.0 : std::exp(-std::pow(v / c, wind.shape)); };
    for (int i = 0; i <= last; ++i) {
        // Neighbouring bands share an edge, so the differences telescope to above(0) = 1. With a
        // maximum of 2 the bands are 0 to 0.05, 0.05 to 0.15, and 0.15 upwards. With a maximum of
        // 0 the single band takes the whole probability.
        const double low = i == 0 ? 0.0 : (i - 0.5) / 10.0;
        const double upper = i == last ? 0.0 : above((i + 0.5) / 10.0);
        weights[static_cast<std::size_t>(i)] = above(low) - upper;
    }
    return weights;
}

int sourceIndex(FeedMode mode) {
    for (std::size_t i = 0; i < kSourceOrder.size(); ++i) {
        if (kSourceOrder[i] == mode) return static_cast<int>(i);
    }
    // The place of NotFed in kSourceOrder. yearFigures tests for the same number, so a reordering
    // of the sources has to change both.
    return 3;
}

YearFigures yearFigures(const WindSweep& sweep, const WeibullWind& wind,
                        std::optional<double> fuelPerHour) {
    YearFigures y;
    const std::vector<double> weights = stepWeights(wind, sweep.maximumPosition);
    // Stops at the shorter list, so a sweep whose points do not match its maximum cannot be read
    // past its end.
    for (std::size_t i = 0; i < sweep.points.size() && i < weights.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        // A weight of 0.02 stands for 175.2 hours of the year.
        const double hours = weights[i] * kHoursPerYear;
        y.turbine1Energy += hours * p.turbine1Power;
        y.turbine2Energy += hours * p.turbine2Power;
        y.windEnergy += hours * p.windPower;
        y.dieselEnergy += hours * p.dieselLoad;
        y.chargingEnergy += hours * p.chargingPower;
        // The hours count in full however small the diesel load is, and the fuel is the hourly
        // figure times these hours, with no allowance for part load.
        if (p.dieselLoad > 0) y.dieselHours += hours;
        for (std::size_t g = 0; g < kGroupCount; ++g) {
            const FeedMode source = p.source[g];
            y.groupHours[g][static_cast<std::size_t>(sourceIndex(source))] += hours;
            const double energy = hours * p.groupLoad[g];
            // Groups without supply count in the demand as well, so their hours lower the wind
            // share.
            y.demandEnergy += energy;
            if (sourceIndex(source) == 3) y.unsuppliedEnergy += energy;
            if (fedFromWind(source)) y.windSuppliedEnergy += energy;
        }
    }
    // Without demand the quotient would be 0/0, so the share stays empty.
    if (y.demandEnergy > 0) y.windShare = y.windSuppliedEnergy / y.demandEnergy;
    if (fuelPerHour) y.fuel = *fuelPerHour * y.dieselHours;
    return y;
}

// The entries come in a fixed order and number, so two results can be compared element by element.
// A new project field that affects the balance has to be added here, or a change to it goes
// unnoticed.
std::vector<double> analysisInputs(const ProjectState& s) {
    std::vector<double> v;
    v.reserve(256);
    // The comma fold pushes the values in the order written, and a bool becomes 0 or 1.
    auto add = [&v](auto... values) { (v.push_back(static_cast<double>(values)), ...); };
    for (const WindTurbineState* t : {static_cast<const WindTurbineState*>(&s.Unit12State),
                                      static_cast<const WindTurbineState*>(&s.Unit13State)}) {
        add(t->ratedPower, t->powerCoefficient, t->rotorDiameter, t->bladeCount, t->ratedRotorSpeed,
            t->minWindSpeed, t->nominalWindSpeed, t->maxWindSpeed, t->sweptArea, t->hubHeight,
            t->notSelected);
    }
    add(s.Unit14State.ratedPower, s.Unit14State.notSelected);
    const ResidentialState& r = s.Unit3State;
    add(r.houseConstLoad, r.houseVarLoad, r.houseCount, r.adminBuildingLoad, r.streetLightingLoad);
    for (const EquipmentLoadState* e : {&s.Unit4State, &s.Unit5State, &s.Unit6State}) {
        add(e->constLoad, e->varLoad);
    }
    for (const FarmLoadState* f : {&s.Unit7State, &s.Unit8State}) add(f->constLoad, f->varLoad);
    const Art1per1State& a = s.art1per1State;
    add(a.realMode, a.loadDivisor1, a.loadDivisor2, a.loadDivisor3, a.loadDivisor4);
    // A starter is the student's under manual control only; under automatic control the
    // balance switches it, and that follows the wind, not the project.
    for (const CellState* c :
         {&s.Unit20State, &s.Unit21State, &s.Unit22State, &s.Unit19State, &s.Unit23State}) {
        add(c->switchOn, c->autoControl, c->manualControl, c->manualControl && c->starterOn);
    }
    for (const DualCellState* c :
         {&s.Unit10State, &s.Unit17State, &s.Unit18State, &s.Jcheika9State, &s.Jcheika10State}) {
        add(c->dieselSwitchOn, c->windSwitchOn, c->autoControl, c->manualControl,
            c->manualControl && c->dieselStarterOn, c->manualControl && c->windStarterOn);
    }
    for (const InputCellState* c :
         {&s.sexjchState, &s.garjchState, &s.tepjchState, &s.PtijchState, &s.HorjchState}) {
        add(c->constInputOn, c->varInputOn);
    }
    for (const LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
        for (const LineCircuitState* c : {&l->constCircuit, &l->varCircuit}) {
            add(c->lineLength, c->cosPhi, c->phaseSection, c->permissibleCurrent, c->neutralSection,
                c->designCurrent, c->voltageLossPercent, static_cast<int>(c->circuitStatus));
        }
        add(static_cast<int>(l->lineMark));
    }
    for (const FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State, &s.Pred10State,
                                  &s.Pred18i19State, &s.Pred20i21State}) {
        add(f->ratedCurrent, f->linkCurrent, f->selected, static_cast<int>(f->fuseMark),
            f->shortCircuitCurrent);
    }
    return v;
}

}  // namespace zaryanka
