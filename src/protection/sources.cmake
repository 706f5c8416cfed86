list(APPEND ZARYANKA_UI_SOURCES
  protection/silent_refresh_window.cpp
  protection/line_window.cpp
  protection/fuse_window.cpp
)
