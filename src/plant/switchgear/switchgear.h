// The plant's switchgear: the ten cells and the five input cells with their rules, whether a
// window shows them or not. What must go on in time among them runs on the program's tick, and
// whoever shows the switches' marks is told when a knife switch or an input switch moved, so
// no window has to watch the cells for another.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/dialogs.h"
#include "plant/project_state.h"
#include "plant/switch_marks.h"
#include "plant/switchgear/dual_cell.h"
#include "plant/switchgear/input_cell.h"
#include "plant/switchgear/single_cell.h"

namespace zaryanka {

class Switchgear {
public:
    Switchgear(ProjectState& state, Dialogs& dialogs, char decimalSeparator);
    Switchgear(const Switchgear&) = delete;
    Switchgear& operator=(const Switchgear&) = delete;

    // By cell number: 1, 2, 3, 7, 8 single, 4, 5, 6, 9, 10 dual.
    SingleCell& singleCell(int cellNumber);
    DualCell& dualCell(int cellNumber);
    InputCell& inputCell(Consumer consumer);

    // Every 100 ms: the turbine cells' power rule, which runs while their window is open
    // (their blocks say so; the window itself need not be there for it).
    void tick();

    // Kept while a view wants to hear of the switches; dropping it ends the listening.
    class Listening {
    public:
        Listening() = default;
        Listening(Listening&& other) noexcept;
        Listening& operator=(Listening&& other) noexcept;
        ~Listening();

    private:
        friend class Switchgear;
        Listening(Switchgear* gear, int id) : gear_(gear), id_(id) {}
        Switchgear* gear_ = nullptr;
        int id_ = 0;
    };
    // The listener is called each time the switches are seen in other positions than last.
    [[nodiscard]] Listening listen(std::function<void()> moved);
    // Looks at the switches now (after a switching operation, and on every tick) and tells
    // the listeners if they moved since the last look.
    void noticeSwitching();
    // How the switches stood at the last look (none before the first).
    const std::optional<marks::SwitchPositions>& lastSeen() const { return seen_; }

private:
    void drop(int id);

    ProjectState& state_;
    std::vector<std::unique_ptr<SingleCell>> single_;
    std::vector<std::unique_ptr<DualCell>> dual_;
    std::vector<std::unique_ptr<InputCell>> input_;
    std::optional<marks::SwitchPositions> seen_;
    struct Listener {
        int id;
        std::function<void()> moved;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace zaryanka
