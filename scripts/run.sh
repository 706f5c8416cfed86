#!/usr/bin/env bash
# Sets up, builds and starts the simulator from pictures/, where its illustrations are.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
cd "$here/pictures"
exec "$here/build/src/zaryanka"
