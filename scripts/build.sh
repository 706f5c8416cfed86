#!/usr/bin/env bash
# Builds everything into build/, configuring first whenever the build tree is not complete.
set -euo pipefail
cd "$(dirname "$0")/.."

# A configure that failed (a package was missing, say) leaves a cache and no build files; an
# interrupted one may leave an empty or cut cache. Either is configured again rather than
# built, and a cache CMake cannot have finished writing is started afresh.
if ! grep -q '^CMAKE_HOME_DIRECTORY:' build/CMakeCache.txt 2>/dev/null; then
  rm -f build/CMakeCache.txt
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
elif [ ! -f build/Makefile ] && [ ! -f build/build.ninja ]; then
  cmake -S . -B build
fi
cmake --build build -j"$(nproc)"
