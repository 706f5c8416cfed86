// The project file without windows: how a typed number is written back into its box, the
// extension a typed name gets, every bad file with what its message says (exactly on each limit
// and one past it), files of version 1 opening as they did, a random project written and read
// back, and the command-line check's exit status and output for good, failing and unreadable
// files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/number_text.h"
#include "plant/project_state.h"
#include "plant/wiring.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "support/check_run.h"

using namespace zaryanka;
using namespace zaryanka::project_file;
using namespace std::string_literals;

namespace {

const std::string kData = ZARYANKA_TEST_DATA;
const std::string kRepro = kData + "/repro";

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A project with a value in every section: a turbine typed by hand and one from the catalog,
// a diesel set typed by hand, an unknown fuse typed by hand, a two-starter cell whose knife
// switches differ, cells under manual control and input switches off.
Project richProject() {
    Project p;
    p.exampleLoaded = false;
    p.sliderPosition = 125;
    p.residential = {2.5, 27.0, 10.0, 1.75, 6.0};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t r = 0; r < constRowCount(i); ++r) {
            p.equipment[i].constRows.push_back(
                {Entry{1.0 + static_cast<double>(r) / 4}, r == 1 ? Entry{} : Entry{2.0}});
        }
        for (std::size_t r = 0; r < varRowCount(i); ++r) {
            p.equipment[i].varRows.push_back({Entry{3.0 + static_cast<double>(i)}, Entry{1.0}});
        }
    }
    p.farms = {{FarmEntries{5.0, 8.0}, FarmEntries{Entry{}, 10.5}}};
    TurbineChoice& manual = p.turbines[0];
    manual.model = 0;
    manual.chosen = true;
    const Entry fields[] = {150.0,
                            0.265,
                            27.0,
                            3.0,
                            36.0,
                            Entry{},
                            4.0,
                            12.0,
                            25.0,
                            400.0,
                            50.0,
                            583.0,
                            30.0,
                            std::string("синхрон."),
                            std::string("есть")};
    std::size_t f = 0;
    for (const TurbineFieldRule& rule : kTurbineFields)
        manual.fields.push_back({rule.name, fields[f++]});
    p.turbines[1] = {3, {}, true, false};
    p.diesel = {0, 150.0, true};
    p.lines[0] = {{200.0, 0.95, 4, 2, false}, {200.0, 1.0, 2, 1, true}};
    p.lines[1] = {{300.0, Entry{}, 0, -1, false}, {Entry{}, 0.8, 7, 7, false}};
    p.lines[2] = {{400.0, 1.0, 1, 1, true}, {0.0, 1.0, -1, -1, false}};
    p.fuses[0] = {7, 3, Entry{}, Entry{}, true};
    p.fuses[1] = {0, -1, 120.0, 100.0, false};
    p.fuses[2] = {11, -1, Entry{}, Entry{}, false};
    p.fuses[3] = {-1, -1, Entry{}, Entry{}, false};
    p.fuses[4] = {5, 0, Entry{}, Entry{}, true};
    p.fuses[5] = {10, 5, Entry{}, Entry{}, false};
    // Cell 4 feeds its group from the diesel side only: the wind side's knife switch is open.
    p.cells[3].switchOn = {true, false};
    p.cells[4].switchOn = {false, true};
    p.cells[4].starterOn = {true, false};
    p.cells[4].manualControl = true;
    p.cells[0].manualControl = true;
    p.cells[0].starterOn[0] = true;
    p.cells[6].switchOn[0] = false;
    p.cells[9].starterOn = {false, true};
    p.cells[9].manualControl = true;
    p.inputs[1].varInputOn = false;
    p.inputs[4] = {false, false};
    return p;
}

