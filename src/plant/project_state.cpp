#include "plant/project_state.h"

namespace zaryanka {

// Every block starts zeroed by its member initialisers; this constructor adds what the
// windows' creation handlers set before the event loop starts, so the logic can be used
// (and tested) without any window.
ProjectState::ProjectState() {
    art1per1State.loadDivisor1 = 1.0;
    art1per1State.loadDivisor2 = 1.0;
    art1per1State.loadDivisor3 = 1.0;
    art1per1State.loadDivisor4 = 1.0;
}

}  // namespace zaryanka
