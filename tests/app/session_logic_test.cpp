// The plain rules behind the program's memory of a session: the title of the document, the
// recent projects, and the recovery file's text, folder, interval and names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document_title.h"
#include "app/recent_projects.h"
#include "app/recovery_file.h"

using namespace zaryanka;

TEST(DocumentTitle, NamesTheFileAndMarksAChange) {
    struct Case {
        const char* path;
        bool modified;
        const char* title;
        const char* assignment = "";
    };
    const Case cases[] = {
        {"", false, "Зарянка"},
        // Without a file there is nothing to mark a change against.
        {"", true, "Зарянка"},
        {"/home/u/урок 1.zaryanka", false, "урок 1 — Зарянка"},
        {"/home/u/урок 1.zaryanka", true, "*урок 1 — Зарянка"},
        // Only the project extension goes; a name that is nothing but it stays whole.
        {"/home/u/отчёт.v2.json", false, "отчёт.v2.json — Зарянка"},
        {"/home/u/.zaryanka", false, ".zaryanka — Зарянка"},
        {"проект.zaryanka", true, "*проект — Зарянка"},
        // A lab variant names its student and number after the program.
        {"/home/u/07 Петров П.П.zaryanka", true,
         "*07 Петров П.П — Зарянка — Петров П.П., вариант 7", "Петров П.П., вариант 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document_title::compose({c.path, c.modified, c.assignment}), c.title)
            << c.path << (c.modified ? " changed" : "");
    }
}

TEST(RecentProjects, NewestFirstWithoutRepeatsAtMostEight) {
    std::vector<std::string> list;
    for (int i = 1; i <= 8; ++i) list = recent_projects::withOpened(list, std::to_string(i));
    // Exactly eight: all kept, newest first.
    ASSERT_EQ(list.size(), recent_projects::kMaxEntries);
    EXPECT_EQ(list.front(), "8");
    EXPECT_EQ(list.back(), "1");
    // One opened again moves to the front, the list stays as long.
    list = recent_projects::withOpened(list, "3");
    EXPECT_EQ(list, (std::vector<std::string>{"3", "8", "7", "6", "5", "4", "2", "1"}));
    // A ninth pushes the oldest out.
    list = recent_projects::withOpened(list, "9");
    EXPECT_EQ(list, (std::vector<std::string>{"9", "3", "8", "7", "6", "5", "4", "2"}));
    list = recent_projects::without(list, "8");
    EXPECT_EQ(list, (std::vector<std::string>{"9", "3", "7", "6", "5", "4", "2"}));
    EXPECT_EQ(recent_projects::without(list, "nothing"), list);
}

TEST(RecentProjects, MenuEntriesKeepTheirCharactersAndShortenTheHome) {
    struct Case {
        std::size_t index;
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {0, "/home/u/Уроки/урок 1.zaryanka", "&1 урок 1.zaryanka   (~/Уроки)"},
        {1, "/home/u/урок.zaryanka", "&2 урок.zaryanka   (~)"},
        // A folder that only starts like the home folder is not in it.
        {2, "/home/user2/a.zaryanka", "&3 a.zaryanka   (/home/user2)"},
        {7, "/media/R&D/a&b.zaryanka", "&8 a&&b.zaryanka   (/media/R&&D)"},
        {3, "/a.zaryanka", "&4 a.zaryanka   (/)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recent_projects::menuText(c.index, c.path, "/home/u"), c.text) << c.path;
    }
    EXPECT_EQ(recent_projects::missingMessage("/home/u/урок 1.zaryanka"),
              "Проект «урок 1.zaryanka» не найден в папке /home/u: он убран из списка "
              "последних проектов.");
}

TEST(RecoveryFile, KeepsTheDesignAndItsDocument) {
    // A project as a file holds it: every row of the consumer windows, the slider within the
    // range of no turbine (2 m/s).
    project_file::Project project = *project_file::read(project_file::write({})).project;
    project.sliderPosition = 17;
    project.residential.houseCount = 12.0;
    project.cells[3].manualControl = true;
    project.inputs[1].varInputOn = false;
    const std::string text = recovery_file::write(project, "/home/u/урок 1.zaryanka");
    const auto read = recovery_file::read(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->project, project);
    EXPECT_EQ(read->document, "/home/u/урок 1.zaryanka");
    const auto unnamed = recovery_file::read(recovery_file::write(project, ""));
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_EQ(unnamed->document, "");
}

TEST(RecoveryFile, TakesNothingFromAnotherText) {
    const std::string good = recovery_file::write(project_file::Project{}, "");
    const std::string project = project_file::write(project_file::Project{});
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),  // never written like this, but never taken either
        project,                          // a project file is not a recovery file
        R"({"format": "zaryanka-recovery", "version": 2, "document": "", "project": {}})",
        R"({"format": "zaryanka-recovery", "version": 1, "document": 5, "project": )" + project +
            "}",
        R"({"format": "zaryanka-recovery", "version": 1, "document": "", "project": []})",
        R"({"format": "zaryanka-recovery", "version": 1, "document": "", "project": {}})",
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(recovery_file::read(text).has_value()) << text;
    }
}

