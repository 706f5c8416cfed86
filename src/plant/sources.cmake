list(APPEND ZARYANKA_LOGIC_SOURCES
  plant/project_state.cpp
  plant/wiring.cpp
  plant/control_mode.cpp
  plant/display_rules.cpp
  plant/power_balance.cpp
  plant/pending_recalcs.cpp
  plant/switch_marks.cpp
  plant/wind_analysis.cpp
  plant/design_inputs.cpp
  plant/project_model.cpp
)

# Each family's rules and the schematic's logic, in subfolders by concept.
list(APPEND ZARYANKA_LOGIC_SOURCES
  plant/consumers/consumer_load.cpp
  plant/consumers/consumer_strip.cpp
  plant/consumers/equipment_load.cpp
  plant/consumers/equipment_instances.cpp
  plant/consumers/residential_load.cpp
  plant/consumers/farm_load.cpp
  plant/consumers/farm_instances.cpp
  plant/generation/turbine_catalog.cpp
  plant/generation/turbine_form.cpp
  plant/generation/diesel_catalog.cpp
  plant/generation/diesel_form.cpp
  plant/generation/form_fields.cpp
  plant/generation/feeder_sketch.cpp
  plant/switchgear/distribution_diagram.cpp
  plant/switchgear/distribution_display.cpp
  plant/switchgear/cell_rules.cpp
  plant/switchgear/cell_drawing.cpp
  plant/switchgear/single_cell.cpp
  plant/switchgear/dual_cell.cpp
  plant/switchgear/input_cell.cpp
  plant/switchgear/switchgear.cpp
  plant/protection/silent_refresh.cpp
  plant/protection/wire_table.cpp
  plant/protection/line_design.cpp
  plant/protection/fuse_catalog.cpp
  plant/protection/fuse_selection.cpp
  plant/schematic/schematic_plan.cpp
  plant/schematic/schematic_display.cpp
  plant/schematic/rotor.cpp
  plant/schematic/real_time.cpp
)
