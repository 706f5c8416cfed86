// What tells the poultry house and the livestock complex windows apart.
#pragma once

#include <vector>

#include "plant/consumers/consumer_strip.h"

namespace zaryanka {

struct FarmInstance {
    const char* titleText;
    int titleX;
    int valueX;  // the switched-on total, Label20
    const char* picture;
    std::vector<StripLabel> stripLabels;
    int consumerDrop;  // 0 poultry house, 1 livestock complex
};

const FarmInstance& poultryInstance();
const FarmInstance& livestockInstance();

}  // namespace zaryanka