TEST(RecoveryFile, FolderFollowsXdgStateHome) {
    EXPECT_EQ(recovery_file::folder("/var/state", "/home/u"), "/var/state/zaryanka");
    // Unset, empty or relative: the default under the home folder.
    EXPECT_EQ(recovery_file::folder(nullptr, "/home/u"), "/home/u/.local/state/zaryanka");
    EXPECT_EQ(recovery_file::folder("", "/home/u"), "/home/u/.local/state/zaryanka");
    EXPECT_EQ(recovery_file::folder("state", "/home/u"), "/home/u/.local/state/zaryanka");
}

TEST(RecoveryFile, IntervalIsThirtySecondsOrShorterOnRequest) {
    struct Case {
        const char* text;
        int ms;
    };
    const Case cases[] = {
        {nullptr, 30000}, {"", 30000},   {"1", 1000},   {"30", 30000}, {"31", 30000},
        {"0", 30000},     {"-5", 30000}, {"5s", 30000}, {" 5", 30000}, {"abc", 30000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recovery_file::intervalMs(c.text), c.ms) << (c.text ? c.text : "unset");
    }
}

TEST(RecoveryFile, NamesOneFileAndOneLockPerCopy) {
    const std::string name = recovery_file::fileName(4711, 1766250000000);
    EXPECT_EQ(name, "recovery-4711-1766250000000.zaryanka");
    EXPECT_EQ(recovery_file::lockName(name), "recovery-4711-1766250000000.lock");
    EXPECT_TRUE(recovery_file::isRecoveryFile(name));
    EXPECT_NE(name, recovery_file::fileName(4711, 1766250000001));
    for (const char* other : {"recovery-4711-1.lock", "урок.zaryanka", "recovery-.zaryanka",
                              "recovery-1.zaryanka.tmp"}) {
        EXPECT_FALSE(recovery_file::isRecoveryFile(other)) << other;
    }
}

TEST(RecoveryFile, OperatedSwitchingLeavesOutTheStartersOfAutomaticCells) {
    project_file::Switching a;
    a.cells[0].starterOn = {true, false};  // automatic: the wind moves it
    a.cells[1].manualControl = true;
    a.cells[1].starterOn = {true, true};
    project_file::Switching b = a;
    b.cells[0].starterOn = {false, false};
    EXPECT_EQ(recovery_file::operated(a), recovery_file::operated(b));
    b.cells[1].starterOn = {true, false};  // by hand
    EXPECT_NE(recovery_file::operated(a), recovery_file::operated(b));
    b = a;
    b.cells[0].switchOn[0] = false;  // a knife switch is always by hand
    EXPECT_NE(recovery_file::operated(a), recovery_file::operated(b));
    b = a;
    b.inputs[4].constInputOn = false;
    EXPECT_NE(recovery_file::operated(a), recovery_file::operated(b));
    b = a;
    b.cells[0].manualControl = true;
    EXPECT_NE(recovery_file::operated(a), recovery_file::operated(b));
}
