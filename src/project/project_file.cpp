#include "project/project_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/number_text.h"
#include "plant/consumers/equipment_instances.h"
#include "plant/control_mode.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/turbine_catalog.h"
#include "plant/generation/turbine_form.h"
#include "plant/power_balance.h"
#include "plant/project_state.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/wire_table.h"
#include "project/example_project.h"

namespace zaryanka::project_file {

namespace {

// Keys keep the order the format lists them in, so a written file reads top to bottom as the
// README shows it.
using json = nlohmann::ordered_json;

// How an entry box reads its text, how many characters it takes, and the values its window
// takes from it. Boxes without a limit of their own take what a line edit takes.
enum class Kind { Real, Whole, Text };
constexpr int kUnlimited = 32767;
constexpr double kNoBound = std::numeric_limits<double>::infinity();
struct BoxRule {
    Kind kind;
    int maxLength;
    double least = -kNoBound, most = kNoBound;
};

constexpr BoxRule kResidentialReal{Kind::Real, 4};
constexpr BoxRule kHouseCount{Kind::Whole, 2};
constexpr BoxRule kRatedPower{Kind::Real, 4};
constexpr BoxRule kCount{Kind::Real, 2};
constexpr BoxRule kFarmConst{Kind::Real, 4};
constexpr BoxRule kFarmVar{Kind::Real, 5};
constexpr BoxRule kDieselPower{Kind::Whole, kDieselEntryMaxLength};
// The line window refuses a negative length, and empties a power factor outside 0 … 1.
constexpr BoxRule kLength{Kind::Whole, 10, 0};
constexpr BoxRule kCosPhi{Kind::Real, 10, 0, 1};
// The fuse window refuses a negative current.
constexpr BoxRule kFuseCurrent{Kind::Whole, kUnlimited, 0};

BoxRule turbineRule(TurbineControl control) {
    if (control == TurbineControl::Edit4) return {Kind::Whole, kUnlimited};
    if (TurbineForm::isParsedField(control)) return {Kind::Real, kUnlimited};
    return {Kind::Text, kUnlimited};
}

// The turbine fields' keys in version 2, by what each one holds.
const char* turbineFieldKey(TurbineControl control) {
    using C = TurbineControl;
    switch (control) {
        case C::Edit2:
            return "ratedPower";
        case C::Edit17:
            return "powerCoefficient";
        case C::Edit3:
            return "rotorDiameter";
        case C::Edit4:
            return "bladeCount";
        case C::Edit5:
            return "ratedRotorSpeed";
        case C::Edit6:
            return "windSpeedHeading";
        case C::Edit7:
            return "minWindSpeed";
        case C::Edit8:
            return "nominalWindSpeed";
        case C::Edit9:
            return "maxWindSpeed";
        case C::Edit10:
            return "ratedVoltage";
        case C::Edit11:
            return "ratedFrequency";
        case C::Edit12:
            return "sweptArea";
        case C::Edit13:
            return "hubHeight";
        case C::Edit14:
            return "generatorType";
        case C::Edit15:
            return "gridOperation";
        default:
            return "";
    }
}

constexpr std::array<const char*, 3> kEquipmentKeys{"workshop", "garage", "greenhouse"};
constexpr std::array<const char*, 2> kFarmKeys{"poultry", "livestock"};
constexpr std::array<const char*, kInputCellCount> kInputKeys{"workshop", "garage", "greenhouse",
                                                              "poultry", "livestock"};
// Version 1 named every block after its window.
constexpr std::array<const char*, 3> kEquipmentWindows{"Form4", "Form5", "Form6"};
constexpr std::array<const char*, 2> kFarmWindows{"Form7", "Form8"};
constexpr std::array<const char*, 2> kTurbineWindows{"Form12", "Form13"};
constexpr std::array<const char*, 3> kLineWindows{"Ln1", "Ln2", "Ln3"};

bool isDualCell(int number) {
    return wiring::cell(number).kind == wiring::CellKind::Dual;
}

// The value field an entry of the project's turbine fields is kept in, added when missing.
Entry& turbineSlot(TurbineChoice& t, const char* name) {
    for (TurbineField& f : t.fields) {
        if (f.name == name) return f.value;
    }
    t.fields.push_back({name, {}});
    return t.fields.back().value;
}

// ------------------------------------------------------------------ words of the messages

// What is wrong, and where: thrown inside the reader only, and turned into its result.
struct Problem {
    std::string text;
};

// A count with its noun in the case Russian puts after it: 1 элемент, 2 элемента, 5 элементов.
std::string counted(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t lastTwo = n % 100, last = n % 10;
    const char* word = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1) word = one;
        if (last >= 2 && last <= 4) word = few;
    }
    return std::to_string(n) + " " + word;
}
std::string elementsWord(std::size_t n) {
    return counted(n, "элемент", "элемента", "элементов");
}
std::string charactersWord(std::size_t n) {
    return counted(n, "знак", "знака", "знаков");
}

