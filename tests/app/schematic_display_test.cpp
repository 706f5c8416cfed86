/*
 * Checks how the schematic's display turns plant state into label texts, colours, gauge values and
 * shapes, with no real window. The free functions for texts and colours are called directly with
 * fixed inputs. The fixture's tests go the longer way: they set fields of a ProjectState, mostly
 * through windPlant(), run the PowerBalance with the display as its receiver, and then read what
 * reached RecordedControls or lies in display.colouring(). Fields have to be set before the run,
 * because the run carries them to the controls; the marks test calls refreshMarks() in its place.
 */
#include "plant/schematic/schematic_display.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/simulated_controls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zaryanka::schematic {
namespace {

// The window's controls as plain values.
struct RecordedControls : SchematicControls {
    void setText(std::string_view l, const std::string& t) override { text[std::string(l)] = t; }
    void setBackground(std::string_view l, Rgb c) override { background[std::string(l)] = c; }
    void setVisible(std::string_view l, bool v) override { visible[std::string(l)] = v; }
    void setGaugeMaximum(std::string_view g, long long m) override { maximum[std::string(g)] = m; }
    void setGaugePosition(std::string_view g, long long p) override {
        position[std::string(g)] = p;
    }
    void setSliderSelection(int s, int e) override { selection = {s, e}; }

    // The last value written under a name wins. Reading with operator[] adds a default entry for a
    // name not yet written, so an expected text is met only if the display really set it.
    std::map<std::string, std::string> text;
    std::map<std::string, Rgb> background;
    std::map<std::string, bool> visible;
    std::map<std::string, long long> maximum, position;
    // Starts at a pair that no expected selection uses, so {0, 120} can only come from a call.
    std::pair<int, int> selection{-1, -1};
};

TEST(SchematicTexts, ReadoutsCarryTheirUnit) {
    EXPECT_EQ(powerText(17.28, ','), "17,28 кВт");
    EXPECT_EQ(powerText(0, ','), "0 кВт");
    // The carriage return puts the unit on a second line.
    EXPECT_EQ(twoLinePowerText(5, ','), "5\r кВт");
    // The wind speed comes in tenths of m/s, as the slider counts it: 135 gives 13.5, and 120
    // gives 12 with no ",0" behind it.
    EXPECT_EQ(windSpeedText(120, ','), "12 м/сек");
    EXPECT_EQ(windSpeedText(135, '.'), "13.5 м/сек");
}

// The figure is cut as text to four characters, the separator included, and a space follows:
// 123.456 becomes "123," and 25.54 becomes "25,5". A shorter figure such as 3 is not padded.
TEST(SchematicTexts, ChargingStationShowsFourCharactersWhenFed) {
    struct Case {
        bool fed;
        double power;
        std::string text;
        Rgb background;
    } cases[] = {
        {true, 25.54, "25,5 ", palette::yellow},
        {true, 123.456, "123, ", palette::yellow},
        {true, 3, "3 ", palette::yellow},
        {false, 0, "0    ", palette::white},
    };
    for (const Case& c : cases) {
        const ChargingReadout r = chargingReadout(c.fed, c.power, ',');
        EXPECT_EQ(r.power, c.text) << c.power;
        EXPECT_EQ(r.unit, " кВт");
        EXPECT_EQ(r.background, c.background) << c.power;
    }
}

TEST(SchematicTexts, LineMarks) {
    // A hidden mark has no text at all, which differs from an empty one.
    EXPECT_EQ(lineMarkText(LineMark::Hidden), std::nullopt);
    EXPECT_EQ(lineMarkText(LineMark::NotSelected), "НЕ ВЫБ.");
    EXPECT_EQ(lineMarkText(LineMark::Removed), "ДЕМОНТ.");
    EXPECT_EQ(lineMarkText(LineMark::Overloaded), "ПЕРЕГ.");
}

TEST(SchematicDieselSymbol, FuchsiaForDieselWhiteUntilTheDieselTookLoad) {
    // An empty optional means that the group leaves the symbol's colour as it is.
    const std::optional<Rgb> keep;
    struct Case {
        Group group;
        FeedMode mode;
        int dieselTookLoad;
        std::optional<Rgb> expected;
    } cases[] = {
        {Group::Line1Const, FeedMode::Diesel, 1, palette::fuchsia},
        {Group::Line1Const, FeedMode::WindConverted, 0, palette::white},
        {Group::Line1Const, FeedMode::NotFed, 0, palette::white},
        {Group::Line1Var, FeedMode::WindDirect, 0, palette::white},
        {Group::Line1Var, FeedMode::WindDirect, 1, keep},  // an earlier group is on the diesel
        {Group::Line3Const, FeedMode::NotFed, 1, keep},
        {Group::Line2Const, FeedMode::NotFed, 0, palette::white},
        {Group::Line2Const, FeedMode::WindConverted, 0, keep},
        {Group::Line2Const, FeedMode::Diesel, 1, palette::fuchsia},
    };
    // Groups report one after another, so a white from a later group could wipe out an earlier
    // fuchsia. The rows pin this down: Line1Var fed from the wind gives white while dieselTookLoad
    // is 0, but no change once it is 1.
    for (const Case& c : cases) {
        EXPECT_EQ(dieselSymbolColour(c.group, c.mode, c.dieselTookLoad), c.expected)
            << "group " << static_cast<int>(c.group) << " mode " << codeOf(c.mode);
    }
}

class SchematicDisplayRun : public ::testing::Test {
protected:
    SchematicDisplayRun() : display(state, controls, ',') {}

