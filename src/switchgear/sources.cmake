list(APPEND ZARYANKA_LOGIC_SOURCES
  switchgear/distribution_diagram.cpp
  switchgear/distribution_display.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  switchgear/distribution_window.cpp
  switchgear/single_cell_window.cpp
  switchgear/dual_cell_window.cpp
  switchgear/input_cell_window.cpp
)
