list(APPEND ZARYANKA_LOGIC_SOURCES
  app/document_title.cpp
  app/recent_projects.cpp
  app/recovery_file.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/window_set.cpp
  app/application.cpp
  app/about_window.cpp
  app/project_loader.cpp
  app/project_files.cpp
  app/design_undo.cpp
  app/recovery.cpp
  app/task_window.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  app/calculation_window.cpp
  app/report_command.cpp
)
