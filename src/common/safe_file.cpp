#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zaryanka::safe_file {

namespace {

Fingerprint fingerprintOf(const struct stat& s) {
    return {static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino),
            static_cast<std::int64_t>(s.st_size), static_cast<std::int64_t>(s.st_mtim.tv_sec),
            static_cast<std::int64_t>(s.st_mtim.tv_nsec)};
}

// Why a file of this type cannot be read or replaced as a project.
const char* typeProblem(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    return S_ISDIR(mode) ? kFolder : kNotRegular;
}

// Closes a descriptor once, whatever way the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and says whether the close went well: a full disk often shows only here.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        // Linux releases the descriptor even when close is interrupted; trying again could
        // close another thread's file.
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing and reports no error has nowhere to put the bytes.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string errorReason(int errnum, Action action) {
    switch (errnum) {
        case EACCES:
        case EPERM:
            return action == Action::Read ? "нет прав на чтение файла"
                                          : "нет прав на запись в папку";
        case ENOSPC:
        case EDQUOT:
            return "на диске нет места";
        case ENOENT:
        case ENOTDIR:
            return "нет такого файла или папки";
        case EROFS:
            return "диск доступен только для чтения";
        case EISDIR:
            return kFolder;
        default:
            return std::strerror(errnum);
    }
}

ReadResult read(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    auto failed = [&result](std::string reason) {
        result.reason = std::move(reason);
        return result;
    };
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) return failed(errorReason(errno, Action::Read));
    if (const char* problem = typeProblem(before.st_mode)) return failed(problem);
    // The name may be given to a pipe between the look and the opening: without O_NONBLOCK the
    // open of a pipe waits for a writer, with it the check below refuses the pipe at once.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return failed(errorReason(errno, Action::Read));
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return failed(errorReason(errno, Action::Read));
    if (const char* problem = typeProblem(opened.st_mode)) return failed(problem);
    if (static_cast<std::uint64_t>(opened.st_size) > maxBytes) {
        result.tooLarge = true;
        return failed("файл больше " + std::to_string(maxBytes) + " байт");
    }
    // One byte past the limit tells a file that grew while it is read.
    std::string bytes(static_cast<std::size_t>(opened.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(errorReason(errno, Action::Read));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        result.tooLarge = true;
        return failed("файл больше " + std::to_string(maxBytes) + " байт");
    }
    bytes.resize(got);
    result.ok = true;
    result.bytes = std::move(bytes);
    result.fingerprint = fingerprintOf(opened);
    return result;
}

SaveResult save(const std::string& given, std::string_view bytes) {
    SaveResult result;
    auto failed = [&result](std::string reason) {
        result.reason = std::move(reason);
        return result;
    };
    // A link to a project is saved through: the project it names is replaced, the link stays.
    std::string path = given;
    if (char* real = ::realpath(given.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return failed(errorReason(errno, Action::Write));
    if (replacing) {
        if (const char* problem = typeProblem(old.st_mode)) return failed(problem);
    }

    // Beside the target, so the rename stays within one file system. A new file is made with
    // what any new file of the user gets (the umask and a folder's default rights apply).
    std::string temporary;
    int made = -1;
    for (int attempt = 0; made < 0; ++attempt) {
        temporary = folderOf(path) + "/." + baseName(path) + "." + std::to_string(::getpid()) +
                    "." + std::to_string(attempt) + ".tmp";
        made = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (made < 0 && (errno != EEXIST || attempt >= 100)) {
            return failed(errorReason(errno, Action::Write));
        }
    }
    Descriptor fd(made);
    auto removed = [&](int errnum) {
        if (fd.get() >= 0) fd.close();
        ::unlink(temporary.c_str());
        return failed(errorReason(errnum, Action::Write));
    };

    // A replaced file keeps its rights (a file made read-only stays read-only) and, when root
    // saves it, its owner: only root can give a file away, a user's file is the user's anyway.
    if (replacing) {
        if (::geteuid() == 0 && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
            if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) return removed(errno);
        }
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return removed(errno);
    }

    if (!writeAll(fd.get(), bytes)) return removed(errno);
    // The bytes are in the page cache so far; a full disk or a lost device shows here.
    if (::fsync(fd.get()) != 0) return removed(errno);
    struct stat written {};
    if (::fstat(fd.get(), &written) != 0) return removed(errno);
    if (static_cast<std::uint64_t>(written.st_size) != bytes.size()) return removed(ENOSPC);
    if (!fd.close()) return removed(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return removed(errno);

    // The new name lasts once the folder is on disk too. The file is in place whatever this
    // says, so a folder that cannot be synced (some file systems refuse) is no failure.
    Descriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());

    result.ok = true;
    result.fingerprint = fingerprintOf(written);
    return result;
}

bool fingerprint(const std::string& path, Fingerprint& out) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return false;
    out = fingerprintOf(s);
    return true;
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    std::vector<char> folder(PATH_MAX);
    if (::getcwd(folder.data(), folder.size()) == nullptr) return path;
    std::string out = folder.data();
    if (out.back() != '/') out += '/';
    return out + path;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace zaryanka::safe_file
