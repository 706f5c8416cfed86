/*
 * Keeps the wire data in one array in list order, so that a list index is the array position plus
 * one. The lookups and both item builders read this array, and the builders put a removal entry
 * before the wires and a blank line after them.
 */
#include "plant/protection/wire_table.h"

namespace zaryanka::wires {

namespace {

// "E25" is written with the Latin E; every other "А" is Cyrillic.
constexpr Wire kWires[] = {
    {"Провод марки А16   (Iд.доп=105 А)", "Провод марки А16    ", 16, 105, 1.95, 0.354, "S=16"},
    {"Провод марки E25   (Iд.доп=135 А)", "Провод марки E25    ", 25, 135, 1.25, 0.339, "S=25"},
    {"Провод марки А35   (Iд.доп=170 А)", "Провод марки А35    ", 35, 170, 0.89, 0.33, "S=35"},
    {"Провод марки А50   (Iд.доп=215 А)", "Провод марки А50    ", 50, 215, 0.625, 0.317, "S=50"},
    {"Провод марки А70   (Iд.доп=265 А)", "Провод марки А70    ", 70, 265, 0.447, 0.307, "S=70"},
    {"Провод марки А95   (Iд.доп=320 А)", "Провод марки А95    ", 95, 320, 0.329, 0.297, "S=95"},
};

}  // namespace

std::span<const Wire> table() {
    return kWires;
}

// Index 3 gives kWires[2], the 35 mm² wire; -1, 0 and 7 lie outside 1 to 6 and give nullptr, so
// test the result before use.
const Wire* wireAt(int listIndex) {
    if (listIndex < kFirstWire || listIndex > kLastWire) return nullptr;
    return &kWires[listIndex - kFirstWire];
}

// Returns a list index, not an array position: section 50 gives 4.
std::optional<int> indexOfSection(int section) {
    for (int i = kFirstWire; i <= kLastWire; ++i) {
        if (kWires[i - kFirstWire].section == section) return i;
    }
    return std::nullopt;
}

std::vector<std::string> phaseItems(CircuitKind kind) {
    std::vector<std::string> items{"Убрать линию "};
    for (const Wire& w : kWires) items.emplace_back(w.phaseItem);
    items.push_back(std::string(kind == CircuitKind::Const ? 76 : 71, ' ') + ".");
    return items;
}

std::vector<std::string> neutralItems() {
    std::vector<std::string> items{"Провод убран "};
    for (const Wire& w : kWires) items.emplace_back(w.neutralItem);
    items.emplace_back(20, ' ');
    return items;
}

}  // namespace zaryanka::wires
