/*
 * Keeps the order and length of the recent list and words its menu entries and the message for a
 * missing project. It works on the path texts alone and does not look at the disk.
 */
#include "app/recent_projects.h"

#include <algorithm>

namespace zaryanka::recent_projects {

namespace {
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A bare name has no folder, while a file in the root, such as "/a", gives "/" and not an
    // empty text.
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
// A menu takes '&' for the key that follows; "&&" is the character itself.
std::string literal(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}
}  // namespace

std::vector<std::string> withOpened(std::vector<std::string> list, const std::string& path) {
    // Removing the old entry first keeps the path from appearing twice: with eight entries,
    // reopening the fifth leaves eight, while a new path makes nine and the last is cut.
    list = without(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxEntries) list.resize(kMaxEntries);
    return list;
}

std::vector<std::string> without(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

std::string menuText(std::size_t index, const std::string& path, const std::string& home) {
    std::string folder = folderOf(path);
    // The added slash keeps a sibling folder from matching: with home "/home/an", "/home/anna"
    // stays as it is, while "/home/an/x" becomes "~/x".
    if (!home.empty() && home != "/" && (folder == home || folder.starts_with(home + "/"))) {
        folder = "~" + folder.substr(home.size());
    }
    return "&" + std::to_string(index + 1) + " " + literal(nameOf(path)) + "   (" +
           literal(folder) + ")";
}

std::string missingMessage(const std::string& path) {
    return "Проект «" + nameOf(path) + "» не найден в папке " + folderOf(path) +
           ": он убран из списка последних проектов.";
}

}  // namespace zaryanka::recent_projects
