// Right after start every block holds its start values.
#include <gtest/gtest.h>

#include "plant/project_state.h"

namespace zaryanka {
namespace {

// A default-constructed ProjectState is the whole setup, so each expectation reads what the member
// initialisers alone leave behind.
TEST(StartValues, SwitchgearIsClosedOpenAndAutomatic) {
    const ProjectState s;
    for (const CellState* c :
         {&s.Unit20State, &s.Unit21State, &s.Unit22State, &s.Unit19State, &s.Unit23State}) {
        EXPECT_TRUE(c->switchOn && c->autoControl);
        // Automatic and manual control are two separate flags, so both are checked: one set, the
        // other clear. The negated "or" passes only when starter and manual flag are both off.
        EXPECT_FALSE(c->starterOn || c->manualControl);
        EXPECT_EQ(c->recalcPending, 0);
    }
    for (const DualCellState* c :
         {&s.Unit10State, &s.Unit17State, &s.Unit18State, &s.Jcheika9State, &s.Jcheika10State}) {
        EXPECT_TRUE(c->dieselSwitchOn && c->windSwitchOn && c->autoControl);
        EXPECT_FALSE(c->dieselStarterOn || c->windStarterOn || c->manualControl);
    }
    for (const InputCellState* c :
         {&s.sexjchState, &s.garjchState, &s.tepjchState, &s.PtijchState, &s.HorjchState}) {
        EXPECT_TRUE(c->constInputOn && c->varInputOn);
    }
}

TEST(StartValues, NothingChosenAndEverythingZero) {
    const ProjectState s;
    EXPECT_TRUE(s.Unit12State.notSelected);
    EXPECT_TRUE(s.Unit13State.notSelected);
    EXPECT_FALSE(s.Unit13State.sameAsTurbine1);
    EXPECT_TRUE(s.Unit14State.notSelected);
    EXPECT_EQ(s.Unit14State.ratedPower, 0);
    for (const LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
        for (const LineCircuitState* c : {&l->constCircuit, &l->varCircuit}) {
            EXPECT_EQ(c->circuitStatus, CircuitStatus::Unset);
            // The power factor starts at 1.0, not at the zero that the other numbers here start
            // from.
            EXPECT_EQ(c->cosPhi, 1.0);
            EXPECT_EQ(c->curveColour, FeedMode::Unset);
        }
        EXPECT_EQ(l->windowState, WindowState::Idle);
        EXPECT_TRUE(l->chartRunning);
        EXPECT_EQ(l->lineMark, LineMark::NotSelected);
    }
    for (const FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State, &s.Pred10State,
                                  &s.Pred18i19State, &s.Pred20i21State}) {
        EXPECT_EQ(f->fuseMark, FuseMark::NotSelected);
        EXPECT_EQ(f->windowState, WindowState::Idle);
        // The empty braces zero all six elements. The outer parentheses are needed because the
        // preprocessor would otherwise split the macro's arguments at the comma inside the
        // template brackets.
        EXPECT_EQ(f->linkValues, (std::array<std::int32_t, 6>{}));
    }
    const Art1per1State& a = s.art1per1State;
    // A divisor of 1 leaves the divided value unchanged, whereas a zero start could not be divided
    // by.
    EXPECT_EQ(a.loadDivisor1, 1.0);
    EXPECT_EQ(a.loadDivisor4, 1.0);
    EXPECT_EQ(a.windSpeed, 0);
    EXPECT_EQ(a.realMode, 0);
    EXPECT_EQ(a.feedMode, FeedMode::Unset);
    // The row counts differ from unit to unit, and Unit6State has two tables of different length,
    // so code looping over rows must take the size from the table at hand.
    EXPECT_EQ(s.Unit4State.constRows.size(), 8u);
    EXPECT_EQ(s.Unit5State.constRows.size(), 7u);
    EXPECT_EQ(s.Unit6State.constRows.size(), 6u);
    EXPECT_EQ(s.Unit6State.varRows.size(), 4u);
}

// The expected letters are written out literally, so renaming an enumerator is harmless while
// changing its code fails here. The letter 'B' stands both for a circuit that is on and for a
// closed switch, so a letter can be read only together with its field.
TEST(Codes, LettersOfTheRecords) {
    EXPECT_EQ(codeOf(FeedMode::Diesel), 'f');
    EXPECT_EQ(codeOf(FeedMode::WindConverted), 'r');
    EXPECT_EQ(codeOf(FeedMode::WindDirect), 'y');
    EXPECT_EQ(codeOf(FeedMode::NotFed), 'w');
    EXPECT_EQ(codeOf(CircuitStatus::On), 'B');
    EXPECT_EQ(codeOf(CircuitStatus::NotSelected), 'H');
    EXPECT_EQ(codeOf(CircuitStatus::Removed), 'D');
    EXPECT_EQ(codeOf(CircuitStatus::Overloaded), 'P');
    EXPECT_EQ(switchCode(true), 'B');
    EXPECT_EQ(switchCode(false), 'O');
    // The cast compares the underlying number, so inserting an enumerator ahead of this one and
    // shifting its value would be noticed.
    EXPECT_EQ(static_cast<int>(WindowState::SilentRefresh), 2);
}

}  // namespace
}  // namespace zaryanka
