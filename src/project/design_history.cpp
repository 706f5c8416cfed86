/*
 * Whole project copies sit in one vector with an index to the shown one; the constructor stores
 * the first, so the index is valid from the start.
 */
#include "project/design_history.h"

#include <utility>

namespace zaryanka {

namespace {
project_file::Project withoutAutomaticStarters(project_file::Project p) {
    for (project_file::CellSwitching& cell : p.cells) {
        // Clears the flags only in the by-value copy, so recorded steps keep their real starter
        // states.
        if (!cell.manualControl) cell.starterOn = {false, false};
    }
    return p;
}
}  // namespace

bool sameDesign(const project_file::Project& a, const project_file::Project& b) {
    return withoutAutomaticStarters(a) == withoutAutomaticStarters(b);
}

DesignHistory::DesignHistory(project_file::Project start) {
    steps_.push_back(std::move(start));
}

bool DesignHistory::record(const project_file::Project& now) {
    if (sameDesign(now, steps_[at_])) return false;
    // With five steps and at_ = 2, indices 3 and 4 are dropped and the new step becomes index 3.
    steps_.resize(at_ + 1);
    steps_.push_back(now);
    at_ = steps_.size() - 1;
    return true;
}

const project_file::Project& DesignHistory::undo() {
    // At the oldest step the index stays at 0, since decrementing the unsigned value would wrap.
    if (canUndo()) --at_;
    return steps_[at_];
}

const project_file::Project& DesignHistory::redo() {
    if (canRedo()) ++at_;
    return steps_[at_];
}

}  // namespace zaryanka
