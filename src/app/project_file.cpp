/*
 * Converts a Project to the JSON text of a project file and back, and copies a project's switch
 * positions into the plant's state. read parses the bytes, then readProject walks the document
 * through Node, which pairs each value with its path and throws Problem when the value does not
 * fit; read turns that into a message, so a caller gets a whole project or a reason. write and
 * readProject share the name tables and isDualCell but spell the other keys out separately, so
 * those must be changed in pairs.
 */
#include "app/project_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/number_text.h"
#include "generation/diesel_catalog.h"
#include "generation/diesel_form.h"
#include "generation/turbine_catalog.h"
#include "generation/turbine_form.h"
#include "plant/control_mode.h"
#include "plant/project_state.h"
#include "protection/fuse_catalog.h"
#include "protection/wire_table.h"

namespace zaryanka::project_file {

namespace {

using json = nlohmann::json;

// How an entry box reads its text, and how many characters it takes. Boxes without a limit
// of their own take what a line edit takes.
enum class Kind { Real, Whole, Text };
constexpr int kUnlimited = 32767;
// maxLength counts the characters, not the bytes, of the text that entryText gives, decimal
// separator included: 12,5 takes four.
struct BoxRule {
    Kind kind;
    int maxLength;
};

constexpr BoxRule kResidentialReal{Kind::Real, 4};
constexpr BoxRule kHouseCount{Kind::Whole, 2};
constexpr BoxRule kRatedPower{Kind::Real, 4};
constexpr BoxRule kCount{Kind::Real, 2};
constexpr BoxRule kFarmConst{Kind::Real, 4};
constexpr BoxRule kFarmVar{Kind::Real, 5};
constexpr BoxRule kDieselPower{Kind::Whole, kDieselEntryMaxLength};
constexpr BoxRule kLength{Kind::Whole, 10};
constexpr BoxRule kCosPhi{Kind::Real, 10};
constexpr BoxRule kFuseCurrent{Kind::Whole, kUnlimited};

// The index is the cell's number less one, as the cells themselves are counted from 1.
constexpr std::array<const char*, kCellCount> kCellNames{"jch1", "jch2", "jch3", "jch4", "jch5",
                                                         "jch6", "jch7", "jch8", "jch9", "jch10"};
constexpr std::array<const char*, kInputCellCount> kInputNames{"JchSex", "jchGar", "jchTep",
                                                               "JchPti", "jchHor"};
// In these tables entry i names the window that fills element i of the matching array in Project,
// so reordering one would put saved figures into the wrong window.
constexpr std::array<const char*, 3> kEquipmentNames{"Form4", "Form5", "Form6"};
constexpr std::array<const char*, 2> kFarmNames{"Form7", "Form8"};
constexpr std::array<const char*, 2> kTurbineNames{"Form12", "Form13"};
constexpr std::array<const char*, 3> kLineNames{"Ln1", "Ln2", "Ln3"};

// Takes the cell's number, not its index, so callers going through the arrays pass i + 1. A dual
// cell has separate diesel and wind keys, kept at [0] and [1]; the other cells use [0] alone.
bool isDualCell(int cell) {
    return cell == 4 || cell == 5 || cell == 6 || cell == 9 || cell == 10;
}

// Gives null for a name not in the table, which is how readProject finds a field the window does
// not have.
const TurbineFieldRule* turbineField(std::string_view name) {
    for (const TurbineFieldRule& f : kTurbineFields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

BoxRule turbineRule(TurbineControl control) {
    // Tested first, so Edit4 is whole whatever isParsedField says of it. A field the form does not
    // parse is kept as text.
    if (control == TurbineControl::Edit4) return {Kind::Whole, kUnlimited};
    if (TurbineForm::isParsedField(control)) return {Kind::Real, kUnlimited};
    return {Kind::Text, kUnlimited};
}

// ------------------------------------------------------------------ writing

json entryJson(const Entry& entry) {
    if (const double* number = std::get_if<double>(&entry)) return *number;
    if (const std::string* text = std::get_if<std::string>(&entry)) return *text;
    // An empty entry becomes null, and Node::entry reads null back as empty, so an empty box stays
    // distinct from one holding 0.
    return nullptr;
}

json circuitJson(const CircuitChoice& c) {
    return {{"length", entryJson(c.length)},
            {"cosPhi", entryJson(c.cosPhi)},
            {"phase", c.phase},
            {"neutral", c.neutral},
            {"autoSelect", c.autoSelect}};
}

json rowsJson(const std::vector<RowEntries>& rows) {
    json out = json::array();
    // Each row becomes a nested list of two, rated power and then count, the order readRows
    // expects.
    for (const RowEntries& r : rows) out.push_back({entryJson(r.ratedPower), entryJson(r.count)});
    return out;
}

// ------------------------------------------------------------------ reading

// What is wrong, and where: thrown inside the reader only, and turned into its result.
struct Problem {
    // The finished message for the result, with the path already in it when Node::fail made it.
    std::string text;
};

std::string typeName(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "пусто";
        case json::value_t::boolean:
            return "логическое значение";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "число";
        case json::value_t::string:
            return "текст";
        case json::value_t::array:
            return "список";
        case json::value_t::object:
            return "объект";
        default:
            return "значение другого типа";
    }
}

// A JSON value with the path that leads to it, for the messages.
class Node {
public:
    Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

    // Ends the reading of the whole file, so the first problem met is the one reported. Being
    // [[noreturn]], it lets the checks below use the value without a branch of their own.
    [[noreturn]] void fail(const std::string& what) const {
        throw Problem{what + " (" + path_ + ")"};
    }
    [[noreturn]] void wrongType(const char* expected) const {
        fail("ожидалось " + std::string(expected) + ", а записано " + typeName(value_));
    }

    const json& value() const { return value_; }
    bool isNull() const { return value_.is_null(); }

    // A member of an object; nullopt when it is missing.
    std::optional<Node> member(const char* name) const {
        // Refused here, so that a list written in place of a window's object gives a message with
        // its path. A member that is present but null does come back as a Node; the method that
        // reads it decides what null means.
        if (!value_.is_object()) wrongType("объект");
        const auto it = value_.find(name);
        if (it == value_.end()) return std::nullopt;
        // The root's path is empty and adds no dot: the path grows from Form4 to Form4.const, and
        // element makes it Form4.const[0][1].
        return Node(*it, path_.empty() ? name : path_ + "." + name);
    }
    Node element(std::size_t index) const {
        // at throws for an index past the end, so callers stay below the size that arraySize
        // returned.
        return Node(value_.at(index), path_ + "[" + std::to_string(index) + "]");
    }
    std::size_t arraySize(std::size_t most) const {
        if (!value_.is_array()) wrongType("список");
        // The limit is the number of rows the window has, so no entry is left without a box. A
        // shorter list passes.
        if (value_.size() > most) {
            fail("в списке " + std::to_string(value_.size()) + " строк, а не более " +
                 std::to_string(most));
        }
        return value_.size();
    }

    bool boolean() const {
        if (!value_.is_boolean()) wrongType("логическое значение (true или false)");
        return value_.get<bool>();
    }
    double number() const {
        if (!value_.is_number()) wrongType("число");
        const double v = value_.get<double>();
        if (!std::isfinite(v)) fail("число вне допустимых пределов");
        return v;
    }
    // A list entry: −1 (none) or an entry of the list.
    int listIndex(int last) const {
        // Null and −1 both mean that nothing is chosen. last is itself a valid entry: with last =
        // 5, the numbers −1 to 5 pass.
        if (isNull()) return -1;
        // A number written as 2.0 is refused too, since the parser stores it as a floating value.
        if (!value_.is_number_integer()) wrongType("номер строки списка");
        const auto v = value_.get<std::int64_t>();
        if (v < -1 || v > last) {
            fail("строки " + std::to_string(v) + " в списке нет (есть от 0 до " +
                 std::to_string(last) + ")");
        }
        return static_cast<int>(v);
    }

    Entry entry(BoxRule rule) const {
        Entry out;
        if (isNull()) return out;
        if (rule.kind == Kind::Text) {
            if (value_.is_string()) {
                out = value_.get<std::string>();
            } else if (value_.is_number()) {
                // The number stays a double instead of becoming text here, so its decimal
                // separator is chosen when it is shown.
                out = number();
            } else {
                wrongType("текст, число или пусто");
            }
        } else {
            if (!value_.is_number()) wrongType("число или пусто");
            const double v = number();
            // The test is on the value, not on how it is written: 5.0 passes as 5, while 5.5 fails
            // and 3000000000 is beyond 32 bits.
            if (rule.kind == Kind::Whole &&
                (v != std::trunc(v) || v < std::numeric_limits<std::int32_t>::min() ||
                 v > std::numeric_limits<std::int32_t>::max())) {
                fail("ожидалось целое число, а записано " + formatGeneral(v, ','));
            }
            out = v;
        }
        // The length is taken from the text the box would show, not from the file's spelling:
        // 12.50 becomes 12,5 and fits four characters. The separator passed here does not matter,
        // as each is one character long.
        const std::string text = entryText(out, ',');
        if (utf8Length(text) > static_cast<std::size_t>(rule.maxLength)) {
            fail("«" + cutText(text, 40) + "» длиннее поля (не более " +
                 std::to_string(rule.maxLength) + " знаков)");
        }
        return out;
    }

    static std::size_t utf8Length(const std::string& text) {
        std::size_t n = 0;
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a Cyrillic
        // letter of two bytes counts once.
        for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }

private:
    // A reference, not a copy: the document must outlive each Node made from it. read keeps it
    // alive for the whole of readProject.
    const json& value_;
    std::string path_;
};

// This and the two functions below leave out untouched when the member is missing, so Project's
// default stands and a file may leave things out. A member that is present must fit, or the
// reading ends.
void readBool(const Node& parent, const char* name, bool& out) {
    if (auto n = parent.member(name)) out = n->boolean();
}
void readEntry(const Node& parent, const char* name, BoxRule rule, Entry& out) {
    if (auto n = parent.member(name)) out = n->entry(rule);
}
void readList(const Node& parent, const char* name, int last, int& out) {
    if (auto n = parent.member(name)) out = n->listIndex(last);
}

std::vector<RowEntries> readRows(const Node& rows, std::size_t most) {
    std::vector<RowEntries> out;
    const std::size_t n = rows.arraySize(most);
    for (std::size_t i = 0; i < n; ++i) {
        const Node row = rows.element(i);
        // arraySize already refuses more than two elements; the comparison then catches a row of
        // none or one.
        if (row.arraySize(2) != 2) row.fail("ожидалась пара чисел: Pном и кол.");
        out.push_back({row.element(0).entry(kRatedPower), row.element(1).entry(kCount)});
    }
    return out;
}

CircuitChoice readCircuit(const Node& c) {
    CircuitChoice out;
    readEntry(c, "length", kLength, out.length);
    readEntry(c, "cosPhi", kCosPhi, out.cosPhi);
    // The blank entry is passed as the last valid one, so a list left on it can be saved and read
    // back.
    readList(c, "phase", wires::kBlankEntry, out.phase);
    readList(c, "neutral", wires::kBlankEntry, out.neutral);
    readBool(c, "autoSelect", out.autoSelect);
    return out;
}

// Settles the format and the version before anything else, so a foreign or newer file gets that
// message and not a complaint about some field. Unknown keys are ignored, except among a turbine's
// fields, where an unknown name is an error.
Project readProject(const json& document) {
    const Node root(document, "");
    // Tested apart from Node's own check, whose message would end in an empty path.
    if (!document.is_object()) throw Problem{"это не проект Зарянки: в файле не объект JSON"};
    const auto format = root.member("format");
    if (!format || !format->value().is_string() || format->value().get<std::string>() != kFormat) {
        throw Problem{"это не проект Зарянки (поле format не \"" + std::string(kFormat) + "\")"};
    }
    const auto version = root.member("version");
    if (!version) root.fail("нет номера версии (version)");
    if (!version->value().is_number_integer()) version->wrongType("целое число");
    const auto v = version->value().get<std::int64_t>();
    // Versions from 1 to kVersion pass. A newer file is refused rather than read in part, because
    // a later save would drop whatever this reader did not know.
    if (v > kVersion) {
        throw Problem{"проект записан более новой версией программы (версия " + std::to_string(v) +
                      ", эта программа читает версию " + std::to_string(kVersion) + ")"};
    }
    if (v < 1) version->fail("версии " + std::to_string(v) + " не бывает");

    Project p;
    readBool(root, "exampleLoaded", p.exampleLoaded);
    if (auto a = root.member("assignment")) {
        if (!a->value().is_object()) a->wrongType("объект");
        // Kept as JSON text without a look inside, so the block survives a load and a save
        // whatever it holds; write parses it again.
        p.assignment = a->value().dump();
    }
    if (auto n = root.member("sliderPosition")) {
        const double position = n->number();
        // The range is tested before the cast, as converting a double outside int's range is
        // undefined. The position is read as a double, so 40.0 passes as 40.
        if (position != std::trunc(position) || position < 0 || position > 100000) {
            n->fail("положение ползунка должно быть целым числом от 0");
        }
        p.sliderPosition = static_cast<int>(position);
    }
    if (auto f = root.member("Form3")) {
        readEntry(*f, "Edit1", kResidentialReal, p.residential.houseConst);
        readEntry(*f, "Edit3", kHouseCount, p.residential.houseCount);
        readEntry(*f, "Edit7", kResidentialReal, p.residential.adminBuilding);
        readEntry(*f, "Edit5", kResidentialReal, p.residential.houseVar);
        readEntry(*f, "Edit8", kResidentialReal, p.residential.streetLighting);
    }
    for (std::size_t i = 0; i < kEquipmentNames.size(); ++i) {
        const auto f = root.member(kEquipmentNames[i]);
        if (!f) continue;
        // The limit on the const rows depends on the window, while the var rows share one.
        if (auto rows = f->member("const"))
            p.equipment[i].constRows = readRows(*rows, kConstRowCounts[i]);
        if (auto rows = f->member("var")) p.equipment[i].varRows = readRows(*rows, kVarRowCount);
    }
    for (std::size_t i = 0; i < kFarmNames.size(); ++i) {
        const auto f = root.member(kFarmNames[i]);
        if (!f) continue;
        readEntry(*f, "Edit2", kFarmConst, p.farms[i].constLoad);
        readEntry(*f, "Edit3", kFarmVar, p.farms[i].varLoad);
    }
    for (std::size_t i = 0; i < kTurbineNames.size(); ++i) {
        const auto f = root.member(kTurbineNames[i]);
        if (!f) continue;
        TurbineChoice& t = p.turbines[i];
        readList(*f, "ComboBox1", wind_turbine_catalog::kEntryCount - 1, t.model);
        readBool(*f, "chosen", t.chosen);
        // Index 1 is Form13, and write stores the key there alone; in Form12 it is ignored.
        if (i == 1) readBool(*f, "CheckBox2", t.sameAsTurbine1);
        if (auto fields = f->member("fields")) {
            if (!fields->value().is_object()) fields->wrongType("объект");
            // Unknown names need a pass of their own: the loop below asks for the names it knows
            // and would skip a misspelt one silently.
            for (const auto& [name, value] : fields->value().items()) {
                if (turbineField(name) == nullptr) {
                    // Looked up again for its Node, whose path names the offending field in the
                    // message.
                    fields->member(name.c_str())->fail("такого поля в окне ветроустановки нет");
                }
            }
            // In the window's order, whatever order the file has them in.
            for (const TurbineFieldRule& rule : kTurbineFields) {
                if (auto field = fields->member(rule.name)) {
                    t.fields.push_back({rule.name, field->entry(turbineRule(rule.control))});
                }
            }
        }
    }
    if (auto f = root.member("Form14")) {
        readList(*f, "ComboBox1", diesel_set_catalog::kEntryCount - 1, p.diesel.model);
        readEntry(*f, "Edit1", kDieselPower, p.diesel.power);
        readBool(*f, "chosen", p.diesel.chosen);
    }
    for (std::size_t i = 0; i < kLineNames.size(); ++i) {
        const auto f = root.member(kLineNames[i]);
        if (!f) continue;
        if (auto c = f->member("const")) p.lines[i].constCircuit = readCircuit(*c);
        if (auto c = f->member("var")) p.lines[i].varCircuit = readCircuit(*c);
    }
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        // The name is copied into a string because member takes a null-terminated one; the copy
        // lives until the call has returned.
        const auto f = root.member(std::string(kFuseWindows[i]).c_str());
        if (!f) continue;
        FuseChoice& fuse = p.fuses[i];
        // The empty type is an entry that may be chosen, so the limit is its own index; the links'
        // limit is one below their count.
        readList(*f, "ComboBox1", fuses::kEmptyType, fuse.type);
        readList(*f, "ComboBox3", fuses::kLinkCount - 1, fuse.link);
        readEntry(*f, "Edit1", kFuseCurrent, fuse.rated);
        readEntry(*f, "Edit3", kFuseCurrent, fuse.linkRated);
        readBool(*f, "CheckBox1", fuse.autoSelect);
    }
    for (int i = 0; i < kCellCount; ++i) {
        const auto f = root.member(kCellNames[static_cast<std::size_t>(i)]);
        if (!f) continue;
        CellSwitching& c = p.cells[static_cast<std::size_t>(i)];
        if (isDualCell(i + 1)) {
            // Diesel is [0] and wind is [1], as in write and applySwitching; the three must agree,
            // or the two supplies change places.
            readBool(*f, "dieselSwitchOn", c.switchOn[0]);
            readBool(*f, "windSwitchOn", c.switchOn[1]);
            readBool(*f, "dieselStarterOn", c.starterOn[0]);
            readBool(*f, "windStarterOn", c.starterOn[1]);
        } else {
            readBool(*f, "switchOn", c.switchOn[0]);
            readBool(*f, "starterOn", c.starterOn[0]);
        }
        readBool(*f, "manualControl", c.manualControl);
    }
    for (int i = 0; i < kInputCellCount; ++i) {
        const auto f = root.member(kInputNames[static_cast<std::size_t>(i)]);
        if (!f) continue;
        readBool(*f, "constInputOn", p.inputs[static_cast<std::size_t>(i)].constInputOn);
        readBool(*f, "varInputOn", p.inputs[static_cast<std::size_t>(i)].varInputOn);
    }
    return p;
}

}  // namespace

std::string entryText(const Entry& entry, char decimalSeparator) {
    if (const std::string* text = std::get_if<std::string>(&entry)) return *text;
    const double* number = std::get_if<double>(&entry);
    if (number == nullptr) return {};
    // The shortest text that reads back as the same number: what the student typed, give or
    // take leading zeros and a trailing decimal part of zeros.
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
    std::string out(buffer, result.ptr);
    // An exponent is written as short as it is typed ("1e5", not "1e+05"), so the text is
    // never longer than the one the box took.
    if (const std::size_t e = out.find('e'); e != std::string::npos) {
        // digits points at the exponent's first digit once the sign is dealt with, and leading
        // zeros go while another digit follows: 1e+05 becomes 1e5, 1e-07 becomes 1e-7, and 1e+20
        // becomes 1e20 with its zero kept.
        std::size_t digits = e + 1;
        if (out[digits] == '+') out.erase(digits, 1);
        if (out[digits] == '-') ++digits;
        while (digits + 1 < out.size() && out[digits] == '0') out.erase(digits, 1);
    }
    // to_chars writes a point whatever the locale, so replacing the point is enough.
    for (char& c : out) {
        if (c == '.') c = decimalSeparator;
    }
    return out;
}

// Takes the project as it stands: the box rules are not applied here, so the caller must pass
// entries that fit them, or read will refuse the file.
std::string write(const Project& p) {
    json out;
    out["format"] = kFormat;
    out["version"] = kVersion;
    out["exampleLoaded"] = p.exampleLoaded;
    out["sliderPosition"] = p.sliderPosition;
    const ResidentialEntries& r = p.residential;
    out["Form3"] = {{"Edit1", entryJson(r.houseConst)},
                    {"Edit3", entryJson(r.houseCount)},
                    {"Edit7", entryJson(r.adminBuilding)},
                    {"Edit5", entryJson(r.houseVar)},
                    {"Edit8", entryJson(r.streetLighting)}};
    for (std::size_t i = 0; i < kEquipmentNames.size(); ++i) {
        out[kEquipmentNames[i]] = {{"const", rowsJson(p.equipment[i].constRows)},
                                   {"var", rowsJson(p.equipment[i].varRows)}};
    }
    for (std::size_t i = 0; i < kFarmNames.size(); ++i) {
        out[kFarmNames[i]] = {{"Edit2", entryJson(p.farms[i].constLoad)},
                              {"Edit3", entryJson(p.farms[i].varLoad)}};
    }
    for (std::size_t i = 0; i < kTurbineNames.size(); ++i) {
        const TurbineChoice& t = p.turbines[i];
        // Made an object explicitly, because a default json is null and readProject refuses a null
        // here. A turbine without fields is therefore saved as {}.
        json fields = json::object();
        for (const TurbineField& f : t.fields) fields[f.name] = entryJson(f.value);
        json& turbine = out[kTurbineNames[i]];
        turbine = {{"ComboBox1", t.model}, {"chosen", t.chosen}, {"fields", fields}};
        if (i == 1) turbine["CheckBox2"] = t.sameAsTurbine1;
    }
    out["Form14"] = {{"ComboBox1", p.diesel.model},
                     {"Edit1", entryJson(p.diesel.power)},
                     {"chosen", p.diesel.chosen}};
    for (std::size_t i = 0; i < kLineNames.size(); ++i) {
        out[kLineNames[i]] = {{"const", circuitJson(p.lines[i].constCircuit)},
                              {"var", circuitJson(p.lines[i].varCircuit)}};
    }
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        const FuseChoice& f = p.fuses[i];
        out[std::string(kFuseWindows[i])] = {{"ComboBox1", f.type},
                                             {"ComboBox3", f.link},
                                             {"Edit1", entryJson(f.rated)},
                                             {"Edit3", entryJson(f.linkRated)},
                                             {"CheckBox1", f.autoSelect}};
    }
    for (int i = 0; i < kCellCount; ++i) {
        const CellSwitching& c = p.cells[static_cast<std::size_t>(i)];
        json cell;
        if (isDualCell(i + 1)) {
            cell = {{"dieselSwitchOn", c.switchOn[0]},
                    {"windSwitchOn", c.switchOn[1]},
                    {"dieselStarterOn", c.starterOn[0]},
                    {"windStarterOn", c.starterOn[1]}};
        } else {
            cell = {{"switchOn", c.switchOn[0]}, {"starterOn", c.starterOn[0]}};
        }
        cell["manualControl"] = c.manualControl;
        out[kCellNames[static_cast<std::size_t>(i)]] = cell;
    }
    for (int i = 0; i < kInputCellCount; ++i) {
        const InputSwitching& s = p.inputs[static_cast<std::size_t>(i)];
        out[kInputNames[static_cast<std::size_t>(i)]] = {{"constInputOn", s.constInputOn},
                                                         {"varInputOn", s.varInputOn}};
    }
    if (!p.assignment.empty()) {
        // The block came from a file's object or from the task's own writer; a text that is
        // none is left out rather than ending the save.
        json block = json::parse(p.assignment, nullptr, false);
        // The parse above has exceptions turned off, so a bad text arrives as a discarded value,
        // which is not an object either.
        if (block.is_object()) out["assignment"] = std::move(block);
    }
    // The library keeps an object's keys sorted, so the file's order does not follow the order of
    // the lines above, and equal projects give equal bytes. dump throws on a text that is not
    // valid UTF-8, so text entries must be valid.
    return out.dump(2) + "\n";
}

