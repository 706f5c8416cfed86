#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, only those missing.
# When nothing is missing it touches no network and needs no root, so a classroom machine
# without network, or a user without sudo, still builds and runs. When something is missing and
# cannot be installed here, it says in one line which packages and how to install them.
set -euo pipefail

packages=(
  cmake                # the build
  g++                  # the compiler
  make                 # the generator CMake writes for
  pkg-config           # the compile line of tools/draw_pictures.cpp (pictures and icon)
  qt6-base-dev         # Qt Widgets and Qt Test
  qt6-charts-dev       # Qt Charts: the line windows' current charts
  libqt6opengl6-dev    # Qt Charts' CMake files ask for Qt6::OpenGL; qt6-base-dev only recommends it
  libjpeg62-turbo-dev  # libjpeg: the illustrations
  libfontconfig-dev    # fontconfig: the program loads the font configuration while Qt starts
  libgtest-dev         # the logic tests
  libbenchmark-dev     # bench/
  xvfb                 # Xvfb: the real-X tests and bench/ start the real program on a virtual display
  libx11-dev           # the small X clients of tests/smoke/ (close a window, read pixels)
  xdotool              # the real-X tests click and type into the real program
  python3              # test scripts read JSON and CSV back (the lab, the recovery file)
  desktop-file-utils   # desktop-file-validate: the install test checks the menu entry
  nlohmann-json3-dev   # project files: read and written in the logic layer, also by --check
  poppler-utils        # pdftotext: the report tests read the written PDF back
  appstream            # appstreamcli validate: the package test checks the metainfo
  lintian              # the package test checks the .deb as Debian does
  qt6-translations-l10n # Qt's own dialogs and standard buttons in Russian
  shared-mime-info     # update-mime-database: the package test checks the project file type
  libxml2-utils        # xmllint: the package test reads the metainfo's fields
  dpkg-dev             # dpkg-shlibdeps: cpack works out the .deb's dependencies
  file                 # cpack's DEB generator looks at the binaries with it
  clang-format         # the suite checks the committed code style
  fonts-liberation2    # the Arial- and Times-compatible faces the windows ask for
  fonts-dejavu-core    # DejaVu Sans
  fonts-dejavu-extra   # DejaVu Sans Condensed
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {
  echo "setup: missing Debian packages: ${missing[*]} ($1); install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
}

command -v apt-get >/dev/null || cannot_install "apt-get not found"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "not root and no sudo"
  # Without a terminal nobody can type a password: fail at once instead of waiting.
  if [ -t 0 ]; then as_root=(sudo); else as_root=(sudo -n); fi
fi

echo "Installing: ${missing[*]}"
log=$(mktemp "${TMPDIR:-/tmp}/zaryanka-setup.XXXXXX.log")
# Waits for another apt (an unattended upgrade, say) instead of failing on its lock.
apt() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 "$@" >>"$log" 2>&1
}
# apt-get update reports an unreachable mirror only as warnings; the install then fails.
apt update -qq || cannot_install "apt-get update failed, see $log"
apt install -y -qq --no-install-recommends "${missing[@]}" ||
  cannot_install "apt-get install failed, see $log"
rm -f "$log"
