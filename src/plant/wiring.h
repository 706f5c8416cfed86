// The plant's wiring, written once: which cell, knife switches, starters and fuses serve each
// consumer group, through which line circuit and which input cells, and which labels show
// their state on the village plan and on the distribution device diagram. The engine, the
// schematic, the switchgear and protection windows and the example project all read these
// tables; a message that names a starter takes the number from here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "plant/project_state.h"

namespace zaryanka {

// Consumer groups in the order the balance feeds them.
enum class Group : int {
    Line1Const = 1,
    Line1Var = 2,
    Line3Const = 3,
    Line3Var = 4,
    Line2Const = 5,
    Line2Var = 6,
};

// Consumers behind an input cell (the residential sector has none).
enum class Consumer { Workshop, Garage, Greenhouse, Poultry, Livestock };

// The two circuits every line carries.
enum class CircuitKind { Const, Var };

namespace wiring {

// One feeder of a cell: its knife switch Р, fuse set ПП and magnetic starter КМ, by number.
struct Feeder {
    int knifeSwitch;
    int fuse;
    int starter;
    std::string_view distributionSwitchMark;  // "Отк." beside the knife switch on the diagram
    std::string_view distributionFuseMark;    // "Не выб." / "Авар." beside the fuse
};

// A consumer's input knife switch of one circuit kind.
struct ConsumerInput {
    Consumer consumer;
    std::string_view inputCellWindow;   // window reference of its input cell
    int inputSwitch;                    // Р12 ... Р25
    std::string_view planReadout;       // the consumer's load readout on the plan
    bool twoLineReadout;                // the unit stands on a second line
    std::string_view planMark;          // "Отк." on the plan
    std::string_view distributionMark;  // "Отк." beside the input switch on the diagram
};

struct GroupWiring {
    Group group;
    int line;  // 1, 2, 3
    CircuitKind kind;
    int cell;                          // switchgear cell number, 1 ... 10
    std::string_view cellWindow;       // "jch4", ...
    std::optional<Feeder> dieselSide;  // group 6 has no diesel side
    Feeder windSide;
    FeedMode windFeed;                         // how the wind feeds it: through В-И or straight
    std::string_view lineWindow;               // "Ln1", ...
    std::string_view fuseWindow;               // "Pr4i5", ...
    std::span<const ConsumerInput> consumers;  // groups 1 to 4
    // Groups 5 and 6: the "Отк." mark on the plan shown when the cell's knife switches are
    // all open.
    std::string_view planSwitchMark;
    std::string_view distributionLoadLabel;  // the group's load on the diagram
};

// The six groups in feeding order (index = group number - 1).
std::span<const GroupWiring> groups();
const GroupWiring& group(Group g);

// The ten switchgear cells: what each one switches.
enum class CellKind { Single, Dual };
enum class CellRole { Turbine1, Turbine2, Diesel, Group, Charging };
struct CellWiring {
    int number;               // 1 ... 10
    std::string_view window;  // "jch1", ...
    CellKind kind;
    CellRole role;
    std::optional<Group> group;             // the group a cell of role Group feeds
    std::optional<Feeder> dieselSide;       // dual cells
    Feeder mainSide;                        // single cells: their feeder; dual cells: the wind side
    std::string_view distributionModeMark;  // "авт.упр" / "руч.упр" on the diagram
    // The generator cells' "Отк." beside their knife switch on the plan (the group cells'
    // plan marks are their group's and their consumers').
    std::string_view planSwitchMark;
};
std::span<const CellWiring> cells();
const CellWiring& cell(int number);
// The one cell of a role other than Group: the cell of turbine 1, of turbine 2, of the diesel
// set, of the charging station.
const CellWiring& cellOf(CellRole role);

// The input cells, one per consumer.
struct InputCellWiring {
    Consumer consumer;
    std::string_view window;  // "JchSex", ...
    const ConsumerInput* constInput;
    const ConsumerInput* varInput;
};
std::span<const InputCellWiring> inputCells();
const InputCellWiring& inputCell(Consumer consumer);

// The lines: which one feeds a consumer, and which groups and window each one has.
int lineOf(Consumer consumer);
inline constexpr int kResidentialLine = 2;  // the residential sector has no input cell
Group groupOf(int lineNumber, CircuitKind kind);
std::string_view lineWindow(int lineNumber);

// The diagram's "НЕ ВЫБ." mark of a line (1 to 3) and of the plan.
std::string_view distributionLineMark(int line);
std::string_view planLineMark(int line);

// ------------------------------------------------------------ the blocks behind the wiring

// The block of a two-starter cell (groups 1 to 5), or nullptr for group 6.
DualCellState* dualCell(ProjectState& state, Group g);
const DualCellState* dualCell(const ProjectState& state, Group g);
// The block of a single-starter cell, by cell number (1, 2, 3, 7, 8), or nullptr.
CellState* singleCell(ProjectState& state, int cellNumber);
const CellState* singleCell(const ProjectState& state, int cellNumber);
// The block of the single-starter cell that serves a generator or the charging station.
CellState& roleCell(ProjectState& state, CellRole role);
const CellState& roleCell(const ProjectState& state, CellRole role);
// The block of a two-starter cell by number (4, 5, 6, 9, 10), or nullptr.
DualCellState* dualCellByNumber(ProjectState& state, int cellNumber);
const DualCellState* dualCellByNumber(const ProjectState& state, int cellNumber);

LineState& line(ProjectState& state, int lineNumber);
const LineState& line(const ProjectState& state, int lineNumber);
LineCircuitState& circuit(ProjectState& state, Group g);
const LineCircuitState& circuit(const ProjectState& state, Group g);
FuseSetState& fuseSet(ProjectState& state, Group g);
const FuseSetState& fuseSet(const ProjectState& state, Group g);

InputCellState& inputCellState(ProjectState& state, Consumer consumer);
const InputCellState& inputCellState(const ProjectState& state, Consumer consumer);
// Whether the consumer's input switch of this circuit kind is on (the block's own flag, so
// the engine can keep where it lives).
const bool& inputOn(const ProjectState& state, Consumer consumer, CircuitKind kind);

// A consumer's load as the last run took it (art1per1State's field).
const double& consumerLoad(const Art1per1State& a, Consumer consumer, CircuitKind kind);

// Whether any knife switch of the group's cell is closed (line 2's groups carry nothing on
// the plan when none is).
bool anyKnifeSwitchOn(const ProjectState& state, Group g);

// The balance's working flag of a starter of a two-starter cell or of КМ10.
bool& manualPath(Art1per1State& a, int starter);

}  // namespace wiring
}  // namespace zaryanka
