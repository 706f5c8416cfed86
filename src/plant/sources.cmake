list(APPEND ZARYANKA_LOGIC_SOURCES
  plant/project_state.cpp
  plant/wiring.cpp
  plant/control_mode.cpp
  plant/display_rules.cpp
  plant/power_balance.cpp
  plant/pending_recalcs.cpp
  plant/switch_marks.cpp
  plant/wind_analysis.cpp
)
