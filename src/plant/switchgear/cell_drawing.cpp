/*
 * Builds the picture of a switchgear or input cell as a flat list of shapes, appended back to
 * front so that later ones cover earlier ones. picture() is the way through: it takes the static
 * parts for the layout, puts the moving parts of the knife switches on top and adds those of the
 * starters last. The helpers append at pixel positions shifted by dx and keep no state. They
 * remove nothing, so a changed switch position needs a new list, not another call on the old one.
 */
#include "plant/switchgear/cell_drawing.h"

#include "plant/switchgear/cell_rules.h"

namespace zaryanka::cell_drawing {

using namespace drawing;

namespace {

constexpr Rgb kPhases[] = {palette::red, palette::green, palette::yellow};
// The blade edges below are these plus 2, so a blade at 177 to 181 sits centred in the bar at 175
// to 183.
constexpr int kPhaseLeft[] = {175, 199, 223};  // each bar 8 pixels wide
constexpr int kBladeLeft[] = {177, 201, 225};  // each blade 4 pixels wide
constexpr int kJawLeft = 172;                  // the fixed contacts, 24 pixels apart

void addPhases(Shapes& s, int dx, int top, int bottom) {
    for (int i = 0; i < 3; ++i) {
        s.push_back(rectangle(kPhaseLeft[i] + dx, top, kPhaseLeft[i] + 8 + dx, bottom, kPhases[i],
                              kPhases[i], 0));
    }
}

// Copper with a silver outline: jaws, clips and contacts.
Shape contact(int left, int top, int right, int bottom) {
    return rectangle(left, top, right, bottom, palette::copper, palette::silver);
}

void addMeter(Shapes& s, int dx, int dy) {
    s.push_back(rectangle(20 + dx, 40 + dy, 120 + dx, 140 + dy, palette::black));
    s.push_back(rectangle(25 + dx, 45 + dy, 115 + dx, 120 + dy, palette::white, palette::white, 0));
    s.push_back(ellipse(64 + dx, 125 + dy, 74 + dx, 135 + dy, palette::black));
}

void addCubicle(Shapes& s, int dx) {
    s.push_back(rectangle(150 + dx, 50, 270 + dx, 250, palette::white));
    addPhases(s, dx, 60, 80);
    addPhases(s, dx, 220, 240);
    // The insulating cross-bar of the knife switch and its fixed jaws.
    s.push_back(rectangle(160 + dx, 100, 250 + dx, 120, kFace));
    // Each jaw is a pair with a gap for the blade: for the first phase 172 to 177 and 181 to 186,
    // which leaves exactly the 177 to 181 of kBladeLeft.
    for (int k = 0; k < 3; ++k) {
        const int x = kJawLeft + 24 * k + dx;
        s.push_back(contact(x, 77, x + 5, 90));
        s.push_back(contact(x + 9, 77, x + 14, 90));
    }
    // The fuses: bodies, contacts above and below, clips.
    for (int k = 0; k < 3; ++k) {
        const int body = 170 + 24 * k + dx;
        const int blade = kBladeLeft[k] + dx;
        // The copper reaches one pixel into the fuse body, 171 against 170 and 199 against 200,
        // and goes in first so that the body covers the joint.
        s.push_back(rectangle(blade, 150, blade + 4, 171, palette::copper, palette::copper, 0));
        s.push_back(rectangle(blade, 199, blade + 4, 220, palette::copper, palette::copper, 0));
        s.push_back(rectangle(body, 170, body + 18, 200, palette::white));
        s.push_back(contact(body + 2, 147, body + 16, 160));
        s.push_back(contact(body + 2, 210, body + 16, 223));
    }
    // The operating shaft, its hub and the handle socket.
    s.push_back(rectangle(250 + dx, 107, 290 + dx, 113, palette::white));
    s.push_back(rectangle(249 + dx, 104, 255 + dx, 116, palette::white));
    s.push_back(rectangle(285 + dx, 105, 293 + dx, 116, kFace));
}

void addStarterPanel(Shapes& s, int dx) {
    s.push_back(rectangle(140 + dx, 300, 300 + dx, 400, palette::white));
    Shape coil = rectangle(150 + dx, 340, 260 + dx, 380, palette::black);
    coil.brush = Brush::Hatched;
    s.push_back(coil);
    // Added after the hatched coil, so the phase bars run visibly across it.
    addPhases(s, dx, 340, 390);
    for (int k = 0; k < 3; ++k) {
        const int x = kJawLeft + 24 * k + dx;
        s.push_back(contact(x, 334, x + 14, 345));
    }
}

}  // namespace

Shapes staticPicture(Layout layout) {
    Shapes s;
    addMeter(s, 0, 0);
    addMeter(s, 0, 110);
    if (layout == Layout::Input) {
        addMeter(s, 580, 0);
        addMeter(s, 580, 110);
    }
    addCubicle(s, 0);
    if (layout != Layout::Single) addCubicle(s, 230);
    if (layout != Layout::Input) addStarterPanel(s, 0);
    if (layout == Layout::Dual) addStarterPanel(s, 230);
    return s;
}

// Closed blades start at y 80, between jaws that span 77 to 90; open ones start at 105, clear of
// them.
void addKnifeSwitch(Shapes& s, int dx, bool closed) {
    if (closed) {
        for (int left : kBladeLeft) {
            s.push_back(
                rectangle(left + dx, 80, left + 4 + dx, 110, palette::copper, palette::copper, 0));
        }
        addPhases(s, dx, 105, 150);
        s.push_back(polygon({{285 + dx, 106}, {288 + dx, 67}, {289 + dx, 67}, {292 + dx, 106}},
                            palette::black));
        // This circle centres on (289, 59), the kHandleX and kUpperKnobY of the hit test, so they
        // must move together.
        s.push_back(ellipse(280 + dx, 50, 298 + dx, 68, palette::red));
    } else {
        addPhases(s, dx, 110, 150);
        for (int left : kBladeLeft) {
            s.push_back(
                rectangle(left + dx, 105, left + 4 + dx, 115, palette::copper, palette::copper, 0));
        }
        s.push_back(polygon({{285 + dx, 115}, {288 + dx, 154}, {289 + dx, 154}, {292 + dx, 115}},
                            palette::black));
        s.push_back(ellipse(280 + dx, 154, 298 + dx, 172, palette::red));
    }
}

void addStarter(Shapes& s, int dx, bool closed) {
    // Open, the moving contacts end at 330, 4 pixels above the fixed ones at 334; the shift takes
    // them to 335, so they meet.
    const int shift = closed ? 5 : 0;  // the moving bar drops 5 pixels onto the contacts
    addPhases(s, dx, 305, 322 + shift);
    s.push_back(rectangle(150 + dx, 315 + shift, 260 + dx, 325 + shift, palette::white));
    for (int k = 0; k < 3; ++k) {
        const int x = kJawLeft + 24 * k + dx;
        s.push_back(contact(x, 319 + shift, x + 14, 330 + shift));
    }
}

Shapes picture(const SwitchingState& state) {
    Shapes s = staticPicture(state.layout);
    constexpr int kOffsets[] = {0, cells::kSecondSideOffset};
    for (int side = 0; side < 2; ++side) {
        // This tests whether the part exists, not its position: a stored false still draws an open
        // switch, an empty value draws nothing. The layout is not compared, so the caller must
        // fill only the sides it has.
        if (state.knifeSwitchClosed[side])
            addKnifeSwitch(s, kOffsets[side], *state.knifeSwitchClosed[side]);
    }
    for (int side = 0; side < 2; ++side) {
        if (state.starterClosed[side]) addStarter(s, kOffsets[side], *state.starterClosed[side]);
    }
    return s;
}

}  // namespace zaryanka::cell_drawing
