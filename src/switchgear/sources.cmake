list(APPEND ZARYANKA_LOGIC_SOURCES
  switchgear/distribution_diagram.cpp
  switchgear/distribution_display.cpp
  switchgear/cell_rules.cpp
  switchgear/cell_drawing.cpp
  switchgear/single_cell.cpp
  switchgear/dual_cell.cpp
  switchgear/input_cell.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  switchgear/distribution_window.cpp
  switchgear/cell_controls_widget.cpp
  switchgear/cell_window.cpp
  switchgear/single_cell_window.cpp
  switchgear/dual_cell_window.cpp
  switchgear/input_cell_window.cpp
)
