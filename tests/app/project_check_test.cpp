// The teachers' command line without a display: how a file is named in the report (the path as
// given, one line whatever bytes it holds), how wind speeds are written and which the check
// refuses or cannot show, and the design verdict when equipment is not chosen or a circuit
// is not assembled. The files are the passing project of tests/app/data with one change each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "project/project_check.h"
#include "project/project_file.h"
#include "support/check_run.h"

using namespace zaryanka;

namespace {

namespace fs = std::filesystem;

// The data folder comes from the build as a string literal, and callers append "/name" themselves.
const std::string kData = ZARYANKA_TEST_DATA;

using zaryanka::testing::check;
using zaryanka::testing::CheckRun;

// Reads and parses the file again on each call, so a test may change its copy without touching
// what the next test or loop pass gets. A file that cannot be opened makes parse throw, which
// fails the test on the spot.
nlohmann::json passingProject() {
    std::ifstream in(kData + "/passing.zaryanka");
    return nlohmann::json::parse(in);
}

// Sends the changed JSON through dump and project_file::read, so a change has to survive the same
// reader as a saved file before it is checked. The check runs at one wind speed, 6, with a decimal
// comma. A function that returns a value cannot use ASSERT, hence EXPECT and an early return of an
// empty report, which keeps an absent project from being dereferenced.
check::Report checked(const nlohmann::json& document) {
    const project_file::ReadResult result = project_file::read(document.dump());
    EXPECT_TRUE(result.project.has_value()) << result.problem;
    if (!result.project) return {};
    return check::checkProject(*result.project, {6}, ',');
}

// Counts overlapping matches too, because the search resumes one byte after the last match: "aa"
// is found twice in "aaa". The text sought must not be empty, or it would match at each position.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// A private folder of project files, removed afterwards.
class CheckFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zaryanka-check-XXXXXX").string();
        // mkdtemp writes the name it made over the six X's in place, so it needs the writable
        // buffer of a std::string. The folder is new for each test, so tests running side by side
        // do not share files.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Runs after a failed test as well, so the files written do not outlive it.
    void TearDown() override { fs::remove_all(folder_); }

    // The name may contain folders, which are created first, and its bytes go to the file system
    // as they are; the tests rely on this for names with a line feed or in cp1251. The returned
    // path is the exact string to give the check and to expect back in its report.
    std::string write(const std::string& name, const nlohmann::json& document) {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the document is fully
        // on disk before a check opens it.
        std::ofstream(path, std::ios::binary) << document.dump(2);
        return path.string();
    }

    fs::path folder_;
};

// ------------------------------------------------------------------ the file's name

TEST_F(CheckFiles, FilesOfTheSameNameInTwoFoldersAreNamedByTheirPaths) {
    // Both files end in the same name and differ only in the folder, so a report that printed the
    // bare file name would fail both searches below.
    const std::string a = write("Иванов/Проект.zaryanka", passingProject());
    const std::string b = write("Петров/Проект.zaryanka", passingProject());
    const CheckRun run = check({a, b});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Проект «" + a + "»: все условия выполняются\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Проект «" + b + "»: все условия выполняются\n"), std::string::npos)
        << run.out;
    // A relative path stays relative; the reason for a file that cannot be read names it too.
    const CheckRun missing = check({"нет/Проект.zaryanka"});
    EXPECT_EQ(missing.status, 2);
    // rfind with position 0 can match only at the very start, so this is a prefix test; the cause
    // that follows the colon is left open here.
    EXPECT_EQ(missing.err.rfind("Не удалось открыть проект «нет/Проект.zaryanka»: ", 0), 0u)
        << missing.err;
}

