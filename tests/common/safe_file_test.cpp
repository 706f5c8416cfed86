// The file layer on a real disk: what is refused before it is read, what a save keeps of the
// file it replaces, and that a failed save leaves that file as it was.
#include "common/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace zaryanka;
namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed with everything in it.
class Folder {
public:
    // mkdtemp() writes the chosen name over the X characters, so it needs the string's own
    // writable buffer. A constructor can't use the ASSERT macros, hence the abort.
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "safe_file_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    // A test may stop while the folder is read-only, and its entries can't be removed without
    // write rights, so these are added first. The error_code overloads keep the destructor from
    // throwing.
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The unnamed stream is destroyed at the end of the statement, so the file is closed on return. An
// existing file is emptied first.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The mask removes the file type and keeps the permission bits with setuid, setgid and sticky. A
// failed stat gives 0, which equals none of the modes expected here.
mode_t modeOf(const std::string& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

// Files the save left behind beside the target (its temporary files).
std::size_t entries(const fs::path& folder) {
    // A default-made iterator is the end of the range. Subfolders and pipes count too, not just
    // files.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

}  // namespace

TEST(SafeFileReasons, CommonErrorsReadInRussianAndRareOnesAsTheSystemSays) {
    struct Case {
        int errnum;
        safe_file::Action action;
        const char* reason;
    };
    // The same errno can read differently by action: EACCES speaks of the file when reading and of
    // the folder when writing, as a save needs to create files there. EIO stands for the codes
    // that fall through to the system's own text.
    const Case cases[] = {
        {EACCES, safe_file::Action::Read, "нет прав на чтение файла"},
        {EPERM, safe_file::Action::Read, "нет прав на чтение файла"},
        {EACCES, safe_file::Action::Write, "нет прав на запись в папку"},
        {EPERM, safe_file::Action::Write, "нет прав на запись в папку"},
        {ENOSPC, safe_file::Action::Write, "на диске нет места"},
        {EDQUOT, safe_file::Action::Write, "на диске нет места"},
        {ENOENT, safe_file::Action::Read, "нет такого файла или папки"},
        {ENOTDIR, safe_file::Action::Write, "нет такого файла или папки"},
        {EROFS, safe_file::Action::Write, "диск доступен только для чтения"},
        {EISDIR, safe_file::Action::Read, "это папка, а не файл"},
        {EIO, safe_file::Action::Write, std::strerror(EIO)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safe_file::errorReason(c.errnum, c.action), c.reason) << "errno " << c.errnum;
    }
}

TEST(SafeFileRead, ReadsARegularFileWholeUpToTheLimitExactly) {
    Folder folder;
    const std::string path = folder.file("проект.zaryanka");
    writeBytes(path, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    const safe_file::ReadResult at = safe_file::read(path, 100);
    ASSERT_TRUE(at.ok) << at.reason;
    EXPECT_EQ(at.bytes, std::string(100, 'x'));
    safe_file::Fingerprint now;
    ASSERT_TRUE(safe_file::fingerprint(path, now));
    // The fingerprint that comes with the bytes must match one taken separately, or an untouched
    // file would seem changed.
    EXPECT_EQ(at.fingerprint, now);
    const safe_file::ReadResult past = safe_file::read(path, 99);
    EXPECT_FALSE(past.ok);
    EXPECT_TRUE(past.tooLarge);
    writeBytes(path, "");
    // An empty file is a success with no bytes, not an error.
    const safe_file::ReadResult empty = safe_file::read(path, 99);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.bytes, "");
}

// A pipe without a writer would block an open for reading until one comes: it is refused
// without being opened (a block shows as this test timing out). A name in another code page
// (cp1251 "Про") is read by its bytes.
TEST(SafeFileRead, RefusesWhatIsNotARegularFileAndReadsAnyNameByItsBytes) {
    Folder folder;
    const std::string pipe = folder.file("канал.zaryanka");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string sub = folder.file("папка.zaryanka");
    fs::create_directory(sub);
    struct Case {
        std::string path;
        const char* reason;
    };
    // The last two rows differ in what is absent, the file or its folder, but give one reason.
    const Case cases[] = {
        {pipe, safe_file::kNotRegular},
        {"/dev/null", safe_file::kNotRegular},
        {sub, safe_file::kFolder},
        {folder.file("нет.zaryanka"), "нет такого файла или папки"},
        {folder.file("нет/урок.zaryanka"), "нет такого файла или папки"},
    };
    for (const Case& c : cases) {
        const safe_file::ReadResult r = safe_file::read(c.path, 1024);
        EXPECT_FALSE(r.ok) << c.path;
        // tooLarge is kept for the size limit, so callers can tell it from the other refusals.
        EXPECT_FALSE(r.tooLarge) << c.path;
        EXPECT_EQ(r.reason, c.reason) << c.path;
    }
    const std::string cp1251 = folder.file("\xcf\xf0\xee.zaryanka");
    writeBytes(cp1251, "{}");
    const safe_file::ReadResult named = safe_file::read(cp1251, 1024);
    EXPECT_TRUE(named.ok) << named.reason;
    EXPECT_EQ(named.bytes, "{}");
}

TEST(SafeFileSave, WritesANewFileWithTheUsersRightsAndReplacesAnOldOneKeepingItsMode) {
    Folder folder;
    const std::string path = folder.file("\xcf\xf0\xee.zaryanka");
    // The mask is fixed so that the mode of a new file is known: 0666 without 022 is 0644. It
    // belongs to the whole process, so the old one is put back at the end.
    const mode_t mask = ::umask(022);
    const safe_file::SaveResult made = safe_file::save(path, "первый");
    ASSERT_TRUE(made.ok) << made.reason;
    EXPECT_EQ(contents(path), "первый");
    EXPECT_EQ(modeOf(path), 0644u);
    safe_file::Fingerprint now;
    ASSERT_TRUE(safe_file::fingerprint(path, now));
    EXPECT_EQ(made.fingerprint, now);

    // A file made read-only stays read-only, whoever saves it (root can write it anyway).
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const safe_file::SaveResult replaced = safe_file::save(path, "второй");
    ASSERT_TRUE(replaced.ok) << replaced.reason;
    EXPECT_EQ(contents(path), "второй");
    EXPECT_EQ(modeOf(path), 0444u);
    // Both texts have the same length, so the size alone could not tell the two saves apart.
    EXPECT_NE(replaced.fingerprint, made.fingerprint);
    EXPECT_EQ(entries(folder.path()), 1u) << "a temporary file stayed beside the project";
    ::umask(mask);
}

TEST(SafeFileSave, ALinkIsSavedThroughAndStaysALink) {
    Folder folder;
    const std::string target = folder.file("урок.zaryanka");
    const std::string link = folder.file("ссылка.zaryanka");
    writeBytes(target, "старый");
    fs::create_symlink(target, link);
    // Replacing the name given would turn the link into a regular file and leave the old text in
    // its target; the two checks below rule out both.
    ASSERT_TRUE(safe_file::save(link, "новый").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "новый");
}

TEST(SafeFileSave, RootKeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    Folder folder;
    const std::string path = folder.file("ученик.zaryanka");
    writeBytes(path, "старый");
    // Owner and group get different numbers, so swapping them would show.
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_TRUE(safe_file::save(path, "новый").ok);
    struct stat s {};
    ASSERT_EQ(::stat(path.c_str(), &s), 0);
    EXPECT_EQ(s.st_uid, 12345u);
    EXPECT_EQ(s.st_gid, 23456u);
}

// A folder the user may not write to: root may write anywhere, so as root the save is made by
// a child process that has given up root for an ordinary user.
TEST(SafeFileSave, AFolderWithoutWriteRightsFailsWithTheReasonAndKeepsTheOldFile) {
    Folder folder;
    const std::string path = folder.file("старый.zaryanka");
    writeBytes(path, "старый проект");
    // Without write rights on the folder no new file can be created beside the old one.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    // The child has its own copy of memory after the fork, so its result comes back through this
    // pipe.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit(), which runs no destructors: otherwise its copy of
    // folder would delete the directory the parent still checks, and it would go on running the
    // remaining tests.
    if (child == 0) {
        ::close(report[0]);
        // The group goes first, because once the user is no longer root the process may not change
        // it. Exit code 3 means that giving up root failed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const safe_file::SaveResult r = safe_file::save(path, "новый проект");
        const std::string out = (r.ok ? "ok:" : "failed:") + r.reason;
        if (::write(report[1], out.data(), out.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(report[1]);
    std::string said;
    char buffer[256];
    // read() returns 0 only when every write end is closed, which is why the parent closed its own
    // above; otherwise this loop would wait forever.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.path().c_str(), 0755);
    // Checked after the folder's rights are restored, so a failure here does not leave it
    // read-only. It separates a child that could not do its part (codes 3 and 4) from a save that
    // gave the wrong answer.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run";
    EXPECT_EQ(said, "failed:нет прав на запись в папку");
    EXPECT_EQ(contents(path), "старый проект");
    // Only the old file is there: the failed save left no temporary file.
    EXPECT_EQ(entries(folder.path()), 1u);
}

TEST(SafeFileSave, WhatIsNotARegularFileIsNotReplaced) {
    Folder folder;
    const std::string pipe = folder.file("канал.zaryanka");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string sub = folder.file("папка.zaryanka");
    fs::create_directory(sub);
    // Renaming a finished file over a pipe would succeed and destroy the pipe, so the save has to
    // look at what the target is first.
    const safe_file::SaveResult toPipe = safe_file::save(pipe, "проект");
    EXPECT_FALSE(toPipe.ok);
    EXPECT_EQ(toPipe.reason, safe_file::kNotRegular);
    EXPECT_TRUE(fs::is_fifo(pipe));
    const safe_file::SaveResult toFolder = safe_file::save(sub, "проект");
    EXPECT_FALSE(toFolder.ok);
    EXPECT_EQ(toFolder.reason, safe_file::kFolder);
    EXPECT_TRUE(fs::is_directory(sub));
    // A missing folder is reported and not created, as the count below confirms.
    const safe_file::SaveResult nowhere = safe_file::save(folder.file("нет/урок.zaryanka"), "");
    EXPECT_EQ(nowhere.reason, "нет такого файла или папки");
    // The pipe and the subfolder, and nothing left over from the three failed saves.
    EXPECT_EQ(entries(folder.path()), 2u);
}

TEST(SafeFilePaths, ARelativePathIsTakenFromTheCurrentFolder) {
    const std::string here = fs::current_path().string();
    // The file is not created first: the path is built from the name and the current folder. One
    // that is already absolute comes back unchanged.
    EXPECT_EQ(safe_file::absolutePath("урок.zaryanka"), here + "/урок.zaryanka");
    EXPECT_EQ(safe_file::absolutePath("/tmp/урок.zaryanka"), "/tmp/урок.zaryanka");
}
