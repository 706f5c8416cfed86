list(APPEND ZARYANKA_LOGIC_SOURCES
  common/number_text.cpp
  common/dialogs.cpp
  common/switch_symbols.cpp
  common/safe_file.cpp
  common/handbook_sections.cpp
  common/formula.cpp
)
list(APPEND ZARYANKA_UI_SOURCES
  common/message_boxes.cpp
  common/form_window.cpp
  common/shape_canvas.cpp
  common/picture_loader.cpp
  common/picture_widget.cpp
  common/label_widget.cpp
  common/ui_helpers.cpp
  common/handbook_window.cpp
  common/formula_widget.cpp
  common/shown_tick.cpp
  common/user_settings.cpp
)
