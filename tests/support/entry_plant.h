// The path from the entry boxes to the schematic's readouts, without windows: the turbine,
// diesel set and consumer windows' logic behind plain controls, the power balance, and the
// schematic's display decisions recording every text and gauge figure they set. Tests and the
// fuzz target drive it with entries no student would type and ask what went wrong.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "plant/consumers/consumer_load.h"
#include "plant/consumers/equipment_load.h"
#include "plant/consumers/farm_load.h"
#include "plant/consumers/residential_load.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/turbine_form.h"
#include "plant/power_balance.h"
#include "plant/project_state.h"
#include "plant/schematic/schematic_display.h"
#include "support/recording_dialogs.h"
#include "support/simulated_controls.h"

namespace zaryanka::testing {

// The turbine fields the balance reads, by the boxes they are typed into.
enum class TurbineField {
    RatedPower,
    PowerCoefficient,
    MinWindSpeed,
    MaxWindSpeed,
    SweptArea,
    HubHeight
};

enum class EquipmentConsumer { Workshop, Garage, Greenhouse };
enum class FarmConsumer { Poultry, Livestock };

class EntryPlant {
public:
    explicit EntryPlant(char decimalSeparator = ',');
    ~EntryPlant();
    EntryPlant(const EntryPlant&) = delete;
    EntryPlant& operator=(const EntryPlant&) = delete;

    // Each entry goes through its window's logic as typing would (a refused text raises the
    // window's box and counts as 0). Returns whether the text was taken.
    bool turbine(int number, TurbineField field, const std::string& text);
    bool diesel(const std::string& text);
    bool equipment(EquipmentConsumer consumer, LoadGroup group, std::size_t row,
                   EquipmentField field, const std::string& text);
    bool residential(ResidentialField field, const std::string& text);
    bool houseCount(const std::string& text);
    bool farm(FarmConsumer consumer, LoadGroup group, const std::string& text);
    // The cos φ of every line circuit, as the line windows leave it.
    void setCosPhi(double cosPhi);
    // Every switchgear cell under manual control with its switches and starters on (the manual
    // paths closed), or all back under automatic control.
    void setManualControl(bool manual);
    void setRealMode(bool on);

    // Closes the generation windows, which decides whether the turbines and the set count as
    // chosen.
    void closeGenerationWindows();

    // One run of the balance with the main slider asked to stand at the position (tenths of
    // m/s); the slider keeps it within its range as the real one does.
    void run(int position, BalanceVariant variant = BalanceVariant::Main);

    // What went wrong so far: every figure of the state that is not finite, every readout
    // text showing INF or NAN, a slider range below 0. Empty when all is well.
    std::vector<std::string> problems() const;

    ProjectState& state() { return state_; }
    const WindSliders& slider() const { return controls_.sliders; }
    // The gauges' last maximum and position as the schematic set them.
    long long gaugeMaximum(const std::string& gauge) const;
    long long gaugePosition(const std::string& gauge) const;
    const std::map<std::string, std::string>& readouts() const { return texts_; }
    RecordingDialogs& dialogs() { return dialogs_; }

private:
    class TurbineControls;
    class DieselControls;
    class SchematicRecorder;

    EquipmentLoad& equipmentLoad(EquipmentConsumer consumer);
    void collectConsumerTexts();

    char separator_;
    ProjectState state_;
    RecordingDialogs dialogs_;
    SimulatedControls controls_;
    PowerBalance balance_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, long long> gaugeMaxima_, gaugePositions_;
    std::unique_ptr<SchematicRecorder> recorder_;
    std::unique_ptr<schematic::SchematicDisplay> display_;
    std::unique_ptr<TurbineControls> turbineView1_, turbineView2_;
    std::unique_ptr<TurbineForm> turbine1_, turbine2_;
    std::unique_ptr<DieselControls> dieselView_;
    std::unique_ptr<DieselForm> diesel_;
    EquipmentLoad workshop_, garage_, greenhouse_;
    ResidentialLoad homes_;
    FarmLoad poultry_, livestock_;
};

}  // namespace zaryanka::testing
