list(APPEND ZARYANKA_UI_SOURCES
  generation/turbine_window.cpp
  generation/diesel_window.cpp
)
