#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a fixed time
# (FUZZ_SECONDS, default 20). Prints one line per target; on a finding, the tail of its log.
# The targets on the collector run under UndefinedBehaviorSanitizer; the WAV, image and script targets,
# which hold no collected memory, under AddressSanitizer as well (fuzz/CMakeLists.txt).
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
# Unlike the tests' run under AddressSanitizer (scripts/sanitize.sh), no collector runs here: frames kept
# after return are checked and a leak is a finding.
export ASAN_OPTIONS=detect_stack_use_after_return=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
for target in "$build"/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  log="$build/$name.log"
  mkdir -p "$corpus"
  # The sound and image fixtures, valid and broken, seed their decoders, with the image forms the fixtures
  # lack (the decoding libraries are not instrumented, so fuzzing does not find those forms); a few
  # scripts seed the parser.
  seeds=()
  case "$name" in
  fuzz_WavDecodeFuzz) seeds=("$root/tests/fixtures/sounds") ;;
  fuzz_ImageDecodeFuzz) seeds=("$root/tests/fixtures/images" "$root/fuzz/seeds/images") ;;
  fuzz_ScriptParseFuzz) seeds=("$root/fuzz/seeds/scripts") ;;
  esac
  if (cd "$build" && "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1); then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name ran ${seconds}s, ${runs:-?} inputs, no finding"
  else
    echo "fuzz: $name found a failure; the end of its log:"
    tail -n 40 "$log"
    exit 1
  fi
done
