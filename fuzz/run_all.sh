#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time on a copy of its seed corpus.
# Usage: fuzz/run_all.sh <build dir> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
for bin in "$build"/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  work=$(mktemp -d)
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/"
  dict=()
  [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
  echo "-- $name (${seconds}s)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$bin" "${dict[@]}" -max_total_time="$seconds" -max_len=20000 \
       -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    tail -n 60 "$work.log"
    status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
