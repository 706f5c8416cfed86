// The path from the entry boxes to the readouts, on any sequence of entries: texts typed into
// the turbine, diesel set and consumer windows' logic, switchgear under automatic or manual
// control, the real-time mode, runs of the three balance variants at any slider position.
// Invariants: no undefined behaviour (the sanitizers), every figure and readout finite.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_target.h"
#include "support/entry_plant.h"

using namespace zaryanka;
using namespace zaryanka::testing;

namespace {

// Reads the input as a stream of commands; past the end every read gives 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    int number(int count) { return byte() % count; }
    // A text of up to 24 characters: mostly from the entry grammar's alphabet, so the fuzzer
    // reaches accepted numbers quickly, sometimes raw bytes.
    std::string text() {
        static constexpr char kAlphabet[] = "0123456789,.eE+- 9E30813";
        const int length = byte() % 25;
        const bool raw = (byte() & 7) == 0;
        std::string out;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t b = byte();
            out.push_back(raw ? static_cast<char>(b) : kAlphabet[b % (sizeof kAlphabet - 1)]);
        }
        return out;
    }
    double real() {
        double value = 0;
        std::uint8_t bytes[sizeof value];
        for (std::uint8_t& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr TurbineField kTurbineFields[] = {
    TurbineField::RatedPower,   TurbineField::PowerCoefficient, TurbineField::MinWindSpeed,
    TurbineField::MaxWindSpeed, TurbineField::SweptArea,        TurbineField::HubHeight};
constexpr ResidentialField kResidentialFields[] = {
    ResidentialField::HouseConstLoad, ResidentialField::HouseVarLoad,
    ResidentialField::AdminBuildingLoad, ResidentialField::StreetLightingLoad};
constexpr BalanceVariant kVariants[] = {BalanceVariant::Main, BalanceVariant::Distribution,
                                        BalanceVariant::Silent};

void check(const EntryPlant& plant, const char* when) {
    const auto problems = plant.problems();
    FUZZ_CHECK(problems.empty(), "%s: %s", when, problems.empty() ? "" : problems.front().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EntryPlant plant;
    Reader in(data, size);
    int commands = 0;
    while (!in.done() && ++commands < 200) {
        switch (in.number(12)) {
            case 0:
            case 1:
                plant.turbine(1 + in.number(2), kTurbineFields[in.number(6)], in.text());
                break;
            case 2:
                plant.diesel(in.text());
                break;
            case 3:
            case 4: {
                const auto consumer = static_cast<EquipmentConsumer>(in.number(3));
                const LoadGroup group = in.number(2) == 0 ? LoadGroup::Const : LoadGroup::Var;
                const auto row = static_cast<std::size_t>(in.number(8));
                const EquipmentField field =
                    in.number(2) == 0 ? EquipmentField::RatedPower : EquipmentField::Count;
                plant.equipment(consumer, group, row, field, in.text());
                break;
            }
            case 5:
                plant.residential(kResidentialFields[in.number(4)], in.text());
                break;
            case 6:
                plant.houseCount(in.text());
                break;
            case 7:
                plant.farm(in.number(2) == 0 ? FarmConsumer::Poultry : FarmConsumer::Livestock,
                           in.number(2) == 0 ? LoadGroup::Const : LoadGroup::Var, in.text());
                break;
            case 8: {
                const double cosPhi = in.real();
                if (std::isfinite(cosPhi)) plant.setCosPhi(cosPhi);
                break;
            }
            case 9:
                plant.setManualControl(in.number(2) == 1);
                plant.setRealMode(in.number(2) == 1);
                break;
            case 10:
                plant.closeGenerationWindows();
                break;
            case 11: {
                int position = 0;
                for (int i = 0; i < 4; ++i) position = (position << 8) | in.byte();
                plant.run(position & 0x7FFFFFFF, kVariants[in.number(3)]);
                check(plant, "after a run");
                break;
            }
        }
    }
    // Whatever was entered: the windows closed and the slider at its ends and between.
    plant.closeGenerationWindows();
    plant.run(0);
    const int top = plant.slider().main.maximum();
    for (int position : {60, 130, top / 2, top}) {
        for (BalanceVariant v : kVariants) {
            plant.run(position, v);
            check(plant, "at the end");
        }
    }
    return 0;
}