// Each row pairs a path with the form the report must print. Control characters and bytes that are
// not valid UTF-8 become escapes, and a backslash is doubled so that the escapes stay unambiguous:
// a name with a real line feed prints as a\nb, while one holding a backslash and an n prints as
// a\\nb.
TEST(CheckReportName, EveryNameIsOneLineAndTwoNamesNeverPrintAlike) {
    const struct {
        std::string path, shown;
    } rows[] = {
        {"a/Проект.zaryanka", "a/Проект.zaryanka"},
        {"a\nПроект «x»: все условия выполняются", "a\\nПроект «x»: все условия выполняются"},
        {"a\r\tb", "a\\r\\tb"},
        {"a\\nb", "a\\\\nb"},  // a backslash and an n, not a line feed
        {std::string("a\x1b[2Jb"), "a\\x1B[2Jb"},
        {"a\x7f", "a\\x7F"},
        {"\xcf\xf0\xee\xe5\xea\xf2.zaryanka", "\\xCF\\xF0\\xEE\\xE5\\xEA\\xF2.zaryanka"},  // cp1251
        {"a\xd0", "a\\xD0"},                      // cut inside a character
        {"a\xc2\x85z", "a\\xC2\\x85z"},           // next line (U+0085)
        {"a\xe2\x80\xa8z", "a\\xE2\\x80\\xA8z"},  // line separator (U+2028)
        {"a\xed\xa0\x80z", "a\\xED\\xA0\\x80z"},  // a surrogate is no character
        {"ветер 🌬.zaryanka", "ветер 🌬.zaryanka"},
    };
    for (const auto& r : rows) {
        // An empty report is enough, since only the name varies; its verdict reads as not met,
        // which is why the expected heading ends that way. The heading is cut at the first line
        // feed, so a raw one in the name would shorten it and fail the comparison.
        const std::string text = check::reportText(r.path, check::Report{});
        const std::string head = text.substr(0, text.find('\n'));
        EXPECT_EQ(head, "Проект «" + r.shown + "»: не все условия выполняются") << r.shown;
        // Nothing of the name starts a line of its own: the lines are the report's own.
        EXPECT_EQ(count(text, "\n"), count(check::reportText("x", check::Report{}), "\n"))
            << r.shown;
    }
}

// The two outputs treat the same name differently. The text report must stay on one line, so it
// shows the two characters \n; JSON has its own escaping, so parsing the output must give back the
// path byte for byte.
TEST_F(CheckFiles, ANameWithALineFeedIsEscapedInTheTextAndKeptInTheJson) {
    const std::string path = write("Иванов\nПроект.zaryanka", passingProject());
    const CheckRun text = check({path});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Проект «" + folder_.string() + "/Иванов\\nПроект.zaryanka»", 0), 0u)
        << text.out;
    const CheckRun json = check({path, "--json"});
    EXPECT_EQ(nlohmann::json::parse(json.out)[0]["file"], path);
    // A name that is not UTF-8 cannot be a JSON string as it is: the document still comes.
    const std::string cp1251 = write("\xcf\xf0\xee\xe5\xea\xf2.zaryanka", passingProject());
    const CheckRun other = check({cp1251, "--json"});
    EXPECT_EQ(other.status, 0) << other.err;
    const auto document = nlohmann::json::parse(other.out);
    // None of the six cp1251 bytes forms a valid UTF-8 sequence with its neighbour, so each is
    // replaced by its own U+FFFD: six bytes, six replacement characters, and the rest of the path
    // unchanged.
    EXPECT_EQ(document[0]["file"],
              folder_.string() + "/\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd.zaryanka");
}

// ------------------------------------------------------------------ wind speeds

TEST(CheckWindSpeeds, ADecimalCommaOrPointIsOneSpeedAndSeveralAreSeparatedBySemicolons) {
    const std::string passing = kData + "/passing.zaryanka";
    // Each entry of winds is passed as a separate --wind option; shown lists the speeds expected
    // in the report, in order. In the row "6", "7.5", "12;0" three options give four headings: 6,
    // 7,5, 12 and 0.
    const struct {
        std::vector<std::string> winds;
        std::vector<std::string> shown;
    } rows[] = {
        {{"6.5"}, {"6,5"}},
        {{"6,5"}, {"6,5"}},
        {{"7,5"}, {"7,5"}},  // seven and a half, not 7 and 5
        {{"6;12"}, {"6", "12"}},
        {{" 6 ; 7,5 ;12"}, {"6", "7,5", "12"}},
        {{"6", "7.5", "12;0"}, {"6", "7,5", "12", "0"}},  // the options add up
        {{"0"}, {"0"}},
        {{"0,1"}, {"0,1"}},
        {{"6e0"}, {"6"}},
        {{"27"}, {"27"}},  // the slider's end: the turbines' top speed 25 m/s and 2 more
    };
    for (const auto& r : rows) {
        std::vector<std::string> args{passing};
        for (const std::string& w : r.winds) args.insert(args.end(), {"--wind", w});
        const CheckRun run = check(args);
        EXPECT_EQ(run.status, 0) << r.winds[0] << ": " << run.err;
        // The count rules out extra headings, which the searches below would not notice.
        EXPECT_EQ(count(run.out, "  Ветер "), r.shown.size()) << r.winds[0] << "\n" << run.out;
        // Each search starts where the previous heading was found, so the speeds must come in the
        // order given. A missing heading leaves the position at npos, and the later speeds of that
        // row then fail too.
        std::size_t at = 0;
        for (const std::string& speed : r.shown) {
            at = run.out.find("  Ветер " + speed + " м/сек:\n", at);
            EXPECT_NE(at, std::string::npos) << r.winds[0] << ": no " << speed << "\n" << run.out;
        }
    }
}

