list(APPEND ZARYANKA_LOGIC_SOURCES
  app/schematic_plan.cpp
  app/schematic_display.cpp
  app/rotor.cpp
  app/real_time.cpp
  app/example_project.cpp
  app/project_file.cpp
  app/project_check.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/window_set.cpp
  app/application.cpp
  app/gauge_widget.cpp
  app/schematic_window.cpp
  app/about_window.cpp
  app/hidden_window.cpp
  app/example_loader.cpp
  app/project_loader.cpp
  app/project_files.cpp
)
list(APPEND ZARYANKA_LOGIC_SOURCES
  app/analysis_texts.cpp
  app/design_report.cpp
  app/calculation_explained.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/analysis_window.cpp
  app/report_printer.cpp
  app/calculation_window.cpp
  app/report_command.cpp
)
