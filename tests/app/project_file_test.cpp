// The project file without windows: how a typed number is written back into its box, the
// extension a typed name gets, the limits a file is checked against (exactly on each limit
// and one past it), a random project written and read back, and the command-line check's
// exit status and output for good, failing and unreadable files.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/project_check.h"
#include "app/project_file.h"
#include "common/number_text.h"

using namespace zaryanka;
using namespace zaryanka::project_file;

namespace {

const std::string kData = ZARYANKA_TEST_DATA;

std::string minimal(const std::string& members = "") {
    return "{\"format\": \"zaryanka-project\", \"version\": 1" +
           (members.empty() ? "" : ", " + members) + "}";
}

TEST(ProjectFileEntries, NumbersAreTypedBackWithTheUsersSeparatorAndReadAsTheSameNumber) {
    const struct {
        Entry entry;
        char separator;
        const char* text;
    } rows[] = {
        {Entry{}, ',', ""},
        {Entry{2.0}, ',', "2"},
        {Entry{0.265}, ',', "0,265"},
        {Entry{0.265}, '.', "0.265"},
        {Entry{3.00}, ',', "3"},
        {Entry{-1.5}, ',', "-1,5"},
        {Entry{1e-7}, ',', "1e-7"},
        // As short as it was typed: "1e5" fits a box of four characters, "100000" does not.
        {Entry{1e5}, ',', "1e5"},
        {Entry{1.5e-20}, ',', "1,5e-20"},
        {Entry{std::string("синхрон.")}, ',', "синхрон."},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(entryText(r.entry, r.separator), r.text);
        if (const double* v = std::get_if<double>(&r.entry)) {
            EXPECT_EQ(parseReal(r.text, r.separator), *v) << r.text;
        }
    }
}

TEST(ProjectFileNames, ATypedNameWithoutTheExtensionGetsIt) {
    const std::pair<const char*, const char*> rows[] = {
        {"урок", "урок.zaryanka"},
        {"урок.zaryanka", "урок.zaryanka"},
        {"/home/ученик/урок 1", "/home/ученик/урок 1.zaryanka"},
        {"/home/a.zaryanka/урок", "/home/a.zaryanka/урок.zaryanka"},
        {"урок.txt", "урок.txt.zaryanka"},
    };
    for (const auto& [typed, saved] : rows) EXPECT_EQ(withExtension(typed), saved) << typed;
}

TEST(ProjectFileLimits, EachLimitIsTakenExactlyAndRefusedOnePast) {
    const struct {
        std::string text;
        bool accepted;
    } rows[] = {
        // The residential box takes four characters, the house count two whole ones.
        {minimal("\"Form3\": {\"Edit1\": 1234}"), true},
        {minimal("\"Form3\": {\"Edit1\": 12345}"), false},
        {minimal("\"Form3\": {\"Edit1\": 0.25}"), true},
        {minimal("\"Form3\": {\"Edit1\": 0.125}"), false},
        {minimal("\"Form3\": {\"Edit1\": 1e5}"), true},
        {minimal("\"Form3\": {\"Edit3\": 99}"), true},
        {minimal("\"Form3\": {\"Edit3\": 100}"), false},
        // The diesel set's entry takes three digits.
        {minimal("\"Form14\": {\"ComboBox1\": 0, \"Edit1\": 999}"), true},
        {minimal("\"Form14\": {\"ComboBox1\": 0, \"Edit1\": 1000}"), false},
        // List entries: none (-1) up to the last of the list.
        {minimal("\"Ln1\": {\"const\": {\"phase\": 7}}"), true},
        {minimal("\"Ln1\": {\"const\": {\"phase\": 8}}"), false},
        {minimal("\"Ln1\": {\"const\": {\"phase\": -1}}"), true},
        {minimal("\"Ln1\": {\"const\": {\"phase\": -2}}"), false},
        {minimal("\"Pr10\": {\"ComboBox1\": 11, \"ComboBox3\": 5}"), true},
        {minimal("\"Pr10\": {\"ComboBox3\": 6}"), false},
        {minimal("\"Form12\": {\"ComboBox1\": 7}"), true},
        {minimal("\"Form12\": {\"ComboBox1\": 8}"), false},
        // The garage has seven f=const rows, every list four f=var rows.
        {minimal("\"Form5\": {\"const\": [[1,1],[1,1],[1,1],[1,1],[1,1],[1,1],[1,1]]}"), true},
        {minimal("\"Form5\": {\"const\": [[1,1],[1,1],[1,1],[1,1],[1,1],[1,1],[1,1],[1,1]]}"),
         false},
        {minimal("\"Form4\": {\"var\": [[1,1],[1,1],[1,1],[1,1],[1,1]]}"), false},
        // Versions: this one and older ones.
        {"{\"format\": \"zaryanka-project\", \"version\": 2}", false},
        {"{\"format\": \"zaryanka-project\", \"version\": 0}", false},
        {"{\"format\": \"zaryanka-project\"}", false},
    };
    for (const auto& r : rows) {
        const ReadResult result = read(r.text);
        EXPECT_EQ(result.project.has_value(), r.accepted) << r.text << ": " << result.problem;
        EXPECT_EQ(result.problem.empty(), r.accepted) << r.text;
    }
}

TEST(ProjectFileLimits, AFileOfExactlyOneMegabyteIsReadAndOneByteMoreIsRefusedUnparsed) {
    std::string text = minimal();
    text.resize(kMaxFileBytes, ' ');
    EXPECT_TRUE(read(text).project.has_value());
    text.push_back(' ');
    const ReadResult refused = read(text);
    EXPECT_FALSE(refused.project.has_value());
    EXPECT_EQ(refused.problem, kTooLarge);
    // Refused by its size alone: not JSON at all gets the same answer.
    EXPECT_EQ(read(std::string(kMaxFileBytes + 1, '{')).problem, kTooLarge);
}

TEST(ProjectFileRoundTrip, RandomProjectsReadBackAsWritten) {
    std::mt19937 random(7);
    auto entry = [&](bool whole) -> Entry {
        switch (random() % 3) {
            case 0:
                return {};
            case 1:
                return static_cast<double>(random() % 99);
            default:
                return whole ? static_cast<double>(random() % 9) : (random() % 99) / 10.0;
        }
    };
    auto index = [&](int last) { return static_cast<int>(random() % (last + 2)) - 1; };
    for (int round = 0; round < 50; ++round) {
        Project p;
        p.exampleLoaded = random() % 2 == 0;
        p.sliderPosition = static_cast<int>(random() % 300);
        p.residential = {entry(false), entry(true), entry(false), entry(false), entry(false)};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t r = 0; r < kConstRowCounts[i]; ++r) {
                p.equipment[i].constRows.push_back({entry(false), entry(true)});
            }
            for (std::size_t r = 0; r < kVarRowCount; ++r) {
                p.equipment[i].varRows.push_back({entry(false), entry(true)});
            }
        }
        for (FarmEntries& f : p.farms) f = {entry(false), entry(false)};
        for (TurbineChoice& t : p.turbines) {
            t.model = index(7);
            t.chosen = random() % 2 == 0;
            t.fields = {{"Edit2", entry(false)},
                        {"Edit4", entry(true)},
                        {"Edit14", std::string("синхрон.")}};
        }
        p.turbines[1].sameAsTurbine1 = random() % 2 == 0;
        p.diesel = {index(7), entry(true), random() % 2 == 0};
        for (LineChoice& l : p.lines) {
            for (CircuitChoice* c : {&l.constCircuit, &l.varCircuit}) {
                *c = {entry(true), entry(false), index(7), index(7), random() % 2 == 0};
            }
        }
        for (FuseChoice& f : p.fuses) {
            f = {index(11), index(5), entry(true), entry(true), random() % 2 == 0};
        }
        for (CellSwitching& c : p.cells) {
            c.switchOn = {random() % 2 == 0, random() % 2 == 0};
            c.starterOn = {random() % 2 == 0, random() % 2 == 0};
            c.manualControl = random() % 2 == 0;
        }
        // Single-starter cells keep one switch and one starter.
        for (int cell : {1, 2, 3, 7, 8}) {
            p.cells[static_cast<std::size_t>(cell - 1)].switchOn[1] = true;
            p.cells[static_cast<std::size_t>(cell - 1)].starterOn[1] = false;
        }
        for (InputSwitching& s : p.inputs) s = {random() % 2 == 0, random() % 2 == 0};
        const ReadResult back = read(write(p));
        ASSERT_TRUE(back.project.has_value()) << back.problem;
        EXPECT_EQ(write(*back.project), write(p)) << "round " << round;
        EXPECT_TRUE(*back.project == p) << "round " << round;
    }
}

