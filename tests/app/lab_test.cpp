// Lab tasks without windows: a bad task or class list gets a message naming the file and the
// line; the registers spreadsheets write are read in either code page and with either
// separator; the variants are a pure function of the task and the student's number and the
// command writes the same bytes every time; every variant's reference design scores full
// marks; a corpus of designs each broken in one way loses exactly that requirement; the bounds
// are met exactly on them; the grading flags what it cannot grade.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "project/lab_grading.h"
#include "project/lab_report.h"
#include "project/lab_solver.h"
#include "project/lab_task.h"
#include "project/lab_variants.h"

using namespace zaryanka;
using namespace zaryanka::lab;

namespace {

// Both paths come in as macros set by the build. The first is used as a folder, with a file name
// joined on in the tests; the second is the path of one whole task file.
const std::string kData = ZARYANKA_TEST_DATA;
const std::string kSampleTask = ZARYANKA_SAMPLE_TASK;

// Binary mode keeps line ends as they are on disk, which the byte-for-byte comparison of two
// written folders relies on. A file that does not open gives an empty string, so the failure shows
// up in whatever reads the text.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The failure is an EXPECT because gtest's ASSERT macros return without a value and cannot stand
// in a function that returns one. Callers pass a path whose task is known to read; tasks meant to
// be refused go through readTask directly.
Task taskFrom(const std::string& path) {
    const TaskRead read = readTask(fileText(path), "задание");
    EXPECT_TRUE(read.task) << read.problem;
    return *read.task;
}

// A folder of its own for a test, gone after it.
struct Folder {
    // The process number keeps test programs running side by side apart, and the counter keeps
    // folders of one process apart. Process numbers come round again, so whatever an earlier run
    // left under the same name is removed before the folder is made.
    Folder() {
        path = std::filesystem::temp_directory_path() /
               ("zaryanka-lab-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // A failed ASSERT returns from the test body, and the destructor still runs then, so the
    // folder goes on that way out too.
    ~Folder() { std::filesystem::remove_all(path); }
    // The stream is a temporary, so it is flushed and closed at the end of its own statement: the
    // bytes are on disk before the path is returned. Binary mode writes them untranslated.
    std::string file(const std::string& name, const std::string& bytes) const {
        const std::string p = (path / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::filesystem::path path;
    static inline int counter = 0;
};

// Calls a command in this process as main would, with the program name in front of the arguments.
// The arguments are taken by value because argv needs writable pointers, and these point into the
// strings' own buffers, which must live until the command returns. Error text is handed over only
// when err is given; ordinary output is dropped.
int run(int (*command)(int, char**, std::ostream&, std::ostream&), std::vector<std::string> args,
        std::string* err = nullptr) {
    std::vector<char*> argv;
    static char program[] = "zaryanka";
    argv.push_back(program);
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, errors;
    const int status = command(static_cast<int>(argv.size()), argv.data(), out, errors);
    if (err != nullptr) *err = errors.str();
    return status;
}

std::string minimalTask(const std::string& given, const std::string& requirements) {
    return "{\n\"format\": \"zaryanka-task\",\n\"version\": 1,\n\"title\": \"Т\",\n\"text\": "
           "\"\",\n"
           "\"given\": [" +
           given + "],\n\"requirements\": [" + requirements + "]\n}\n";
}

// A heading and then students numbered from 1 to count without gaps, all in one group.
std::string studentsList(int count) {
    std::string list = "№;Фамилия И.О.;Группа\n";
    for (int i = 1; i <= count; ++i) {
        list += std::to_string(i) + ";Ученик" + std::to_string(i) + " А.Б.;ЭС-21\n";
    }
    return list;
}

}  // namespace

TEST(LabTaskFile, ABadTaskIsRefusedWithTheFileAndTheLineOfItsProblem) {
    const std::string lines = "{\"kind\": \"lines\", \"points\": 1}";
    const struct {
        std::string text;
        std::string message;
    } rows[] = {
        {"{\n\"format\": \"zaryanka-task\",\n\"version\": 1\n\"title\": \"Т\"}",
         "Задание «задание», строка 4: ошибка записи JSON"},
        {"{\"format\": \"zaryanka-project\", \"version\": 1}", "это не задание Зарянки"},
        {minimalTask("\n{\"field\": \"Form3.Edit9\", \"value\": 1}", lines),
         "строка 7: поля \"Form3.Edit9\" в проекте нет"},
        {minimalTask("\n{\"field\": \"Form3.Edit1\", \"value\": 12345}", lines),
         "строка 7: значение 12345 не подходит для поля \"Form3.Edit1\""},
        {minimalTask("\n{\"field\": \"Form3.Edit3\",\n \"range\": [30, 20], \"step\": 1}", lines),
         "строка 8: начало диапазона больше его конца"},
        {minimalTask("\n{\"field\": \"Form3.Edit3\", \"range\": [20, 30],\n \"step\": 0}", lines),
         "строка 8: шаг должен быть больше нуля"},
        {minimalTask("{\"field\": \"Form3.Edit3\", \"value\": 2},\n{\"field\": \"Form3.Edit3\", "
                     "\"value\": 3}",
                     lines),
         "строка 7: поле \"Form3.Edit3\" задано дважды"},
        {minimalTask("", "\n" + lines + ",\n{\"kind\": \"fuse\", \"points\": 1}"),
         "строка 9: неизвестный вид требования \"fuse\""},
        {minimalTask("", "\n{\"kind\": \"lines\",\n \"points\": -1}"),
         "строка 9: баллы должны быть от 0 до 1000"},
        {minimalTask("", "\n{\"kind\": \"lines\", \"points\": 1, \"extra\": 2}"),
         "строка 8: неизвестное поле \"extra\""},
        {minimalTask("", "\n{\"kind\": \"windShare\", \"min\": 20, \"points\": 1}"),
         "нужно место: \"site\""},
        {minimalTask("", lines + ",\n" + lines),
         "строка 8: требование «Линия 1 f=const: Iрасч ≤ "
         "Iдл.доп» уже есть выше"},
        {minimalTask("",
                     "\n{\"kind\": \"groupsFed\", \"windSpeed\": 6, \"source\": \"ВЭС\", "
                     "\"points\": 1}"),
         "строка 8: источник — \"ВЭУ\", \"ДЭГ\" или \"любой\""},
    };
    // Each text must give no task at all, and its message is looked for as a fragment, so a row
    // pins only the part that matters to it.
    for (const auto& r : rows) {
        const TaskRead read = readTask(r.text, "задание");
        EXPECT_FALSE(read.task) << r.text;
        EXPECT_NE(read.problem.find(r.message), std::string::npos)
            << "got: " << read.problem << "\nwanted: " << r.message;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix:
        // whatever the problem, the message opens with the name the task was read under.
        EXPECT_EQ(read.problem.rfind("Задание «задание»", 0), 0u) << read.problem;
    }
}

TEST(LabStudents, TheRegistersSpreadsheetsWriteAreReadInEitherCodePageAndSeparator) {
    // "Иванов И.И." in Windows-1251, commas, no heading.
    const std::string cp1251 = "1,\xC8\xE2\xE0\xED\xEE\xE2 \xC8.\xC8.,\xdd\xd1-21\r\n";
    const struct {
        std::string bytes;
        std::vector<std::string> names;
        std::string group;
    } rows[] = {
        {"\xEF\xBB\xBF№;Фамилия И.О.;Группа\n1;Иванов И.И.;ЭС-21\n2;Ёлкина А.А.;ЭС-21\n",
         {"Иванов И.И.", "Ёлкина А.А."},
         "ЭС-21"},
        {cp1251, {"Иванов И.И."}, "ЭС-21"},
        // A quoted field may hold the separator and a doubled quote; blank lines and empty
        // trailing columns of a spreadsheet are passed over.
        {"1;\"Иванов; \"\"младший\"\"\";ЭС-21;;\n\n;;\n", {"Иванов; \"младший\""}, "ЭС-21"},
        {"1,Петров П.П.\n", {"Петров П.П."}, ""},
    };
    // The size is an ASSERT because the loop below indexes the students by the expected names. The
    // group is one per row, shared by its students.
    for (const auto& r : rows) {
        const StudentsRead read = readStudents(r.bytes, "список.csv");
        ASSERT_TRUE(read.students) << read.problem;
        ASSERT_EQ(read.students->size(), r.names.size());
        for (std::size_t i = 0; i < r.names.size(); ++i) {
            EXPECT_EQ((*read.students)[i].name, r.names[i]);
            EXPECT_EQ((*read.students)[i].group, r.group);
        }
    }
    // The whole upper half of the code page: А … я run in order, the rest by the table.
    std::string high;
    // The counter is an int on purpose: an unsigned char would wrap from 0xFF to 0 and the loop
    // would never end.
    for (int c = 0xC0; c <= 0xFF; ++c) high += static_cast<char>(c);
    EXPECT_EQ(fromWindows1251(high),
              "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(fromWindows1251("\xA8\xB8\xB9\xAB\xBB\x96"), "Ёё№«»–");
}

TEST(LabStudents, ABadListIsRefusedWithTheLineOfItsProblem) {
    const std::pair<std::string, std::string> rows[] = {
        {"№;ФИО;Группа\n1;Иванов И.И.;ЭС\nдва;Петров П.П.;ЭС\n",
         "Список «список.csv», строка 3: в первом поле должен быть номер"},
        {"1;Иванов И.И.;ЭС\n1;Петров П.П.;ЭС\n", "строка 2: номер 1 уже был выше"},
        {"1;Иванов И.И.;ЭС\n2;;ЭС\n", "строка 2: нет фамилии и инициалов"},
        {"1;\"Иванов И.И.;ЭС\n", "строка 1: кавычка не закрыта"},
        {"1;Иванов И.И.;ЭС;лишнее\n", "строка 1: лишнее поле «лишнее»"},
        {"№;ФИО;Группа\n", "в списке нет ни одного ученика"},
    };
    for (const auto& [bytes, message] : rows) {
        const StudentsRead read = readStudents(bytes, "список.csv");
        EXPECT_FALSE(read.students) << bytes;
        EXPECT_NE(read.problem.find(message), std::string::npos) << read.problem;
    }
}

TEST(LabVariants, AVariantIsAPureFunctionOfTheTaskAndTheNumberWithinTheTasksRanges) {
    const Task task = taskFrom(kData + "/lab.zaryanka-task");
    std::set<std::vector<double>> distinct;
    // The numbers run from 1, as in a class list. The task file has to offer at least thirty
    // different designs for the count after the loop to hold.
    for (int student = 1; student <= 30; ++student) {
        // Drawing twice with the same arguments must give equal variants, which would fail if the
        // draw kept state between calls or used an unseeded source.
        const Variant v = drawVariant(task, variantNumber(task, student));
        EXPECT_EQ(v, drawVariant(task, variantNumber(task, student)));
        ASSERT_EQ(v.given.size(), task.given.size());
        std::vector<double> values;  // the design's part: the site's values left out
        for (std::size_t i = 0; i < v.given.size(); ++i) {
            const std::vector<double>& allowed = task.given[i].values;
            // The drawn value is compared exactly with the doubles in the task's list of allowed
            // values, so a value that is merely close to one of them fails.
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), v.given[i].value), allowed.end())
                << task.given[i].key << " = " << v.given[i].value;
            // Two variants that differ only in the site's wind would count as different here if
            // the site's values stayed in, and so hide a repeated design.
            if (task.given[i].key.rfind("site.", 0) != 0) values.push_back(v.given[i].value);
        }
        distinct.insert(values);
    }
    // The ranges allow 42 designs: thirty students get thirty different ones (two alike would
    // have the same reference design). The 31st gets the first one's variant.
    EXPECT_EQ(distinct.size(), 30u);
    // The numbers come round after the last variant: 30 is the last, so 31 maps to 1, and the next
    // line checks that the whole drawn variant is the same as well.
    EXPECT_EQ(variantNumber(task, 31), 1);
    EXPECT_EQ(drawVariant(task, variantNumber(task, 31)), drawVariant(task, 1));
    // The task's layout is not its content: the same task written otherwise draws the same.
    std::string compact = fileText(kData + "/lab.zaryanka-task");
    // Line breaks can be cut without changing the content, because a JSON string cannot hold a raw
    // one: a break inside a string is written as an escape.
    compact.erase(std::remove(compact.begin(), compact.end(), '\n'), compact.end());
    const TaskRead other = readTask(compact, "другое");
    ASSERT_TRUE(other.task);
    // The second copy was also read under another name, so this shows that neither the layout nor
    // the name of the task enters the draw.
    EXPECT_EQ(drawVariant(*other.task, 7), drawVariant(task, 7));
}

TEST(LabVariants, TheCommandWritesTheSameBytesTwiceAndTheKeyMatchesTheFiles) {
    Folder folder;
    // The list and both output folders have Cyrillic names, so the command's handling of such
    // paths is tried along the way.
    const std::string list = folder.file("список.csv", studentsList(30));
    const std::string task = kData + "/lab.zaryanka-task";
    const std::filesystem::path first = folder.path / "первый", second = folder.path / "второй";
    ASSERT_EQ(run(runVariantsCommand, {"--variants", task, list, first.string()}), 0);
    ASSERT_EQ(run(runVariantsCommand, {"--variants", task, list, second.string()}), 0);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(first)) {
        const std::string name = entry.path().filename().string();
        names.insert(name);
        // The names come from the first folder, and the second is read by the same name. A file
        // absent there reads as empty text and fails the comparison with its non-empty twin.
        EXPECT_EQ(fileText(entry.path().string()), fileText((second / name).string())) << name;
    }
    EXPECT_EQ(names.size(), 31u);  // thirty students and the key
    EXPECT_TRUE(names.count("07 Ученик7 А.Б.zaryanka"));