ReadResult read(std::string_view bytes) {
    // Tested before parsing, so an oversized file never costs the memory of a document. A file of
    // exactly kMaxFileBytes passes.
    if (bytes.size() > kMaxFileBytes) {
        return {std::nullopt, kTooLarge};
    }
    json document;
    try {
        document = json::parse(bytes.begin(), bytes.end());
    } catch (const json::parse_error& e) {
        return {std::nullopt,
                "файл не в формате JSON (ошибка в байте " + std::to_string(e.byte) + ")"};
    } catch (const json::exception&) {
        // The parser's other refusal: a number beyond a double.
        return {std::nullopt, "в файле число вне допустимых пределов"};
    }
    try {
        return {readProject(document), {}};
    } catch (const Problem& problem) {
        return {std::nullopt, problem.text};
    } catch (const json::exception&) {
        // Every access is checked before it is made; this is the last guard of a reader that
        // must never end the program on a file.
        return {std::nullopt, "файл не удалось прочитать как проект"};
    }
}

std::string openFailedMessage(std::string_view fileName, std::string_view problem) {
    return "Не удалось открыть проект «" + std::string(fileName) + "»: " + std::string(problem);
}

std::string withExtension(std::string path) {
    const std::string_view ext = kExtension;
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
    // The extension is looked for after the last slash, so a folder's name cannot stand in for it.
    // A name equal to the extension passes unchanged. The comparison is exact, so the same
    // extension in another case gets a second one added.
    if (name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext) return path;
    return path + std::string(ext);
}

