#!/usr/bin/env bash
# Installs what is missing, builds the library and runs the main job.
# FERRIN_JOBS caps the parallel compiles (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERRIN_TESTS=OFF -DFERRIN_BENCH=OFF >/dev/null
cmake --build build/release --target dav_unit_demo -j "${FERRIN_JOBS:-$(nproc)}"
exec build/release/examples/dav_unit_demo "$@"
