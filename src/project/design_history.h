// The design's undo history: the student's inputs after each change they made, in order, with
// the step the windows show now. A step is recorded only when the design differs from the one
// before it, so clicks and keys that change nothing leave no step; recording after an undo
// drops the steps that could have been redone, as editors do.
#pragma once

#include <cstddef>
#include <vector>

#include "project/project_file.h"

namespace zaryanka {

// Whether two designs differ in anything the student decided. A starter under automatic control
// is switched by the balance, not by the student, so its state is not part of the design here.
bool sameDesign(const project_file::Project& a, const project_file::Project& b);

class DesignHistory {
public:
    explicit DesignHistory(project_file::Project start);

    // The design as the windows hold it now; true when it became a new step.
    bool record(const project_file::Project& now);

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < steps_.size(); }
    // Moves one step back or forward and returns the design to restore.
    const project_file::Project& undo();
    const project_file::Project& redo();
    const project_file::Project& current() const { return steps_[at_]; }
    // What the windows hold after a restore replaces the step restored, so the next record
    // compares with what is really shown.
    void replaceCurrent(project_file::Project shown) { steps_[at_] = std::move(shown); }

    std::size_t size() const { return steps_.size(); }
    std::size_t position() const { return at_; }

private:
    std::vector<project_file::Project> steps_;
    std::size_t at_ = 0;
};

}  // namespace zaryanka
