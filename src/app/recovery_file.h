// The recovery file: the design in progress, written now and then while it differs from its
// file, so that a copy of the program that dies (a crash, a kill, a power cut) loses little.
// Each running copy has a file of its own in the user's state folder; the next start offers
// the files whose copy is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/project_file.h"

namespace zaryanka::recovery_file {

inline constexpr const char* kFormat = "zaryanka-recovery";
inline constexpr int kVersion = 1;
inline constexpr const char* kCaption = "Восстановление проекта";
inline constexpr const char* kQuestion = "Восстановить несохранённый проект?";
// A change is written this long after it is seen, so a file is written at most this often.
inline constexpr int kIntervalSeconds = 30;

struct Recovered {
    project_file::Project project;
    std::string document;  // the file the design belongs to; empty when it has none yet
};
std::string write(const project_file::Project& project, const std::string& document);
// Nothing from a text that is not a whole recovery file.
std::optional<Recovered> read(std::string_view bytes);

// $XDG_STATE_HOME/zaryanka; ~/.local/state/zaryanka when it is unset or not an absolute path.
std::string folder(const char* stateHome, const char* home);

// The interval in milliseconds: kIntervalSeconds, or a shorter whole number of seconds from
// the environment (the tests do not wait half a minute); anything else is ignored.
int intervalMs(const char* seconds);

// A copy's file, named by its process and its start so a reused process number never takes
// an older file: "recovery-4711-1766250000000.zaryanka"; its lock beside it ends in ".lock".
std::string fileName(std::int64_t processId, std::int64_t startMs);
std::string lockName(std::string_view fileName);
bool isRecoveryFile(std::string_view fileName);

// What the student switches by hand: the control modes, the knife switches, the inputs and
// the starters of cells under manual control. The starters of automatic cells follow the wind
// by themselves and are left out (they are written with the next change).
project_file::Switching operated(project_file::Switching switching);

}  // namespace zaryanka::recovery_file
