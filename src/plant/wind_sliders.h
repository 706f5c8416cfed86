// The two wind-speed sliders as the project model keeps them: the schematic's and the
// distribution device window's, each a position and a maximum in tenths of m/s. The engine
// sets their ranges and reads their positions here; the windows' sliders show them.
#pragma once

#include <algorithm>

namespace zaryanka {

// One slider, kept as a slider keeps itself: its range runs from 0 to its maximum, and the
// position never leaves it.
class WindSlider {
public:
    int position() const { return position_; }
    int maximum() const { return maximum_; }

    // A maximum below the position pulls the position back; that is not a move. A range
    // cannot end below its start, so a negative maximum gives the slider that cannot move.
    void setMaximum(int maximum) {
        maximum_ = std::max(0, maximum);
        position_ = std::min(position_, maximum_);
    }
    // The position is held within the range. Returns whether the slider moved.
    bool setPosition(int position) {
        position = std::clamp(position, 0, maximum_);
        if (position == position_) return false;
        position_ = position;
        return true;
    }

private:
    int position_ = 0;
    int maximum_ = 0;
};

struct WindSliders {
    WindSlider main;          // the schematic's
    WindSlider distribution;  // the distribution device window's
};

}  // namespace zaryanka
