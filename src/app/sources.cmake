list(APPEND ZARYANKA_LOGIC_SOURCES
  app/document_title.cpp
  app/recent_projects.cpp
  app/recovery_file.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/window_set.cpp
  app/application.cpp
  app/gauge_widget.cpp
  app/schematic_window.cpp
  app/about_window.cpp
  app/hidden_window.cpp
  app/project_loader.cpp
  app/project_files.cpp
  app/design_undo.cpp
  app/recovery.cpp
  app/user_settings.cpp
  app/task_window.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/analysis_window.cpp
  app/report_printer.cpp
  app/calculation_window.cpp
  app/report_command.cpp
)
