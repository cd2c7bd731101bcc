#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time on a copy of its seed corpus,
# several targets at once (FERRIN_FUZZ_JOBS, default half the cores, rounded up).
# A target's corpus is fuzz/corpus/<target>/ and, for the row targets, the
# seeds that the build's make_row_seeds writes from the operation table into
# <build dir>/fuzz/seeds/<target>/ first. A time of 0 runs every seed once.
# FERRIN_FUZZ_PROFILES names a folder for the targets' coverage profiles (a
# coverage build, see reach.sh); FERRIN_FUZZ_TARGETS, when set, names the
# targets to run (blank-separated); FERRIN_FUZZ_ROW_SEEDS=0 leaves the
# generated seeds out.
# Usage: fuzz/run_all.sh <build dir> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FERRIN_FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1
seeds=$(cd "$build" && pwd)/fuzz/seeds

rm -rf "$seeds"
if [ "${FERRIN_FUZZ_ROW_SEEDS:-1}" != 0 ] && [ -x "$build/fuzz/make_row_seeds" ]; then
  # (a coverage build's profile of the writer itself is of no interest)
  LLVM_PROFILE_FILE="$seeds.profraw" "$build/fuzz/make_row_seeds" "$seeds" >/dev/null
  rm -f "$seeds.profraw"
fi

# One target: prints its name, and its log's tail when it fails.
run_one() {
  local bin=$1 seconds=$2 here=$3 seeds=$4
  local name work dict=() budget=()
  name=$(basename "$bin")
  work=$(mktemp -d)
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/"
  [ -d "$seeds/$name" ] && cp -r "$seeds/$name/." "$work/"
  [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
  if [ "$seconds" -gt 0 ]; then budget=(-max_total_time="$seconds"); else budget=(-runs=0); fi
  local profile=()
  [ -n "${FERRIN_FUZZ_PROFILES:-}" ] && profile=(LLVM_PROFILE_FILE="$FERRIN_FUZZ_PROFILES/$name-%p.profraw")
  local status=0
  if ! env "${profile[@]}" ASAN_OPTIONS=detect_leaks=1 "$bin" "${dict[@]}" "${budget[@]}" -max_len=20000 \
       -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    status=1
  fi
  if [ $status -eq 0 ]; then
    echo "-- $name (${seconds}s): ok"
  else
    echo "-- $name (${seconds}s): FAILED"
    tail -n 60 "$work.log"
  fi
  rm -rf "$work" "$work.log"
  return $status
}
export -f run_one

targets=()
for bin in "$build"/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  if [ -n "${FERRIN_FUZZ_TARGETS:-}" ] && [[ " $FERRIN_FUZZ_TARGETS " != *" $(basename "$bin") "* ]]; then
    continue
  fi
  targets+=("$bin")
done
[ ${#targets[@]} -gt 0 ] || exit 0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3" "$4"' _ {} "$seconds" "$here" "$seeds"
