# The schematic: the village plan, its rotors and gauges, the real-time mode's hidden window.
list(APPEND ZARYANKA_UI_SOURCES
  schematic/schematic_window.cpp
  schematic/gauge_widget.cpp
  schematic/hidden_window.cpp
)
