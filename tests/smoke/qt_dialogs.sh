#!/usr/bin/env bash
# On a real X server: the file dialog that "Открыть" shows is Qt's own, and its captions and
# buttons come from Qt's Russian translation, which the program loads at start. The same
# program, started beside a qt.conf whose translations folder is empty, shows the English
# dialog; the two dialogs' texts must differ. (test_qt_translations checks, in the program's
# own process, that the texts are the Russian ones: "&Открыть", "Отмена".)
# Usage: qt_dialogs.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
english=$(mktemp -d)
trap 'real_x_end; rm -rf "$english"' EXIT

# The dark pixels of the dialog's client area: its texts, outlines and icons.
dialog_ink() { # dialog_ink PROGRAM
  start_program "$1"
  local plan dialog X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN WINDOW
  plan=$(find_window "^Зарянка$") || fail "no schematic"
  wait_colour "$plan" 2 2 "0 153 153"
  click "$plan" 332 16 # "Открыть"
  dialog=$(find_window "^Открыть проект$") || fail "«Открыть» showed no file dialog"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  # Painted once its list of files is there: the count stops changing.
  local last=-1 now
  now=$(dark_pixels "Открыть проект" 0 0 "$WIDTH" "$HEIGHT")
  for _ in $(seq 50); do
    [ "$now" -gt 0 ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.1
    now=$(dark_pixels "Открыть проект" 0 0 "$WIDTH" "$HEIGHT")
  done
  echo "$now ${WIDTH}x$HEIGHT"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

russian_ink=$(dialog_ink "$program")
# A copy of the program whose Qt finds no translations: a qt.conf beside it sends Qt's
# translations folder to an empty one and keeps the plugins where the system has them.
cp "$program" "$english/zaryanka"
mkdir "$english/no-translations"
cat >"$english/qt.conf" <<CONF
[Paths]
Prefix=/usr
Plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
Translations=$english/no-translations
CONF
english_ink=$(dialog_ink "$english/zaryanka")
echo "dark pixels of the dialog: translated $russian_ink, untranslated $english_ink"
a=${russian_ink%% *}
b=${english_ink%% *}
difference=$((a > b ? a - b : b - a))
# A blinking caret is a few pixels; the captions of a dozen controls are hundreds.
[ "$difference" -gt 100 ] || fail "the file dialog looks the same with and without Qt's translation"
echo PASS
