#include "plant/consumers/consumer_strip.h"

namespace zaryanka {

namespace {

class StripBuilder {
public:
    explicit StripBuilder(int dx) : dx_(dx) {}

    void line(int x1, int y1, int x2, int y2, int width = 1) {
        shapes_.push_back(drawing::line(x1 + dx_, y1, x2 + dx_, y2, width));
    }
    void rectangle(int x1, int y1, int x2, int y2, Rgb fill = palette::white) {
        shapes_.push_back(drawing::rectangle(x1 + dx_, y1, x2 + dx_, y2, fill));
    }
    void ellipse(int x1, int y1, int x2, int y2) {
        shapes_.push_back(drawing::ellipse(x1 + dx_, y1, x2 + dx_, y2));
    }
    // A knife-switch blade or a starter contact: a 2 px stroke leaning right of the wire.
    void blade(int x, int y) { line(x + 6, y, x, y + 10, 2); }
    // The tip of a drop, pointing down at (x, y).
    void arrowhead(int x, int y) {
        line(x, y, x - 2, y - 10);
        line(x - 2, y - 10, x + 2, y - 10);
        line(x + 2, y - 10, x, y);
    }
    void busBars(int top) {
        rectangle(20, top, 120, top + 12, palette::yellow);        // wind-turbine bus
        rectangle(20, top + 16, 120, top + 28, palette::fuchsia);  // diesel bus
    }

    void setShift(int dx) { dx_ = dx; }
    drawing::Shapes take() { return std::move(shapes_); }

private:
    int dx_;
    drawing::Shapes shapes_;
};

enum class Rectifier { None, LineOne, LineTwo };

// One two-starter cell: the bus bars, the diesel branch at x = 43 (knife switch, fuse,
// starter), the wind branch at x = 100 (the same, with a rectifier-inverter for an f=const
// circuit) and the junction of the two at y = 190. Coordinates are those of the left block
// of line 1; the builder's shift moves the whole cell.
void twoStarterCell(StripBuilder& b, Rectifier rectifier) {
    b.busBars(26);

    b.ellipse(40, 45, 46, 51);
    b.line(43, 51, 43, 70);
    b.blade(43, 70);
    b.line(43, 80, 43, 90);
    b.rectangle(39, 90, 48, 108);
    b.line(43, 90, 43, 170);
    b.blade(43, 170);
    b.line(43, 180, 43, 190);

    b.ellipse(97, 29, 103, 35);
    b.line(100, 35, 100, 70);
    b.blade(100, 70);
    b.line(100, 80, 100, 90);
    b.rectangle(96, 90, 105, 108);
    if (rectifier == Rectifier::None) {
        b.line(100, 90, 100, 170);
    } else {
        b.line(100, 90, 100, 120);
        b.rectangle(92, 120, 108, 136);
        b.rectangle(92, 140, 108, 156);
        // The residential strip's diagonals reach the very corners of the squares.
        const int reach = rectifier == Rectifier::LineTwo ? 1 : 0;
        b.line(92, 135, 107 + reach, 120 - reach);
        b.line(92, 155, 107 + reach, 140 - reach);
        b.line(100, 136, 100, 140);
        b.line(100, 156 - reach, 100, 170);
    }
    b.blade(100, 170);
    b.line(100, 180, 100, 190);

    b.line(100, 190, 43, 190);
}

// The drops of a distribution bar down to the consumers; the consumer's own drop carries
// its input knife switch.
void drops(StripBuilder& b, const std::vector<int>& xs, int consumerDrop) {
    b.line(71, 190, 71, 210);
    b.line(xs.front(), 210, xs.back(), 210);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int x = xs[i];
        if (static_cast<int>(i) == consumerDrop) {
            b.line(x, 210, x, 230);
            b.blade(x, 230);
            b.line(x, 240, x, 260);
        } else {
            b.line(x, 210, x, 260);
        }
        b.arrowhead(x, 260);
    }
}

drawing::Shapes feederPair(Rectifier leftRectifier, const std::vector<int>& dropXs,
                           int consumerDrop) {
    StripBuilder b(0);
    twoStarterCell(b, leftRectifier);
    drops(b, dropXs, consumerDrop);
    b.setShift(550);
    twoStarterCell(b, Rectifier::None);
    drops(b, dropXs, consumerDrop);
    return b.take();
}

}  // namespace

drawing::Shapes lineOneStrip(int consumerDrop) {
    return feederPair(Rectifier::LineOne, {31, 71, 111}, consumerDrop);
}

drawing::Shapes lineThreeStrip(int consumerDrop) {
    return feederPair(Rectifier::LineOne, {41, 101}, consumerDrop);
}

drawing::Shapes lineTwoStrip() {
    StripBuilder b(580);
    twoStarterCell(b, Rectifier::LineTwo);
    // One consumer only: a single line down from the junction instead of a bar.
    b.line(71, 190, 71, 230);
    b.arrowhead(71, 230);

    // Cell 7: one branch from the wind-turbine bus, no rectifier.
    b.setShift(0);
    b.rectangle(600, 276, 700, 288, palette::yellow);
    b.rectangle(600, 292, 700, 304, palette::fuchsia);
    b.ellipse(647, 279, 653, 285);
    b.line(650, 285, 650, 320);
    b.blade(650, 320);
    b.line(650, 330, 650, 340);
    b.rectangle(646, 340, 655, 358);
    b.line(650, 340, 650, 410);
    b.blade(650, 410);
    b.line(650, 420, 650, 460);
    b.arrowhead(650, 460);
    return b.take();
}

std::string cellCaption(int cellNumber) {
    return "(Ячейка №" + std::to_string(cellNumber) + ")";
}
std::string knifeSwitchCaption(int knifeSwitch) {
    return "P" + std::to_string(knifeSwitch);
}
std::string starterCaption(int starter) {
    return "КМ" + std::to_string(starter);
}
std::string fuseCaption(int fuse) {
    return "ПП" + std::to_string(fuse);
}

void addDualCellLabels(std::vector<StripLabel>& labels, Group group, const FeederColumns& c,
                       bool dieselFuseOpens) {
    const wiring::GroupWiring& g = wiring::group(group);
    const wiring::Feeder& diesel = *g.dieselSide;
    const wiring::Feeder& wind = g.windSide;
    const std::string cell(g.cellWindow);
    const std::string fuses(g.fuseWindow);
    labels.push_back(
        {c.dieselSwitch, knifeSwitchCaption(diesel.knifeSwitch), c.dieselSwitchX, 68, cell});
    labels.push_back({c.windSwitch, knifeSwitchCaption(wind.knifeSwitch), c.windSwitchX, 68, cell});
    labels.push_back(
        {c.dieselStarter, starterCaption(diesel.starter), c.dieselStarterX, 162, cell});
    labels.push_back({c.windStarter, starterCaption(wind.starter), c.windStarterX, 162, cell});
    labels.push_back({c.dieselFuse, fuseCaption(diesel.fuse), c.dieselFuseX, 94,
                      dieselFuseOpens ? fuses : std::string(), false});
    labels.push_back({c.windFuse, fuseCaption(wind.fuse), c.windFuseX, 94, fuses, false});
}

}  // namespace zaryanka
