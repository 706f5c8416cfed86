// The distribution device diagram as data: where every bus, feeder and symbol stands, and
// the picture of it for the switching states in the project and the fills of the last
// calculation. The window only paints these shapes and places these captions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/palette.h"
#include "common/shapes.h"
#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka::distribution {

// ------------------------------------------------------------------ geometry

inline constexpr drawing::Point kWindBusTopLeft{30, 114};
inline constexpr drawing::Point kWindBusBottomRight{725, 126};
inline constexpr drawing::Point kDieselBusTopLeft{30, 130};
inline constexpr drawing::Point kDieselBusBottomRight{725, 142};

inline constexpr int kCellSwitchY = 160;  // knife switches of the cells and of the diesel set
inline constexpr int kFuseTop = 180;
inline constexpr int kFuseBottom = 198;
inline constexpr int kUpperConverterTop = 215;
inline constexpr int kLowerConverterTop = 240;
inline constexpr int kStarterY = 275;
inline constexpr int kJoinY = 305;
inline constexpr int kBranchY = 450;
inline constexpr int kInputSwitchY = 460;
inline constexpr int kArrowTipY = 490;
inline constexpr int kTurbineSwitchY = 48;
inline constexpr int kTurbineStarterY = 88;
inline constexpr int kTurbine1X = 208;
inline constexpr int kTurbine2X = 518;
inline constexpr int kDieselX = 50;

// Where a switchgear cell of the lines and of the charging station stands: its feeders'
// x, the outgoing line and the drops to the input switches of its consumers, in the order
// of the consumers of its group in the wiring table.
struct CellPlace {
    int cell;
    std::optional<int> dieselX;  // two-starter cells
    int windX;
    int outputX;
    std::vector<int> drops;  // none: the line ends in an arrow (cells 6, 7) or at the bar (8)
};

// Where the symbols of a feeder stand, by its knife switch / fuse / starter number.
struct FeederPlace {
    int number;  // Р, ПП and КМ share the number
    int x;
    int switchY;
    int fuseTop, fuseBottom;
    int starterY;
    bool onWindBus;
    bool converters;  // the wind side of an f=const circuit: a rectifier-inverter
};
std::vector<FeederPlace> feederPlaces();
std::optional<FeederPlace> feederPlace(int number);

// Where an input switch stands (x of its drop at kInputSwitchY), by its number.
std::optional<int> inputSwitchX(int inputSwitch);

// ------------------------------------------------------------------ fills

// The colours the calculation gives the diagram. White everywhere before the first run.
struct DiagramFills {
    Rgb windBus = palette::white;
    Rgb dieselBus = palette::white;
    std::array<Rgb, 3> generators{palette::white, palette::white, palette::white};  // ВЭУ 1, 2, ДЭГ
    std::array<Rgb, 22> fuses{};            // by fuse number ПП1 ... ПП21
    std::array<Rgb, 22> upperConverters{};  // by the wind-side feeder's number
    std::array<Rgb, 22> lowerConverters{};

    DiagramFills();
    bool operator==(const DiagramFills&) const = default;
};

// ------------------------------------------------------------------ picture

// The whole diagram: buses, feeders, the symbols drawn by the switching states of the
// project, the fills of the last run.
drawing::Shapes diagramShapes(const ProjectState& state, const DiagramFills& fills);

// Whether a knife switch / starter is closed in the project, as the diagram draws it.
bool knifeSwitchClosed(const ProjectState& state, int number);  // Р1 ... Р25
bool starterOn(const ProjectState& state, int number);          // КМ1 ... КМ21

// ------------------------------------------------------------------ captions

enum class LabelLook {
    Caption,  // 13 px sans-serif, black
    Display,  // the display face, 19 px, in its colour
    Readout,  // 13 px, on a background the calculation sets
    Mark,     // small serif 9 px on its background
};

struct DiagramLabel {
    std::string_view name;
    std::string caption;  // some are built from the wiring table's numbers
    int x, y;
    LabelLook look;
    Rgb colour = palette::black;      // text colour
    Rgb background = palette::white;  // readouts and marks
    std::string_view opens;           // the window a click shows, empty: none
    bool handCursor = false;
};

// Every label of the window: captions (those that open a window name it), readouts and the
// marks, with their start captions; the marks' visibility and captions follow the state
// (distribution_display.h).
const std::vector<DiagramLabel>& diagramLabels();

}  // namespace zaryanka::distribution
