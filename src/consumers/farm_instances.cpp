#include "consumers/farm_instances.h"

namespace zaryanka {

namespace {

// The strip captions of cells 9 and 10; only the input cell, its switch captions and the
// consumer names differ between the two windows.
std::vector<StripLabel> lineThreeStripLabels(const char* inputCell, const char* constSwitch,
                                             const char* varSwitch, int varSwitchX, int namesY,
                                             int consumerDrop) {
    std::vector<StripLabel> labels = {
        {"Label2", "(Ячейка №9)", 34, 4, "jch9"},
        {"Label24", "P18", 54, 68, "jch9"},
        {"Label27", "P19", 115, 68, "jch9"},
        {"Label26", "КМ18", 54, 162, "jch9"},
        {"Label29", "КМ19", 115, 162, "jch9"},
        {"Label25", "ПП18", 54, 94, "Pr18i19", false},
        {"Label28", "ПП19", 115, 94, "Pr18i19", false},
        {"Label3", "(Ячейка №10)", 579, 4, "jch10"},
        {"Label44", "P20", 606, 68, "jch10"},
        {"Label47", "P21", 652, 68, "jch10"},
        {"Label46", "КМ20", 606, 162, "jch10"},
        {"Label49", "КМ21", 660, 162, "jch10"},
        {"Label45", "ПП20", 606, 94, "Pr20i21", false},
        {"Label48", "ПП21", 652, 94, "Pr20i21", false},
        {"Label36", constSwitch, 49, 230, inputCell},
        {"Label37", varSwitch, varSwitchX, 230, inputCell},
        {"Label30", "В-И3", 115, 128},
        {"Label34", "ВЛ-3(f=const)", 105, 196},
        {"Label35", "ВЛ-3(f=var)", 650, 193},
    };
    // Drop 0 is the poultry house and drop 1 the livestock complex, so this flag settles which
    // pair of name captions carries the window's own input cell.
    const bool poultry = consumerDrop == 0;
    labels.push_back({"Label4", "Птичник", 12, namesY, poultry ? inputCell : nullptr});
    labels.push_back({"Label5", "Птичник", 565, namesY, poultry ? inputCell : nullptr});
    labels.push_back({"Label6", "Жив. комплекс", 85, namesY, poultry ? nullptr : inputCell});
    labels.push_back({"Label9", "Жив. комплекс", 630, namesY, poultry ? nullptr : inputCell});
    return labels;
}

}  // namespace

// The drop is given twice, to the caption helper and as the table's last value, and the two must
// agree: the first decides the name captions, the second is what FarmWindow uses for the backdrop
// and to find its consumer on closing.
const FarmInstance& poultryInstance() {
    static const FarmInstance instance{"Нагрузка птичника",
                                       192,
                                       444,
                                       "cock.jpg",
                                       lineThreeStripLabels("JchPti", "P22", "P23", 600, 263, 0),
                                       0};
    return instance;
}

const FarmInstance& livestockInstance() {
    static const FarmInstance instance{"Нагрузка жив.комплекса",
                                       137,
                                       465,
                                       "horse.jpg",
                                       lineThreeStripLabels("jchHor", "P24", "P25", 668, 271, 1),
                                       1};
    return instance;
}

}  // namespace zaryanka
