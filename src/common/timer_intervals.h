// Every timer interval of the program, in one place, in milliseconds. (The rotors' frame
// rhythm is the rotor clock's own: app/rotor.h.)
#pragma once

namespace zaryanka::timers {

// The one shared tick (WindowHost::sharedTick): the silent background run and every window's
// periodic refresh.
inline constexpr int kSharedTickMs = 100;
// The windows after the schematic are created after its first paint; if it is never painted
// (no display to paint on), they come after this anyway.
inline constexpr int kAllWindowsFallbackMs = 2000;
// One step of the real-time mode.
inline constexpr int kRealTimeTickMs = 5000;
// The distribution device window's own run of the balance (its Timer1).
inline constexpr int kDistributionRunMs = 5000;
// The first check of a line window's design once it is open.
inline constexpr int kLineFirstCheckMs = 200;
// The first check of a fuse window's choice once it is open.
inline constexpr int kFuseFirstCheckMs = 100;
// After the student's input the design is read once, this long later, to see whether it
// changed (the title's mark, the recovery file): a burst of keys costs one reading.
inline constexpr int kChangeSettleMs = 300;
// The self-closing windows shown for a silent refresh look at their state this often.
inline constexpr int kSelfCloseMs = 2;

}  // namespace zaryanka::timers
