list(APPEND ZARYANKA_LOGIC_SOURCES
  generation/turbine_catalog.cpp
  generation/turbine_form.cpp
  generation/diesel_catalog.cpp
  generation/diesel_form.cpp
  generation/feeder_sketch.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  generation/turbine_window.cpp
  generation/diesel_window.cpp
)
