/*
 * Connects the turbine and diesel forms, the consumer loads, the power balance and the schematic
 * display to in-memory views, so texts can be entered and results read back without a GUI. Turbine
 * and diesel entries pass through a view that stores the text and then notifies its form, while
 * consumer entries go straight to the load objects. All of them are built over one ProjectState. A
 * run places the sliders, runs the balance, then copies the consumers' texts into the same map the
 * schematic recorder writes to. The problem search reads that state, that map and the slider
 * ranges, so readouts are current only after a run.
 */
#include "support/entry_plant.h"

#include <cmath>

#include "plant/display_rules.h"

namespace zaryanka::testing {

namespace {

using C = TurbineControl;

C turbineBox(TurbineField field) {
    switch (field) {
        case TurbineField::RatedPower:
            return C::Edit2;
        case TurbineField::PowerCoefficient:
            return C::Edit17;
        case TurbineField::MinWindSpeed:
            return C::Edit7;
        case TurbineField::MaxWindSpeed:
            return C::Edit9;
        case TurbineField::SweptArea:
            return C::Edit12;
        case TurbineField::HubHeight:
            return C::Edit13;
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return C::Edit2;
}

// A substring search in upper and lower case, so a sign, a unit or other words around the figure
// do not hide it: "-INF" and "nan" both match.
bool showsNonFinite(const std::string& text) {
    return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos ||
           text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

}  // namespace

// A turbine window's fields: setting a text raises the change handling when it changes.
class EntryPlant::TurbineControls : public TurbineFormView {
public:
    TurbineControls() {
        // Every control from 0 to Button1 gets an entry, because text() uses at(), which throws
        // for a control missing from the map. The map is written directly, so no change handling
        // runs here.
        for (int i = 0; i <= static_cast<int>(C::Button1); ++i)
            texts_[static_cast<C>(i)] = kNoValueText;
        texts_[C::Edit1] = "0";
    }
    std::string text(C field) const override { return texts_.at(field); }
    void setText(C field, const std::string& text) override {
        // Setting the text already held does nothing. This also ends the recursion when a form
        // writes the same text back while handling a change.
        if (texts_[field] == text) return;
        // Stored before the form is told, so a form that reads the box inside fieldChanged sees
        // the new text.
        texts_[field] = text;
        // The form is null until the plant's constructor links it; texts set before that are
        // stored silently.
        if (form != nullptr) form->fieldChanged(field, text);
    }
    void setLook(C, FieldLook) override {}
    void setFocus(C) override {}
    void setTitle(const std::string&) override {}
    void setPicture(const std::string&) override {}
    // The list always reports manual entry and setListIndex is ignored, so no catalogue model can
    // replace the typed figures.
    int listIndex() const override { return wind_turbine_catalog::kManualEntry; }
    void setListIndex(int) override {}
    void setListEnabled(bool) override {}

    TurbineForm* form = nullptr;

private:
    std::map<C, std::string> texts_;
};

// Keeps only the entry text and drops what the form would display. Like the turbine view, it
// stores a changed text first and then notifies the form, and ignores an unchanged one.
class EntryPlant::DieselControls : public DieselFormView {
public:
    void setTitle(const std::string&) override {}
    void setPicture(const std::string&) override {}
    void setValue(DieselRow, const std::string&) override {}
    void setDescription(int, const std::string&) override {}
    void setManualEntryVisible(bool) override {}
    std::string entryText() const override { return entry_; }
    void setEntryText(const std::string& text) override {
        if (entry_ == text) return;
        entry_ = text;
        if (form != nullptr) form->entryChanged(text);
    }
    void setFocus(DieselControl) override {}
    int listIndex() const override { return diesel_set_catalog::kManualEntry; }

    DieselForm* form = nullptr;

private:
    std::string entry_ = "0";
};

// Writes the schematic's texts and gauge figures into the plant's own maps, where the last value
// set for a label replaces the earlier one. Colours, visibility and the slider selection are not
// kept.
class EntryPlant::SchematicRecorder : public schematic::SchematicControls {
public:
    explicit SchematicRecorder(EntryPlant& plant) : plant_(plant) {}
    void setText(std::string_view label, const std::string& text) override {
        plant_.texts_[std::string(label)] = text;
    }
    void setBackground(std::string_view, Rgb) override {}
    void setVisible(std::string_view, bool) override {}
    void setGaugeMaximum(std::string_view gauge, long long maximum) override {
        plant_.gaugeMaxima_[std::string(gauge)] = maximum;
    }
    void setGaugePosition(std::string_view gauge, long long position) override {
        plant_.gaugePositions_[std::string(gauge)] = position;
    }
    void setSliderSelection(int, int) override {}

private:
    EntryPlant& plant_;
};

// The members are initialised in the order the header declares them: state, dialogs and controls
// come before the balance and the loads that take references to them. Moving those declarations
// would hand out references to objects not yet constructed.
EntryPlant::EntryPlant(char decimalSeparator)
    : separator_(decimalSeparator),
      balance_(state_, controls_.sliders, dialogs_, controls_, decimalSeparator),
      workshop_(state_.Unit4State, state_.sexjchState, decimalSeparator),
      garage_(state_.Unit5State, state_.garjchState, decimalSeparator),
      greenhouse_(state_.Unit6State, state_.tepjchState, decimalSeparator),
      homes_(state_.Unit3State, decimalSeparator),
      poultry_(state_.Unit7State, state_.PtijchState, decimalSeparator),
      livestock_(state_.Unit8State, state_.HorjchState, decimalSeparator) {
    recorder_ = std::make_unique<SchematicRecorder>(*this);
    display_ = std::make_unique<schematic::SchematicDisplay>(state_, *recorder_, decimalSeparator);
    // The balance takes the controls by reference and the controls point back to it, so this half
    // of the link can be set only once both exist.
    controls_.balance = &balance_;
    controls_.mainView = display_.get();

    turbineView1_ = std::make_unique<TurbineControls>();
    turbineView2_ = std::make_unique<TurbineControls>();
    turbine1_ =
        std::make_unique<TurbineForm>(1, state_, dialogs_, decimalSeparator, *turbineView1_);
    // The second form reaches the first turbine's view through a callback that captures this,
    // which ties it to the plant's address; the header deletes copying.
    turbine2_ = std::make_unique<TurbineForm>(2, state_, dialogs_, decimalSeparator, *turbineView2_,
                                              [this] { return turbineView1_.get(); });
    // Linked before formShow, so that texts the forms set while opening already pass through the
    // change handling.
    turbineView1_->form = turbine1_.get();
    turbineView2_->form = turbine2_.get();
    turbine1_->formShow();  // "Другой тип ВЭУ ": every field editable, starting at 0
    turbine2_->formShow();

    dieselView_ = std::make_unique<DieselControls>();
    diesel_ = std::make_unique<DieselForm>(state_.Unit14State, dialogs_, *dieselView_);
    dieselView_->form = diesel_.get();
    diesel_->formShow();

    // The lines are chosen and in service, so every group load reaches the balance.
    for (LineState* line : {&state_.liniay1State, &state_.liniay2State, &state_.liniay3State}) {
        line->constCircuit.circuitStatus = CircuitStatus::On;
        line->varCircuit.circuitStatus = CircuitStatus::On;
    }
}

// Defined here because the unique_ptr members need the complete nested view and recorder classes
// to delete them, and the header only declares those.
EntryPlant::~EntryPlant() = default;

// Acceptance is judged by the message count: if it grows from 2 to 3 during the entry, the text
// was refused. A text equal to the one in the box raises no change and so counts as taken. Any
// number other than 1 selects the second turbine.
bool EntryPlant::turbine(int number, TurbineField field, const std::string& text) {
    TurbineControls& view = number == 1 ? *turbineView1_ : *turbineView2_;
    const std::size_t before = dialogs_.messages.size();
    view.setText(turbineBox(field), text);
    return dialogs_.messages.size() == before;
}

bool EntryPlant::diesel(const std::string& text) {
    const std::size_t before = dialogs_.messages.size();
    dieselView_->setEntryText(text);
    return dialogs_.messages.size() == before;
}

EquipmentLoad& EntryPlant::equipmentLoad(EquipmentConsumer consumer) {
    switch (consumer) {
        case EquipmentConsumer::Workshop:
            return workshop_;
        case EquipmentConsumer::Garage:
            return garage_;
        case EquipmentConsumer::Greenhouse:
            // Leaves the switch for the shared return below, so the function returns a load on
            // every path.
            break;
    }
    return greenhouse_;
}

bool EntryPlant::equipment(EquipmentConsumer consumer, LoadGroup group, std::size_t row,
                           EquipmentField field, const std::string& text) {
    EquipmentLoad& load = equipmentLoad(consumer);
    // Rows count from 0: with 5 rows, 4 is the last accepted, and 5 returns false with nothing
    // entered.
    if (row >= load.rowCount(group)) return false;
    // A refused text is emptied by the window, which enters the empty text.
    if (load.enter(group, row, field, text)) return true;
    load.enter(group, row, field, "");
    return false;
}

bool EntryPlant::residential(ResidentialField field, const std::string& text) {
    if (homes_.enter(field, text)) return true;
    // The result of entering the empty text is dropped, so false always reports the refusal of the
    // original text.
    homes_.enter(field, "");
    return false;
}

bool EntryPlant::houseCount(const std::string& text) {
    if (homes_.enterHouseCount(text)) return true;
    homes_.enterHouseCount("");
    return false;
}

bool EntryPlant::farm(FarmConsumer consumer, LoadGroup group, const std::string& text) {
    FarmLoad& load = consumer == FarmConsumer::Poultry ? poultry_ : livestock_;
    if (load.enter(group, text)) return true;
    load.enter(group, "");
    return false;
}

// Writes the value directly into both circuits of the three lines, with no range check and no
// balance run.
void EntryPlant::setCosPhi(double cosPhi) {
    for (LineState* line : {&state_.liniay1State, &state_.liniay2State, &state_.liniay3State}) {
        line->constCircuit.cosPhi = cosPhi;
        line->varCircuit.cosPhi = cosPhi;
    }
}

// Keeps the manual and automatic flags opposite in each cell. Starters are only ever switched on:
// going to manual and back to automatic leaves them on.
void EntryPlant::setManualControl(bool manual) {
    for (CellState* c : {&state_.Unit20State, &state_.Unit21State, &state_.Unit22State,
                         &state_.Unit19State, &state_.Unit23State}) {
        c->manualControl = manual;
        c->autoControl = !manual;
        if (manual) c->starterOn = true;
    }
    for (DualCellState* c : {&state_.Unit10State, &state_.Unit17State, &state_.Unit18State,
                             &state_.Jcheika9State, &state_.Jcheika10State}) {
        c->manualControl = manual;
        c->autoControl = !manual;
        // These cells have separate diesel and wind starters, and both are closed.
        if (manual) c->dieselStarterOn = c->windStarterOn = true;
    }
}

void EntryPlant::setRealMode(bool on) {
    state_.art1per1State.realMode = on ? 1 : 0;
}

void EntryPlant::closeGenerationWindows() {
    turbine1_->formClose();
    turbine2_->formClose();
    diesel_->formClose();
}

// The sliders are placed before the balance runs, both at the same requested position. Only the
// Main variant is given the schematic display as its view; any other gets a plain BalanceView that
// lives for this call.
void EntryPlant::run(int position, BalanceVariant variant) {
    controls_.placeMain(position);
    controls_.placeDistribution(position);
    if (variant == BalanceVariant::Main) {
        balance_.run(variant, *display_);
    } else {
        BalanceView nothing;
        balance_.run(variant, nothing);
    }
    // Comes last so the collected texts reflect the loads as the run left them.
    collectConsumerTexts();
}

void EntryPlant::collectConsumerTexts() {
    const struct {
        const char* name;
        EquipmentLoad* load;
    } lists[] = {{"workshop", &workshop_}, {"garage", &garage_}, {"greenhouse", &greenhouse_}};
    for (const auto& l : lists) {
        // Made a std::string so that joining it with ".title" below works; two plain character
        // pointers cannot be added.
        const std::string name = l.name;
        for (LoadGroup g : {LoadGroup::Const, LoadGroup::Var}) {
            const std::string group = g == LoadGroup::Const ? ".const" : ".var";
            for (std::size_t row = 0; row < l.load->rowCount(g); ++row) {
                // Keys count rows from 1 while entries count from 0: row 0 of the workshop's
                // constant group is stored as "workshop.const.row1".
                texts_[name + group + ".row" + std::to_string(row + 1)] =
                    l.load->installedPowerText(g, row);
            }
            texts_[name + group] = l.load->groupLoadText(g);
        }
        texts_[name + ".title"] = l.load->titleText();
    }
    texts_["residential.const"] = homes_.groupLoadText(LoadGroup::Const);
    texts_["residential.var"] = homes_.groupLoadText(LoadGroup::Var);
    texts_["poultry.title"] = poultry_.titleText();
    texts_["livestock.title"] = livestock_.titleText();
    texts_["charging station"] =
        chargingStationText(state_.art1per1State.chargingPower, separator_);
}

// Returns 0 for a gauge that was never set, which looks the same as one set to 0. The lookup adds
// no entry for an unknown name.
long long EntryPlant::gaugeMaximum(const std::string& gauge) const {
    const auto it = gaugeMaxima_.find(gauge);
    return it == gaugeMaxima_.end() ? 0 : it->second;
}

long long EntryPlant::gaugePosition(const std::string& gauge) const {
    const auto it = gaugePositions_.find(gauge);
    return it == gaugePositions_.end() ? 0 : it->second;
}

// Builds its table afresh on each call, so figures are those of the state at that moment, while
// texts are the last ones recorded. The names serve only to label the messages.
std::vector<std::string> EntryPlant::problems() const {
    std::vector<std::string> found;
    const Art1per1State& a = state_.art1per1State;
    const DistributionState& ru = state_.Unit15State;
    const struct {
        const char* name;
        double value;
    } figures[] = {
        {"windSpeed", a.windSpeed},
        {"topWindSpeed", a.topWindSpeed},
        {"turbine1StartPower", a.turbine1StartPower},
        {"turbine2StartPower", a.turbine2StartPower},
        {"turbine1Power", a.turbine1Power},
        {"turbine2Power", a.turbine2Power},
        {"windPower", a.windPower},
        {"dieselReserve", a.dieselReserve},
        {"dieselCurrent", a.dieselCurrent},
        {"chargingPower", a.chargingPower},
        {"workshopConstLoad", a.workshopConstLoad},
        {"workshopVarLoad", a.workshopVarLoad},
        {"garageConstLoad", a.garageConstLoad},
        {"garageVarLoad", a.garageVarLoad},
        {"greenhouseConstLoad", a.greenhouseConstLoad},
        {"greenhouseVarLoad", a.greenhouseVarLoad},
        {"poultryConstLoad", a.poultryConstLoad},
        {"poultryVarLoad", a.poultryVarLoad},
        {"livestockConstLoad", a.livestockConstLoad},
        {"livestockVarLoad", a.livestockVarLoad},
        {"residentialConstLoad", a.residentialConstLoad},
        {"residentialVarLoad", a.residentialVarLoad},
        {"adminBuildingLoad", a.adminBuildingLoad},
        {"line1ConstLoad", a.line1ConstLoad},
        {"line1VarLoad", a.line1VarLoad},
        {"line2ConstLoad", a.line2ConstLoad},
        {"line2VarLoad", a.line2VarLoad},
        {"line3ConstLoad", a.line3ConstLoad},
        {"line3VarLoad", a.line3VarLoad},
        {"distribution windSpeed", ru.windSpeed},
        {"distribution line1ConstLoad", ru.line1ConstLoad},
        {"distribution line1VarLoad", ru.line1VarLoad},
        {"distribution line3ConstLoad", ru.line3ConstLoad},
        {"distribution line3VarLoad", ru.line3VarLoad},
        {"distribution dieselReserve", ru.dieselReserve},
        {"line 1 f=const current", state_.liniay1State.constCircuit.liveCurrent},
        {"line 1 f=var current", state_.liniay1State.varCircuit.liveCurrent},
        {"line 2 f=const current", state_.liniay2State.constCircuit.liveCurrent},
        {"line 2 f=var current", state_.liniay2State.varCircuit.liveCurrent},
        {"line 3 f=const current", state_.liniay3State.constCircuit.liveCurrent},
        {"line 3 f=var current", state_.liniay3State.varCircuit.liveCurrent},
        {"workshop constLoad", state_.Unit4State.constLoad},
        {"workshop varLoad", state_.Unit4State.varLoad},
        {"workshop totalLoad", state_.Unit4State.totalLoad},
        {"garage constLoad", state_.Unit5State.constLoad},
        {"garage varLoad", state_.Unit5State.varLoad},
        {"garage totalLoad", state_.Unit5State.totalLoad},
        {"greenhouse constLoad", state_.Unit6State.constLoad},
        {"greenhouse varLoad", state_.Unit6State.varLoad},
        {"greenhouse totalLoad", state_.Unit6State.totalLoad},
        {"poultry totalLoad", state_.Unit7State.totalLoad},
        {"livestock totalLoad", state_.Unit8State.totalLoad},
    };
    for (const auto& f : figures) {
        // Catches both infinities and NaN; an infinite wind speed is reported as "windSpeed is not
        // finite".
        if (!std::isfinite(f.value)) found.push_back(std::string(f.name) + " is not finite");
    }
    // Covers schematic labels and consumer texts alike, as they share this map. A garage title
    // containing INF is reported under "garage.title" with the whole text quoted.
    for (const auto& [label, text] : texts_) {
        if (showsNonFinite(text)) found.push_back(label + " shows \"" + text + "\"");
    }
    // A maximum of 0 is accepted; only a range below 0 is reported, once for both sliders
    // together.
    if (controls_.sliders.main.maximum() < 0 || controls_.sliders.distribution.maximum() < 0) {
        found.push_back("a slider has a negative maximum");
    }
    return found;
}

}  // namespace zaryanka::testing
