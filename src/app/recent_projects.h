// The projects opened or saved last, newest first, as "Открыть" offers them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zaryanka::recent_projects {

inline constexpr std::size_t kMaxEntries = 8;

// The list with the path first (moved there when it was in already), at most kMaxEntries long.
std::vector<std::string> withOpened(std::vector<std::string> list, const std::string& path);
// The list without the path.
std::vector<std::string> without(std::vector<std::string> list, const std::string& path);

// A menu entry: "&1 урок 1.zaryanka   (~/Уроки)"; the number is its key, a '&' of the name is
// doubled so it stays a character, and the home folder is written "~".
std::string menuText(std::size_t index, const std::string& path, const std::string& home);
// The last entry, which opens the file dialog.
inline constexpr const char* kOtherProject = "Другой проект…";

// The one message when a project of the list is not there any more.
std::string missingMessage(const std::string& path);

}  // namespace zaryanka::recent_projects
