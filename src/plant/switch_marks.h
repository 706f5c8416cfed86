// Which "Отк." marks of the switchgear are shown, decided once from the state. The schematic,
// the distribution device diagram and the residential window all ask here, so the marks
// written by a calculation, after a switching operation and by a repaint never disagree and
// never flicker between two rules.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka::marks {

struct Mark {
    std::string_view label;
    bool shown;
    bool operator==(const Mark&) const = default;
};

// A consumer's mark on the plan for one circuit: shown while its input switch is open or
// while no knife switch of the cell feeding that circuit is closed.
bool consumerPlanMark(const ProjectState& state, Consumer consumer, CircuitKind kind);

// The plan marks that follow a switchgear cell's knife switches (1 ... 10): the generator
// cells' own, line 2's group marks, and the consumers of a two-starter cell's circuit.
std::vector<Mark> cellPlanMarks(const ProjectState& state, int cellNumber);
// The diagram's marks beside the cell's knife switches. Cell 8 sets none.
std::vector<Mark> cellDistributionMarks(const ProjectState& state, int cellNumber);

// An input cell's marks: the consumer's two plan marks and the two beside its input switches
// on the diagram.
std::vector<Mark> inputCellPlanMarks(const ProjectState& state, Consumer consumer);
std::vector<Mark> inputCellDistributionMarks(const ProjectState& state, Consumer consumer);

// Every switch mark of the plan, for a full refresh of the schematic.
std::vector<Mark> allPlanMarks(const ProjectState& state);
// Every "Отк." mark beside a knife switch or an input switch on the diagram.
std::vector<Mark> allDistributionSwitchMarks(const ProjectState& state);

// Whether a group's load caption on its consumer's window stands out (enabled) or is greyed:
// lit while a knife switch of the group's cell is closed.
bool groupCaptionLit(const ProjectState& state, Group group);

// The positions of every knife switch and input switch, one bit each: all that the marks
// above follow. Two equal positions give the same marks, so a view compares these on the
// tick instead of setting its marks again.
struct SwitchPositions {
    std::uint64_t bits = 0;
    bool operator==(const SwitchPositions&) const = default;
};
SwitchPositions switchPositions(const ProjectState& state);

}  // namespace zaryanka::marks
