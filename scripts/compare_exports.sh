#!/usr/bin/env bash
# Compares the dynamic symbols two builds of the library export: a change may
# add symbols, never take one away.
#
#   scripts/compare_exports.sh OLD_LIB NEW_LIB
#       lists every symbol that OLD_LIB defines in its dynamic table
#       (nm -D --defined-only) and NEW_LIB lacks, demangled beside the
#       mangled name, and exits 1 when there is one; the symbols added are
#       counted. Addresses, sizes and symbol kinds are ignored: only the
#       names count.
#   scripts/compare_exports.sh --build REV DIR
#       keeps a library to compare against: builds the Release library of
#       the git revision REV (a commit, a branch, main) from a clean export
#       of that revision into DIR/src and copies libferrin.so* and
#       libzuvodirurad_standin.so* to DIR; DIR/REVISION names the commit.
#       Tests, benchmarks and examples are not built. Honours FERRIN_JOBS
#       (default 8) and uses ccache when it is installed.
#
# Build both libraries the same way (a Release build beside a Release build):
# a sanitizer or Debug build keeps other weak instances visible. Typical use
# before and after a change that touches shared code:
#   scripts/compare_exports.sh --build main /work/exports-before
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
#     -DFERRIN_TESTS=OFF -DFERRIN_BENCH=OFF -DFERRIN_EXAMPLES=OFF
#   cmake --build build/release
#   scripts/compare_exports.sh /work/exports-before/libferrin.so build/release/libferrin.so
# The CI has no library from before a change, so nothing in the build or in
# test.sh runs this script.
set -euo pipefail

usage() {
  echo "usage: $0 OLD_LIB NEW_LIB | --build REV DIR" >&2
  exit 2
}

if [ "${1:-}" = "--build" ]; then
  [ $# -eq 3 ] || usage
  rev=$2 dir=$3
  root=$(cd "$(dirname "$0")/.." && pwd)
  commit=$(git -C "$root" rev-parse --verify "$rev^{commit}")
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  rm -rf "$dir/src"
  mkdir -p "$dir/src"
  git -C "$root" archive "$commit" | tar -x -C "$dir/src"
  cmake -S "$dir/src" -B "$dir/src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DFERRIN_TESTS=OFF -DFERRIN_BENCH=OFF -DFERRIN_EXAMPLES=OFF >/dev/null
  cmake --build "$dir/src/build" -j "${FERRIN_JOBS:-8}" >/dev/null
  rm -f "$dir"/libferrin.so* "$dir"/libzuvodirurad_standin.so*
  cp -a "$dir/src/build"/libferrin.so* "$dir/src/build"/libzuvodirurad_standin.so* "$dir/"
  echo "$commit" >"$dir/REVISION"
  echo "built $rev ($commit) into $dir"
  exit 0
fi

[ $# -eq 2 ] || usage
old=$1 new=$2
for lib in "$old" "$new"; do
  [ -r "$lib" ] || { echo "$0: cannot read $lib" >&2; exit 2; }
done

# The defined dynamic symbols of a library, one mangled name a line, sorted.
names() {
  nm -D --defined-only "$1" | awk 'NF >= 3 { print $3 } NF == 2 { print $2 }' | LC_ALL=C sort -u
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
names "$old" >"$tmp/old"
names "$new" >"$tmp/new"
LC_ALL=C comm -23 "$tmp/old" "$tmp/new" >"$tmp/removed"
added=$(LC_ALL=C comm -13 "$tmp/old" "$tmp/new" | wc -l)
removed=$(wc -l <"$tmp/removed")

if [ "$removed" -ne 0 ]; then
  echo "$new lacks $removed symbol(s) that $old exports:"
  paste "$tmp/removed" <(c++filt <"$tmp/removed") | awk -F '\t' '{ print "  " $2 (($1 != $2) ? "    [" $1 "]" : "") }'
  echo "($added added)"
  exit 1
fi
echo "exports: $(wc -l <"$tmp/old") before, $(wc -l <"$tmp/new") after: 0 removed, $added added"