// Two kinds of refusal. A number the slider cannot stand on is named as such: it moves in tenths
// from 0, so 6,5 passes while 6,55 and -0,1 do not. Text that is not a speed is quoted back, and
// this covers an empty item between or beside semicolons and 1e999, which overflows a double.
TEST(CheckWindSpeeds, ASpeedOffTheSlidersStepsOrNoSpeedIsRefused) {
    const std::string passing = kData + "/passing.zaryanka";
    const struct {
        std::string wind, reason;
    } rows[] = {
        {"6,12", "скорость ветра 6,12 м/сек не стоит на шкале движка"},  // once 6 and 12
        {"6,55", "скорость ветра 6,55 м/сек не стоит на шкале движка"},
        {"-0,1", "скорость ветра -0,1 м/сек не стоит на шкале движка"},
        {"шесть", "«шесть» — не скорость ветра"},
        {"", "«» — не скорость ветра"},
        {"6;", "«6;» — не скорость ветра"},
        {";6", "«;6» — не скорость ветра"},
        {"6;;12", "«6;;12» — не скорость ветра"},
        {"6 12", "«6 12» — не скорость ветра"},
        {"1e999", "«1e999» — не скорость ветра"},
    };
    for (const auto& r : rows) {
        // One bad item refuses the whole run: "6;" does not report the 6 first, so standard output
        // must stay empty and the status is 2.
        const CheckRun run = check({passing, "--wind", r.wind});
        EXPECT_EQ(run.status, 2) << r.wind;
        EXPECT_EQ(run.out, "") << r.wind;
        EXPECT_EQ(run.err.rfind("zaryanka: --wind: " + r.reason, 0), 0u)
            << r.wind << ": " << run.err;
        // The message must also explain the semicolon, since "6,12" reads as one number, not as
        // two speeds.
        EXPECT_NE(run.err.find("через точку с запятой"), std::string::npos) << run.err;
    }
}