    // The key is read back as JSON and followed from student to file and from student to variant,
    // so the three have to agree with one another and not merely exist.
    const nlohmann::json key = nlohmann::json::parse(fileText((first / kKeyFileName).string()));
    for (const auto& s : key["students"]) {
        const nlohmann::json file =
            nlohmann::json::parse(fileText((first / s["file"].get<std::string>()).string()));
        const nlohmann::json& block = file["assignment"];
        EXPECT_EQ(block["student"]["name"], s["name"]);
        EXPECT_EQ(block["variant"], s["variant"]);
        // Variants are numbered from 1 and the array from 0, hence the subtraction: variant 7 is
        // element 6. The ASSERT after it confirms that the key lists them in order of number.
        const auto& variant = key["variants"][s["variant"].get<std::size_t>() - 1];
        ASSERT_EQ(variant["variant"], s["variant"]);
        // The key holds the given values as a list of field and value pairs, while a student's
        // file holds one object keyed by field. Each pair is looked up there, so a value missing
        // from the file fails as null.
        for (const auto& g : variant["given"]) {
            EXPECT_EQ(block["given"][g["field"].get<std::string>()], g["value"])
                << s["file"] << " " << g["field"];
        }
        // A null reference would mean that the key has no design for this variant.
        EXPECT_FALSE(variant["reference"].is_null()) << variant;
    }
}

TEST(LabVariants, AStudentsFileNameHoldsNothingAPathWouldTakeForAFolder) {
    // Separators and the characters Windows forbids become underscores, and leading dots go. The
    // second row runs from ../../etc/passwd through .._.._etc_passwd to _.._etc_passwd. A name of
    // dots alone leaves just the number. A dot at the end of the initials serves as the dot of the
    // extension, so it is not doubled. Numbers below ten get a leading zero.
    const std::pair<Student, std::string> rows[] = {
        {{3, "Иванов И.И.", "", 0}, "03 Иванов И.И.zaryanka"},
        {{12, "../../etc/passwd", "", 0}, "12 _.._etc_passwd.zaryanka"},
        {{5, "..", "", 0}, "05.zaryanka"},
        {{7, "a\\b:c*d?\"<>|", "", 0}, "07 a_b_c_d_____.zaryanka"},
    };
    for (const auto& [student, name] : rows) EXPECT_EQ(studentFileName(student), name);
}

// The sample task handed out with the program and the tests' own: every variant has a
// reference design, and it scores every point.
TEST(LabReference, EveryVariantsReferenceDesignScoresFullMarks) {
    for (const std::string& path : {kSampleTask, kData + "/lab.zaryanka-task"}) {
        const Task task = taskFrom(path);
        for (int v = 1; v <= task.variantCount; ++v) {
            const Variant variant = drawVariant(task, v);
            // The solver gives either a project or a list of problems. The message below reads the
            // first problem, which is evaluated only when the assertion fails, that is, when there
            // is no project.
            const Solution s = solve(task, variant);
            ASSERT_TRUE(s.project) << path << " variant " << v << ": " << s.problems.front();
            const Evaluation e = evaluate(Assignment{task, Student{}, variant}, *s.project);
            EXPECT_EQ(e.total, task.maximumPoints()) << path << " variant " << v;
            // Full marks are not enough: the solver must also leave the given data alone, or it
            // could meet a requirement by making the load smaller.
            EXPECT_TRUE(e.changed.empty()) << path << " variant " << v;
        }
    }
}

TEST(LabReference, ATaskNoDesignCanMeetSaysWhichRequirementAndWhy) {
    const std::string lines = "{\"kind\": \"lines\", \"points\": 1}";
    // The first row swaps the opening brace for one followed by a start field, so that the task
    // builds on the example project; the second has no start and begins empty. Adding the field
    // without a line break leaves the other lines' numbers as they were.
    const struct {
        std::string task;
        std::string problem;
    } rows[] = {
        // Ninety-nine houses of 9 kW on line 2: more than any wire of the catalog carries.
        {minimalTask("{\"field\": \"Form3.Edit3\", \"value\": 99}, {\"field\": \"Form3.Edit1\", "
                     "\"value\": 9}, {\"field\": \"Ln2.const.length\", \"value\": 100}",
                     lines)
             .replace(0, 1, "{\"start\": \"example\", "),
         "«Линия 2 f=const: Iрасч ≤ Iдл.доп»: Iрасч = "},
        // An empty project: no line has a length, the first one is named.
        {minimalTask("", lines), "«Линия 1 f=const: Iрасч ≤ Iдл.доп»: линия не включается"},
    };
    for (const auto& r : rows) {
        const TaskRead read = readTask(r.task, "задание");
        ASSERT_TRUE(read.task) << read.problem;
        const Solution s = solve(*read.task, drawVariant(*read.task, 1));
        EXPECT_FALSE(s.project);
        ASSERT_FALSE(s.problems.empty());
        // The expected text must open the message. It stops before the computed current, so the
        // figure itself is not pinned here.
        EXPECT_EQ(s.problems[0].rfind(r.problem, 0), 0u) << s.problems[0];
    }
    const TaskRead heavy = readTask(rows[0].task, "задание");
    // The heavy task is solved again to check the rest of its message: the one overloaded line
    // gives one problem, and that problem names the thickest wire and its limit, which tells the
    // teacher that no choice of wire would help.
    const Solution s = solve(*heavy.task, drawVariant(*heavy.task, 1));
    ASSERT_EQ(s.problems.size(), 1u) << s.problems[1];
    EXPECT_NE(s.problems[0].find("больше Iдл.доп самого толстого провода А95 (320 A)"),
              std::string::npos)
        << s.problems[0];
}

namespace {

// One way to spoil a reference design. The function edits the project in place, so the caller
// hands it a copy.
struct Broken {
    const char* name;
    void (*breakIt)(project_file::Project&);
    std::vector<std::string> failing;  // requirement ids
    // Changed given data is reported apart from the requirements: a design can have it and still
    // fail none of them.
    bool givenChanged;
};

void thinWire(project_file::Project& p) {
    p.lines[0].constCircuit.phase = 1;  // А16 on the short line 1 f=const
}
void longThinWire(project_file::Project& p) {
    p.lines[2].varCircuit.phase = 1;  // А16 over 400 m, its neutral А95
    p.lines[2].varCircuit.neutral = 6;
}
void linkAboveShortCircuit(project_file::Project& p) {
    p.fuses[1].type = 7;  // ПН2-250 with a 120 A link on line 1 f=var
    p.fuses[1].link = 2;
}
void smallDiesel(project_file::Project& p) {
    p.diesel.model = 4;  // 200 kW
}
// The load is a variant type and must hold a number here, since std::get throws otherwise. Taking
// 1 off makes it differ from the drawn value whatever that was, and a lighter load is expected to
// break no requirement.
void changedLoad(project_file::Project& p) {
    p.farms[0].constLoad = std::get<double>(p.farms[0].constLoad) - 1;
}

}  // namespace

TEST(LabGrading, ADesignBrokenInOneWayLosesExactlyThatRequirement) {
    const Task task = taskFrom(kData + "/lab.zaryanka-task");
    // A break has to be strong enough to fail its requirement in every variant, yet narrow enough
    // to touch no other. The thin wire on a short line fails on current and not on loss; the one
    // on a long line fails on loss and not on current. Keep both sides in mind when changing the
    // task's ranges.
    const Broken corpus[] = {
        {"a wire too thin", thinWire, {"Ln1.const.I"}, false},
        {"a loss over 5 %", longThinWire, {"Ln3.var.dU"}, false},
        {"a link above Iкз/3", linkAboveShortCircuit, {"Pr6i7.4"}, false},
        {"a diesel set below the load", smallDiesel, {"diesel"}, false},
        {"a given load changed", changedLoad, {}, true},
    };
    for (int v = 1; v <= task.variantCount; ++v) {
        const Variant variant = drawVariant(task, v);
        const Assignment a{task, Student{}, variant};
        const Solution s = solve(task, variant);
        ASSERT_TRUE(s.project);
        for (const Broken& b : corpus) {
            // A fresh copy for each row, so the breaks do not pile up on one another.
            project_file::Project p = *s.project;
            b.breakIt(p);
            const Evaluation e = evaluate(a, p);
            std::vector<std::string> failing;
            for (const RequirementResult& r : e.results) {
                if (!r.met) failing.push_back(r.requirement->id);
            }
            // The whole lists are compared, so a requirement lost in addition fails the test just
            // as one not lost does.
            EXPECT_EQ(failing, b.failing) << b.name << ", variant " << v;
            EXPECT_EQ(!e.changed.empty(), b.givenChanged) << b.name << ", variant " << v;
        }
    }
}

TEST(LabGrading, ACopiedFileIsFlaggedAsCopiedAndNothingElse) {
    Folder folder;
    const Task task = taskFrom(kData + "/lab.zaryanka-task");
    const Student ivanov{1, "Иванов И.И.", "ЭС-21", 0}, petrov{2, "Петров П.П.", "ЭС-21", 0};
    const Variant v1 = drawVariant(task, 1), v2 = drawVariant(task, 2);
    // The solved project carries no assignment of its own that the test relies on; the student's
    // block is written into it here, as it would stand in a file handed in.
    project_file::Project own = *solve(task, v1).project;
    own.assignment = assignmentText(task, ivanov, v1);
    project_file::Project other = *solve(task, v2).project;
    other.assignment = assignmentText(task, petrov, v2);
    // The copy: Петров's file renamed by a third student, who put nothing of their own in it.
    const std::vector<std::string> files{
        folder.file("1.zaryanka", project_file::write(own)),
        folder.file("2.zaryanka", project_file::write(other)),
        folder.file("3.zaryanka", project_file::write(other)),
    };
    // The whole set is graded in one call because a copy can be seen only by comparing the files
    // with each other.
    const std::vector<Grade> grades = gradeFiles(task, files);
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_TRUE(grades[0].flags.empty()) << grades[0].flags.front();
    // Both files of the pair are flagged, each naming the other, since equal contents do not tell
    // which came first. The flag is for the teacher to judge: the points stay at the maximum.
    for (std::size_t i : {1u, 2u}) {
        ASSERT_EQ(grades[i].flags.size(), 1u);
        EXPECT_EQ(grades[i].flags[0],
                  i == 1 ? "проект совпадает с «3.zaryanka»" : "проект совпадает с «2.zaryanka»");
        EXPECT_EQ(grades[i].evaluation.total, task.maximumPoints());
    }
}

TEST(LabGrading, TheYearsBoundsAreMetExactlyOnThemAndNotJustPast) {
    const Task task = taskFrom(kData + "/lab.zaryanka-task");
    const Variant variant = drawVariant(task, 1);
    project_file::Project design = *solve(task, variant).project;
    // The smaller set is needed for the unserved energy to be above zero. At exactly zero the last
    // row below could not pick a smaller bound, and it would be met instead of missed.
    design.diesel.model = 3;  // 100 kW: groups go unfed in calm hours
    const Assignment a{task, Student{}, variant};
    const check::Report report = check::checkProject(design, taskWinds(task), ',', taskSite(a));
    ASSERT_TRUE(report.year && report.year->windShare);
    // The report gives a fraction and the requirement is written in percent, so a share of 0.25
    // becomes 25 here.
    const double share = *report.year->windShare * 100;
    const double unserved = report.year->unsuppliedEnergy;
    ASSERT_GT(unserved, 0);
    // Each bound is tried at the computed figure, which counts as met, and at the very next double
    // on the strict side, which does not. The JSON library writes a double with enough digits to
    // read back the same one; std::to_string, with its six decimals, would lose that single step.
    const struct {
        std::string requirement;
        bool met;
    } rows[] = {
        {"{\"kind\": \"windShare\", \"min\": " + nlohmann::json(share).dump() + ", \"points\": 1}",
         true},
        {"{\"kind\": \"windShare\", \"min\": " +
             nlohmann::json(std::nextafter(share, 101.0)).dump() + ", \"points\": 1}",
         false},
        {"{\"kind\": \"unservedEnergy\", \"max\": " + nlohmann::json(unserved).dump() +
             ", \"points\": 1}",
         true},
        {"{\"kind\": \"unservedEnergy\", \"max\": " +
             nlohmann::json(std::nextafter(unserved, 0.0)).dump() + ", \"points\": 1}",
         false},
    };
    for (const auto& r : rows) {
        // The site's mean wind speed is repeated at full precision, because the year's figures
        // depend on it: any rounding would move them off the bounds taken above.
        const std::string text =
            "{\"format\": \"zaryanka-task\", \"version\": 1, \"title\": \"Т\", "
            "\"text\": \"\", \"site\": {\"meanWindSpeed\": " +
            nlohmann::json(taskSite(a).meanSpeed).dump() + ", \"k\": 2}, \"requirements\": [" +
            r.requirement + "]}";
        const TaskRead bound = readTask(text, "граница");
        ASSERT_TRUE(bound.task) << bound.problem;
        const Variant v = drawVariant(*bound.task, 1);
        const Evaluation e = evaluate(Assignment{*bound.task, Student{}, v}, design);
        EXPECT_EQ(e.results.at(0).met, r.met) << r.requirement << ": " << e.results[0].figure;
    }
}

TEST(LabGrading, WhatCannotBeGradedIsFlaggedAndTheExitStatusSaysSo) {
    Folder folder;
    const std::string taskPath = kData + "/lab.zaryanka-task";
    const Task task = taskFrom(taskPath);
    const Student s{3, "Сидоров С.С.", "ЭС-21", 0};
    // Nothing has been designed in this file, only the given data is filled in. It is still
    // gradable and gets no flag, because flags are about the file and not about the points.
    project_file::Project good = variantProject(task, s, drawVariant(task, 3));
    // Another variant's data under this student's number.
    project_file::Project swapped = variantProject(task, s, drawVariant(task, 4));
    // The same student under another task.
    std::string otherText = fileText(kData + "/lab.zaryanka-task");
    // Only the title is changed. That is enough to make it another task, while its variants can
    // still be drawn and written to a file.
    otherText.replace(otherText.find("Проверочное задание"),
                      std::string("Проверочное задание").size(), "Другое задание");
    const TaskRead otherTask = readTask(otherText, "другое");
    ASSERT_TRUE(otherTask.task) << otherTask.problem;
    project_file::Project foreign =
        variantProject(*otherTask.task, s, drawVariant(*otherTask.task, 3));
    foreign.lines[0].constCircuit.phase = 3;  // begun: not the same design as the others
    project_file::Project plain;              // a project without a task
    const std::vector<std::string> files{
        folder.file("good.zaryanka", project_file::write(good)),
        folder.file("swapped.zaryanka", project_file::write(swapped)),
        folder.file("foreign.zaryanka", project_file::write(foreign)),
        folder.file("plain.zaryanka", project_file::write(plain)),
        folder.file("broken.zaryanka", "{ not json"),
        (folder.path / "missing.zaryanka").string(),
    };
    // Six files give six grades in the order of the paths, which is what lets the expectations
    // below be matched by index.
    const std::vector<Grade> grades = gradeFiles(task, files);
    const struct {
        bool graded;
        std::string flag;
    } expected[] = {
        {true, ""},
        {true, "файл другого варианта (в файле 4, по номеру в списке 3)"},
        {true, "файл другого задания («Другое задание»)"},
        {false, "в проекте нет задания: это не файл варианта"},
        {false, "файл не открывается: это не проект Зарянки: текст файла не в формате JSON"},
        {false, "файл не открывается: файла нет"},
    };
    for (std::size_t i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(grades[i].graded, expected[i].graded) << files[i];
        // An empty expectation means that the file must have no flags; otherwise only the
        // beginning of the first flag is checked.
        if (expected[i].flag.empty()) {
            EXPECT_TRUE(grades[i].flags.empty()) << files[i] << ": " << grades[i].flags.front();
        } else {
            ASSERT_FALSE(grades[i].flags.empty()) << files[i];
            EXPECT_EQ(grades[i].flags[0].rfind(expected[i].flag, 0), 0u) << grades[i].flags[0];
        }
    }
    std::vector<std::string> args{"--grade", taskPath};
    // The swapped and the foreign file are flagged but graded, so the status stays 0. Only files
    // that could not be graded turn it into 2, as in the second call, which adds the plain, the
    // broken and the missing one.
    EXPECT_EQ(run(runGradeCommand, {"--grade", taskPath, files[0], files[1], files[2]}), 0);
    args.insert(args.end(), files.begin(), files.end());
    std::string err;
    EXPECT_EQ(run(runGradeCommand, args, &err), 2);
    EXPECT_NE(err.find("«broken.zaryanka»: файл не открывается"), std::string::npos) << err;
}

// The report of a variant: its title page from the task and the student, its checklist with the
// task's points, summing to what the grading gives.
TEST(LabReport, AVariantsTitlePageAndChecklistComeFromItsTask) {
    const Task task = taskFrom(ZARYANKA_SAMPLE_TASK);
    const Student student{12, "Петрова А.С.", "ЭС-21", 0};
    const Variant variant = drawVariant(task, variantNumber(task, 12));
    // The assignment is written out as text and read back, so the title page is built from what a
    // student's file carries and not from the task in memory.
    const AssignmentRead read = readAssignment(assignmentText(task, student, variant));
    ASSERT_TRUE(read.assignment) << read.problem;
    const report::TitlePage page = titlePage(*read.assignment);
    EXPECT_TRUE(page.fromTask);
    EXPECT_EQ(page.student, "Петрова А.С.");
    EXPECT_EQ(page.group, "ЭС-21");
    EXPECT_EQ(page.variant, std::to_string(variant.number));
    EXPECT_EQ(page.course, "Электроснабжение сельского хозяйства");
    EXPECT_EQ(page.labTitle, task.title);
    EXPECT_EQ(page.controlQuestions.size(), 3u);
    EXPECT_EQ(page.windSpeeds, taskWinds(task));
    const project_file::Project design = *solve(task, variant).project;
    const Evaluation graded = evaluate(*read.assignment, design);
    const std::vector<report::Requirement> rows = checklist(graded);
    // The rows must match the requirements one for one before their points are added up.
    ASSERT_EQ(rows.size(), task.requirements.size());
    double points = 0, most = 0;
    for (const report::Requirement& r : rows) {
        points += r.points;
        most += r.maxPoints;
    }
    EXPECT_DOUBLE_EQ(points, graded.total);
    EXPECT_DOUBLE_EQ(most, graded.total);  // the reference design scores full marks
    // The report's fields of a task are optional, but a question list must be a list.
    nlohmann::json document = nlohmann::json::parse(fileText(ZARYANKA_SAMPLE_TASK));
    // A number in place of the list must refuse the whole task, although leaving the questions out
    // is allowed.
    document["questions"] = 5;
    const TaskRead bad = readTask(document.dump(2), "задание");
    EXPECT_FALSE(bad.task);
    EXPECT_NE(bad.problem.find("контрольные вопросы записываются списком"), std::string::npos)
        << bad.problem;
}

TEST(LabProjectFile, TheTasksBlockTravelsThroughTheProjectFileUnchanged) {
    const Task task = taskFrom(kData + "/lab.zaryanka-task");
    const project_file::Project p =
        variantProject(task, Student{9, "Ёжиков Ё.Ё.", "ЭС-22", 0}, drawVariant(task, 9));
    // Written and read back without touching the disk; the equality below covers the whole
    // project, and the assignment is then parsed to see that its contents survived as well.
    const project_file::ReadResult back = project_file::read(project_file::write(p));
    ASSERT_TRUE(back.project) << back.problem;
    EXPECT_EQ(*back.project, p);
    const AssignmentRead a = readAssignment(back.project->assignment);
    ASSERT_TRUE(a.assignment) << a.problem;
    EXPECT_EQ(a.assignment->student.name, "Ёжиков Ё.Ё.");
    // The fingerprint is compared because it stands for the task's content: if it changed on the
    // way, the file would look like one of another task.
    EXPECT_EQ(a.assignment->task.fingerprint, task.fingerprint);
    EXPECT_EQ(a.assignment->variant, drawVariant(task, 9));
    // A block that is not an object is the file's problem, said as the others are.
    nlohmann::json document = nlohmann::json::parse(project_file::write(p));
    // The rest of the document stays valid, so the refusal can come only from this field. The
    // message is compared in full, including the value found.
    document["assignment"] = 5;
    const std::string text = document.dump();
    const project_file::ReadResult bad = project_file::read(text);
    EXPECT_FALSE(bad.project);
    EXPECT_EQ(bad.problem, "поле «assignment» должно быть объектом { … }, а в файле 5") << text;
}

TEST(LabVariants, AFixedTurbineAndADrawnDieselSetAreGivenAndAChangeOfThemIsSeen) {
    const TaskRead read = readTask(
        "{\"format\": \"zaryanka-task\", \"version\": 1, \"title\": \"Т\", \"text\": \"\", "
        "\"turbine\": {\"fixed\": 5}, \"diesel\": {\"list\": [4, 6]}, "
        "\"requirements\": [{\"kind\": \"dieselCoversLoad\", \"points\": 1}]}",
        "задание");
    ASSERT_TRUE(read.task) << read.problem;
    const Variant v = drawVariant(*read.task, 1);
    project_file::Project p = variantProject(*read.task, Student{1, "И", "", 0}, v);
    // One fixed model in the task applies to both turbines, and all three machines are marked as
    // chosen. The diesel set is drawn from a list, so either of its two models is right.
    EXPECT_EQ(p.turbines[0].model, 5);
    EXPECT_EQ(p.turbines[1].model, 5);
    EXPECT_TRUE(p.turbines[0].chosen && p.turbines[1].chosen && p.diesel.chosen);
    EXPECT_TRUE(p.diesel.model == 4 || p.diesel.model == 6) << p.diesel.model;
    const Assignment a{*read.task, Student{}, v};
    EXPECT_TRUE(changedGiven(a, p).empty());
    // Changing one of the two turbines is enough to be reported, and it comes as a single entry
    // captioned for the pair. The given value is shown by its catalog name, not by its number.
    p.turbines[1].model = 1;
    const std::vector<ChangedValue> changed = changedGiven(a, p);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].caption, "ВЭУ 1 и ВЭУ 2");
    EXPECT_NE(changed[0].given.find("Wind Master"), std::string::npos) << changed[0].given;
    const TaskRead outside = readTask(
        "{\"format\": \"zaryanka-task\", \"version\": 1, \"title\": \"Т\", \"text\": \"\",\n"
        "\"diesel\": {\"fixed\": 7}, \"requirements\": [{\"kind\": \"lines\", \"points\": 1}]}",
        "задание");
    EXPECT_NE(outside.problem.find("строка 2: модели 7 в каталоге нет (есть от 1 до 6)"),
              std::string::npos)
        << outside.problem;
}
