# The analysis window over the wind range, and the printed report of the design it offers.
list(APPEND ZARYANKA_UI_SOURCES
  analysis/analysis_window.cpp
  analysis/report_printer.cpp
)
