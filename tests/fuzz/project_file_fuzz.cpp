// The project file reader on any bytes: it never ends the program and says what is wrong
// with every file it refuses; a file it accepts writes back into a file that reads as the same
// project, each typed number's text reads back as the same number, and the check of the
// project (every window's logic and the balance) runs on it without undefined behaviour.
#include <string>
#include <string_view>
#include <variant>

#include "common/number_text.h"
#include "fuzz_target.h"
#include "project/project_check.h"
#include "project/project_file.h"

using namespace zaryanka;
using namespace zaryanka::project_file;

namespace {

void checkEntry(const Entry& entry) {
    const double* number = std::get_if<double>(&entry);
    if (number == nullptr) return;
    for (char separator : {',', '.'}) {
        const std::string text = entryText(entry, separator);
        const auto back = parseReal(text, separator);
        FUZZ_CHECK(back && *back == *number, "%.17g is typed back as \"%s\"", *number,
                   text.c_str());
    }
}

void checkEntries(const Project& p) {
    for (const Entry* e :
         {&p.residential.houseConst, &p.residential.houseCount, &p.residential.adminBuilding,
          &p.residential.houseVar, &p.residential.streetLighting, &p.diesel.power}) {
        checkEntry(*e);
    }
    for (const EquipmentEntries& e : p.equipment) {
        for (const auto* rows : {&e.constRows, &e.varRows}) {
            for (const RowEntries& r : *rows) {
                checkEntry(r.ratedPower);
                checkEntry(r.count);
            }
        }
    }
    for (const FarmEntries& f : p.farms) {
        checkEntry(f.constLoad);
        checkEntry(f.varLoad);
    }
    for (const TurbineChoice& t : p.turbines) {
        for (const TurbineField& f : t.fields) checkEntry(f.value);
    }
    for (const LineChoice& l : p.lines) {
        for (const CircuitChoice* c : {&l.constCircuit, &l.varCircuit}) {
            checkEntry(c->length);
            checkEntry(c->cosPhi);
        }
    }
    for (const FuseChoice& f : p.fuses) {
        checkEntry(f.rated);
        checkEntry(f.linkRated);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult first = read(bytes);
    if (!first.project) {
        FUZZ_CHECK(!first.problem.empty(), "a refused file without a reason");
        return 0;
    }
    const std::string written = write(*first.project);
    const ReadResult second = read(written);
    FUZZ_CHECK(second.project.has_value(), "a written project does not read back: %s",
               second.problem.c_str());
    FUZZ_CHECK(*second.project == *first.project, "a project reads back different");
    checkEntries(*first.project);
    const check::Report report = check::checkProject(*first.project, {0, 6, 12}, ',');
    FUZZ_CHECK(report.winds.size() == 3, "the check reported %zu wind speeds", report.winds.size());
    return 0;
}
