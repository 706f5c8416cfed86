/*
 * Draws the diagram of the distribution device and lays out its captions. Positions come from the
 * places() table and device numbers from the wiring; feederPlaces() joins the two, and both the
 * drawing and the labels read its result, which keeps captions beside their devices.
 * diagramShapes() works from the state and fills passed in and builds a new list at each call, in
 * painting order. diagramLabels() takes no state and builds one fixed list on first use. The knife
 * switch number is the key that ties a feeder's place, state, fills and label names together.
 */
#include "plant/switchgear/distribution_diagram.h"

#include <algorithm>
#include <string>

#include "common/switch_symbols.h"

namespace zaryanka::distribution {

using drawing::Shapes;

namespace {

void append(Shapes& to, Shapes from) {
    for (drawing::Shape& s : from) to.push_back(std::move(s));
}

// Each row holds the cell, the x of its diesel feeder if it has one, of its main feeder and of its
// outgoing wire, then the x of each input switch. Drop i belongs to consumer i of the cell's
// group, so the order must follow the wiring. An empty list gives a plain arrow with no input
// switch, except for cell 8, whose wire ends at the branch level.
const std::vector<CellPlace>& places() {
    static const std::vector<CellPlace> kPlaces = {
        {4, 127, 180, 155, {120, 155, 190}},
        {5, 227, 280, 255, {220, 255, 290}},
        {6, 327, 380, 355, {}},
        {7, std::nullopt, 427, 427, {}},
        {9, 483, 536, 511, {486, 536}},
        {10, 583, 636, 611, {586, 636}},
        {8, std::nullopt, 700, 700, {}},
    };
    return kPlaces;
}

// Device numbers index the array directly, so its 22 slots serve numbers up to 21; a number
// outside them gets white instead of a read past the array.
Rgb fillOf(const std::array<Rgb, 22>& fills, int number) {
    return number >= 0 && number < 22 ? fills[number] : palette::white;
}

// Runs down from the turbine to the wind bus. The heights 58, 64, 82 and 98 are written out to
// meet the switch, fuse and starter, and feederPlaces() repeats the fuse's 64 and 82 for the
// captions, so moving a device means changing both.
void turbineFeeder(Shapes& s, const ProjectState& state, const DiagramFills& fills, int turbine) {
    const int x = turbine == 1 ? kTurbine1X : kTurbine2X;
    const int number = turbine;  // Р1/ПП1/КМ1, Р2/ПП2/КМ2
    const Rgb generatorFill = fills.generators[turbine - 1];
    // Rotor blades, hub and nacelle.
    s.push_back(drawing::ellipse(x - 18, 7, x, 13));
    s.push_back(drawing::ellipse(x, 7, x + 18, 13));
    s.push_back(drawing::line(x, 11, x, 17));
    s.push_back(drawing::rectangle(x - 5, 17, x + 5, 27));
    s.push_back(drawing::line(x - 5, 17, x + 4, 26));
    s.push_back(drawing::line(x + 4, 17, x - 5, 26));
    s.push_back(drawing::line(x, 27, x, 30));
    append(s, symbols::generator(x, 30, generatorFill));
    s.push_back(drawing::line(x, 44, x, kTurbineSwitchY));
    append(s, symbols::knifeSwitch(x, kTurbineSwitchY, knifeSwitchClosed(state, number)));
    s.push_back(drawing::line(x, 58, x, 64));
    append(s, symbols::fuse(x, 64, 82, fillOf(fills.fuses, number)));
    s.push_back(drawing::line(x, 82, x, kTurbineStarterY));
    append(s, symbols::starter(x, kTurbineStarterY, starterOn(state, number)));
    s.push_back(drawing::line(x, 98, x, 117));
}

// This feeder hangs below the diesel bus with its source at the bottom: it starts at 139, the
// lower edge of the tap, and ends in the generator and engine. The starter's 215 is written both
// here and in feederPlaces().
void dieselFeeder(Shapes& s, const ProjectState& state, const DiagramFills& fills) {
    const int x = kDieselX;
    s.push_back(drawing::line(x, 139, x, kCellSwitchY));
    append(s, symbols::knifeSwitch(x, kCellSwitchY, knifeSwitchClosed(state, 3)));
    s.push_back(drawing::line(x, 170, x, kFuseTop));
    append(s, symbols::fuse(x, kFuseTop, kFuseBottom, fillOf(fills.fuses, 3)));
    s.push_back(drawing::line(x, kFuseBottom, x, 215));
    append(s, symbols::starter(x, 215, starterOn(state, 3)));
    s.push_back(drawing::line(x, 225, x, 235));
    append(s, symbols::generator(x, 235, fills.generators[2]));
    s.push_back(drawing::line(x, 249, x, 261));
    s.push_back(drawing::rectangle(44, 261, 56, 281, palette::fuchsia));  // the engine
}

// f.number is the knife switch's number but also picks the starter and the fuse and converter
// fills, so the devices of one feeder must share one number in the wiring. The wire from the bus
// to the switch is not drawn here; the tap in diagramShapes() supplies it.
void cellFeeder(Shapes& s, const ProjectState& state, const DiagramFills& fills,
                const FeederPlace& f) {
    const int x = f.x;
    append(s, symbols::knifeSwitch(x, f.switchY, knifeSwitchClosed(state, f.number)));
    s.push_back(drawing::line(x, f.switchY + 10, x, f.fuseTop));
    // This wire goes in before the converters, so their symbols cover it where they stand on it.
    s.push_back(drawing::line(x, f.fuseBottom, x, f.starterY));
    if (f.converters) {
        append(s, symbols::rectifierInverter(x, kUpperConverterTop, kLowerConverterTop,
                                             fillOf(fills.upperConverters, f.number),
                                             fillOf(fills.lowerConverters, f.number)));
    }
    append(s, symbols::fuse(x, f.fuseTop, f.fuseBottom, fillOf(fills.fuses, f.number)));
    append(s, symbols::starter(x, f.starterY, starterOn(state, f.number)));
    s.push_back(drawing::line(x, f.starterY + 10, x, kJoinY));
}

// Continues from kJoinY, where cellFeeder() stops. A cell with two feeders first gets the bar
// between them, then one common wire leads on.
void outgoing(Shapes& s, const ProjectState& state, const CellPlace& p) {
    if (p.dieselX) s.push_back(drawing::line(*p.dieselX, kJoinY, p.windX, kJoinY));
    const bool charging = p.cell == 8;
    if (charging) {
        s.push_back(drawing::line(p.outputX, kJoinY, p.outputX, kBranchY));
        return;
    }
    // This case must return before the minmax_element below, which gives end iterators for an
    // empty list; those must not be dereferenced.
    if (p.drops.empty()) {
        s.push_back(drawing::line(p.outputX, kJoinY, p.outputX, kArrowTipY));
        append(s, symbols::arrow(p.outputX, kArrowTipY));
        return;
    }
    s.push_back(drawing::line(p.outputX, kJoinY, p.outputX, kBranchY));
    const auto [lo, hi] = std::minmax_element(p.drops.begin(), p.drops.end());
    // The output wire is included in the span so that the bar meets it even when it lies outside
    // the drops. Cell 4, with drops at 120, 155 and 190 and its output at 155, gets a bar from 120
    // to 190.
    s.push_back(
        drawing::line(std::min(*lo, p.outputX), kBranchY, std::max(*hi, p.outputX), kBranchY));
    const wiring::CellWiring& cell = wiring::cell(p.cell);
    // The group is read unchecked, so a cell with drops in places() must have one in the wiring.
    const wiring::GroupWiring& group = wiring::group(*cell.group);
    // Stops at the shorter list; inputSwitchX() pairs drops and consumers in the same way, which
    // puts the captions beside the drawn switches.
    for (std::size_t i = 0; i < p.drops.size() && i < group.consumers.size(); ++i) {
        const int dx = p.drops[i];
        const bool on = wiring::inputOn(state, group.consumers[i].consumer, group.kind);
        s.push_back(drawing::line(dx, kBranchY, dx, kInputSwitchY));
        append(s, symbols::knifeSwitch(dx, kInputSwitchY, on));
        s.push_back(drawing::line(dx, kInputSwitchY + 10, dx, kArrowTipY));
        append(s, symbols::arrow(dx, kArrowTipY));
    }
}

}  // namespace

// The first three feeders have fixed places; the rest take their x from places() and their number
// from the wiring. Those numbers must be above 3, since diagramShapes() uses that limit to tell
// the two kinds apart.
std::vector<FeederPlace> feederPlaces() {
    std::vector<FeederPlace> feeders;
    feeders.push_back({1, kTurbine1X, kTurbineSwitchY, 64, 82, kTurbineStarterY, true, false});
    feeders.push_back({2, kTurbine2X, kTurbineSwitchY, 64, 82, kTurbineStarterY, true, false});
    feeders.push_back({3, kDieselX, kCellSwitchY, kFuseTop, kFuseBottom, 215, false, false});
    for (const CellPlace& p : places()) {
        const wiring::CellWiring& cell = wiring::cell(p.cell);
        // Applies to the main side alone: the diesel feeder below is pushed without converters. A
        // cell without a group has none either.
        const bool converted =
            cell.group && wiring::group(*cell.group).windFeed == FeedMode::WindConverted;
        // Both are needed, the table for the position and the wiring for the number; if either is
        // absent, the feeder is left out of the drawing and the labels.
        if (p.dieselX && cell.dieselSide) {
            feeders.push_back({cell.dieselSide->knifeSwitch, *p.dieselX, kCellSwitchY, kFuseTop,
                               kFuseBottom, kStarterY, false, false});
        }
        feeders.push_back({cell.mainSide.knifeSwitch, p.windX, kCellSwitchY, kFuseTop, kFuseBottom,
                           kStarterY, true, converted});
    }
    return feeders;
}

std::optional<FeederPlace> feederPlace(int number) {
    for (const FeederPlace& f : feederPlaces()) {
        if (f.number == number) return f;
    }
    return std::nullopt;
}

// Gives nothing for an input whose cell has an empty drop list, as 6 and 7 have; buildLabels()
// then adds no caption or mark for it.
std::optional<int> inputSwitchX(int inputSwitch) {
    for (const CellPlace& p : places()) {
        const wiring::CellWiring& cell = wiring::cell(p.cell);
        if (!cell.group) continue;
        const wiring::GroupWiring& group = wiring::group(*cell.group);
        for (std::size_t i = 0; i < p.drops.size() && i < group.consumers.size(); ++i) {
            if (group.consumers[i].inputSwitch == inputSwitch) return p.drops[i];
        }
    }
    return std::nullopt;
}

DiagramFills::DiagramFills() {
    // Slots that are not set later stay white, the same colour that fillOf() returns for a number
    // out of range.
    fuses.fill(palette::white);
    upperConverters.fill(palette::white);
    lowerConverters.fill(palette::white);
}

// Looks through the feeders first, then the consumers' input switches, as both share one run of
// numbers. A number found in neither counts as closed, while starterOn() answers off for one it
// does not know.
bool knifeSwitchClosed(const ProjectState& state, int number) {
    if (number == 11) return true;  // the charging station's Р11 is always drawn closed
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (c.dieselSide && c.dieselSide->knifeSwitch == number) {
            // The pointer is used unchecked: a cell with a diesel side must be one that
            // dualCellByNumber() finds.
            return wiring::dualCellByNumber(state, c.number)->dieselSwitchOn;
        }
        if (c.mainSide.knifeSwitch == number) {
            // A null result means that the cell is not a single one, and its main side is then
            // read from the dual cell as the wind side.
            if (const CellState* single = wiring::singleCell(state, c.number)) {
                return single->switchOn;
            }
            return wiring::dualCellByNumber(state, c.number)->windSwitchOn;
        }
    }
    for (const wiring::InputCellWiring& input : wiring::inputCells()) {
        if (input.constInput->inputSwitch == number) {
            return wiring::inputOn(state, input.consumer, CircuitKind::Const);
        }
        if (input.varInput->inputSwitch == number) {
            return wiring::inputOn(state, input.consumer, CircuitKind::Var);
        }
    }
    return true;
}

