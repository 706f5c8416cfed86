// The worked example's plant written straight into the blocks: two 150 kW turbines, a 200 kW
// diesel set, every consumer's load and every line circuit in service. At 12 m/s the wind
// carries all six groups; at 6 m/s the diesel carries most of them.
#pragma once

#include <cmath>

#include "plant/project_state.h"
#include "plant/protection/line_design.h"

namespace zaryanka::testing {

// Every line circuit built as a student would leave it: 100 m of А95 phase and neutral wire,
// cos φ 1, switched on, its design current that of the loads now in the blocks. A line window
// that recomputes such a circuit keeps it in service and finds nothing changed.
inline void designLines(ProjectState& s) {
    for (int n = 1; n <= 3; ++n) {
        LineState* l = &wiring::line(s, n);
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            LineCircuitState* c = kind == CircuitKind::Const ? &l->constCircuit : &l->varCircuit;
            c->designCurrent = lineInstance(n).designLoad(s, kind) * 1000 / (std::sqrt(3.0) * 380);
            c->lineLength = 100;
            c->cosPhi = 1;
            c->phaseSection = c->neutralSection = 95;
            c->permissibleCurrent = 320;
            c->phaseR0 = c->neutralR0 = 0.329;
            c->phaseX0 = c->neutralX0 = 0.297;
            c->circuitStatus = CircuitStatus::On;
        }
        l->lineMark = LineMark::Hidden;
    }
}

// The example's turbine, chosen: Cp 0.265, 583 m², from 4 to 25 m/s; 141.3 kW at 12 m/s.
inline void exampleTurbine(WindTurbineState& t, double ratedPower = 150) {
    t.notSelected = false;
    t.ratedPower = ratedPower;
    t.powerCoefficient = 0.265;
    t.sweptArea = 583;
    t.minWindSpeed = 4;
    t.maxWindSpeed = 25;
}

inline void configureExamplePlant(ProjectState& s) {
    exampleTurbine(s.Unit12State);
    exampleTurbine(s.Unit13State);
    s.Unit14State.notSelected = false;
    s.Unit14State.ratedPower = 200;
    s.Unit4State.constLoad = 17.28;
    s.Unit4State.varLoad = 12.34;
    s.Unit5State.constLoad = 24.05;
    s.Unit5State.varLoad = 9.29;
    s.Unit6State.constLoad = 29.2;
    s.Unit6State.varLoad = 10.9;
    s.Unit7State.constLoad = 5;
    s.Unit7State.varLoad = 8;
    s.Unit8State.constLoad = 7;
    s.Unit8State.varLoad = 10;
    s.Unit3State.houseCount = 27;
    s.Unit3State.houseConstLoad = 2;
    s.Unit3State.houseVarLoad = 2;
    s.Unit3State.adminBuildingLoad = 10;
    s.Unit3State.streetLightingLoad = 6;
    designLines(s);
}

}  // namespace zaryanka::testing