// A speed on the tenths scale but past this project's slider is not a usage error. The run ends
// with status 0, the speed gets a line giving the range, and the other speeds are still worked
// out: 27 is the inclusive end, 27,1 is already outside.
TEST(CheckWindSpeeds, ASpeedPastTheProjectsSliderIsSaidToBeSoNotShownAtItsEnd) {
    const std::string passing = kData + "/passing.zaryanka";
    const CheckRun run = check({passing, "--wind", "27,1;1000;27"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  Ветер 27,1 м/сек: вне шкалы движка проекта (от 0 до 27 м/сек)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  Ветер 1000 м/сек: вне шкалы движка проекта (от 0 до 27 м/сек)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  Ветер 27 м/сек:\n"), std::string::npos) << run.out;
    const auto document = nlohmann::json::parse(check({passing, "--wind", "1000", "--json"}).out);
    EXPECT_EQ(document[0]["winds"][0]["windSpeed"], "1000 м/сек");
    EXPECT_EQ(document[0]["winds"][0]["outOfRange"], "вне шкалы движка проекта (от 0 до 27 м/сек)");
    // An out-of-range speed has no results, so its JSON entry leaves the key out instead of
    // carrying figures for another speed.
    EXPECT_FALSE(document[0]["winds"][0].contains("groups"));
}

// The slider ends 2 m/s above the turbines' top speed: 25 + 2 = 27 for the passing project, and 0
// + 2 = 2 once both turbine windows are blank.
TEST(CheckWindSpeeds, WithoutATurbineTheSliderEndsAtTwoMetresASecond) {
    nlohmann::json project = passingProject();
    project["Form12"] = {
        {"ComboBox1", 7}, {"chosen", false}, {"fields", nlohmann::json::object()}};  // blank
    project["Form13"] = {{"ComboBox1", 7},
                         {"chosen", false},
                         {"CheckBox2", false},
                         {"fields", nlohmann::json::object()}};
    // Read here and not through checked(), which fixes the wind speed at 6, while this test needs
    // speeds on both sides of the limit.
    const project_file::ReadResult result = project_file::read(project.dump());
    ASSERT_TRUE(result.project) << result.problem;
    const check::Report report = check::checkProject(*result.project, {2, 2.1, 6}, ',');
    // An ASSERT, because the lines below index the vector. Speeds outside the range still take
    // their place in it, in the order asked.
    ASSERT_EQ(report.winds.size(), 3u);
    EXPECT_EQ(report.winds[0].windSpeed, "2 м/сек");
    EXPECT_EQ(report.winds[0].outOfRange, "");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(report.winds[i].outOfRange, "вне шкалы движка проекта (от 0 до 2 м/сек)")
            << report.winds[i].windSpeed;
    }
    EXPECT_EQ(report.winds[2].windSpeed, "6 м/сек");
}

// ------------------------------------------------------------------ the verdict

TEST(CheckVerdict, EquipmentNotChosenFailsADesignWhoseLinesAndFusesPass) {
    const struct {
        const char* window;
        const char* line;
    } rows[] = {
        {"Form12", "  ВЭУ 1: не выбрана\n"},
        {"Form13", "  ВЭУ 2: не выбрана\n"},
        {"Form14", "  ДЭГ: не выбран\n"},
    };
    // The unchanged project must pass first; otherwise the failures below could come from
    // something other than the one flag changed.
    ASSERT_TRUE(checked(passingProject()).meetsAllRules);
    for (const auto& r : rows) {
        nlohmann::json project = passingProject();
        project[r.window]["chosen"] = false;
        const check::Report report = checked(project);
        EXPECT_FALSE(report.meetsAllRules) << r.window;
        // With each circuit and fuse still met, the failed verdict can only come from the
        // equipment, which the report must then name.
        for (const check::CircuitReport& c : report.circuits) EXPECT_TRUE(c.met) << c.name;
        for (const check::FuseReport& f : report.fuses) EXPECT_TRUE(f.met) << f.name;
        EXPECT_NE(check::reportText("p", report).find(r.line), std::string::npos) << r.line;
    }
}

// The exit status separates the outcomes: 0 when the design meets the rules, 1 when it was read
// and checked but does not, 2 when a file cannot be opened or an argument is refused.
TEST_F(CheckFiles, EquipmentNotChosenGivesExitStatusOne) {
    nlohmann::json project = passingProject();
    project["Form14"]["chosen"] = false;
    const CheckRun run = check({write("p.zaryanka", project)});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("не все условия выполняются"), std::string::npos);
}