bool starterOn(const ProjectState& state, int number) {
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (c.dieselSide && c.dieselSide->starter == number) {
            return wiring::dualCellByNumber(state, c.number)->dieselStarterOn;
        }
        if (c.mainSide.starter == number) {
            if (const CellState* single = wiring::singleCell(state, c.number)) {
                return single->starterOn;
            }
            return wiring::dualCellByNumber(state, c.number)->windStarterOn;
        }
    }
    return false;
}

Shapes diagramShapes(const ProjectState& state, const DiagramFills& fills) {
    Shapes s;
    s.reserve(400);
    append(s, symbols::bus(kWindBusTopLeft.x, kWindBusTopLeft.y, kWindBusBottomRight.x,
                           kWindBusBottomRight.y, fills.windBus));
    append(s, symbols::bus(kDieselBusTopLeft.x, kDieselBusTopLeft.y, kDieselBusBottomRight.x,
                           kDieselBusBottomRight.y, fills.dieselBus));
    turbineFeeder(s, state, fills, 1);
    turbineFeeder(s, state, fills, 2);
    dieselFeeder(s, state, fills);
    const std::vector<FeederPlace> feeders = feederPlaces();
    for (const FeederPlace& f : feeders) {
        // Feeders 1 to 3 were drawn by their own functions above and get their taps at separate
        // coordinates below, hence the same limit in both loops.
        if (f.number > 3) cellFeeder(s, state, fills, f);
    }
    for (const CellPlace& p : places()) outgoing(s, state, p);
    // The taps come last: they stand on the buses whatever colour the buses have.
    for (int turbineX : {kTurbine1X, kTurbine2X}) {
        s.push_back(drawing::ellipse(turbineX - 3, 117, turbineX + 3, 123));
    }
    s.push_back(drawing::ellipse(kDieselX - 3, 133, kDieselX + 3, 139));
    for (const FeederPlace& f : feeders) {
        if (f.number <= 3) continue;
        const int busTop = f.onWindBus ? kWindBusTopLeft.y : kDieselBusTopLeft.y;
        append(s, symbols::tap(f.x, busTop, kCellSwitchY));
    }
    return s;
}

