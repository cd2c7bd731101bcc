#!/usr/bin/env bash
# Formats our C++ sources with the style in .clang-format.
#
#   scripts/format.sh            formats, in place, every file that the style
#                                would change
#   scripts/format.sh --check    lists the files that the style would change
#                                and exits 1 when there is one (nothing is
#                                written)
#
# The files are every .h and .cpp that git tracks in this tree (all of them
# are ours; build folders are not tracked). The .inc tables are left as they
# are written. The tool is Debian's clang-format package (scripts/setup.sh
# installs it); another major version lays some lines out differently, so the
# script refuses any but the one the style was set for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
want_major=14

mode=fix
case "${1:-}" in
  --check) mode=check ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

tool=${CLANG_FORMAT:-clang-format}
command -v "$tool" >/dev/null 2>&1 || {
  echo "$tool not found: install Debian's clang-format package (scripts/setup.sh)" >&2
  exit 2
}
version=$("$tool" --version)
major=$(sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p' <<<"$version")
if [ "$major" != "$want_major" ]; then
  echo "$tool is version ${major:-unknown} ($version); the style is set for $want_major" >&2
  exit 2
fi

cd "$root"
# The files the style would change, found in parallel (FERRIN_JOBS or the
# number of processors at once), listed in git's order.
jobs=${FERRIN_JOBS:-$(nproc)}
mapfile -t changed < <(git ls-files -z -- '*.h' '*.cpp' |
  xargs -0 -n 16 -P "$jobs" sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$tool" |
  sort)

if [ "$mode" = check ]; then
  [ ${#changed[@]} -eq 0 ] && exit 0
  printf '%s\n' "${changed[@]}"
  echo "${#changed[@]} files differ from .clang-format (scripts/format.sh formats them)" >&2
  exit 1
fi

for f in "${changed[@]}"; do
  "$tool" --style=file -i "$f"
done
echo "${#changed[@]} files formatted"
