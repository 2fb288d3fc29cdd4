#!/usr/bin/env bash
# Builds everything with UndefinedBehaviorSanitizer into build-ubsan/ and runs every test there, the
# end-to-end ones on the sanitized program; then the native library's own tests with AddressSanitizer
# in build-asan/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDZ_BUILD_BENCH=OFF -DDZ_BUILD_FUZZ=OFF)

ubsan=$root/build-ubsan
cmake -S "$root" -B "$ubsan" "${common[@]}" -DDZ_SANITIZE=ON >/dev/null
cmake --build "$ubsan" -j "$jobs"
# The end-to-end tests pass the environment on to the program they start.
(cd "$ubsan" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")

# The collector finds no pointers in AddressSanitizer's fake stack frames, so those are off. Native
# objects held by collected handles are freed by finalizers that need not run before exit, and the
# collector's heap is not scanned for leaks, so leak detection is off too.
asan=$root/build-asan
cmake -S "$root" -B "$asan" "${common[@]}" -DDZ_ASAN=ON >/dev/null
cmake --build "$asan" -j "$jobs" --target native_tests
(cd "$asan" && ASAN_OPTIONS=detect_stack_use_after_return=0:detect_leaks=0:abort_on_error=1 \
  ctest --output-on-failure -j "$jobs" -L native)
