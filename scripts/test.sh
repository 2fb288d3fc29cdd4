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
# The runner's summary line is repeated last, below its timing tables.
status=0
ctest --output-on-failure -j "$(nproc)" | tee ctest.log || status=$?
grep -E '^[0-9]+% tests passed' ctest.log | tail -n 1
exit "$status"
