#include "plant/consumers/equipment_instances.h"

namespace zaryanka {

namespace {

// The caption beside each symbol of the line 1 strip. Only the consumer's own name, its
// input-switch captions and (except in the garage) the fuse caption "ПП4" differ.
struct LineOneStripDifferences {
    // Filled by position in the calls below, and neighbouring fields share a type, so two swapped
    // numbers still compile and merely move captions.
    int cellFourX;
    const char* cellFourName;
    const char* cellFiveName;
    // Each caption stands just right of its blade on the consumer's own drop. The workshop's drop
    // is at x = 31, or 581 in the right block, which is drawn 550 further on; its captions are at
    // 41 and 593.
    int constSwitchX, constSwitchY;
    int varSwitchX, varSwitchY;
    // Must be 0, 1 or 2: it indexes the consumers of both wiring groups without a check and picks
    // the name that opens the input cell.
    int consumerDrop;
    int greenhouseNameX;  // left; the right one is 546 further
    int lineCaptionY, constLineCaptionX;
    bool fuseFourClickable;
};

// Starts with the two cell captions, then adds the devices of both cells, the input switches, the
// plain captions and the consumer names. The input cell's window is read from the f=const input
// alone and used for both switches, so the two inputs have to share that window.
std::vector<StripLabel> lineOneStripLabels(const LineOneStripDifferences& d) {
    const wiring::GroupWiring& constGroup = wiring::group(Group::Line1Const);
    const wiring::GroupWiring& varGroup = wiring::group(Group::Line1Var);
    const wiring::ConsumerInput& constInput = constGroup.consumers[d.consumerDrop];
    const wiring::ConsumerInput& varInput = varGroup.consumers[d.consumerDrop];
    const std::string inputCell(constInput.inputCellWindow);
    std::vector<StripLabel> labels = {
        {d.cellFourName, cellCaption(constGroup.cell), d.cellFourX, 4,
         std::string(constGroup.cellWindow)},
        {d.cellFiveName, cellCaption(varGroup.cell), 579, 4, std::string(varGroup.cellWindow)},
    };
    // Names and columns go in pairs: switches, starters, then fuses, with the diesel side before
    // the wind side. The columns 54 and 115 lie right of the branches drawn at x = 43 and x = 100.
    // The group must have a diesel side, because addDualCellLabels dereferences it.
    addDualCellLabels(labels, Group::Line1Const,
                      {"Label24", 54, "Label27", 115, "Label26", 54, "Label29", 115, "Label25", 54,
                       "Label28", 115},
                      d.fuseFourClickable);
    // The same cell shifted by 550 has its branches at 593 and 650, hence the columns 606 and 660.
    // The last argument is left at its default, so the diesel fuse opens its window here in every
    // instance.
    addDualCellLabels(labels, Group::Line1Var,
                      {"Label44", 606, "Label47", 660, "Label46", 606, "Label49", 660, "Label45",
                       606, "Label48", 660});
    labels.push_back({"Label36", knifeSwitchCaption(constInput.inputSwitch), d.constSwitchX,
                      d.constSwitchY, inputCell});
    labels.push_back({"Label37", knifeSwitchCaption(varInput.inputSwitch), d.varSwitchX,
                      d.varSwitchY, inputCell});
    // An empty target makes these captions plain text that opens nothing.
    labels.push_back({"Label30", "В-И1", 115, 120, {}});
    labels.push_back({"Label34", "ВЛ-1(f=const)", d.constLineCaptionX, d.lineCaptionY, {}});
    labels.push_back({"Label35", "ВЛ-1(f=var)", 650, d.lineCaptionY, {}});
    // The three consumers of line 1 under the drops; the window's own one opens its input cell.
    struct Name {
        // The same caption is shown twice, under the left and the right block, and each copy needs
        // its own control name.
        const char* left;
        const char* right;
        const char* caption;
        int x;
    };
    const Name names[3] = {{"Label21", "Label31", "Цех", 20},
                           {"Label22", "Label32", "Гараж", 54},
                           {"Label23", "Label33", "Теплица", d.greenhouseNameX}};
    // The row order must match the drop numbers, since i is compared with consumerDrop. For the
    // garage, drop 1, both "Гараж" captions at x = 54 and 600 open the input cell and the other
    // four open nothing.
    for (int i = 0; i < 3; ++i) {
        const std::string opens = i == d.consumerDrop ? inputCell : std::string();
        labels.push_back({names[i].left, names[i].caption, names[i].x, 263, opens});
        labels.push_back({names[i].right, names[i].caption, names[i].x + 546, 263, opens});
    }
    return labels;
}

}  // namespace

// The local static delays the wiring lookups until the first call instead of running them at
// program start.
const EquipmentInstance& workshopInstance() {
    static const EquipmentInstance instance{
        "TForm4",
        "Label1",
        "Мощность цеха",
        204,
        "Label20",
        420,
        "chex.jpg",
        208,
        48,
        345,
        217,
        false,
        "Label4",
        "Мощность нагрузки  (потребители с f=const), кВт.......",
        "Мощность нагрузки  (потребители с f=var), кВт....",
        "Label38",
        "Label39",
        297,
        309,
        311,
        337,
        357,
        {"1) Токарный станок..........................",
         "2) Фрезерный станок......................", "3) Сверлильный станок.................",
         "4) Наждак...............................................",
         "5) Сварочный транс-тор................",
         "6) Вентилятор.....................................",
         "7) Дополнительно 1.........................",
         "8) Дополнительно 2........................."},
        {"1) Обогреватели цеха................", "2) Освещение цеха ......................",
         "3) Дополнительно 1....................", "4) Дополнительно 2...................."},
        lineOneStripLabels({26, "Label2", "Label3", 41, 230, 593, 230, 0, 101, 192, 97, true}),
        0,
        false,
    };
    return instance;
}

// The only instance that passes false for fuseFourClickable, so its diesel-side fuse caption in
// the left cell is shown without a window to open.
const EquipmentInstance& garageInstance() {
    static const EquipmentInstance instance{
        "TForm5",
        "Label1",
        "Мощность гаража",
        191,
        "Label4",
        433,
        "garath.jpg",
        204,
        48,
        349,
        225,
        true,
        // Label4 is the garage's total and Label2, Label3 its state labels, so its heading
        // and its two cell captions carry names of their own.
        "Label50",
        "Мощность нагрузки  (потребители с f=const), кВт.",
        "Мощность нагрузки  (потребители с f=var). кВт.",
        "Label2",
        "Label3",
        297,
        308,
        310,
        337,
        357,
        {"1) Круглопильный станок.............", "2) Циркулярная пила........................",
         "3) Вентилятор ....................................",
         "4) Компрессор......................................",
         "5) Кран-балка.......................................",
         "6) дополнительно 1.........................",
         "7) дополнительно 2........................."},
        {"1) Обогреватели гаража........", "2) Освещение гаража................",
         "3) Дополнительно 1....................", "4) Дополнительно 2...................."},
        lineOneStripLabels({34, "Label42", "Label43", 81, 238, 634, 238, 1, 109, 192, 97, false}),
        1,
        false,
    };
    return instance;
}

const EquipmentInstance& greenhouseInstance() {
    static const EquipmentInstance instance{
        "TForm6",
        // Label1 is the greenhouse complex's f=const state label, so its title has another name.
        "Label50",
        "Мощность теплицы",
        178,
        "Label20",
        449,
        "tep.jpg",
        191,
        56,
        346,
        222,
        true,
        "Label4",
        "Мощность нагрузки  (потребители с f=const), кВт.",
        "Мощность нагрузки  (потребители с f=var), кВт.",
        "Label1",
        "Label38",
        305,
        316,
        318,
        353,
        373,
        {"1) Установки досвечивания.......", "2) Вентиляция.....................................",
         "3) Насос (установка полива).......", "4) Привод тележки (уст. пол.)....",
         "5) Дополнительно 1.........................",
         "6) Дополнительно 2........................."},
        {"1) Обогреватели теплиц........", "2) Освещение теплиц................",
         "3) Дополнительно 1....................", "4) Дополнительно 2...................."},
        lineOneStripLabels({26, "Label2", "Label3", 122, 230, 674, 230, 2, 101, 193, 105, true}),
        2,
        true,
    };
    return instance;
}

// A row is entered as rated power, then count. After the count comes the next row, then the first
// row of the f=var list, and an empty result means that entry ends here.
std::optional<EntryPosition> nextEntry(const EquipmentInstance& instance, EntryPosition from) {
    if (from.field == EquipmentField::RatedPower) {
        return EntryPosition{from.group, from.row, EquipmentField::Count};
    }
    const std::size_t rows = from.group == LoadGroup::Const ? instance.constCaptions.size()
                                                            : instance.varCaptions.size();
    // Rows count from 0. In an f=const list of 8 rows, row 6 leads to row 7, while row 7 gives 8 <
    // 8, which fails and falls through to the change of list.
    if (from.row + 1 < rows) {
        return EntryPosition{from.group, from.row + 1, EquipmentField::RatedPower};
    }
    // Only the f=const list can lead into the other one, and the flag stops it from doing so. The
    // size of the f=var list is not looked at here, so it needs at least one row.
    if (from.group == LoadGroup::Const && !instance.constListEndsAtClose) {
        return EntryPosition{LoadGroup::Var, 0, EquipmentField::RatedPower};
    }
    return std::nullopt;
}

}  // namespace zaryanka
