#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time on a copy of its seed corpus,
# several targets at once (FERRIN_FUZZ_JOBS, default half the cores).
# Usage: fuzz/run_all.sh <build dir> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FERRIN_FUZZ_JOBS:-$(( $(nproc) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1

# One target: prints its name, and its log's tail when it fails.
run_one() {
  local bin=$1 seconds=$2 here=$3
  local name work dict=()
  name=$(basename "$bin")
  work=$(mktemp -d)
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/"
  [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
  local status=0
  if ! ASAN_OPTIONS=detect_leaks=1 "$bin" "${dict[@]}" -max_total_time="$seconds" -max_len=20000 \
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
  [ -x "$bin" ] && targets+=("$bin")
done
[ ${#targets[@]} -gt 0 ] || exit 0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seconds" "$here"