// A key as it can be shown: a control character (a NUL, a line feed) is written as an escape.
std::string shownKey(const std::string& key) {
    const std::string quoted = json(key).dump();
    return quoted.substr(1, quoted.size() - 2);
}

// A value as the message shows what the file holds.
std::string shown(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null (пустое поле)";
        case json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return value.dump();
        case json::value_t::number_float:
            return formatGeneral(value.get<double>(), ',');
        case json::value_t::string:
            return "текст «" + cutText(shownKey(value.get<std::string>()), 40) + "»";
        case json::value_t::array:
            return "список [ … ]";
        case json::value_t::object:
            return "объект { … }";
        default:
            return "значение другого типа";
    }
}

std::string number(double value) {
    return formatGeneral(value, ',');
}

std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// A whole number within [least, most], whatever JSON number type holds it; nullopt for a
// fraction, a number out of the range, or not a number at all.
std::optional<std::int64_t> wholeIn(const json& value, std::int64_t least, std::int64_t most) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        const auto s = static_cast<std::int64_t>(v);
        if (s < least || s > most) return std::nullopt;
        return s;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < least || v > most) return std::nullopt;
        return v;
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (v != std::trunc(v) || v < static_cast<double>(least) || v > static_cast<double>(most)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(v);
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ the two directions

// One description of the format (describeV2 below) drives both directions: the reader walks
// the file with it, checks each value by its window's rule and takes it into the project; the
// writer walks the project with it and puts each value. Each value is addressed by its key.

class Reader {
public:
    explicit Reader(const json& root) { stack_.push_back({&root, "", {}}); }

    template <class Body>
    void member(const char* key, Body&& body) {
        object();
        const json* parent = stack_.back().value;
        const std::string path = stack_.back().path.empty() ? key : stack_.back().path + "." + key;
        const auto it = parent->find(key);
        if (it == parent->end()) throw Problem{"нет поля «" + path + "»"};
        stack_.back().seen.emplace_back(key);
        stack_.push_back({&*it, path, {}});
        body();
        leave();
    }
    // The current value is a list of exactly count elements.
    template <class Body>
    void elements(std::size_t count, Body&& body) {
        const json& list = *stack_.back().value;
        // "из 3 элементов": after "из" the count takes the genitive, whatever the number.
        const std::string expected =
            "списком [ … ] из " + std::to_string(count) + (count == 1 ? " элемента" : " элементов");
        if (!list.is_array()) must(expected);
        if (list.size() != count) {
            fail("должно быть " + expected + ", а в файле " + elementsWord(list.size()));
        }
        for (std::size_t i = 0; i < count; ++i) {
            stack_.push_back({&list[i], stack_.back().path + "[" + std::to_string(i) + "]", {}});
            body(i);
            leave();
        }
    }
    // The size of the current value, a list of at most most elements.
    std::size_t listSize(std::size_t most) {
        const json& list = *stack_.back().value;
        const std::string expected = "списком [ … ] не более чем из " + std::to_string(most) +
                                     (most == 1 ? " элемента" : " элементов");
        if (!list.is_array()) must(expected);
        if (list.size() > most) {
            fail("должно быть " + expected + ", а в файле " + elementsWord(list.size()));
        }
        return list.size();
    }
    // The current value is an object, perhaps with nothing in it.
    void object() {
        if (!stack_.back().value->is_object()) must("объектом { … }");
    }
    // Checked before the description runs: the format name and the version.
    void fixed(const json&) {}
    // The current object holds nothing, for the reason given.
    void nothing(const char* why) {
        object();
        if (!stack_.back().value->empty()) fail("должно быть пустым { }: " + std::string(why));
    }

    void flag(bool& out) {
        const json& v = *stack_.back().value;
        if (!v.is_boolean()) must("true или false");
        out = v.get<bool>();
    }
    // A list's entry: −1 for none, or 0 … last.
    void listEntry(int& out, int last) {
        const auto v = wholeIn(*stack_.back().value, -1, last);
        if (!v) {
            must("номером строки списка: от 0 до " + std::to_string(last) +
                 ", или -1, если ничего не выбрано");
        }
        out = static_cast<int>(*v);
    }
    void sliderPosition(int& out) {
        const auto v = wholeIn(*stack_.back().value, 0, std::numeric_limits<std::int32_t>::max());
        if (!v) must("целым числом не меньше 0");
        out = static_cast<int>(*v);
    }
    void entry(Entry& out, BoxRule rule) {
        const json& v = *stack_.back().value;
        out = Entry{};
        if (v.is_null()) return;
        if (rule.kind == Kind::Text) {
            if (v.is_string()) {
                out = v.get<std::string>();
            } else if (v.is_number()) {
                out = v.get<double>();
            } else {
                must("текстом, числом или null (пустое поле)");
            }
        } else {
            const bool whole = rule.kind == Kind::Whole;
            std::string expected = whole ? "целым числом" : "числом";
            if (rule.least > -kNoBound && rule.most < kNoBound) {
                expected += " от " + number(rule.least) + " до " + number(rule.most);
            } else if (rule.least > -kNoBound) {
                expected += " не меньше " + number(rule.least);
            }
            expected += " или null (пустое поле)";
            if (!v.is_number()) must(expected);
            const double d = v.get<double>();
            if (d < rule.least || d > rule.most) must(expected);
            if (whole) {
                if (d != std::trunc(d)) must(expected);
                // The whole-number boxes read 32 bits.
                if (!wholeIn(v, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max())) {
                    fail("не вмещает число " + shown(v) + ": в поле можно ввести от " +
                         std::to_string(std::numeric_limits<std::int32_t>::min()) + " до " +
                         std::to_string(std::numeric_limits<std::int32_t>::max()));
                }
            }
            out = d;
        }
        const std::string text = entryText(out, ',');
        if (utf8Length(text) > static_cast<std::size_t>(rule.maxLength)) {
            // "не более 4 знаков": the genitive again, as after "из".
            fail("вмещает не более " + std::to_string(rule.maxLength) +
                 (rule.maxLength == 1 ? " знака" : " знаков") + ", а в файле " + shown(v) + " (" +
                 charactersWord(utf8Length(text)) + ")");
        }
    }

    // The root holds nothing the format does not define.
    void finish() { leave(); }

    // The lab task's block, the one optional member: taken whole as its JSON text, since the
    // task's own reader checks it.
    void assignment(std::string& text) {
        object();
        Frame& top = stack_.back();
        const auto it = top.value->find("assignment");
        if (it == top.value->end()) return;
        top.seen.emplace_back("assignment");
        if (!it->is_object()) {
            throw Problem{"поле «assignment» должно быть объектом { … }, а в файле " + shown(*it)};
        }
        text = it->dump();
    }

private:
    struct Frame {
        const json* value;
        std::string path;
        std::vector<std::string> seen;
    };

    [[noreturn]] void fail(const std::string& what) const {
        throw Problem{"поле «" + stack_.back().path + "» " + what};
    }
    [[noreturn]] void must(const std::string& expected) const {
        fail("должно быть " + expected + ", а в файле " + shown(*stack_.back().value));
    }
    // An object read must hold only the keys the format defines for it.
    void leave() {
        const Frame& f = stack_.back();
        if (f.value->is_object()) {
            for (const auto& [key, value] : f.value->items()) {
                if (std::find(f.seen.begin(), f.seen.end(), key) == f.seen.end()) {
                    const std::string path = f.path.empty() ? key : f.path + "." + key;
                    throw Problem{"в проекте не бывает поля «" + shownKey(path) + "»"};
                }
            }
        }
        stack_.pop_back();
    }

    std::vector<Frame> stack_;
};

class Writer {
public:
    explicit Writer(json& root) { stack_.push_back(&root); }

    template <class Body>
    void member(const char* key, Body&& body) {
        object();
        stack_.push_back(&(*stack_.back())[key]);
        body();
        stack_.pop_back();
    }
    template <class Body>
    void elements(std::size_t count, Body&& body) {
        json& list = *stack_.back();
        list = json::array();
        for (std::size_t i = 0; i < count; ++i) list.push_back(nullptr);
        for (std::size_t i = 0; i < count; ++i) {
            stack_.push_back(&list[i]);
            body(i);
            stack_.pop_back();
        }
    }
    void object() {
        if (!stack_.back()->is_object()) *stack_.back() = json::object();
    }
    void assignment(const std::string& text) {
        if (text.empty()) return;
        // The block came from a file's object or from the task's own writer; a text that is
        // none is left out rather than ending the save.
        json block = json::parse(text, nullptr, false);
        if (block.is_object()) (*stack_.back())["assignment"] = std::move(block);
    }
    void fixed(const json& value) { *stack_.back() = value; }
    void nothing(const char*) { *stack_.back() = json::object(); }
    void flag(bool& value) { *stack_.back() = value; }
    void listEntry(int& value, int) { *stack_.back() = value; }
    void sliderPosition(int& value) { *stack_.back() = value; }
    void entry(Entry& entry, BoxRule rule) {
        json& out = *stack_.back();
        out = nullptr;
        if (const double* v = std::get_if<double>(&entry)) {
            // A whole-number box's entry reads as the whole number it is.
            const bool whole =
                rule.kind == Kind::Whole && *v == std::trunc(*v) && std::abs(*v) < 9e15;
            out = whole ? json(static_cast<std::int64_t>(*v)) : json(*v);
        } else if (const std::string* text = std::get_if<std::string>(&entry)) {
            out = *text;
        }
    }

private:
    std::vector<json*> stack_;
};

template <class Io>
void entryAt(Io& io, const char* key, Entry& e, BoxRule rule) {
    io.member(key, [&] { io.entry(e, rule); });
}
template <class Io>
void flagAt(Io& io, const char* key, bool& b) {
    io.member(key, [&] { io.flag(b); });
}
template <class Io>
void listEntryAt(Io& io, const char* key, int& index, int last) {
    io.member(key, [&] { io.listEntry(index, last); });
}

// The turbine's value fields: all of them for a turbine typed by hand, none for a catalog
// model (which writes its own) or no choice.
template <class Io>
void turbineFields(Io& io, TurbineChoice& t, bool byWindowNames) {
    io.member("fields", [&] {
        if (t.model != wind_turbine_catalog::kManualEntry) {
            io.nothing("значения полей хранятся только для «Другой тип ВЭУ» (model 0)");
            t.fields.clear();
            return;
        }
        for (const TurbineFieldRule& rule : kTurbineFields) {
            entryAt(io, byWindowNames ? rule.name : turbineFieldKey(rule.control),
                    turbineSlot(t, rule.name), turbineRule(rule.control));
        }
    });
}

template <class Io>
void cellSwitching(Io& io, int number, CellSwitching& c) {
    if (isDualCell(number)) {
        flagAt(io, "dieselSwitchOn", c.switchOn[0]);
        flagAt(io, "windSwitchOn", c.switchOn[1]);
        flagAt(io, "dieselStarterOn", c.starterOn[0]);
        flagAt(io, "windStarterOn", c.starterOn[1]);
    } else {
        flagAt(io, "switchOn", c.switchOn[0]);
        flagAt(io, "starterOn", c.starterOn[0]);
    }
    flagAt(io, "manualControl", c.manualControl);
}

// ------------------------------------------------------------------ version 2

template <class Io>
void circuitV2(Io& io, CircuitChoice& c) {
    entryAt(io, "length", c.length, kLength);
    entryAt(io, "cosPhi", c.cosPhi, kCosPhi);
    listEntryAt(io, "phaseWire", c.phase, wires::kBlankEntry);
    listEntryAt(io, "neutralWire", c.neutral, wires::kBlankEntry);
    flagAt(io, "autoSelect", c.autoSelect);
}

// A project read from version 1 may hold fewer rows: the rows after them are empty.
template <class Io>
void rowsV2(Io& io, const char* key, std::vector<RowEntries>& rows, std::size_t count) {
    rows.resize(count);
    io.member(key, [&] {
        io.elements(count, [&](std::size_t r) {
            entryAt(io, "ratedPower", rows[r].ratedPower, kRatedPower);
            entryAt(io, "count", rows[r].count, kCount);
        });
    });
}

template <class Io>
void describeV2(Io& io, Project& p) {
    io.member("format", [&] { io.fixed(kFormat); });
    io.member("version", [&] { io.fixed(kVersion); });
    // A project handed out as a lab variant carries its task; any other project has none.
    io.assignment(p.assignment);
    flagAt(io, "exampleLoaded", p.exampleLoaded);
    io.member("sliderPosition", [&] { io.sliderPosition(p.sliderPosition); });
    io.member("consumers", [&] {
        io.member("residential", [&] {
            ResidentialEntries& r = p.residential;
            entryAt(io, "houseConstLoad", r.houseConst, kResidentialReal);
            entryAt(io, "houseCount", r.houseCount, kHouseCount);
            entryAt(io, "adminBuildingLoad", r.adminBuilding, kResidentialReal);
            entryAt(io, "houseVarLoad", r.houseVar, kResidentialReal);
            entryAt(io, "streetLightingLoad", r.streetLighting, kResidentialReal);
        });
        for (std::size_t i = 0; i < kEquipmentKeys.size(); ++i) {
            io.member(kEquipmentKeys[i], [&] {
                rowsV2(io, "const", p.equipment[i].constRows, constRowCount(i));
                rowsV2(io, "var", p.equipment[i].varRows, varRowCount(i));
            });
        }
        for (std::size_t i = 0; i < kFarmKeys.size(); ++i) {
            io.member(kFarmKeys[i], [&] {
                entryAt(io, "constLoad", p.farms[i].constLoad, kFarmConst);
                entryAt(io, "varLoad", p.farms[i].varLoad, kFarmVar);
            });
        }
    });
    io.member("turbines", [&] {
        io.elements(p.turbines.size(), [&](std::size_t i) {
            TurbineChoice& t = p.turbines[i];
            listEntryAt(io, "model", t.model, wind_turbine_catalog::kEntryCount - 1);
            if (i == 1) flagAt(io, "sameAsTurbine1", t.sameAsTurbine1);
            flagAt(io, "chosen", t.chosen);
            turbineFields(io, t, false);
        });
    });
    io.member("diesel", [&] {
        listEntryAt(io, "model", p.diesel.model, diesel_set_catalog::kEntryCount - 1);
        entryAt(io, "power", p.diesel.power, kDieselPower);
        flagAt(io, "chosen", p.diesel.chosen);
    });
    io.member("lines", [&] {
        io.elements(p.lines.size(), [&](std::size_t i) {
            io.member("const", [&] { circuitV2(io, p.lines[i].constCircuit); });
            io.member("var", [&] { circuitV2(io, p.lines[i].varCircuit); });
        });
    });
    io.member("fuses", [&] {
        io.elements(p.fuses.size(), [&](std::size_t i) {
            FuseChoice& f = p.fuses[i];
            listEntryAt(io, "type", f.type, fuses::kEmptyType);
            listEntryAt(io, "link", f.link, fuses::kLinkCount - 1);
            entryAt(io, "ratedCurrent", f.rated, kFuseCurrent);
            entryAt(io, "linkCurrent", f.linkRated, kFuseCurrent);
            flagAt(io, "autoSelect", f.autoSelect);
        });
    });
    io.member("cells", [&] {
        io.elements(p.cells.size(),
                    [&](std::size_t i) { cellSwitching(io, static_cast<int>(i) + 1, p.cells[i]); });
    });
    io.member("inputCells", [&] {
        for (std::size_t i = 0; i < kInputKeys.size(); ++i) {
            io.member(kInputKeys[i], [&] {
                flagAt(io, "constInputOn", p.inputs[i].constInputOn);
                flagAt(io, "varInputOn", p.inputs[i].varInputOn);
            });
        }
    });
}

// ------------------------------------------------------------------ version 1 (read only)

template <class Io>
void circuitV1(Io& io, CircuitChoice& c) {
    entryAt(io, "length", c.length, kLength);
    entryAt(io, "cosPhi", c.cosPhi, kCosPhi);
    listEntryAt(io, "phase", c.phase, wires::kBlankEntry);
    listEntryAt(io, "neutral", c.neutral, wires::kBlankEntry);
    flagAt(io, "autoSelect", c.autoSelect);
}

// Each row a pair [Pном, кол.]. The windows have gained rows since version 1 was first
// written: a list may end early, and the rows after its end are empty.
template <class Io>
void rowsV1(Io& io, const char* key, std::vector<RowEntries>& rows, std::size_t most) {
    io.member(key, [&] {
        rows.resize(io.listSize(most));
        io.elements(rows.size(), [&](std::size_t r) {
            io.elements(2, [&](std::size_t column) {
                if (column == 0) {
                    io.entry(rows[r].ratedPower, kRatedPower);
                } else {
                    io.entry(rows[r].count, kCount);
                }
            });
        });
        // The rows the window has beyond the list, as the version 2 writer keeps them: empty.
        // Kept short, the project would differ from the same project saved and read again.
        rows.resize(most);
    });
}

template <class Io>
void describeV1(Io& io, Project& p) {
    io.member("format", [&] { io.fixed(kFormat); });
    io.member("version", [&] { io.fixed(1); });
    flagAt(io, "exampleLoaded", p.exampleLoaded);
    io.member("sliderPosition", [&] { io.sliderPosition(p.sliderPosition); });
    io.member("Form3", [&] {
        ResidentialEntries& r = p.residential;
        entryAt(io, "Edit1", r.houseConst, kResidentialReal);
        entryAt(io, "Edit3", r.houseCount, kHouseCount);
        entryAt(io, "Edit7", r.adminBuilding, kResidentialReal);
        entryAt(io, "Edit5", r.houseVar, kResidentialReal);
        entryAt(io, "Edit8", r.streetLighting, kResidentialReal);
    });
    for (std::size_t i = 0; i < kEquipmentWindows.size(); ++i) {
        io.member(kEquipmentWindows[i], [&] {
            rowsV1(io, "const", p.equipment[i].constRows, constRowCount(i));
            rowsV1(io, "var", p.equipment[i].varRows, varRowCount(i));
        });
    }
    for (std::size_t i = 0; i < kFarmWindows.size(); ++i) {
        io.member(kFarmWindows[i], [&] {
            entryAt(io, "Edit2", p.farms[i].constLoad, kFarmConst);
            entryAt(io, "Edit3", p.farms[i].varLoad, kFarmVar);
        });
    }
    for (std::size_t i = 0; i < kTurbineWindows.size(); ++i) {
        io.member(kTurbineWindows[i], [&] {
            TurbineChoice& t = p.turbines[i];
            listEntryAt(io, "ComboBox1", t.model, wind_turbine_catalog::kEntryCount - 1);
            flagAt(io, "chosen", t.chosen);
            if (i == 1) flagAt(io, "CheckBox2", t.sameAsTurbine1);
            turbineFields(io, t, true);
        });
    }
    io.member("Form14", [&] {
        listEntryAt(io, "ComboBox1", p.diesel.model, diesel_set_catalog::kEntryCount - 1);
        entryAt(io, "Edit1", p.diesel.power, kDieselPower);
        flagAt(io, "chosen", p.diesel.chosen);
    });
    for (std::size_t i = 0; i < kLineWindows.size(); ++i) {
        io.member(kLineWindows[i], [&] {
            io.member("const", [&] { circuitV1(io, p.lines[i].constCircuit); });
            io.member("var", [&] { circuitV1(io, p.lines[i].varCircuit); });
        });
    }
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        io.member(std::string(kFuseWindows[i]).c_str(), [&] {
            FuseChoice& f = p.fuses[i];
            listEntryAt(io, "ComboBox1", f.type, fuses::kEmptyType);
            listEntryAt(io, "ComboBox3", f.link, fuses::kLinkCount - 1);
            entryAt(io, "Edit1", f.rated, kFuseCurrent);
            entryAt(io, "Edit3", f.linkRated, kFuseCurrent);
            flagAt(io, "CheckBox1", f.autoSelect);
        });
    }
    for (int number = 1; number <= kCellCount; ++number) {
        io.member(std::string(wiring::cell(number).window).c_str(), [&] {
            cellSwitching(io, number, p.cells[static_cast<std::size_t>(number - 1)]);
        });
    }
    for (std::size_t i = 0; i < kInputConsumers.size(); ++i) {
        io.member(std::string(wiring::inputCell(kInputConsumers[i]).window).c_str(), [&] {
            flagAt(io, "constInputOn", p.inputs[i].constInputOn);
            flagAt(io, "varInputOn", p.inputs[i].varInputOn);
        });
    }
}

