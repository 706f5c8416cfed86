list(APPEND ZARYANKA_LOGIC_SOURCES
  protection/silent_refresh.cpp
  protection/wire_table.cpp
  protection/line_design.cpp
  protection/fuse_catalog.cpp
  protection/fuse_selection.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  protection/silent_refresh_window.cpp
  protection/line_window.cpp
  protection/fuse_window.cpp
)