    // Everything fed from the wind: one turbine well above the loads.
    void windPlant() {
        zaryanka::testing::exampleTurbine(state.Unit12State);
        // Switches on the f=const and f=var circuits of the three lines, so that a test can then
        // take out a single one.
        for (LineState* l : {&state.liniay1State, &state.liniay2State, &state.liniay3State}) {
            l->constCircuit.circuitStatus = l->varCircuit.circuitStatus = CircuitStatus::On;
        }
        // These three loads add up to 46.33 kW, against the 141.3 kW that the turbine gives at
        // this wind.
        state.Unit4State.constLoad = 17.28;
        state.Unit5State.constLoad = 24.05;
        state.Unit7State.constLoad = 5;
        slider.placeMain(120);  // 12 m/s
    }
    void run() { balance.run(BalanceVariant::Main, display); }

    // The colouring's shapes that cover a pixel, last drawn last.
    drawing::Shapes shapesAt(Point p) const {
        drawing::Shapes found;
        for (const drawing::Shape& s : display.colouring()) {
            // Only a rectangle can be read as two opposite corners; a polyline's points mean
            // something else.
            if (s.kind != drawing::ShapeKind::Rectangle) continue;
            const Rect box{s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y};
            if (box.contains(p)) found.push_back(s);
        }
        return found;
    }

    // Members are built in the order of their declaration. The balance's initialiser reads
    // slider.sliders, and the constructor hands state and controls to the display, so these have
    // to stand above their users.
    ProjectState state;
    RecordedControls controls;
    RecordingDialogs dialogs;
    SimulatedControls slider;
    PowerBalance balance{state, slider.sliders, dialogs, slider, ','};
    SchematicDisplay display;
};

TEST_F(SchematicDisplayRun, GenerationReadoutsGaugesAndSelection) {
    windPlant();
    run();
    EXPECT_EQ(controls.text["Label7"], "141,3 кВт");
    EXPECT_EQ(controls.maximum["Gauge1"], 150);
    // The gauge takes whole kilowatts, so 141.3 becomes 141, while the label keeps the decimal.
    EXPECT_EQ(controls.position["Gauge1"], 141);
    EXPECT_EQ(controls.text["Label8"], "0 кВт");
    EXPECT_EQ(controls.text["Label6"], "12 м/сек");
    EXPECT_EQ(controls.selection, (std::pair{0, 120}));
    EXPECT_EQ(controls.text["Label1"], "17,28 кВт");
    EXPECT_EQ(controls.background["Label1"], palette::red);
    EXPECT_EQ(controls.text["Label35"], "5\r кВт");
    EXPECT_EQ(controls.visible["Label22"], false);
}

TEST_F(SchematicDisplayRun, SwitchedOffInputPaintsItsConsumerWhiteAndShowsItsMark) {
    windPlant();
    // Opens the input of one consumer only; the circuit before it stays on, which is why the
    // garage keeps its red.
    state.sexjchState.constInputOn = false;
    run();
    EXPECT_EQ(controls.visible["Label22"], true);
    EXPECT_EQ(controls.background["Label1"], palette::white);
    EXPECT_EQ(controls.background["Label25"], palette::red);  // the garage is still fed
    const auto workshop = shapesAt({60, 380});
    // Stops the test here if nothing was drawn, since back() on an empty list is undefined.
    ASSERT_FALSE(workshop.empty());
    EXPECT_EQ(workshop.back().fill, palette::white);
    EXPECT_EQ(shapesAt({60, 480}).back().fill, palette::red);
}

TEST_F(SchematicDisplayRun, RemovedCircuitDrawsNoLineButItsBuildings) {
    windPlant();
    state.liniay3State.constCircuit.circuitStatus = CircuitStatus::Removed;
    run();
    const GroupDrawing& group3 = groupDrawing(3);
    // Compares the points of the drawn polylines with those in the plan's table for group 3, so a
    // line would be found whatever its colour.
    for (const drawing::Shape& s : display.colouring()) {
        if (s.kind != drawing::ShapeKind::Polyline) continue;
        for (const Polyline& line : group3.line) EXPECT_NE(s.points, line.points);
    }
    EXPECT_EQ(shapesAt({715, 190}).back().fill, palette::white);
}

TEST_F(SchematicDisplayRun, EachRunReplacesTheColouringOfTheLast) {
    windPlant();
    run();
    const std::size_t once = display.colouring().size();
    run();
    // If a run added its shapes to the old ones, the second count would be twice the first.
    EXPECT_EQ(display.colouring().size(), once);
}

TEST_F(SchematicDisplayRun, MarksFollowTheState) {
    state.Unit13State.notSelected = false;
    state.liniay1State.lineMark = LineMark::Removed;
    state.liniay2State.lineMark = LineMark::Hidden;
    state.liniay3State.lineMark = LineMark::Overloaded;
    state.Unit22State.switchOn = false;
    // Takes the marks straight from the state, with no balance run before it. Only Unit13 is
    // marked as selected, so Label49 goes while Label21 and Label50 stay; only Unit22 is switched
    // off, so Label48 shows while Label46 stays hidden.
    display.refreshMarks();
    EXPECT_TRUE(controls.visible["Label21"]);
    EXPECT_FALSE(controls.visible["Label49"]);
    EXPECT_TRUE(controls.visible["Label50"]);
    EXPECT_EQ(controls.text["Label53"], "ДЕМОНТ.");
    EXPECT_TRUE(controls.visible["Label53"]);
    EXPECT_FALSE(controls.visible["Label55"]);
    EXPECT_EQ(controls.text["Label59"], "ПЕРЕГ.");
    EXPECT_FALSE(controls.visible["Label46"]);
    EXPECT_TRUE(controls.visible["Label48"]);
}

}  // namespace
}  // namespace zaryanka::schematic
