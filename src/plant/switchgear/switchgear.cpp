/*
 * Builds one object for each row of the wiring tables, hands them out by number or consumer, and
 * tells listeners when the switch positions differ from the last look. The tick here reaches the
 * single cells alone and does not look at the switches, so noticeSwitching needs its own call. A
 * Listening removes its listener when destroyed and holds a plain pointer to the switchgear, so it
 * must not outlive it.
 */
#include "plant/switchgear/switchgear.h"

#include <utility>

#include "plant/wiring.h"

namespace zaryanka {

Switchgear::Switchgear(ProjectState& state, Dialogs& dialogs, char decimalSeparator)
    : state_(state) {
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (c.kind == wiring::CellKind::Dual) {
            dual_.push_back(std::make_unique<DualCell>(state, dialogs, c.number, decimalSeparator));
        } else {
            single_.push_back(
                std::make_unique<SingleCell>(state, dialogs, c.number, decimalSeparator));
        }
    }
    for (const wiring::InputCellWiring& c : wiring::inputCells()) {
        input_.push_back(std::make_unique<InputCell>(state, c.consumer, decimalSeparator));
    }
}

SingleCell& Switchgear::singleCell(int cellNumber) {
    for (const auto& c : single_) {
        if (c->number() == cellNumber) return *c;
    }
    // A number that belongs to no single cell, 4 for instance, ends here with the first one built,
    // cell 1 by the table's order.
    return *single_.front();
}

DualCell& Switchgear::dualCell(int cellNumber) {
    for (const auto& c : dual_) {
        if (c->number() == cellNumber) return *c;
    }
    return *dual_.front();
}

InputCell& Switchgear::inputCell(Consumer consumer) {
    for (const auto& c : input_) {
        if (c->consumer() == consumer) return *c;
    }
    return *input_.front();
}

void Switchgear::tick() {
    for (const auto& c : single_) c->tick();
}

// The source gives up its pointer, so its destructor drops nothing.
Switchgear::Listening::Listening(Listening&& other) noexcept
    : gear_(std::exchange(other.gear_, nullptr)), id_(other.id_) {}

Switchgear::Listening& Switchgear::Listening::operator=(Listening&& other) noexcept {
    if (this != &other) {
        if (gear_ != nullptr) gear_->drop(id_);
        gear_ = std::exchange(other.gear_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

Switchgear::Listening::~Listening() {
    if (gear_ != nullptr) gear_->drop(id_);
}

Switchgear::Listening Switchgear::listen(std::function<void()> moved) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(moved)});
    return Listening(this, id);
}

void Switchgear::drop(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Switchgear::noticeSwitching() {
    const marks::SwitchPositions now = marks::switchPositions(state_);
    // Before the first look seen_ is empty and equals no positions, so the first call notifies.
    if (seen_ == now) return;
    seen_ = now;
    // By id, looked up each time: a listener may stop listening while another is told.
    std::vector<int> ids;
    for (const Listener& l : listeners_) ids.push_back(l.id);
    for (const int id : ids) {
        for (const Listener& l : listeners_) {
            if (l.id == id) {
                // Copied because the call may drop this very listener, which would destroy the
                // function while it runs.
                const std::function<void()> moved = l.moved;
                moved();
                break;
            }
        }
    }
}

}  // namespace zaryanka
