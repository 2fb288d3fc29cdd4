#!/usr/bin/env bash
# Builds everything with UndefinedBehaviorSanitizer into build-ubsan/ and runs every test there.
# (The collector cannot run under AddressSanitizer, so that one is not used.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-ubsan
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDZ_SANITIZE=ON -DDZ_BUILD_BENCH=OFF \
      -DDZ_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build"
cd "$build"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$(nproc)"