// ------------------------------------------------------------------ the command line

struct CheckRun {
    int status;
    std::string out, err;
};

CheckRun check(std::vector<std::string> args) {
    args.insert(args.begin(), {"zaryanka", "--check"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int status = check::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineCheck, ExitStatusSaysWhetherEveryFileMeetsTheRulesOrCannotBeRead) {
    const std::string example = kData + "/example.zaryanka";
    const std::string passing = kData + "/passing.zaryanka";
    const std::string notThere = kData + "/нет.zaryanka";
    const std::string notJson = ZARYANKA_TEST_DATA "/../CMakeLists.txt";
    const struct {
        std::vector<std::string> args;
        int status;
    } rows[] = {
        {{passing}, 0},
        {{example}, 1},  // its fuse sets end "Авар."
        {{passing, example}, 1},
        {{passing, passing, "--wind", "6;12"}, 0},
        {{notThere}, 2},
        {{example, notJson}, 2},
        {{notJson, passing}, 2},
        {{notJson, example}, 2},  // not 1 for the failing one after it
        {{}, 2},
        {{passing, "--wind"}, 2},
        {{passing, "--wind", "шесть"}, 2},
    };
    for (const auto& r : rows) {
        std::string line;
        for (const std::string& a : r.args) line += a + " ";
        const CheckRun run = check(r.args);
        EXPECT_EQ(run.status, r.status) << line << "\n" << run.err;
        EXPECT_EQ(run.err.empty(), r.status != 2) << line << "\n" << run.err;
    }
    const CheckRun missing = check({notThere});
    EXPECT_EQ(missing.err.rfind("Не удалось открыть проект «" + notThere + "»: ", 0), 0u)
        << missing.err;
}

TEST(CommandLineCheck, TextNamesTheFuseSetsThatFailAndEveryWindSpeedAsked) {
    const CheckRun example = check({kData + "/example.zaryanka"});
    EXPECT_NE(example.out.find("Авар."), std::string::npos) << example.out;
    for (const char* wind : {"Ветер 0 м/сек", "Ветер 6 м/сек", "Ветер 12 м/сек"}) {
        EXPECT_NE(example.out.find(wind), std::string::npos) << wind;
    }
    const CheckRun two = check({kData + "/example.zaryanka", "--wind", "6;12"});
    EXPECT_EQ(two.out.find("Ветер 0 м/сек"), std::string::npos);
    EXPECT_NE(two.out.find("Ветер 12 м/сек"), std::string::npos);
    // At 6 m/s the example's diesel set carries what the schematic shows.
    EXPECT_NE(two.out.find("нагрузка ДЭГ: 185,06 кВт"), std::string::npos) << two.out;
}

TEST(CommandLineCheck, JsonIsOneDocumentWithAnEntryPerFile) {
    const CheckRun run =
        check({kData + "/example.zaryanka", kData + "/passing.zaryanka", "--json"});
    const auto document = nlohmann::json::parse(run.out);
    ASSERT_TRUE(document.is_array());
    ASSERT_EQ(document.size(), 2u);
    EXPECT_FALSE(document[0]["meetsAllRules"].get<bool>());
    EXPECT_TRUE(document[1]["meetsAllRules"].get<bool>());
    EXPECT_EQ(document[0]["circuits"].size(), 6u);
    EXPECT_EQ(document[0]["fuses"].size(), 6u);
    EXPECT_EQ(document[0]["winds"].size(), 3u);
    EXPECT_EQ(document[0]["fuses"][0]["mark"], "Авар.");
}

}  // namespace
