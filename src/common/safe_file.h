// Files on disk, read whole and saved so that a failed save never costs the file it replaces.
// Paths are the system's bytes: a name that is not valid UTF-8 (one written on another system
// in another code page) is opened as it is. Every failure comes back as a Russian reason,
// a clause to follow "Не удалось … «имя»: ".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaryanka::safe_file {

// What tells one state of a file on disk from another: a save by another program either
// replaces the file (another inode) or writes into it (another size or time of change).
struct Fingerprint {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const Fingerprint&) const = default;
};

// What a failure was doing: the same errno reads differently for reading and for saving.
enum class Action { Read, Write };

// The reason for a system error, in Russian for the common ones; the system's own text for
// the rare ones.
std::string errorReason(int errnum, Action action);
// The reasons that have no errno of their own.
inline constexpr const char* kNotRegular = "это не обычный файл";
inline constexpr const char* kFolder = "это папка, а не файл";

struct ReadResult {
    bool ok = false;
    bool tooLarge = false;  // larger than the limit: the caller knows what its files take
    std::string bytes;
    std::string reason;  // when not ok
    Fingerprint fingerprint;
};
// Reads a regular file whole, up to maxBytes. Anything else (a folder, a pipe, a device) is
// refused before it is opened for reading, so a pipe without a writer never blocks.
ReadResult read(const std::string& path, std::size_t maxBytes);

struct SaveResult {
    bool ok = false;
    std::string reason;       // when not ok
    Fingerprint fingerprint;  // of the saved file, when ok
};
// Writes the bytes to a temporary file beside the target, makes sure every byte reached the
// disk, gives it the mode (and, as root, the owner) of the file it replaces and renames it
// over the target. On any failure the temporary file is removed and the target is as it was.
SaveResult save(const std::string& path, std::string_view bytes);

// The fingerprint of the file as it is on disk now; false when there is none.
bool fingerprint(const std::string& path, Fingerprint& out);

// A relative path taken from the current folder.
std::string absolutePath(const std::string& path);
// The last part of a path.
std::string baseName(const std::string& path);

}  // namespace zaryanka::safe_file