// ------------------------------------------------------------------ the slider's range

// A turbine's maximum working wind speed once opening has chosen it. Turbine 2 following
// turbine 1 takes turbine 1's catalog model when its box is ticked; a model typed by hand
// keeps what its fields say; with no choice at all the worked example's turbine stays, if the
// example is loaded.
double topWindSpeed(const Project& p, std::size_t turbine) {
    const TurbineChoice& t = p.turbines[turbine];
    int model = t.model;
    if (turbine == 1 && t.sameAsTurbine1 && p.turbines[0].model > 0) model = p.turbines[0].model;
    if (model < 0) {
        if (!p.exampleLoaded) return 0;
        for (const example::TurbineText& text : example::turbineTexts()) {
            if (text.field == TurbineControl::Edit9) return parseReal(text.text, ',').value_or(0);
        }
        return 0;
    }
    if (model != wind_turbine_catalog::kManualEntry) {
        return windTurbineCatalog()[static_cast<std::size_t>(model)].maxWindSpeed;
    }
    for (const TurbineField& f : t.fields) {
        if (f.name != "Edit9") continue;
        if (const double* v = std::get_if<double>(&f.value)) return *v;
    }
    return 0;
}

// ------------------------------------------------------------------ the text

// A value on one line, with a blank after each comma and colon.
std::string oneLine(const json& value) {
    if (value.is_object()) {
        std::string out = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) out += ", ";
            out += json(it.key()).dump() + ": " + oneLine(it.value());
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += (i == 0 ? "" : ", ") + oneLine(value[i]);
        }
        return out + "]";
    }
    return value.dump();
}

