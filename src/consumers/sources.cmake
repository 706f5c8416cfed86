list(APPEND ZARYANKA_LOGIC_SOURCES
)
list(APPEND ZARYANKA_UI_SOURCES
  consumers/industrial_window.cpp
  consumers/residential_window.cpp
  consumers/equipment_window.cpp
  consumers/charging_window.cpp
  consumers/farm_window.cpp
)