// The rich project's file with one value put at a JSON pointer (or taken out, for a null
// value with remove set).
std::string withValue(const std::string& text, const std::string& pointer,
                      const nlohmann::ordered_json& value, bool remove = false) {
    auto document = nlohmann::ordered_json::parse(text);
    const nlohmann::ordered_json::json_pointer at(pointer);
    if (remove && document[at.parent_pointer()].is_array()) {
        document[at.parent_pointer()].erase(std::stoul(at.back()));
    } else if (remove) {
        document[at.parent_pointer()].erase(at.back());
    } else {
        document[at] = value;
    }
    return document.dump(2);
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

// Every key and value of a version 2 file against the rule its window applies: each limit is
// taken exactly and refused one past it, and every refusal says what is wrong and where.
TEST(ProjectFileChecks, EachValueIsTakenWithinItsWindowsRulesAndRefusedWithItsMessage) {
    const std::string base = write(richProject());
    // Turbine 2 is a Bonus-100 (up to 28 m/s): the slider runs to Round(28 + 2) · 10.
    ASSERT_EQ(sliderMaximum(richProject()), 300);
    const struct {
        std::string pointer;
        nlohmann::ordered_json value;
        const char* problem;  // "" when the file is taken
    } rows[] = {
        // The residential box takes four characters, the house count two whole ones.
        {"/consumers/residential/houseConstLoad", 1234, ""},
        {"/consumers/residential/houseConstLoad", 12345,
         "поле «consumers.residential.houseConstLoad» вмещает не более 4 знаков, а в файле "
         "12345 (5 знаков)"},
        {"/consumers/residential/houseConstLoad", 0.25, ""},
        {"/consumers/residential/houseConstLoad", 0.125,
         "поле «consumers.residential.houseConstLoad» вмещает не более 4 знаков, а в файле "
         "0,125 (5 знаков)"},
        {"/consumers/residential/houseConstLoad", 1e5, ""},
        {"/consumers/residential/houseConstLoad", "два",
         "поле «consumers.residential.houseConstLoad» должно быть числом или null (пустое поле), "
         "а в файле текст «два»"},
        {"/consumers/residential/houseCount", 99, ""},
        {"/consumers/residential/houseCount", 100,
         "поле «consumers.residential.houseCount» вмещает не более 2 знаков, а в файле 100 (3 "
         "знака)"},
        {"/consumers/residential/houseCount", 2.5,
         "поле «consumers.residential.houseCount» должно быть целым числом или null (пустое "
         "поле), а в файле 2,5"},
        {"/consumers/residential/houseCount", nullptr, ""},
        // The equipment lists hold exactly the rows their windows show.
        {"/consumers/garage/const/6", {{"ratedPower", 1.5}, {"count", 2}}, ""},
        {"/consumers/garage/const/7",
         {{"ratedPower", 1}, {"count", 1}},
         "поле «consumers.garage.const» должно быть списком [ … ] из 7 элементов, а в файле 8 "
         "элементов"},
        {"/consumers/workshop/var", nlohmann::ordered_json::array(),
         "поле «consumers.workshop.var» должно быть списком [ … ] из 4 элементов, а в файле 0 "
         "элементов"},
        {"/consumers/workshop/var/0",
         {{"ratedPower", 1}},
         "нет поля «consumers.workshop.var[0].count»"},
        {"/consumers/poultry/varLoad", 12345, ""},
        {"/consumers/poultry/varLoad", 123456,
         "поле «consumers.poultry.varLoad» вмещает не более 5 знаков, а в файле 123456 (6 "
         "знаков)"},
        // The diesel set's entry takes three digits, as typed: no range of its own.
        {"/diesel/power", 999, ""},
        {"/diesel/power", -99, ""},
        {"/diesel/power", 1000,
         "поле «diesel.power» вмещает не более 3 знаков, а в файле 1000 (4 знака)"},
        // A line's length is whole and not negative; its power factor lies within 0 … 1.
        {"/lines/0/const/length", 0, ""},
        {"/lines/0/const/length", -200,
         "поле «lines[0].const.length» должно быть целым числом не меньше 0 или null (пустое "
         "поле), а в файле -200"},
        {"/lines/0/const/length", 200.5,
         "поле «lines[0].const.length» должно быть целым числом не меньше 0 или null (пустое "
         "поле), а в файле 200,5"},
        {"/lines/1/var/cosPhi", 1, ""},
        {"/lines/1/var/cosPhi", 0, ""},
        {"/lines/1/var/cosPhi", 1.01,
         "поле «lines[1].var.cosPhi» должно быть числом от 0 до 1 или null (пустое поле), а в "
         "файле 1,01"},
        {"/lines/1/var/cosPhi", -0.1,
         "поле «lines[1].var.cosPhi» должно быть числом от 0 до 1 или null (пустое поле), а в "
         "файле -0,1"},
        // List entries: none (-1) up to the last of the list.
        {"/lines/0/const/phaseWire", 7, ""},
        {"/lines/0/const/phaseWire", -1, ""},
        {"/lines/0/const/phaseWire", 8,
         "поле «lines[0].const.phaseWire» должно быть номером строки списка: от 0 до 7, или -1, "
         "если ничего не выбрано, а в файле 8"},
        {"/lines/0/const/phaseWire", -2,
         "поле «lines[0].const.phaseWire» должно быть номером строки списка: от 0 до 7, или -1, "
         "если ничего не выбрано, а в файле -2"},
        {"/lines/0/const/phaseWire", 2.5,
         "поле «lines[0].const.phaseWire» должно быть номером строки списка: от 0 до 7, или -1, "
         "если ничего не выбрано, а в файле 2,5"},
        {"/lines/0/const/neutralWire", nullptr,
         "поле «lines[0].const.neutralWire» должно быть номером строки списка: от 0 до 7, или "
         "-1, если ничего не выбрано, а в файле null (пустое поле)"},
        {"/fuses/3/type", 11, ""},
        {"/fuses/3/type", 12,
         "поле «fuses[3].type» должно быть номером строки списка: от 0 до 11, или -1, если "
         "ничего не выбрано, а в файле 12"},
        {"/fuses/3/link", 5, ""},
        {"/fuses/3/link", 6,
         "поле «fuses[3].link» должно быть номером строки списка: от 0 до 5, или -1, если "
         "ничего не выбрано, а в файле 6"},
        {"/turbines/1/model", 7, ""},
        {"/turbines/1/model", 8,
         "поле «turbines[1].model» должно быть номером строки списка: от 0 до 7, или -1, если "
         "ничего не выбрано, а в файле 8"},
        // The largest unsigned 64-bit number is no -1 ("none").
        {"/turbines/1/model", 18446744073709551615u,
         "поле «turbines[1].model» должно быть номером строки списка: от 0 до 7, или -1, если "
         "ничего не выбрано, а в файле 18446744073709551615"},
        // A fuse's current typed by hand is whole and not negative.
        {"/fuses/1/ratedCurrent", 0, ""},
        {"/fuses/1/ratedCurrent", -1,
         "поле «fuses[1].ratedCurrent» должно быть целым числом не меньше 0 или null (пустое "
         "поле), а в файле -1"},
        {"/fuses/1/linkCurrent", 100.5,
         "поле «fuses[1].linkCurrent» должно быть целым числом не меньше 0 или null (пустое "
         "поле), а в файле 100,5"},
        {"/fuses/1/linkCurrent", 2147483647, ""},
        {"/fuses/1/linkCurrent", 2147483648u,
         "поле «fuses[1].linkCurrent» не вмещает число 2147483648: в поле можно ввести от "
         "-2147483648 до 2147483647"},
        // The slider runs from 0 to its maximum, in whole tenths of m/s.
        {"/sliderPosition", 0, ""},
        {"/sliderPosition", 300, ""},
        {"/sliderPosition", 301,
         "поле «sliderPosition» должно быть от 0 до 300 (при этих ветроустановках ползунок "
         "скорости ветра идёт от 0 до 30 м/сек), а в файле 301"},
        {"/sliderPosition", -1,
         "поле «sliderPosition» должно быть целым числом не меньше 0, а в файле -1"},
        {"/sliderPosition", 12.5,
         "поле «sliderPosition» должно быть целым числом не меньше 0, а в файле 12,5"},
        {"/sliderPosition", 100000,
         "поле «sliderPosition» должно быть от 0 до 300 (при этих ветроустановках ползунок "
         "скорости ветра идёт от 0 до 30 м/сек), а в файле 100000"},
        // Switches are true or false.
        {"/exampleLoaded", 1, "поле «exampleLoaded» должно быть true или false, а в файле 1"},
        {"/cells/3/windSwitchOn", "нет",
         "поле «cells[3].windSwitchOn» должно быть true или false, а в файле текст «нет»"},
        // A turbine typed by hand keeps every field; a catalog model keeps none.
        {"/turbines/0/fields/bladeCount", 3.5,
         "поле «turbines[0].fields.bladeCount» должно быть целым числом или null (пустое поле), "
         "а в файле 3,5"},
        {"/turbines/0/fields/generatorType", "асинхрон.", ""},
        {"/turbines/0/fields/generatorType", true,
         "поле «turbines[0].fields.generatorType» должно быть текстом, числом или null (пустое "
         "поле), а в файле true"},
        {"/turbines/1/fields/ratedPower", 100,
         "поле «turbines[1].fields» должно быть пустым { }: значения полей хранятся только для "
         "«Другой тип ВЭУ» (model 0)"},
        {"/turbines/0/fields/colour", "синий",
         "в проекте не бывает поля «turbines[0].fields.colour»"},
        // A key that reads like a field up to a NUL is not that field.
        {"/turbines/0/fields/maxWindSpeed\0x"s, 1,
         "в проекте не бывает поля «turbines[0].fields.maxWindSpeed\\u0000x»"},
        {"/Form3", nlohmann::ordered_json::object(), "в проекте не бывает поля «Form3»"},
        // The version: this one and the one before; a newer one is named as such.
        {"/version", 1, "нет поля «Form3»"},
        {"/version", 3,
         "проект записан более новой версией программы (версия формата 3, а эта программа "
         "читает версии 1 и 2): откройте его в новой версии Зарянки"},
        {"/version", 18446744073709551615u,
         "проект записан более новой версией программы (версия формата 18446744073709551615, а "
         "эта программа читает версии 1 и 2): откройте его в новой версии Зарянки"},
        {"/version", 0, "версии формата 0 не бывает: есть версии 1 и 2"},
        {"/version", -1, "версии формата -1 не бывает: есть версии 1 и 2"},
        {"/version", "2",
         "поле «version» должно быть целым числом (номер версии формата), а в файле текст «2»"},
        {"/format", "other",
         "это не проект Зарянки: в поле «format» текст «other», а в проекте — текст "
         "«zaryanka-project»"},
    };
    for (const auto& r : rows) {
        const ReadResult result = read(withValue(base, r.pointer, r.value));
        EXPECT_EQ(result.problem, r.problem) << r.pointer << " = " << r.value.dump();
        EXPECT_EQ(result.project.has_value(), *r.problem == '\0') << r.pointer;
    }
}

TEST(ProjectFileChecks, EveryKeyTheFormatDefinesMustBeThere) {
    const std::string base = write(richProject());
    const struct {
        const char* pointer;
        const char* problem;
    } rows[] = {
        {"/format", "это не проект Зарянки: нет поля «format»"},
        {"/version", "нет поля «version» (номер версии формата проекта)"},
        {"/lines", "нет поля «lines»"},
        {"/lines/0/const/phaseWire", "нет поля «lines[0].const.phaseWire»"},
        {"/lines/2", "поле «lines» должно быть списком [ … ] из 3 элементов, а в файле 2 элемента"},
        {"/consumers/residential/houseCount", "нет поля «consumers.residential.houseCount»"},
        {"/turbines/0/fields/maxWindSpeed", "нет поля «turbines[0].fields.maxWindSpeed»"},
        {"/turbines/1/sameAsTurbine1", "нет поля «turbines[1].sameAsTurbine1»"},
        {"/cells/3/windSwitchOn", "нет поля «cells[3].windSwitchOn»"},
        {"/inputCells/livestock", "нет поля «inputCells.livestock»"},
        {"/sliderPosition", "нет поля «sliderPosition»"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(read(withValue(base, r.pointer, nullptr, true)).problem, r.problem) << r.pointer;
    }
}

TEST(ProjectFileChecks, AFileThatIsNoProjectSaysWhatItIs) {
    const std::string good = write(richProject());
    const struct {
        std::string text;
        const char* problem;
    } rows[] = {
        {"", "файл пуст"},
        {" \n\t ", "файл пуст"},
        {"Зарянка",
         "это не проект Зарянки: текст файла не в формате JSON (ошибка: строка 1, "
         "знак 1)"},
        {"{\n  \"format\": zaryanka\n}",
         "это не проект Зарянки: текст файла не в формате JSON (ошибка: строка 2, знак 13)"},
        {good.substr(0, 100),
         "файл оборван: его текст кончается посреди записи (строка 5, знак 25); возможно, он "
         "записан не до конца"},
        {"[1, 2]", "это не проект Зарянки: в файле JSON список [ … ], а проект — объект { … }"},
        {"{\"format\": \"zaryanka-project\", \"version\": 2, \"x\": 1e999}",
         "в файле число вне допустимых пределов (больше 1,7e308 по модулю)"},
    };
    for (const auto& r : rows) EXPECT_EQ(read(r.text).problem, r.problem) << r.text;
}

// The files found to crash or to read a huge number as -1: each is refused with a reason.
TEST(ProjectFileChecks, CraftedFilesAreRefusedWithTheirReason) {
    const struct {
        const char* file;
        const char* problem;
    } rows[] = {
        {"nul-in-turbine-field-key.zaryanka", "нет поля «exampleLoaded»"},
        {"index-u64-max.zaryanka", "нет поля «exampleLoaded»"},
        {"version-u64-max.zaryanka",
         "проект записан более новой версией программы (версия формата 18446744073709551615, а "
         "эта программа читает версии 1 и 2): откройте его в новой версии Зарянки"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(read(fileText(kRepro + "/" + r.file)).problem, r.problem) << r.file;
    }
    // The same slips in a version 1 file that has every other key.
    const std::string v1 = fileText(kData + "/saved_v1.zaryanka");
    const struct {
        std::string pointer;
        nlohmann::ordered_json value;
        const char* problem;
    } v1Rows[] = {
        {"/Form12/fields/Edit2\0x"s, 1, "в проекте не бывает поля «Form12.fields.Edit2\\u0000x»"},
        {"/Form13/ComboBox1", 18446744073709551615u,
         "поле «Form13.ComboBox1» должно быть номером строки списка: от 0 до 7, или -1, если "
         "ничего не выбрано, а в файле 18446744073709551615"},
        {"/Ln1/const/length", -200,
         "поле «Ln1.const.length» должно быть целым числом не меньше 0 или null (пустое поле), "
         "а в файле -200"},
        {"/sliderPosition", -7,
         "поле «sliderPosition» должно быть целым числом не меньше 0, а в файле -7"},
    };
    for (const auto& r : v1Rows) {
        EXPECT_EQ(read(withValue(v1, r.pointer, r.value)).problem, r.problem) << r.pointer;
    }
    EXPECT_EQ(read(withValue(v1, "/Ln1", nullptr, true)).problem, "нет поля «Ln1»");
    EXPECT_EQ(read(withValue(v1, "/Ln1/const/phase", nullptr, true)).problem,
              "нет поля «Ln1.const.phase»");
}

TEST(ProjectFileChecks, AFileOfExactlyOneMegabyteIsReadAndOneByteMoreIsRefusedUnparsed) {
    std::string text = write(richProject());
    text.resize(kMaxFileBytes, ' ');
    EXPECT_TRUE(read(text).project.has_value());
    text.push_back(' ');
    const ReadResult refused = read(text);
    EXPECT_FALSE(refused.project.has_value());
    EXPECT_EQ(refused.problem, kTooLarge);
    // Refused by its size alone: not JSON at all gets the same answer.
    EXPECT_EQ(read(std::string(kMaxFileBytes + 1, '{')).problem, kTooLarge);
}

// ------------------------------------------------------------------ versions

// Written by the program before the format was keyed by what things are: it opens to the
// project it was written from, and is saved as version 2.
TEST(ProjectFileVersions, AVersion1FileOpensToTheProjectItWasSavedFrom) {
    const ReadResult v1 = read(fileText(kData + "/saved_v1.zaryanka"));
    ASSERT_TRUE(v1.project.has_value()) << v1.problem;
    EXPECT_TRUE(*v1.project == richProject());
    const std::string saved = write(*v1.project);
    EXPECT_NE(saved.find("\"version\": 2"), std::string::npos);
    EXPECT_EQ(saved, fileText(kData + "/saved_v2.zaryanka"));
    // The worked example and a passing design, saved in version 1 when the equipment windows
    // had fewer rows: the rows they lack are read and saved empty, so the project read is the
    // project it reads back as once saved.
    for (const char* name : {"example.zaryanka", "passing.zaryanka"}) {
        const ReadResult old = read(fileText(kData + "/" + name));
        ASSERT_TRUE(old.project.has_value()) << name << ": " << old.problem;
        EXPECT_EQ(old.project->equipment[0].constRows.size(), constRowCount(0)) << name;
        EXPECT_EQ(old.project->equipment[0].constRows[7], RowEntries{}) << name;
        const ReadResult again = read(write(*old.project));
        ASSERT_TRUE(again.project.has_value()) << name << ": " << again.problem;
        EXPECT_TRUE(*again.project == *old.project) << name;
        EXPECT_EQ(write(*again.project), write(*old.project)) << name;
    }
    EXPECT_EQ(
        read(withValue(fileText(kData + "/saved_v1.zaryanka"), "/Form4/const/8", {1, 1})).problem,
        "поле «Form4.const» должно быть списком [ … ] не более чем из 8 элементов, а в "
        "файле 9 элементов");
}

TEST(ProjectFileVersions, AVersion2FileRoundTripsByteForByte) {
    const std::string text = fileText(kData + "/saved_v2.zaryanka");
    const ReadResult back = read(text);
    ASSERT_TRUE(back.project.has_value()) << back.problem;
    EXPECT_EQ(write(*back.project), text);
}

// Version 1 was written with whatever range the slider had; opening always moved a position
// beyond its turbines' range to the range's end, and still does. Version 2 is written within.
TEST(ProjectFileVersions, ASliderPositionBeyondTheTurbinesRangeIsMovedToItsEndInVersion1Only) {
    const std::string v1 =
        withValue(fileText(kData + "/saved_v1.zaryanka"), "/sliderPosition", 301);
    const ReadResult read1 = read(v1);
    ASSERT_TRUE(read1.project.has_value()) << read1.problem;
    EXPECT_EQ(read1.project->sliderPosition, 300);
    Project p = richProject();
    p.sliderPosition = 301;
    EXPECT_EQ(read(write(p)).project->sliderPosition, 300);
    p.sliderPosition = -3;
    EXPECT_EQ(read(write(p)).project->sliderPosition, 0);
}

// Where the turbines' range comes from: the catalog model, the maximum wind speed typed by
// hand, turbine 1's model when turbine 2 follows it, the example's turbine when nothing else
// is chosen, nothing at all.
TEST(ProjectFileVersions, TheSlidersRangeFollowsTheTurbinesAsOpeningChoosesThem) {
    const auto maximum = [](auto change) {
        Project p = richProject();
        change(p);
        return sliderMaximum(p);
    };
    EXPECT_EQ(maximum([](Project&) {}), 300);                              // Bonus-100: 28 m/s
    EXPECT_EQ(maximum([](Project& p) { p.turbines[1].model = 7; }), 270);  // typed: 25 m/s
    EXPECT_EQ(maximum([](Project& p) {
                  p.turbines[1].model = 7;
                  p.turbines[0].fields[8].value = 30.4;  // Edit9
              }),
              320);
    EXPECT_EQ(maximum([](Project& p) {
                  p.turbines[0].model = 1;  // BWC-10: 24 m/s
                  p.turbines[0].fields.clear();
                  p.turbines[1].sameAsTurbine1 = true;
              }),
              260);
    EXPECT_EQ(maximum([](Project& p) {
                  p.turbines[0] = {-1, {}, false, false};
                  p.turbines[1] = {-1, {}, false, false};
              }),
              20);
    EXPECT_EQ(maximum([](Project& p) {
                  p.turbines[0] = {-1, {}, false, false};
                  p.turbines[1] = {-1, {}, false, false};
                  p.exampleLoaded = true;
              }),
              270);
}

// A two-starter cell keeps each knife switch as saved: the diesel side on, the wind side off.
TEST(ProjectFileVersions, ATwoStarterCellsKnifeSwitchesOpenEachAsSaved) {
    for (const char* name : {"saved_v1.zaryanka", "saved_v2.zaryanka"}) {
        const std::string text = fileText(kData + "/" + name);
        const ReadResult opened = read(text);
        ASSERT_TRUE(opened.project.has_value()) << opened.problem;
        ProjectState state;
        applySwitching(state, *opened.project);
        const DualCellState* cell4 = wiring::dualCellByNumber(state, 4);
        EXPECT_TRUE(cell4->dieselSwitchOn) << name;
        EXPECT_FALSE(cell4->windSwitchOn) << name;
        const DualCellState* cell5 = wiring::dualCellByNumber(state, 5);
        EXPECT_FALSE(cell5->dieselSwitchOn) << name;
        EXPECT_TRUE(cell5->windSwitchOn) << name;
        EXPECT_TRUE(cell5->dieselStarterOn) << name;
        EXPECT_FALSE(cell5->windStarterOn) << name;
        EXPECT_EQ(write(*opened.project), fileText(kData + "/saved_v2.zaryanka")) << name;
    }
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
        p.residential = {entry(false), entry(true), entry(false), entry(false), entry(false)};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t r = 0; r < constRowCount(i); ++r) {
                p.equipment[i].constRows.push_back({entry(false), entry(true)});
            }
            for (std::size_t r = 0; r < varRowCount(i); ++r) {
                p.equipment[i].varRows.push_back({entry(false), entry(true)});
            }
        }
        for (FarmEntries& f : p.farms) f = {entry(false), entry(false)};
        for (TurbineChoice& t : p.turbines) {
            t.model = index(7);
            t.chosen = random() % 2 == 0;
            // A turbine typed by hand keeps every field, a catalog model none.
            if (t.model != 0) continue;
            for (const TurbineFieldRule& rule : kTurbineFields) {
                const bool text = rule.control == TurbineControl::Edit14;
                t.fields.push_back({rule.name, text
                                                   ? Entry{std::string("синхрон.")}
                                                   : entry(rule.control == TurbineControl::Edit4)});
            }
        }
        p.turbines[1].sameAsTurbine1 = random() % 2 == 0;
        p.diesel = {index(7), entry(true), random() % 2 == 0};
        for (LineChoice& l : p.lines) {
            for (CircuitChoice* c : {&l.constCircuit, &l.varCircuit}) {
                const Entry cosPhi[] = {Entry{}, 0.0, 0.85, 1.0};
                *c = {entry(true), cosPhi[random() % 4], index(7), index(7), random() % 2 == 0};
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
        p.sliderPosition = static_cast<int>(random() % (sliderMaximum(p) + 1));
        const ReadResult back = read(write(p));
        ASSERT_TRUE(back.project.has_value()) << back.problem;
        EXPECT_EQ(write(*back.project), write(p)) << "round " << round;
        EXPECT_TRUE(*back.project == p) << "round " << round;
    }
}

// ------------------------------------------------------------------ the command line

using zaryanka::testing::check;
using zaryanka::testing::CheckRun;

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

// The check, too, feeds a group through its cell's knife switches as saved: with the wind
// side open the group cannot take wind power; with the diesel side open it cannot take the
// diesel set's.
TEST(CommandLineCheck, ATwoStarterCellsKnifeSwitchesFeedItsGroupAsSaved) {
    const ReadResult example = read(fileText(kData + "/example.zaryanka"));
    ASSERT_TRUE(example.project.has_value()) << example.problem;
    const auto sources = [](const Project& p) {
        std::string out;
        for (const check::WindReport& w : check::checkProject(p, {0, 12}, ',').winds) {
            out += w.windSpeed + ": " + w.groups[0].group + " " + w.groups[0].source + "; ";
        }
        return out;
    };
    const auto opened = [](const Project& p) {
        const ReadResult back = read(write(p));
        EXPECT_TRUE(back.project.has_value()) << back.problem;
        return back.project.value_or(Project{});
    };
    Project windOff = *example.project;
    windOff.cells[3].switchOn = {true, false};
    Project dieselOff = *example.project;
    dieselOff.cells[3].switchOn = {false, true};
    EXPECT_EQ(sources(opened(*example.project)),
              "0 м/сек: Линия 1 f=const ДЭГ; 12 м/сек: Линия 1 f=const ВЭУ через В-И; ");
    EXPECT_EQ(sources(opened(windOff)),
              "0 м/сек: Линия 1 f=const ДЭГ; 12 м/сек: Линия 1 f=const не питается; ");
    EXPECT_EQ(sources(opened(dieselOff)),
              "0 м/сек: Линия 1 f=const не питается; 12 м/сек: Линия 1 f=const ВЭУ через В-И; ");
}
}  // namespace
