#!/usr/bin/env bash
# Installs dependencies, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
# Fuzzing first, so that the test runner's summary closes the output.
if [ "${FUZZ_SECONDS:-20}" != 0 ]; then
  "$root/scripts/fuzz.sh"
fi
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)"
