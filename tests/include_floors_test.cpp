// The floors of the includes, read from every #include line of src/: common/ <- plant/ <-
// project/ <- the window folders (consumers, generation, switchgear, protection, schematic,
// analysis) <- app/. A file
// includes its own folder and the floors below it, never a sibling window folder (what two of
// them share belongs in plant/), never app/ from outside app/; a logic file (one that
// sources.cmake does not list as a Qt file, and its header) includes no Qt header, and a window
// folder holds no logic file at all: a family's rules live in plant/, where the check and the
// file reach them without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string name;  // as written between the quotes or brackets
    bool quoted;
};

struct SourceFile {
    std::string path;  // below src/, as "consumers/farm_window.cpp"
    bool qtSide;
    std::vector<Include> includes;
};

const std::map<std::string, int> kFloors = {
    {"common", 0},     {"plant", 1},      {"project", 2},   {"consumers", 3}, {"generation", 3},
    {"switchgear", 3}, {"protection", 3}, {"schematic", 3}, {"analysis", 3},  {"app", 4},
};
constexpr int kWindowFloor = 3;

std::string folderOf(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool isWindowHeader(const std::string& path) {
    const std::string name = fs::path(path).stem().string();
    const auto endsWith = [&](const std::string& tail) {
        return name.size() >= tail.size() &&
               name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("_window") || endsWith("_widget");
}

bool isQtHeader(const std::string& name) {
    return name.size() > 1 && name[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name.rfind("Qt", 0) == 0);
}

// Every include against the floors, one line each: "file: include: why".
std::vector<std::string> violations(const std::vector<SourceFile>& files) {
    std::vector<std::string> found;
    for (const SourceFile& f : files) {
        const std::string own = folderOf(f.path);
        const auto ownFloor = kFloors.find(own);
        if (ownFloor == kFloors.end()) {
            found.push_back(f.path + ": is in no floor");
            continue;
        }
        if (ownFloor->second == kWindowFloor && !f.qtSide) {
            found.push_back(f.path +
                            ": a logic file in a window folder: its rules belong in plant/");
        }
        for (const Include& inc : f.includes) {
            const auto report = [&](const std::string& why) {
                found.push_back(f.path + ": " + inc.name + ": " + why);
            };
            if (!inc.quoted) {
                if (!f.qtSide && isQtHeader(inc.name)) report("a Qt header in a logic file");
                continue;
            }
            const std::string target =
                inc.name.find('/') == std::string::npos ? own : folderOf(inc.name);
            if (target == own) continue;
            const auto targetFloor = kFloors.find(target);
            if (targetFloor == kFloors.end()) {
                report("not a folder of src/");
            } else if (target == "app") {
                report("nothing outside app/ includes app/");
            } else if (targetFloor->second > ownFloor->second) {
                report("runs up from " + own + "/ to " + target + "/");
            } else if (targetFloor->second == ownFloor->second) {
                report(isWindowHeader(inc.name)
                           ? "another folder's window: reach it through the window host"
                           : "a sibling window folder's logic: shared logic belongs in plant/");
            }
        }
    }
    return found;
}

// The Qt files of the tree, as the folders' sources.cmake list them (without extension).
std::set<std::string> qtStems(const fs::path& src) {
    std::set<std::string> stems{"app/main"};
    for (const auto& [folder, floor] : kFloors) {
        std::ifstream in(src / folder / "sources.cmake");
        std::string line;
        bool inUiList = false;
        while (std::getline(in, line)) {
            if (line.find("ZARYANKA_UI_SOURCES") != std::string::npos) inUiList = true;
            if (line.find(')') != std::string::npos) inUiList = false;
            std::istringstream words(line);
            std::string word;
            if (inUiList && words >> word && word.find(".cpp") != std::string::npos) {
                stems.insert(word.substr(0, word.size() - 4));
            }
        }
    }
    return stems;
}

std::vector<SourceFile> readTree(const fs::path& src) {
    const std::set<std::string> qt = qtStems(src);
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        SourceFile f;
        f.path = fs::relative(entry.path(), src).generic_string();
        const std::string stem = fs::path(f.path).replace_extension().generic_string();
        f.qtSide = qt.count(stem) > 0;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, includeLine)) f.includes.push_back({m[2], m[1] == "\""});
        }
        files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += "\n  " + l;
    return text;
}

