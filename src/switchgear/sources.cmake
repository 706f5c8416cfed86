list(APPEND ZARYANKA_UI_SOURCES
  switchgear/distribution_window.cpp
  switchgear/cell_controls_widget.cpp
  switchgear/cell_window.cpp
  switchgear/single_cell_window.cpp
  switchgear/dual_cell_window.cpp
  switchgear/input_cell_window.cpp
)
