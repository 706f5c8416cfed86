# The document: the project file, the command-line check, the worked example's data, the
# analysis table's texts and the report's contents. Logic only.
list(APPEND ZARYANKA_LOGIC_SOURCES
  project/example_project.cpp
  project/project_file.cpp
  project/project_check.cpp
  project/design_operations.cpp
  project/analysis_texts.cpp
  project/design_report.cpp
  project/design_history.cpp
  project/lab_task.cpp
  project/lab_variants.cpp
  project/lab_grading.cpp
  project/lab_solver.cpp
  project/calculation_explained.cpp
  project/lab_report.cpp
)