void applySwitching(ProjectState& state, const Project& project) {
    for (int number = 1; number <= kCellCount; ++number) {
        const CellSwitching& c = project.cells[static_cast<std::size_t>(number - 1)];
        // setControlMode runs only on a real change, so a cell already in the right mode is left
        // alone. The cell's switches are written after it, so the change of mode cannot override
        // the file's positions.
        if (isManual(state, number) != c.manualControl) {
            setControlMode(state, number, c.manualControl);
        }
        // A null from the first lookup sends the number to the dual one. The split must agree with
        // isDualCell, which chose the keys: a single cell takes [0] alone and would lose a wind
        // position at [1].
        if (CellState* single = wiring::singleCell(state, number)) {
            single->switchOn = c.switchOn[0];
            single->starterOn = c.starterOn[0];
        } else if (DualCellState* dual = wiring::dualCellByNumber(state, number)) {
            dual->dieselSwitchOn = c.switchOn[0];
            dual->windSwitchOn = c.switchOn[1];
            dual->dieselStarterOn = c.starterOn[0];
            dual->windStarterOn = c.starterOn[1];
        }
    }
    // kInputConsumers must list the cells in the order of kInputNames, since both index
    // project.inputs.
    for (std::size_t i = 0; i < kInputConsumers.size(); ++i) {
        InputCellState& s = wiring::inputCellState(state, kInputConsumers[i]);
        s.constInputOn = project.inputs[i].constInputOn;
        s.varInputOn = project.inputs[i].varInputOn;
    }
}

}  // namespace zaryanka::project_file
