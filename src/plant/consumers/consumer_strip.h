// The schematic strip of a consumer window: the switchgear cells that feed its line, drawn
// as fixed shapes, and the captions beside them, most of which open a window. Plain data, so
// that what is drawn and what a caption opens can be checked without a display.
#pragma once

#include <string>
#include <vector>

#include "plant/wiring.h"

#include "common/shapes.h"

namespace zaryanka {

// A caption of the strip. opens is the reference name of the window a click shows
// non-modally ("jch4", "Pr4i5", "JchSex"), or nullptr for a caption that only names a thing.
// The fuse captions open their window without the hand cursor.
struct StripLabel {
    const char* name;
    std::string caption;
    int x, y;
    std::string opens;  // empty: the caption opens nothing
    bool handCursor = true;
};

// Captions of a cell's devices as the consumer windows write them (a Latin P for the knife
// switches), built from the plant's wiring so they name what the cell really switches.
std::string cellCaption(int cellNumber);          // "(Ячейка №4)"
std::string knifeSwitchCaption(int knifeSwitch);  // "P4"
std::string starterCaption(int starter);          // "КМ4"
std::string fuseCaption(int fuse);                // "ПП4"
// The strip labels of a two-starter cell: its knife switches, starters and fuses at the
// given columns (diesel side, wind side), all opening the cell but the fuses, which open the
// fuse window without the hand cursor. The fuse of the diesel side opens its window only if
// dieselFuseOpens.
struct FeederColumns {
    const char* dieselSwitch;
    int dieselSwitchX;
    const char* windSwitch;
    int windSwitchX;
    const char* dieselStarter;
    int dieselStarterX;
    const char* windStarter;
    int windStarterX;
    const char* dieselFuse;
    int dieselFuseX;
    const char* windFuse;
    int windFuseX;
};
void addDualCellLabels(std::vector<StripLabel>& labels, Group group, const FeederColumns& columns,
                       bool dieselFuseOpens = true);

// Workshop, garage, greenhouse complex: cells 4 and 5 feeding line 1 with its three drops
// (x = 31, 71, 111 on the left); the consumer's own drop (0, 1 or 2) carries its input switch.
drawing::Shapes lineOneStrip(int consumerDrop);

// Poultry house, livestock complex: cells 9 and 10 feeding line 3 with two drops.
drawing::Shapes lineThreeStrip(int consumerDrop);

// Residential sector: cell 6 (f=const, through В-И2) above cell 7 (f=var) on the right.
drawing::Shapes lineTwoStrip();

}  // namespace zaryanka
