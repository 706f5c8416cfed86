// The village plan as data: every rectangle, polygon and line of the schematic at its client
// pixel coordinates, the controls' positions and captions, and which parts of the plan each
// consumer group colours. The window only walks these tables.
#pragma once

#include "common/palette.h"
#include "common/shapes.h"
#include "plant/wiring.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zaryanka::schematic {

// The schematic decides with the program's palette.
using zaryanka::Rgb;
namespace palette = zaryanka::palette;

using Point = drawing::Point;

// Two corners; the second is exclusive, as for every filled rectangle of the plan.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

// A polyline with its pen width ("w2" = 2, "w1" = 1).
struct Polyline {
    int width = 2;
    std::vector<Point> points;
};

// The static plan in its drawing order: roads, building grounds, the distribution device box,
// the charging station ground, the nacelles, the diesel housing and the houses.
const drawing::Shapes& staticPlan();

using zaryanka::Consumer;

// The parts of one consumer's buildings a group colours (its readout and mark are wired in
// the plant's table).
struct ConsumerDrawing {
    Consumer consumer;
    std::vector<Rect> parts;
};

// One group's line and building parts. Groups 5 and 6 have no input cells: their parts are
// not split by consumer.
struct GroupDrawing {
    std::vector<Polyline> line;
    std::vector<ConsumerDrawing> consumers;  // groups 1 to 4
    std::vector<Rect> otherParts;            // groups 5 and 6
};

// Drawings of groups 1 to 6 (index = group number - 1).
const GroupDrawing& groupDrawing(int group);

// The generation side: the two turbine feeders, the diesel set symbol, the charging station.
const Polyline& turbineFeeder(int turbine);
inline constexpr Rect kDieselEngine{75, 254, 95, 281};
inline constexpr Rect kDieselGenerator{103, 257, 123, 277};
const std::vector<Polyline>& dieselFeeder();
const Polyline& chargingFeeder();
inline constexpr Rect kChargingBox{244, 182, 276, 248};

// ---------------------------------------------------------------- controls

enum class LabelFont { Caption, Display, Mark };

struct LabelSpec {
    std::string_view name;
    std::string_view caption;
    int x, y;
    LabelFont font = LabelFont::Caption;
    Rgb text = palette::black;
};

// Generation readouts, consumer readouts (silver until the first calculation) and marks.
std::span<const LabelSpec> generationReadouts();
std::span<const LabelSpec> loadReadouts();
std::span<const LabelSpec> marks();

// A navigation caption: which window its click shows and how.
enum class Showing { NonModal, Modal };
enum class FocusAfter { None, AdminBuilding, StreetLighting };

struct NavigationSpec {
    LabelSpec label;
    std::string_view window;  // reference name in the window set
    Showing showing = Showing::NonModal;
    FocusAfter focus = FocusAfter::None;
};

std::span<const NavigationSpec> navigation();

}  // namespace zaryanka::schematic
