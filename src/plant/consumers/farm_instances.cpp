/*
 * Builds the fixed layout of two windows, each on first use, and hands out a reference to that
 * same object from then on. One helper lays out the whole caption strip; its arguments carry what
 * differs there: the x of Label37, the y of the four consumer names and the index of the window's
 * own consumer. That index is also stored as consumerDrop, so both places in an instance must hold
 * the same number.
 */
#include "plant/consumers/farm_instances.h"

namespace zaryanka {

namespace {

// The strip captions of cells 9 and 10; only the consumer (its input cell and switch
// captions), the column of its f=var switch and the names' row differ between the windows.
std::vector<StripLabel> lineThreeStripLabels(int varSwitchX, int namesY, int consumerDrop) {
    const wiring::GroupWiring& constGroup = wiring::group(Group::Line3Const);
    const wiring::GroupWiring& varGroup = wiring::group(Group::Line3Var);
    // One index serves both groups, so a consumer must stand at the same position in the f=const
    // and the f=var wiring.
    const wiring::ConsumerInput& constInput = constGroup.consumers[consumerDrop];
    const wiring::ConsumerInput& varInput = varGroup.consumers[consumerDrop];
    // Taken from the f=const input but used for the f=var labels as well: both switches of a
    // consumer belong to one input cell.
    const std::string inputCell(constInput.inputCellWindow);
    std::vector<StripLabel> labels = {
        {"Label2", cellCaption(constGroup.cell), 34, 4, std::string(constGroup.cellWindow)},
        {"Label3", cellCaption(varGroup.cell), 579, 4, std::string(varGroup.cellWindow)},
    };
    addDualCellLabels(labels, Group::Line3Const,
                      {"Label24", 54, "Label27", 115, "Label26", 54, "Label29", 115, "Label25", 54,
                       "Label28", 115});
    addDualCellLabels(labels, Group::Line3Var,
                      {"Label44", 606, "Label47", 652, "Label46", 606, "Label49", 660, "Label45",
                       606, "Label48", 652});
    labels.push_back({"Label36", knifeSwitchCaption(constInput.inputSwitch), 49, 230, inputCell});
    labels.push_back(
        {"Label37", knifeSwitchCaption(varInput.inputSwitch), varSwitchX, 230, inputCell});
    labels.push_back({"Label30", "В-И3", 115, 128, {}});
    labels.push_back({"Label34", "ВЛ-3(f=const)", 105, 196, {}});
    labels.push_back({"Label35", "ВЛ-3(f=var)", 650, 193, {}});
    // Each consumer is named twice, once per group. Only the window's own pair carries the input
    // cell: index 0 gives it to Label4 and Label5, index 1 to Label6 and Label9.
    const bool poultry = consumerDrop == 0;
    const std::string none;
    labels.push_back({"Label4", "Птичник", 12, namesY, poultry ? inputCell : none});
    labels.push_back({"Label5", "Птичник", 565, namesY, poultry ? inputCell : none});
    labels.push_back({"Label6", "Жив. комплекс", 85, namesY, poultry ? none : inputCell});
    labels.push_back({"Label9", "Жив. комплекс", 630, namesY, poultry ? none : inputCell});
    return labels;
}

}  // namespace

const FarmInstance& poultryInstance() {
    // Label37 stands at x = 600 and the names at y = 263; the livestock window has 668 and 271.
    static const FarmInstance instance{
        "Нагрузка птичника", 192, 444, "cock.jpg", lineThreeStripLabels(600, 263, 0), 0};
    return instance;
}

const FarmInstance& livestockInstance() {
    static const FarmInstance instance{"Нагрузка жив.комплекса",          137, 465, "horse.jpg",
                                       lineThreeStripLabels(668, 271, 1), 1};
    return instance;
}

}  // namespace zaryanka
