/*
 * Builds and parses the text of a recovery file and derives the names and settings around it: the
 * state folder, the write interval, the file and lock names. The functions keep no state and open
 * no files; they work on strings and values passed in. What write produces, read accepts, as both
 * use the same four keys, format and version.
 */
#include "app/recovery_file.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace zaryanka::recovery_file {

namespace {
using json = nlohmann::json;
constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kLockExtension = ".lock";
}  // namespace

std::string write(const project_file::Project& project, const std::string& document) {
    json out;
    out["format"] = kFormat;
    out["version"] = kVersion;
    out["document"] = document;
    // The project text is parsed and nested as an object, not stored as a string; read relies on
    // this when it checks is_object and dumps it back for project_file::read.
    out["project"] = json::parse(project_file::write(project));
    return out.dump(1, '\t') + "\n";
}

std::optional<Recovered> read(std::string_view bytes) {
    // With exceptions off, broken JSON such as a half-written file gives a discarded value, which
    // fails the is_object test below.
    const json in = json::parse(bytes, nullptr, false);
    if (!in.is_object()) return std::nullopt;
    const auto format = in.find("format");
    const auto version = in.find("version");
    const auto document = in.find("document");
    const auto project = in.find("project");
    if (format == in.end() || *format != kFormat || version == in.end() || *version != kVersion ||
        document == in.end() || !document->is_string() || project == in.end() ||
        !project->is_object()) {
        return std::nullopt;
    }
    project_file::ReadResult read = project_file::read(project->dump());
    if (!read.project) return std::nullopt;
    return Recovered{std::move(*read.project), document->get<std::string>()};
}

std::string folder(const char* stateHome, const char* home) {
    // An empty stateHome fails this test too, since its first character is the terminator.
    if (stateHome != nullptr && stateHome[0] == '/') return std::string(stateHome) + "/zaryanka";
    return std::string(home != nullptr ? home : "") + "/.local/state/zaryanka";
}

int intervalMs(const char* seconds) {
    int value = 0;
    if (seconds != nullptr) {
        const std::string_view text(seconds);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "5" gives 5000 ms, while "5s", "0" and "31" all end up
        // as 30000.
        if (error != std::errc() || end != text.data() + text.size()) value = 0;
    }
    if (value < 1 || value > kIntervalSeconds) value = kIntervalSeconds;
    return value * 1000;
}

std::string fileName(std::int64_t processId, std::int64_t startMs) {
    return std::string(kPrefix) + std::to_string(processId) + "-" + std::to_string(startMs) +
           project_file::kExtension;
}

std::string lockName(std::string_view fileName) {
    const std::string_view extension = project_file::kExtension;
    if (fileName.ends_with(extension)) fileName.remove_suffix(extension.size());
    return std::string(fileName) + std::string(kLockExtension);
}

bool isRecoveryFile(std::string_view name) {
    const std::string_view extension = project_file::kExtension;
    // The strict size test demands something between prefix and extension, so the two cannot
    // overlap.
    return name.size() > kPrefix.size() + extension.size() && name.starts_with(kPrefix) &&
           name.ends_with(extension);
}

project_file::Switching operated(project_file::Switching switching) {
    // Clearing these starters makes two states that differ in nothing else compare as equal.
    for (project_file::CellSwitching& c : switching.cells) {
        if (!c.manualControl) c.starterOn = {false, false};
    }
    return switching;
}

}  // namespace zaryanka::recovery_file