TEST(CheckVerdict, ACircuitNotAssembledFailsTheDesignAndSaysWhatIsMissing) {
    const struct {
        const char* what;
        const char* key;
        nlohmann::json value;
        const char* status;
        const char* reason;
    } rows[] = {
        {"no neutral wire", "neutral", 7, "не выбрана", "не выбран нулевой провод"},
        {"no phase wire", "phase", 7, "не выбрана", "не выбран фазный провод"},
        {"the wire removed", "phase", 0, "демонтирована", "провода убраны"},
        {"the neutral removed", "neutral", 0, "демонтирована", "провода убраны"},
        {"no length", "length", nullptr, "не выбрана", "не задана длина"},
        {"no cos phi", "cosPhi", nullptr, "не выбрана", "не задан cos φ"},
    };
    for (const auto& r : rows) {
        nlohmann::json project = passingProject();
        // The nullptr rows store a JSON null here: the key stays in the document but holds no
        // number.
        project["Ln1"]["const"][r.key] = r.value;
        project["Ln1"]["const"]["autoSelect"] = false;  // which would pick a wire
        // Opened over the worked example, the blank entry of a list would leave its wire in
        // effect, as the window does.
        project["exampleLoaded"] = false;
        const check::Report report = checked(project);
        ASSERT_EQ(report.circuits.size(), 6u);
        const check::CircuitReport& c = report.circuits[0];
        EXPECT_EQ(c.status, r.status) << r.what;
        EXPECT_EQ(c.incomplete, r.reason) << r.what;
        EXPECT_FALSE(c.met) << r.what;
        EXPECT_EQ(c.currentVerdict, "не проверяется") << r.what;
        EXPECT_EQ(c.lossVerdict, "не проверяется") << r.what;
        EXPECT_TRUE(report.circuits[1].met) << r.what << ": the f=var circuit of line 1";
        EXPECT_FALSE(report.meetsAllRules) << r.what;
        const std::string text = check::reportText("p", report);
        EXPECT_NE(text.find("  Линия 1 f=const (" + std::string(r.status) + "): " + r.reason +
                            ", условия не проверяются\n"),
                  std::string::npos)
            << r.what << "\n"
            << text;
        // The reason has to replace the figures, not join them: no line for this circuit may go on
        // to a design current after its status.
        EXPECT_EQ(text.find("Линия 1 f=const (" + std::string(r.status) + "): Iрасч"),
                  std::string::npos)
            << r.what << "\n"
            << text;
    }
}

// ------------------------------------------------------------------ the command line

TEST(CheckCommandLine, HelpAndVersionNeedNoCheckAndUnknownOptionsAreRefused) {
    // A status without a value means the call decided nothing and printed nothing, as with a bare
    // project name or no arguments. A value is the exit status of a launch that was fully handled
    // without a display. The version text is whatever the caller passes in, "1.2" here.
    const struct {
        std::vector<std::string> args;
        std::optional<int> status;
        std::string out, err;
    } rows[] = {
        {{"--help"}, 0, check::usageText(), ""},
        {{"-h"}, 0, check::usageText(), ""},
        {{"--check", "--help"}, 0, check::usageText(), ""},
        {{"--version"}, 0, "Зарянка 1.2\n", ""},
        {{"project.zaryanka"}, std::nullopt, "", ""},
        {{"--check", "--", "--help"},
         2,
         "",
         "Не удалось открыть проект «--help»: нет такого файла или папки\n"},
        {{}, std::nullopt, "", ""},
        {{"--check", kData + "/passing.zaryanka", "--jsn"},
         2,
         "",
         "zaryanka: неизвестный ключ --jsn; справка: zaryanka --help\n"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> args = r.args;
        args.insert(args.begin(), "zaryanka");
        std::vector<char*> argv;
        // The pointers refer to the strings inside args, so args must not grow or change after
        // this loop. No null pointer follows the last one, so the length is known only from argc.
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out, err;
        const auto status =
            check::runWithoutDisplay(static_cast<int>(argv.size()), argv.data(), "1.2", out, err);
        const std::string line = args.size() > 1 ? args[1] : "(nothing)";
        EXPECT_EQ(status, r.status) << line;
        EXPECT_EQ(out.str(), r.out) << line;
        EXPECT_EQ(err.str(), r.err) << line;
    }
    // "--" ends the options (the installed launcher passes it on); "--wind=" joins the value.
    const std::string passing = kData + "/passing.zaryanka";
    const CheckRun afterDashes = check({"--", passing});
    EXPECT_EQ(afterDashes.status, 0) << afterDashes.err;
    // After "--" even a known option is a file name. The first file passes, but the second cannot
    // be opened, and that alone makes the status 2.
    const CheckRun notAnOption = check({passing, "--", "--json"});
    EXPECT_EQ(notAnOption.status, 2);
    EXPECT_EQ(notAnOption.err, "Не удалось открыть проект «--json»: нет такого файла или папки\n");
    const CheckRun joined = check({passing, "--wind=6;7,5"});
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(count(joined.out, "  Ветер "), 2u) << joined.out;
    EXPECT_NE(joined.out.find("  Ветер 7,5 м/сек:\n"), std::string::npos) << joined.out;

    const std::string usage = check::usageText();
    EXPECT_EQ(usage.rfind("Использование:\n", 0), 0u);
    // Keeps the help text in step with the options used in these tests; an option added here must
    // also appear in usageText().
    for (const char* option : {"--check", "--wind", "--json", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
