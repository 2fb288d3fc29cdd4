#!/usr/bin/env bash
# Installs dependencies, builds, and starts the game in its window; ends when the window is closed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/zeltrin"
