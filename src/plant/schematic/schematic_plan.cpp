/*
 * Holds the coordinate tables of the village plan and hands them out as references or spans to
 * data that lives until the program ends. The static background is converted to a list of drawing
 * shapes, while the lines and parts of the groups stay plain geometry for the caller to colour.
 * The static plan, the group drawings and the diesel and charging feeders are built on first
 * request and then reused. The tables are tied together by coordinates alone, so moving a box or
 * building means moving the lines that end at it.
 */
#include "plant/schematic/schematic_plan.h"

#include <array>

namespace zaryanka::schematic {

namespace {

using P = Point;

// The pen comes before the fill here but after it in drawing::rectangle, so the two change places
// in the call; both are Rgb, and a mix-up would compile unnoticed.
drawing::Shape rect(Rect r, Rgb pen, Rgb fill) {
    return drawing::rectangle(r.left, r.top, r.right, r.bottom, fill, pen);
}

drawing::Shape polygon(std::span<const Point> points, Rgb pen, Rgb fill) {
    return drawing::polygon({points.begin(), points.end()}, fill, pen);
}

// Roads: dark grey fill and outline.
constexpr Rect kRoads[] = {
    {290, 4, 303, 532},   {303, 122, 688, 135}, {303, 215, 606, 228}, {593, 135, 606, 215},
    {303, 460, 632, 473}, {200, 380, 213, 485}, {90, 380, 200, 393},  {688, 113, 701, 140},
    {213, 380, 330, 393}, {580, 420, 593, 460},
};

// Building grounds: livestock complex, poultry house, workshop (two), garage, administrative
// building, greenhouse complex.
constexpr Rect kGrounds[] = {
    {317, 478, 740, 526}, {706, 30, 748, 200},  {84, 405, 188, 450},  {33, 340, 84, 450},
    {33, 462, 188, 520},  {208, 340, 278, 374}, {340, 284, 646, 412},
};

// The lines are laid out around this box: the generation feeders enter at its left edge x=180,
// groups 1 to 4 leave at the bottom edge y=170, groups 5 and 6 and the charging feeder at the
// right edge x=210.
constexpr Rect kDistributionBox{180, 140, 210, 170};
// Two pixels larger on each side than kChargingBox, so colouring the box leaves a silver rim.
constexpr Rect kChargingGround{242, 180, 278, 250};

// Nacelles: the front box and the two faces behind it; turbine 2 is turbine 1 80 px lower.
constexpr Rect kNacelleFront[] = {{70, 75, 102, 85}, {70, 155, 102, 165}};
constexpr std::array<Point, 4> kNacelleTop[] = {
    {P{70, 75}, P{90, 55}, P{121, 55}, P{102, 75}},
    {P{70, 155}, P{90, 135}, P{121, 135}, P{102, 155}},
};
// The right and bottom of the front box are exclusive: for turbine 1 they are 102 and 85, so this
// face starts from the box's last column 101 and last row 84.
constexpr std::array<Point, 4> kNacelleSide[] = {
    {P{101, 84}, P{101, 75}, P{121, 55}, P{121, 64}},
    {P{101, 164}, P{101, 155}, P{121, 135}, P{121, 144}},
};

constexpr Rect kDieselHousing{71, 250, 129, 289};

// Groups 5 and 6 each colour half of every house, and their part lists follow this order after
// their first entry; a house moved here must move in both.
constexpr Rect kHouses[] = {
    {310, 85, 350, 110},  {360, 80, 400, 110},  {410, 85, 450, 110},  {460, 80, 500, 110},
    {510, 85, 550, 110},  {560, 85, 600, 110},  {610, 80, 650, 110},  {660, 85, 700, 110},
    {310, 143, 350, 173}, {618, 143, 645, 183}, {360, 143, 400, 168}, {618, 190, 645, 227},
    {410, 143, 450, 168}, {654, 143, 694, 173}, {460, 143, 500, 168}, {558, 143, 587, 208},
    {510, 143, 550, 173}, {310, 183, 350, 208}, {360, 183, 400, 208}, {410, 178, 450, 208},
    {460, 183, 500, 208}, {510, 183, 550, 208}, {310, 240, 350, 265}, {360, 240, 400, 270},
    {410, 240, 450, 270}, {460, 240, 500, 265}, {510, 240, 550, 270}, {560, 240, 600, 265},
    {610, 240, 650, 265},
};

// Two-point lines of pen width 1, written as in the tables: taps from a feeder to a house.
void addTaps(std::vector<Polyline>& line, std::initializer_list<std::array<Point, 2>> taps) {
    for (const auto& t : taps) line.push_back({1, {t[0], t[1]}});
}

// Each f=var line runs 4 px beside the f=const line of the same route, as with the trunks at x=193
// and x=197, so the two can show different colours. A change of route has to be made in both
// groups.
std::vector<GroupDrawing> makeGroups() {
    std::vector<GroupDrawing> g(6);

    // Group 1: line 1, f=const.
    g[0].line = {
        {2, {P{193, 170}, P{193, 485}}},
        {2, {P{186, 485}, P{193, 485}}},
        {2, {P{82, 397}, P{343, 397}}},
        {2, {P{335, 397}, P{335, 300}}},
        {2, {P{335, 300}, P{343, 300}}},
        {2, {P{335, 345}, P{343, 345}}},
        {2, {P{307, 397}, P{307, 456}, P{576, 456}, P{576, 417}, P{625, 417}, P{625, 410}}},
        {2, {P{576, 417}, P{576, 410}}},
    };
    // Where parts of groups 1 and 2 meet they overlap by one pixel: the first greenhouse block
    // here ends at 460 exclusive and its neighbour in group 2 starts at 459, so column 459 takes
    // the colour painted last.
    g[0].consumers = {
        {Consumer::Greenhouse,
         {{344, 288, 460, 324},
          {344, 330, 460, 366},
          {344, 373, 460, 409},
          {552, 288, 593, 360},
          {600, 288, 641, 360}}},
        {Consumer::Workshop, {{80, 408, 120, 447}, {36, 343, 81, 447}}},
        {Consumer::Garage, {{36, 465, 120, 517}}},
    };

    // Group 2: line 1, f=var.
    g[1].line = {
        {2, {P{197, 170}, P{197, 489}}},
        {2, {P{186, 489}, P{197, 489}}},
        {2, {P{82, 401}, P{343, 401}}},
        {2, {P{331, 401}, P{331, 304}, P{343, 304}}},
        {2, {P{331, 349}, P{343, 349}}},
        {2, {P{311, 401}, P{311, 452}, P{572, 452}, P{572, 421}, P{621, 421}, P{621, 410}}},
        {2, {P{572, 421}, P{572, 410}}},
    };
    g[1].consumers = {
        {Consumer::Greenhouse,
         {{459, 288, 545, 324},
          {459, 330, 545, 366},
          {459, 373, 545, 409},
          {552, 359, 593, 409},
          {600, 359, 641, 409}}},
        {Consumer::Workshop, {{119, 408, 185, 447}}},
        {Consumer::Garage, {{119, 465, 185, 517}}},
    };

    // Group 3: line 3, f=const.
    g[2].line = {
        {2, {P{203, 170}, P{203, 280}, P{720, 280}, P{720, 197}, P{720, 481}}},
    };
    // The line above is a single stroke: it goes up to the lower edge of the poultry house at
    // y=197, then back down over itself to the livestock complex at y=481.
    g[2].consumers = {
        {Consumer::Poultry, {{709, 120, 745, 197}}},
        {Consumer::Livestock, {{575, 481, 736, 523}}},
    };

    // Group 4: line 3, f=var.
    g[3].line = {
        {2, {P{207, 170}, P{207, 276}, P{724, 276}}},
        {2, {P{724, 197}, P{724, 481}}},
    };
    g[3].consumers = {
        {Consumer::Poultry, {{709, 33, 745, 121}}},
        {Consumer::Livestock, {{321, 481, 576, 523}}},
    };

    // Group 5: line 2, f=const, with the taps to the f=const half of every house.
    auto& l5 = g[4].line;
    l5.push_back({2, {P{282, 114}, P{679, 114}}});
    // A tap from 110 to 143 crosses the trunk at y=114 and serves the house above and the house
    // below; one that starts or ends at 114 serves one side only.
    addTaps(l5, {{P{329, 110}, P{329, 143}},
                 {P{579, 110}, P{579, 114}},
                 {P{379, 110}, P{379, 143}},
                 {P{629, 110}, P{629, 114}},
                 {P{429, 110}, P{429, 143}},
                 {P{679, 110}, P{679, 114}},
                 {P{479, 110}, P{479, 143}},
                 {P{673, 114}, P{673, 143}},
                 {P{529, 110}, P{529, 143}}});
    l5.push_back({2, {P{282, 232}, P{629, 232}}});
    // At x=579 and x=629 the tap starts at the trunk, because the houses above are reached from
    // the side by the branch at x=610.
    addTaps(l5, {{P{329, 208}, P{329, 240}},
                 {P{579, 232}, P{579, 240}},
                 {P{379, 208}, P{379, 240}},
                 {P{629, 232}, P{629, 240}},
                 {P{429, 208}, P{429, 240}},
                 {P{479, 208}, P{479, 240}},
                 {P{529, 208}, P{529, 240}}});
    l5.push_back({2, {P{610, 162}, P{610, 232}}});
    addTaps(l5,
            {{P{610, 162}, P{618, 162}}, {P{610, 209}, P{618, 209}}, {P{610, 176}, P{587, 176}}});
    l5.push_back({2, {P{282, 114}, P{282, 360}}});
    addTaps(l5, {{P{275, 360}, P{282, 360}}});
    l5.push_back({2, {P{210, 155}, P{282, 155}}});
    // Halves of a house meet without overlap because right and bottom are exclusive: of the first
    // house, 310 to 350, this group takes 310 to 330 and group 6 takes 330 to 350. The houses at
    // x=618 and x=558 are split across their height instead.
    g[4].otherParts = {
        {211, 343, 275, 361},  // administrative building
        {310, 85, 330, 110},  {360, 80, 380, 110},  {410, 85, 430, 110},  {460, 80, 480, 110},
        {510, 85, 530, 110},  {560, 85, 580, 110},  {610, 80, 630, 110},  {660, 85, 680, 110},
        {310, 143, 330, 173}, {618, 143, 645, 163}, {360, 143, 380, 168}, {618, 190, 645, 210},
        {410, 143, 430, 168}, {674, 143, 694, 173}, {460, 143, 480, 168}, {558, 175, 587, 208},
        {510, 143, 530, 173}, {310, 183, 330, 208}, {360, 183, 380, 208}, {410, 178, 430, 208},
        {460, 183, 480, 208}, {510, 183, 530, 208}, {310, 240, 330, 265}, {360, 240, 380, 270},
        {410, 240, 430, 270}, {460, 240, 480, 265}, {510, 240, 530, 270}, {560, 240, 580, 265},
        {610, 240, 630, 265},
    };

    // Group 6: line 2, f=var, with the taps to the f=var half of every house.
    auto& l6 = g[5].line;
    l6.push_back({2, {P{286, 118}, P{681, 118}}});
    // Taps are shifted by 2 px, not 4, so that 329 and 331 fall on either side of the first
    // house's dividing line x=330.
    addTaps(l6, {{P{331, 110}, P{331, 143}},
                 {P{581, 110}, P{581, 118}},
                 {P{381, 110}, P{381, 143}},
                 {P{631, 110}, P{631, 118}},
                 {P{431, 110}, P{431, 143}},
                 {P{681, 110}, P{681, 118}},
                 {P{481, 110}, P{481, 143}},
                 {P{675, 114}, P{675, 143}},
                 {P{531, 110}, P{531, 143}}});
    l6.push_back({2, {P{286, 236}, P{631, 236}}});
    addTaps(l6, {{P{331, 208}, P{331, 240}},
                 {P{581, 236}, P{581, 240}},
                 {P{381, 208}, P{381, 240}},
                 {P{631, 236}, P{631, 240}},
                 {P{431, 208}, P{431, 240}},
                 {P{481, 208}, P{481, 240}},
                 {P{531, 208}, P{531, 240}}});
    l6.push_back({2, {P{614, 165}, P{614, 236}}});
    // The height of a side tap picks the half: y=174 lies in this group's part of the house at
    // x=558, which ends at 175, while group 5 taps the same house at y=176.
    addTaps(l6,
            {{P{614, 164}, P{618, 164}}, {P{614, 211}, P{618, 211}}, {P{614, 174}, P{587, 174}}});
    l6.push_back({2, {P{286, 118}, P{286, 362}}});
    addTaps(l6, {{P{275, 362}, P{286, 362}}});
    l6.push_back({2, {P{210, 159}, P{286, 159}}});
    // The first part begins at row 360, which is also the last row of the administrative
    // building's part in group 5, so the group painted later colours that row.
    g[5].otherParts = {
        {211, 360, 275, 371},  // street lighting
        {330, 85, 350, 110},  {380, 80, 400, 110},  {430, 85, 450, 110},  {480, 80, 500, 110},
        {530, 85, 550, 110},  {580, 85, 600, 110},  {630, 80, 650, 110},  {680, 85, 700, 110},
        {330, 143, 350, 173}, {618, 163, 645, 183}, {380, 143, 400, 168}, {618, 210, 645, 227},
        {430, 143, 450, 168}, {654, 143, 674, 173}, {480, 143, 500, 168}, {558, 143, 587, 175},
        {530, 143, 550, 173}, {330, 183, 350, 208}, {380, 183, 400, 208}, {430, 178, 450, 208},
        {480, 183, 500, 208}, {530, 183, 550, 208}, {330, 240, 350, 265}, {380, 240, 400, 270},
        {430, 240, 450, 270}, {480, 240, 500, 265}, {530, 240, 550, 270}, {580, 240, 600, 265},
        {630, 240, 650, 265},
    };
    return g;
}

drawing::Shapes makeStaticPlan() {
    drawing::Shapes plan;
    // The outline has the colour of the fill, so crossing roads show no seam; likewise the
    // workshop's two grounds, which meet at x=84, look like one area.
    for (const Rect& r : kRoads) plan.push_back(rect(r, palette::darkGrey, palette::darkGrey));
    for (const Rect& r : kGrounds) plan.push_back(rect(r, palette::silver, palette::silver));
    plan.push_back(rect(kDistributionBox, palette::black, palette::silver));
    plan.push_back(rect(kChargingGround, palette::silver, palette::silver));
    for (int t = 0; t < 2; ++t) {
        plan.push_back(rect(kNacelleFront[t], palette::black, palette::silver));
        plan.push_back(polygon(kNacelleTop[t], palette::black, palette::silver));
        plan.push_back(polygon(kNacelleSide[t], palette::black, palette::silver));
    }
    plan.push_back(rect(kDieselHousing, palette::black, palette::silver));
    for (const Rect& r : kHouses) plan.push_back(rect(r, palette::black, palette::silver));
    return plan;
}

constexpr LabelSpec kGenerationReadouts[] = {
    {"Label6", "0 м/сек", 204, 7, LabelFont::Display, palette::aqua},
    {"Label7", "0 кВт", 7, 7, LabelFont::Display, palette::yellow},
    {"Label8", "0 кВт", 7, 137, LabelFont::Display, palette::fuchsia},
};

// The readouts stand on the parts their groups colour: Label1 at 47, 413 lies in group 1's
// workshop part, Label36 at 125, 413 in group 2's. Label5 and Label31 together form the charging
// station's readout, power above unit.
constexpr LabelSpec kLoadReadouts[] = {
    {"Label1", "gr1", 47, 413},    {"Label36", "gr1v", 125, 413}, {"Label25", "gr1", 47, 472},
    {"Label38", "gr1v", 125, 472}, {"Label26", "gr1", 392, 303},  {"Label37", "gr1v", 480, 303},
    {"Label2", "gr2", 524, 33},    {"Label3", "gr3", 524, 50},    {"Label29", "gr2", 224, 344},
    {"Label35", "gr7c", 716, 133}, {"Label58", "gr7v", 716, 57},  {"Label28", "gr8c", 597, 485},
    {"Label63", "gr8v", 383, 486}, {"Label5", "gr5", 248, 190},   {"Label31", "", 247, 203},
};

// Marks are shown and hidden by label name, so a name changed here must also change in the wiring
// or display code that refers to it.
constexpr LabelSpec kMarks[] = {
    {"Label21", "НЕ ВЫБ.", 122, 44, LabelFont::Mark},
    {"Label49", "НЕ ВЫБ.", 122, 125, LabelFont::Mark},
    {"Label50", "НЕ ВЫБ.", 72, 234, LabelFont::Mark},
    {"Label53", "НЕ ВЫБ.", 225, 425, LabelFont::Mark},
    {"Label55", "НЕ ВЫБ.", 219, 132, LabelFont::Mark},
    {"Label59", "НЕ ВЫБ.", 663, 234, LabelFont::Mark},
    {"Label46", "Отк.", 135, 31, LabelFont::Mark},
    {"Label47", "Отк.", 135, 112, LabelFont::Mark},
    {"Label48", "Отк.", 104, 219, LabelFont::Mark},
    {"Label22", "Отк.", 41, 352, LabelFont::Mark},
    {"Label41", "Отк.", 162, 431, LabelFont::Mark},
    {"Label39", "Отк.", 76, 496, LabelFont::Mark},
    {"Label42", "Отк.", 154, 496, LabelFont::Mark},
    {"Label40", "Отк.", 354, 292, LabelFont::Mark},
    {"Label43", "Отк.", 465, 292, LabelFont::Mark},
    {"Label56", "Отк.", 721, 178, LabelFont::Mark},
    {"Label61", "Отк.", 715, 36, LabelFont::Mark},
    {"Label57", "Отк.", 691, 501, LabelFont::Mark},
    {"Label62", "Отк.", 329, 489, LabelFont::Mark},
    {"Label44", "Отк.", 569, 34, LabelFont::Mark},
    {"Label45", "Отк.", 569, 53, LabelFont::Mark},
};

// An entry that stops after the window name is non-modal and sets no focus. A caption broken over
// two lines is two labels, and both must carry the same window, mode and focus, as Label30 and
// Label10 do.
constexpr NavigationSpec kNavigation[] = {
    {{"Label9", "Промышленный сектор", 23, 318}, "Form2", Showing::Modal},
    {{"Label17", "Цех", 94, 358}, "Form4"},
    {{"Label18", "Гараж", 201, 493}, "Form5"},
    {{"Label13", "Теплич. ", 651, 294}, "Form6"},
    {{"Label14", "комплекс", 648, 307}, "Form6"},
    {{"Label15", "Жилой сектор", 365, 33}, "Form3"},
    {{"Label19", "f - const", 470, 33}, "Form3"},
    {{"Label20", "f - var", 477, 50}, "Form3"},
    {{"Label30", "Админис.", 217, 311}, "Form3", Showing::NonModal, FocusAfter::AdminBuilding},
    {{"Label10", "здание", 224, 324}, "Form3", Showing::NonModal, FocusAfter::AdminBuilding},
    {{"Label4", "Освещение", 209, 86}, "Form3", Showing::NonModal, FocusAfter::StreetLighting},
    {{"Label11", "Птичник", 689, 7}, "Form7"},
    {{"Label12", "Животноводчес.", 608, 442}, "Form8"},
    {{"Label16", "комплекс", 638, 455}, "Form8"},
    {{"Label24", "ЗРС", 251, 162}, "Form11"},
    {{"Label32", "ВЭУ 1", 122, 15}, "Form12"},
    {{"Label33", "ВЭУ 2", 122, 96}, "Form13"},
    {{"Label34", "ДЭГ", 72, 216}, "Form14"},
    {{"Label23", "РУ", 185, 122}, "Form15", Showing::Modal},
    {{"Label51", "Линия 1", 219, 408}, "Ln1"},
    {{"Label54", "Линия 2", 217, 115}, "Ln2"},
    {{"Label27", "Линия 3", 656, 217}, "Ln3"},
};

// Both feeders and the diesel feeder enter the distribution box 5 px apart, at y=150, 155 and 160.
// They share the column x=165 without overlapping: turbine 1 comes down it to 150, the diesel line
// comes up it to 160.
const Polyline kTurbineFeeders[] = {
    {2, {P{95, 52}, P{95, 66}, P{110, 66}, P{110, 76}, P{165, 76}, P{165, 150}, P{180, 150}}},
    {2, {P{96, 132}, P{96, 145}, P{110, 145}, P{110, 155}, P{180, 155}}},
};

}  // namespace

const drawing::Shapes& staticPlan() {
    // The local static is built once, on the first call, so repaints reuse the same list and the
    // returned reference stays valid.
    static const drawing::Shapes plan = makeStaticPlan();
    return plan;
}

const GroupDrawing& groupDrawing(int group) {
    static const std::vector<GroupDrawing> groups = makeGroups();
    // at() enforces the range 1 to 6: group 0 wraps to a huge unsigned index and group 7 gives
    // index 6, and both throw std::out_of_range.
    return groups.at(static_cast<std::size_t>(group - 1));
}

const Polyline& turbineFeeder(int turbine) {
    // Only 2 selects the second feeder; any other number gives the first.
    return kTurbineFeeders[turbine == 2 ? 1 : 0];
}

const std::vector<Polyline>& dieselFeeder() {
    static const std::vector<Polyline> feeder = {
        {2, {P{95, 267}, P{129, 267}}},
        {2, {P{129, 267}, P{165, 267}, P{165, 160}, P{180, 160}}},
    };
    return feeder;
}

const Polyline& chargingFeeder() {
    static const Polyline feeder{2, {P{210, 164}, P{246, 164}, P{246, 180}}};
    return feeder;
}

// This span and the ones below view the constant tables above and own nothing, so callers may keep
// them for the whole run.
std::span<const LabelSpec> generationReadouts() {
    return kGenerationReadouts;
}
std::span<const LabelSpec> loadReadouts() {
    return kLoadReadouts;
}
std::span<const LabelSpec> marks() {
    return kMarks;
}
std::span<const NavigationSpec> navigation() {
    return kNavigation;
}

}  // namespace zaryanka::schematic
