#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test:
#   1. all suites under AddressSanitizer and UndefinedBehaviorSanitizer,
#   2. the threaded suites under ThreadSanitizer,
#   3. the fuzz targets for a bounded time each (when clang is present).
# FERRIN_FUZZ_SECONDS sets the time per fuzz target (default 20).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)

echo "== ASan+UBSan build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DFERRIN_SANITIZE=address,undefined -DFERRIN_BENCH=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure

echo "== TSan build of the threaded suites"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DFERRIN_SANITIZE=thread -DFERRIN_THREADED_TESTS_ONLY=ON -DFERRIN_BENCH=OFF >/dev/null
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build/tsan -j "$jobs" --output-on-failure

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz targets"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFERRIN_FUZZ=ON -DFERRIN_TESTS=OFF \
    -DFERRIN_BENCH=OFF -DFERRIN_EXAMPLES=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs"
  fuzz/run_all.sh build/fuzz "${FERRIN_FUZZ_SECONDS:-20}"
else
  echo "== clang not found: fuzz targets skipped"
fi
echo "== all tests passed"
