list(APPEND ZARYANKA_UI_SOURCES
  consumers/entry_box_widget.cpp
  consumers/strip_labels.cpp
  consumers/industrial_window.cpp
  consumers/residential_window.cpp
  consumers/equipment_window.cpp
  consumers/charging_window.cpp
  consumers/farm_window.cpp
)
