list(APPEND ZARYANKA_LOGIC_SOURCES
  consumers/consumer_load.cpp
  consumers/consumer_strip.cpp
  consumers/equipment_load.cpp
  consumers/equipment_instances.cpp
  consumers/residential_load.cpp
  consumers/farm_load.cpp
  consumers/farm_instances.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  consumers/entry_box_widget.cpp
  consumers/strip_labels.cpp
  consumers/industrial_window.cpp
  consumers/residential_window.cpp
  consumers/equipment_window.cpp
  consumers/charging_window.cpp
  consumers/farm_window.cpp
)
