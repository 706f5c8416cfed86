// What the distribution device window shows: the readouts and fills of its calculation (a
// BalanceView of the one engine) and the marks that follow the state other windows write.
// The fills are kept, so every repaint draws the last calculation again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plant/display_rules.h"
#include "plant/power_balance.h"
#include "plant/project_state.h"
#include "plant/switchgear/distribution_diagram.h"

namespace zaryanka::distribution {

// The controls of the window the display writes to, by their system names.
class DistributionControls {
public:
    virtual ~DistributionControls() = default;
    virtual void setText(std::string_view label, const std::string& text) = 0;
    virtual void setBackground(std::string_view label, Rgb colour) = 0;
    virtual void setSliderSelection(int start, int end) = 0;
    // The fills changed: the diagram is to be painted again.
    virtual void diagramChanged() = 0;
};

// The plan's colour of a feed mode serves the diagram too.
using zaryanka::feedColour;

// A group's load readout: the load, then " кВТ" for line 1's two groups while fed and
// " кВт" otherwise, on the colour of the feed mode.
struct GroupReadout {
    std::string text;
    Rgb background;
};
GroupReadout groupReadout(Group group, FeedMode mode, double load, char decimalSeparator);
// The zero a group shows while the wind is short (visible while a warning box is open).
GroupReadout groupZeroReadout();

// The charging station's Label19: the first five characters of the power and " кВт" on
// yellow when fed, "0 кВт" on white when not.
GroupReadout chargingReadout(bool fed, double chargingPower, char decimalSeparator);

// The fills at the end of a group: the group's fuses and converters by its feed mode, and
// the diesel set while it carries load or while no group of the run has taken any.
void fillGroupEnd(DiagramFills& fills, Group group, FeedMode mode, int dieselTookLoad);
// The generation fills: each turbine's generator and fuse, the wind bus.
void fillGeneration(DiagramFills& fills, double turbine1Power, double turbine2Power);
void fillChargingStation(DiagramFills& fills, bool fed);

// A mark on the diagram as the state decides it.
struct Mark {
    std::string_view label;
    bool visible;
    std::string caption;
    Rgb background;
    bool operator==(const Mark&) const = default;
};
// Every mark of the diagram: the "НЕ ВЫБ." of the turbines, the diesel set and the lines,
// the fuse sets' marks, the "Отк." of the knife switches and input switches, and the ten
// control mode marks.
std::vector<Mark> diagramMarks(const ProjectState& state);

class DistributionDisplay : public BalanceView {
public:
    DistributionDisplay(const ProjectState& state, DistributionControls& controls,
                        char decimalSeparator);

    void showGeneration(const GenerationReadout& readout) override;
    void showDieselLoad(double dieselLoad) override;
    void showGroupReadouts(Group group, FeedMode mode, double groupLoad) override;
    void showGroupZero(Group group) override;
    void endGroup(Group group, FeedMode mode, double groupLoad) override;
    void showChargingStation(bool fed, double chargingPower) override;

    const DiagramFills& fills() const { return fills_; }
    // How many calculations the display has shown since start-up.
    int calculationsShown() const { return calculationsShown_; }

private:
    void show(std::string_view label, const GroupReadout& readout);

    const ProjectState& state_;
    DistributionControls& controls_;
    char separator_;
    DiagramFills fills_;
    int calculationsShown_ = 0;
};

}  // namespace zaryanka::distribution