// Indented by two blanks a level, as a reader of the file expects, with a list or an object
// that fits in the line on one line: a row of equipment reads as one row.
constexpr std::size_t kLineWidth = 100;
void printText(const json& value, std::size_t indent, std::size_t keyWidth, std::string& out) {
    const std::string line = oneLine(value);
    const bool empty = value.is_structured() && value.empty();
    if (!value.is_structured() || empty || indent + keyWidth + line.size() <= kLineWidth) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += inner;
        std::string key;
        if (value.is_object()) key = json(it.key()).dump() + ": ";
        out += key;
        printText(it.value(), indent + 2, key.size(), out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

// ------------------------------------------------------------------ the file as a whole

// Where the parser stopped, as a line and a character of that line, both from 1.
std::string placeOf(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "строка " + std::to_string(line) + ", знак " + std::to_string(column);
}

bool onlyBlanks(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

Project readProject(const json& document) {
    const std::string versions =
        kVersion == kOldestVersion + 1
            ? "версии " + std::to_string(kOldestVersion) + " и " + std::to_string(kVersion)
            : "версии с " + std::to_string(kOldestVersion) + " по " + std::to_string(kVersion);
    if (!document.is_object()) {
        throw Problem{"это не проект Зарянки: в файле JSON " + shown(document) +
                      ", а проект — объект { … }"};
    }
    const auto format = document.find("format");
    if (format == document.end()) throw Problem{"это не проект Зарянки: нет поля «format»"};
    if (!format->is_string() || format->get<std::string>() != kFormat) {
        throw Problem{"это не проект Зарянки: в поле «format» " + shown(*format) +
                      ", а в проекте — текст «" + kFormat + "»"};
    }
    const auto version = document.find("version");
    if (version == document.end()) {
        throw Problem{"нет поля «version» (номер версии формата проекта)"};
    }
    const bool whole = version->is_number_integer() ||
                       (version->is_number_float() &&
                        version->get<double>() == std::trunc(version->get<double>()));
    if (!whole) {
        throw Problem{"поле «version» должно быть целым числом (номер версии формата), а в файле " +
                      shown(*version)};
    }
    // Compared as the number it is: the largest unsigned 64-bit number is no −1.
    const auto v = wholeIn(*version, std::numeric_limits<std::int64_t>::min(), kVersion);
    if (!v && version->get<double>() < 0) {
        throw Problem{"версии формата " + shown(*version) + " не бывает: есть " + versions};
    }
    if (!v) {
        throw Problem{"проект записан более новой версией программы (версия формата " +
                      shown(*version) + ", а эта программа читает " + versions +
                      "): откройте его в новой версии Зарянки"};
    }
    if (*v < kOldestVersion) {
        throw Problem{"версии формата " + std::to_string(*v) + " не бывает: есть " + versions};
    }

    Project p;
    Reader reader(document);
    if (*v == 1) {
        describeV1(reader, p);
    } else {
        describeV2(reader, p);
    }
    reader.finish();

    const int maximum = sliderMaximum(p);
    if (p.sliderPosition > maximum) {
        // A version 1 file was saved with whatever range the slider had at the time, and
        // opening always moved it to the end of the range its turbines give.
        if (*v == 1) {
            p.sliderPosition = maximum;
        } else {
            throw Problem{"поле «sliderPosition» должно быть от 0 до " + std::to_string(maximum) +
                          " (при этих ветроустановках ползунок скорости ветра идёт от 0 до " +
                          number(maximum / 10.0) + " м/сек), а в файле " +
                          std::to_string(p.sliderPosition)};
        }
    }
    return p;
}

}  // namespace

int sliderMaximum(const Project& project) {
    return zaryanka::sliderMaximum(std::max(topWindSpeed(project, 0), topWindSpeed(project, 1)));
}

std::string write(const Project& project) {
    Project p = project;
    p.sliderPosition = std::clamp(p.sliderPosition, 0, sliderMaximum(p));
    json out = json::object();
    Writer writer(out);
    describeV2(writer, p);
    std::string text;
    printText(out, 0, 0, text);
    return text + "\n";
}

ReadResult read(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return {std::nullopt, kTooLarge};
    }
    if (onlyBlanks(bytes)) return {std::nullopt, "файл пуст"};
    json document;
    try {
        document = json::parse(bytes.begin(), bytes.end());
    } catch (const json::parse_error& e) {
        if (e.byte >= bytes.size()) {
            return {std::nullopt, "файл оборван: его текст кончается посреди записи (" +
                                      placeOf(bytes, bytes.size()) +
                                      "); возможно, он записан не до конца"};
        }
        return {std::nullopt, "это не проект Зарянки: текст файла не в формате JSON (ошибка: " +
                                  placeOf(bytes, e.byte == 0 ? 0 : e.byte - 1) + ")"};
    } catch (const json::exception&) {
        // The parser's other refusal: a number beyond a double.
        return {std::nullopt, "в файле число вне допустимых пределов (больше 1,7e308 по модулю)"};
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

FileReadResult readFile(const std::string& path) {
    FileReadResult result;
    const safe_file::ReadResult file = safe_file::read(path, kMaxFileBytes);
    if (!file.ok) {
        result.problem = file.tooLarge ? kTooLarge : file.reason;
        return result;
    }
    static_cast<ReadResult&>(result) = read(file.bytes);
    result.fingerprint = file.fingerprint;
    return result;
}

safe_file::SaveResult writeFile(const std::string& path, const Project& project) {
    return safe_file::save(path, write(project));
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
    if (name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext) return path;
    return path + std::string(ext);
}

}  // namespace zaryanka::project_file