TEST(IncludeFloors, EveryIncludeOfTheTreeKeepsTheFloors) {
    const std::vector<SourceFile> tree = readTree(ZARYANKA_SOURCE_DIR);
    ASSERT_GT(tree.size(), 50u) << "read no tree at " << ZARYANKA_SOURCE_DIR;
    const std::vector<std::string> bad = violations(tree);
    EXPECT_TRUE(bad.empty()) << "includes against the floors:" << joined(bad);
}

TEST(IncludeFloors, TheTreeReadsItsQtFilesFromSourcesCmake) {
    // The logic rule is only as good as this split: a window is on the Qt side, the engine is not.
    std::map<std::string, bool> side;
    for (const SourceFile& f : readTree(ZARYANKA_SOURCE_DIR)) side[f.path] = f.qtSide;
    EXPECT_TRUE(side.at("app/application.cpp"));
    EXPECT_TRUE(side.at("app/application.h"));
    EXPECT_TRUE(side.at("app/main.cpp"));
    EXPECT_FALSE(side.at("plant/power_balance.cpp"));
    EXPECT_FALSE(side.at("common/shapes.h"));
}

// Each row: one file with one include, and whether the floors allow it.
struct Case {
    const char* file;
    bool qtSide;
    Include include;
    bool allowed;
};

TEST(IncludeFloors, EachRuleRefusesItsInclude) {
    const Case cases[] = {
        {"consumers/farm_window.cpp", true, {"protection/line_window.h", true}, false},
        {"generation/turbine_window.cpp", true, {"switchgear/single_cell_window.h", true}, false},
        {"consumers/farm_load.cpp", false, {"plant/consumers/farm_load.h", true}, false},
        {"protection/line_rules.h", false, {"common/number_text.h", true}, false},
        {"switchgear/cell_window.cpp", true, {"app/application.h", true}, false},
        {"plant/power_balance.cpp", false, {"consumers/strip_labels.h", true}, false},
        {"plant/power_balance.cpp", false, {"project/project_file.h", true}, false},
        {"project/project_check.cpp", false, {"protection/line_window.h", true}, false},
        {"common/dialogs.h", false, {"plant/project_state.h", true}, false},
        {"plant/wiring.h", false, {"app/window_set.h", true}, false},
        {"plant/wiring.h", false, {"QString", false}, false},
        {"plant/consumers/consumer_load.h", false, {"QtCore/QString", false}, false},
        {"plant/consumers/consumer_load.h", false, {"support/anything.h", true}, false},
        {"extra/thing.cpp", true, {"common/shapes.h", true}, false},
        {"consumers/farm_window.cpp", true, {"QLabel", false}, true},
        {"consumers/farm_window.cpp", true, {"plant/project_state.h", true}, true},
        {"consumers/farm_window.cpp", true, {"strip_labels.h", true}, true},
        {"consumers/farm_window.cpp", true, {"common/window_host.h", true}, true},
        {"app/application.cpp", true, {"protection/line_window.h", true}, true},
        {"plant/schematic/schematic_display.cpp", false, {"plant/power_balance.h", true}, true},
        {"project/project_check.cpp", false, {"plant/protection/line_design.h", true}, true},
        {"protection/fuse_window.cpp", true, {"project/project_file.h", true}, true},
        {"plant/power_balance.cpp", false, {"vector", false}, true},
        {"plant/power_balance.cpp", false, {"common/number_text.h", true}, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> bad = violations({{c.file, c.qtSide, {c.include}}});
        EXPECT_EQ(bad.empty(), c.allowed)
            << c.file << " including " << c.include.name << joined(bad);
    }
}

}  // namespace
