#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources
# (scripts/format.sh --check) and that message bodies go through field lists
# (scripts/check_bodies.sh), then builds and runs every test:
#   1. all suites under AddressSanitizer and UndefinedBehaviorSanitizer,
#   2. the threaded suites under ThreadSanitizer,
#   3. the fuzz targets for a bounded time each (when clang is present),
# and ends with one line of totals of every stage.
# FERRIN_JOBS caps the parallel compiles and tests (default: the number of
# processors; run.sh honours it too). FERRIN_FUZZ_SECONDS sets the time per
# fuzz target (default 20), FERRIN_FUZZ_JOBS the fuzz targets run at once
# (default half of FERRIN_JOBS).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=${FERRIN_JOBS:-$(nproc)}
export FERRIN_JOBS=$jobs
export FERRIN_FUZZ_JOBS=${FERRIN_FUZZ_JOBS:-$(( jobs > 1 ? jobs / 2 : 1 ))}
logs=build/test-logs
mkdir -p "$logs"
totals=()
started=$SECONDS
stage=
# The totals line, also when a stage fails (it then names that stage).
report() {
  local status=$? total=$((SECONDS - started)) done= end=
  [ ${#totals[@]} -eq 0 ] || done=$(printf '%s; ' "${totals[@]}")
  [ $status -eq 0 ] || end="stopped by a failure in the $stage stage; "
  echo "== totals: ${done}${end}all stages $((total / 60)) min $((total % 60)) s, $jobs jobs"
}
trap report EXIT

# "<stage>: <passed>/<total> tests, <seconds> s" from a ctest log.
ctest_total() {
  local name=$1 log=$2 since=$3 line
  line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
  totals+=("$name $(sed -E 's/^[0-9]+% tests passed, ([0-9]+) tests failed out of ([0-9]+)$/\2 tests, \1 failed/' <<<"$line"), $((SECONDS - since)) s")
}

echo "== format"
stage=format t=$SECONDS
scripts/format.sh --check
scripts/check_bodies.sh
totals+=("format: every source as .clang-format lays it out, bodies through field lists, $((SECONDS - t)) s")

echo "== ASan+UBSan build"
stage=ASan+UBSan t=$SECONDS
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DFERRIN_SANITIZE=address,undefined -DFERRIN_BENCH=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure | tee "$logs/asan.log"
ctest_total "ASan+UBSan:" "$logs/asan.log" "$t"

echo "== TSan build of the threaded suites"
stage=TSan t=$SECONDS
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DFERRIN_SANITIZE=thread -DFERRIN_THREADED_TESTS_ONLY=ON -DFERRIN_BENCH=OFF >/dev/null
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build/tsan -j "$jobs" --output-on-failure | tee "$logs/tsan.log"
ctest_total "TSan:" "$logs/tsan.log" "$t"

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz targets"
  stage=fuzz t=$SECONDS
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFERRIN_FUZZ=ON -DFERRIN_TESTS=OFF \
    -DFERRIN_BENCH=OFF -DFERRIN_EXAMPLES=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs"
  fuzz/run_all.sh build/fuzz "${FERRIN_FUZZ_SECONDS:-20}" | tee "$logs/fuzz.log"
  totals+=("fuzz: $(grep -c '): ok$' "$logs/fuzz.log") targets, ${FERRIN_FUZZ_SECONDS:-20} s each, $((SECONDS - t)) s")
else
  echo "== clang not found: fuzz targets skipped"
  totals+=("fuzz: skipped (no clang)")
fi
echo "== all tests passed"
