// What the schematic shows for a run of the power balance: the texts and backgrounds of the
// readouts, the marks, the gauges, and the coloured shapes drawn over the static plan. The
// colouring is kept as a list of shapes in drawing order, so the window can paint it again
// on every repaint and covering the window never loses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plant/display_rules.h"
#include "plant/power_balance.h"
#include "plant/project_state.h"
#include "plant/schematic/schematic_plan.h"

namespace zaryanka::schematic {

// The controls of the window the display writes to, by their system names.
class SchematicControls {
public:
    virtual ~SchematicControls() = default;
    virtual void setText(std::string_view label, const std::string& text) = 0;
    virtual void setBackground(std::string_view label, Rgb colour) = 0;
    virtual void setVisible(std::string_view label, bool visible) = 0;
    virtual void setGaugeMaximum(std::string_view gauge, long long maximum) = 0;
    virtual void setGaugePosition(std::string_view gauge, long long position) = 0;
    virtual void setSliderSelection(int start, int end) = 0;
    // The readouts or the colouring changed: the window is to be painted at once (a
    // recorder has nothing to paint).
    virtual void planChanged() {}
};

using zaryanka::feedColour;
using zaryanka::lineMarkText;
using zaryanka::powerText;

// The two-line readouts of the poultry house put a carriage return before the unit, so the
// unit stands on a second line.
std::string twoLinePowerText(double kilowatts, char decimalSeparator);
// The wind speed readout from the slider position in tenths of m/s.
std::string windSpeedText(int sliderPosition, char decimalSeparator);

struct ChargingReadout {
    std::string power;  // Label5
    std::string unit;   // Label31
    Rgb background;
};
// The station's readout: the first four characters of the power and a blank on yellow when
// it is fed, "0" and four blanks on white when it is not.
ChargingReadout chargingReadout(bool fed, double chargingPower, char decimalSeparator);

// The diesel set symbol at the end of groups 1 to 5: fuchsia when the group just handled is
// fed from the diesel, white while no group of the run has taken diesel load (group 5 only
// when it is not fed), otherwise left as it is.
std::optional<Rgb> dieselSymbolColour(Group group, FeedMode mode, int dieselTookLoad);

// One readout of a group and the value it shows.
struct GroupReadout {
    std::string_view label;
    double value;
    bool twoLines;
};
std::vector<GroupReadout> groupReadouts(const ProjectState& state, Group group);

class SchematicDisplay : public BalanceView {
public:
    SchematicDisplay(const ProjectState& state, SchematicControls& controls, char decimalSeparator);

    void showGeneration(const GenerationReadout& readout) override;
    void showDieselLoad(double dieselLoad) override;
    void showGroupReadouts(Group group, FeedMode mode, double groupLoad) override;
    void showGroupZero(Group group) override;
    void endGroup(Group group, FeedMode mode, double groupLoad) override;
    void showChargingStation(bool fed, double chargingPower) override;

    // The marks other windows decide through the state: turbines and diesel set not chosen,
    // the lines' marks and every "Отк." mark of the switchgear.
    void refreshMarks();
    // The "Отк." marks of the switchgear alone: what a switching operation changes.
    void refreshSwitchMarks();

    // The coloured shapes of the last run, in drawing order.
    const drawing::Shapes& colouring() const { return colouring_; }

private:
    void addLine(const Polyline& line, Rgb colour);
    void addPart(const Rect& part, Rgb colour);
    void addDieselSymbol(Rgb colour);

    const ProjectState& state_;
    SchematicControls& controls_;
    char separator_;
    drawing::Shapes colouring_;
};

}  // namespace zaryanka::schematic
