// The project model: the one home of the student's design. It holds the design's inputs as the
// student left them (every entry as typed, the list choices, the slider), the state blocks the
// rules compute into, and each family's rules that work on those blocks. The windows show it and
// turn a student's action into a call here; the file, the check, undo and the recovery file read
// the inputs from here, never from a window's controls.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "plant/consumers/equipment_load.h"
#include "plant/consumers/farm_load.h"
#include "plant/consumers/residential_load.h"
#include "plant/design_inputs.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/form_fields.h"
#include "plant/generation/turbine_form.h"
#include "plant/project_state.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/line_design.h"
#include "plant/switchgear/switchgear.h"
#include "plant/wind_sliders.h"

namespace zaryanka {

class Dialogs;

class ProjectModel {
public:
    // dialogs: where the rules' boxes go (the program's message boxes, or none for the check).
    ProjectModel(Dialogs& dialogs, char decimalSeparator);
    ProjectModel(const ProjectModel&) = delete;
    ProjectModel& operator=(const ProjectModel&) = delete;

    ProjectState& state() { return state_; }
    const ProjectState& state() const { return state_; }
    char decimalSeparator() const { return separator_; }

    // ------------------------------------------------------------ the design's inputs

    // The design as it is now: the entries as last typed, the choices the rules hold, the
    // switching and the flags the state holds. Two equal inputs are the same design.
    design::Inputs inputs() const;

    // A lab task's block as compact JSON text, empty for none.
    void setAssignment(std::string assignment) { assignment_ = std::move(assignment); }
    const std::string& assignment() const { return assignment_; }

    // The two wind-speed sliders, tenths of m/s: the schematic's (main) and the distribution
    // device window's. A position is held within 0 … the maximum, as a slider holds it; a
    // setter says whether the slider moved. The engine sets the maxima through sliders().
    int mainSliderPosition() const { return sliders_.main.position(); }
    int mainSliderMaximum() const { return sliders_.main.maximum(); }
    bool setMainSliderPosition(int position) { return sliders_.main.setPosition(position); }
    int distributionSliderPosition() const { return sliders_.distribution.position(); }
    int distributionSliderMaximum() const { return sliders_.distribution.maximum(); }
    bool setDistributionSliderPosition(int position) {
        return sliders_.distribution.setPosition(position);
    }
    // Both, for the engine that ranges and reads them (WindSlider::setMaximum pulls a
    // position back as a slider's range does).
    WindSliders& sliders() { return sliders_; }
    const WindSliders& sliders() const { return sliders_; }

    // ------------------------------------------------------------ each family's rules

    // turbine: 0 or 1. The form's rules, and what its window shows.
    TurbineForm& turbine(std::size_t turbine) { return *turbines_[turbine]; }
    TurbineFields& turbineFields(std::size_t turbine) { return turbineFields_[turbine]; }
    const TurbineFields& turbineFields(std::size_t turbine) const {
        return turbineFields_[turbine];
    }
    DieselForm& diesel() { return *diesel_; }
    DieselFields& dieselFields() { return dieselFields_; }
    const DieselFields& dieselFields() const { return dieselFields_; }

    // 0 workshop, 1 garage, 2 greenhouse complex.
    EquipmentLoad& equipment(std::size_t index) { return *equipment_[index]; }
    ResidentialLoad& residential() { return residential_; }
    // 0 poultry house, 1 livestock complex.
    FarmLoad& farm(std::size_t index) { return *farms_[index]; }
    // line: 1 … 3.
    LineDesign& line(int line) { return *lines_[static_cast<std::size_t>(line - 1)]; }
    const LineDesign& line(int line) const { return *lines_[static_cast<std::size_t>(line - 1)]; }
    // By the index in design::kFuseWindows, or by the fuse window's reference name.
    FuseSelection& fuse(std::size_t index) { return *fuses_[index]; }
    const FuseSelection& fuse(std::size_t index) const { return *fuses_[index]; }
    FuseSelection& fuse(std::string_view window);
    // The cells and input cells.
    Switchgear& switchgear() { return switchgear_; }

    // A silent refresh of a line or fuse set that no window shows, by its window's reference
    // name ("Ln1", "Pr4i5"): its figures worked out again as its window's opening and closing
    // would. Returns the windows to refresh in turn (a line's changed circuits' fuse sets).
    std::vector<std::string_view> refreshSilently(std::string_view window);

    // What goes on in time, every 100 ms, whatever windows exist or are shown: the cells'
    // rules, the running line charts, the consumers' switched-on totals, then the views of the
    // switches are told if they moved.
    void tick();

private:
    ProjectState state_;
    char separator_;
    // The entries as typed, the choices and the switching are read from the rules and the
    // state when the inputs are asked for.
    std::string assignment_;
    WindSliders sliders_;

    std::array<TurbineFields, 2> turbineFields_;
    std::array<std::unique_ptr<TurbineForm>, 2> turbines_;
    DieselFields dieselFields_;
    std::unique_ptr<DieselForm> diesel_;
    std::array<std::unique_ptr<EquipmentLoad>, 3> equipment_;
    ResidentialLoad residential_;
    std::array<std::unique_ptr<FarmLoad>, 2> farms_;
    std::array<std::unique_ptr<LineDesign>, 3> lines_;
    std::array<std::unique_ptr<FuseSelection>, design::kFuseWindowCount> fuses_;
    Switchgear switchgear_;
};

}  // namespace zaryanka