// ------------------------------------------------------------------ captions

namespace {

// A label that opens nothing, and a caption that opens a window.
DiagramLabel plain(std::string_view name, std::string_view caption, int x, int y, LabelLook look,
                   Rgb colour = palette::black, Rgb background = palette::white) {
    return {name, std::string(caption), x, y, look, colour, background, {}, false};
}
// The caption is copied because deviceCaption() passes a temporary string that ends with the call.
// With handCursor false the label still names a window to open.
DiagramLabel link(std::string_view name, std::string_view caption, int x, int y,
                  std::string_view opens, bool handCursor = true) {
    return {name,           std::string(caption), x,     y,         LabelLook::Caption,
            palette::black, palette::white,       opens, handCursor};
}

// A device caption built from its number in the wiring ("P4", "ПП4", "КМ4": the diagram writes
// the knife switches with a Latin P).
std::string deviceCaption(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// Lists the labels at fixed places first, then those derived from the wiring for cells, feeders
// and input switches. Marks are included whether or not they apply at the moment, since no state
// is read here. Several labels may open one window, as the two lines of the charging station's
// caption do with Form11.
std::vector<DiagramLabel> buildLabels() {
    using L = LabelLook;
    std::vector<DiagramLabel> labels = {
        plain("Label13", "Ветер", 20, 7, L::Display, palette::aqua),
        plain("Label14", "0 м/сек", 13, 26, L::Display, palette::aqua),
        plain("Label10", "0 кВт", 229, 24, L::Display, palette::yellow),
        plain("Label11", "0 кВт", 540, 24, L::Display, palette::yellow),
        plain("Label12", "0 кВт", 36, 297, L::Display, palette::fuchsia),
        plain("Label15", "0 кВт", 169, 427, L::Readout),
        plain("Label16", "0 кВт", 263, 427, L::Readout),
        plain("Label17", "0 кВт", 365, 427, L::Readout),
        plain("Label18", "0 кВт", 434, 427, L::Readout),
        plain("Label155", "0 кВт", 525, 427, L::Readout),
        plain("Label156", "0 кВт", 619, 427, L::Readout),
        plain("Label19", "0 кВт", 689, 459, L::Readout),
        plain("Label2", "f - const", 162, 412, L::Caption),
        plain("Label3", "f - var", 259, 412, L::Caption),
        plain("Label4", "f - const", 365, 412, L::Caption),
        plain("Label5", "f - var", 434, 412, L::Caption),
        plain("Label153", "f - const", 519, 412, L::Caption),
        plain("Label154", "f - var", 616, 412, L::Caption),
        plain("Label30", "В-И1", 190, 222, L::Caption),
        plain("Label56", "В-И2", 391, 222, L::Caption),
        plain("Label136", "В-И3", 550, 222, L::Caption),
        // "НЕ ВЫБ." of the turbines, the diesel set and the lines.
        plain("Label104", "НЕ ВЫБ.", 276, 9, L::Mark),
        plain("Label105", "НЕ ВЫБ.", 585, 9, L::Mark),
        plain("Label106", "НЕ ВЫБ.", 73, 284, L::Mark),
        plain("Label102", "НЕ ВЫБ.", 186, 391, L::Mark),
        plain("Label103", "НЕ ВЫБ.", 372, 391, L::Mark),
        plain("Label152", "НЕ ВЫБ.", 543, 391, L::Mark),
        // The windows of the plant.
        link("Label1", "Линия 1", 186, 375, "Ln1"),
        link("Label6", "Линия 2", 372, 375, "Ln2"),
        link("Label151", "Линия 3", 543, 375, "Ln3"),
        link("Label8", "ВЭУ 1", 232, 7, "Form12"),
        link("Label9", "ВЭУ 2", 542, 7, "Form13"),
        link("Label7", "ДЭГ", 62, 264, "Form14"),
        link("Label26", "Промышленный сектор", 100, 496, "Form2"),
        link("Label32", "Теплица", 262, 496, "Form6"),
        link("Label33", "Жилой сектор", 345, 496, "Form3"),
        link("Label157", "Птичник", 466, 496, "Form7"),
        link("Label158", "Животноводческий комплекс", 500, 514, "Form8"),
        link("Label31", "Зарядная", 672, 476, "Form11"),
        link("Label34", "станция", 677, 490, "Form11"),
    };

    // The cells: their caption, mode mark and device captions.
    struct CellCaptions {
        int cell;
        std::string_view caption, captionLabel;
        int x, y;  // the caption; the mode mark stands under it
    };
    const CellCaptions cellCaptions[] = {
        {1, "(Яч. №1)", "Label63", 146, 62},   {2, "(Яч. №2)", "Label64", 456, 62},
        {3, "(Яч. №3)", "Label65", 62, 232},   {4, "(Яч. №4)", "Label66", 159, 318},
        {5, "(Яч. №5)", "Label67", 259, 318},  {6, "(Яч. №6)", "Label68", 359, 318},
        {7, "(Яч. №7)", "Label69", 431, 318},  {8, "(Яч. №8)", "Label70", 650, 340},
        {9, "(Яч. №9)", "Label118", 515, 318}, {10, "(Яч. №10)", "Label120", 615, 318},
    };
    // Cell 4, captioned at y 318, has its mode mark at 334.
    for (const CellCaptions& c : cellCaptions) {
        const wiring::CellWiring& cell = wiring::cell(c.cell);
        labels.push_back(link(c.captionLabel, c.caption, c.x, c.y, cell.window));
        labels.push_back(plain(cell.distributionModeMark, "авт.упр.", c.x, c.y + 16, L::Mark,
                               palette::black, palette::red));
    }

    // Knife switch, fuse and starter captions of every feeder, with their marks. The system
    // names of the device captions, by feeder number.
    struct DeviceNames {
        int number;
        std::string_view knifeSwitch, fuse, starter;
    };
    // Keyed by knife switch number, not cell number. A new feeder in the wiring needs a row here
    // as well as a place, or the loop below skips its captions and marks.
    static const DeviceNames kNames[] = {
        {1, "Label38", "Label39", "Label40"},     {2, "Label41", "Label42", "Label43"},
        {3, "Label20", "Label21", "Label22"},     {4, "Label23", "Label24", "Label25"},
        {5, "Label27", "Label28", "Label29"},     {6, "Label44", "Label45", "Label46"},
        {7, "Label47", "Label48", "Label49"},     {8, "Label50", "Label51", "Label52"},
        {9, "Label53", "Label54", "Label55"},     {10, "Label60", "Label61", "Label62"},
        {11, "Label57", "Label58", "Label59"},    {18, "Label122", "Label123", "Label124"},
        {19, "Label126", "Label127", "Label128"}, {20, "Label133", "Label134", "Label135"},
        {21, "Label137", "Label138", "Label139"},
    };
    for (const wiring::CellWiring& cell : wiring::cells()) {
        std::vector<wiring::Feeder> feeders;
        if (cell.dieselSide) feeders.push_back(*cell.dieselSide);
        feeders.push_back(cell.mainSide);
        for (const wiring::Feeder& feeder : feeders) {
            const auto* names =
                std::find_if(std::begin(kNames), std::end(kNames),
                             [&](const DeviceNames& n) { return n.number == feeder.knifeSwitch; });
            const std::optional<FeederPlace> place = feederPlace(feeder.knifeSwitch);
            if (names == std::end(kNames) || !place) continue;
            const int x = place->x;
            // The captions stand clear of the open form's slant (x + 6). Cell 8's devices keep the
            // arrow cursor; the fuse sets of the generators and of the charging station have no
            // window.
            const bool chargingCell = cell.role == wiring::CellRole::Charging;
            std::string_view fuseWindow;
            // Stays empty for a cell without a group, which leads to the plain fuse caption below.
            if (cell.group) fuseWindow = wiring::group(*cell.group).fuseWindow;
            // For the diesel feeder of cell 4, at x 127, the switch and starter captions start at
            // 135, the fuse caption at 134 and the "Отк." mark at 103, left of the wire.
            labels.push_back(link(names->knifeSwitch, deviceCaption("P", feeder.knifeSwitch), x + 8,
                                  place->switchY - 3, cell.window, !chargingCell));
            if (fuseWindow.empty()) {
                labels.push_back(plain(names->fuse, deviceCaption("ПП", feeder.fuse), x + 7,
                                       place->fuseTop + 1, L::Caption));
            } else {
                labels.push_back(link(names->fuse, deviceCaption("ПП", feeder.fuse), x + 7,
                                      place->fuseTop + 1, fuseWindow));
            }
            labels.push_back(link(names->starter, deviceCaption("КМ", feeder.starter), x + 8,
                                  place->starterY - 2, cell.window, !chargingCell));
            labels.push_back(
                plain(feeder.distributionSwitchMark, "Отк.", x - 24, place->switchY, L::Mark));
            labels.push_back(plain(feeder.distributionFuseMark, "Не выб.", x + 7,
                                   place->fuseBottom - 1, L::Mark));
        }
    }

    // The consumers' input switches.
    static const std::pair<int, std::string_view> kInputNames[] = {
        {12, "Label90"}, {13, "Label93"},  {14, "Label91"},  {15, "Label94"},  {16, "Label92"},
        {17, "Label95"}, {22, "Label125"}, {23, "Label147"}, {24, "Label144"}, {25, "Label148"},
    };
    for (const wiring::InputCellWiring& input : wiring::inputCells()) {
        for (const wiring::ConsumerInput* side : {input.constInput, input.varInput}) {
            const std::optional<int> x = inputSwitchX(side->inputSwitch);
            const auto* name =
                std::find_if(std::begin(kInputNames), std::end(kInputNames),
                             [&](const auto& n) { return n.first == side->inputSwitch; });
            // An input without a place or a name is skipped, caption and mark alike. The drop at x
            // 120 gives a caption at 125 and a mark at 124.
            if (!x || name == std::end(kInputNames)) continue;
            labels.push_back(link(name->second, deviceCaption("P", side->inputSwitch), *x + 5,
                                  kInputSwitchY - 3, input.window));
            labels.push_back(
                plain(side->distributionMark, "Отк.", *x + 4, kInputSwitchY + 12, L::Mark));
        }
    }
    return labels;
}

}  // namespace

const std::vector<DiagramLabel>& diagramLabels() {
    // Built once, at the first call, and shared by later ones; the reference stays valid until the
    // program ends. The list is constant, so a changed text or visibility has to be kept by the
    // caller.
    static const std::vector<DiagramLabel> kLabels = buildLabels();
    return kLabels;
}

}  // namespace zaryanka::distribution
