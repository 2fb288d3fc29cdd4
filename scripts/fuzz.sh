#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a fixed time
# (FUZZ_SECONDS, default 20). Prints one line per target; on a finding, the tail of its log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=OFF -DDZ_BUILD_FUZZ=ON >/dev/null
if ! cmake --build "$build" --target fuzz_targets >"$build/build.log" 2>&1; then
  echo "fuzz: the targets did not build; the end of the build log:"
  tail -n 40 "$build/build.log"
  exit 1
fi
for target in "$build"/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  log="$build/$name.log"
  mkdir -p "$corpus"
  # The sound fixtures, valid and broken, seed the WAV decoder.
  seeds=()
  if [ "$name" = fuzz_WavDecodeFuzz ]; then seeds=("$root/tests/fixtures/sounds"); fi
  if (cd "$build" && "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1); then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name ran ${seconds}s, ${runs:-?} inputs, no finding"
  else
    echo "fuzz: $name found a failure; the end of its log:"
    tail -n 40 "$log"
    exit 1
  fi
done
