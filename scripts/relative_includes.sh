#!/usr/bin/env bash
# The library's headers name each other by paths relative to themselves, so
# that the header a library header means is always the one beside it in the
# same tree: a host's own "Utils/ThreadBase.h" earlier on its include path
# cannot take its place, and <ferrin/...> needs no include path but the
# prefix's include/ folder.
#
#   scripts/relative_includes.sh            checks: lists every #include of a
#                                           library header that is not written
#                                           relative to the including header,
#                                           exit 1 when there is one
#   scripts/relative_includes.sh --fix      rewrites those lines in place
#
# Library headers are the .h files at the top of the tree and in the folders
# below, except tests/, bench/, examples/, fuzz/, scripts/, cmake/ and build
# folders. An include resolves as the compiler resolves a quoted one: beside
# the including file first; the forms this rewrites are those found only
# from the top of the tree or from the base library's folder
# (zuvodirurad_standin/), the include paths of the build. Angle includes of a
# library header are rewritten too. Includes of files outside the tree stay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base=zuvodirurad_standin
mode=check
case "${1:-}" in
  --fix) mode=fix ;;
  "" | --check) ;;
  *) echo "usage: $0 [--check | --fix]" >&2; exit 2 ;;
esac

cd "$root"
mapfile -t headers < <(find . \( -path ./build -o -path './build-*' -o -path ./tests -o -path ./bench \
    -o -path ./examples -o -path ./fuzz -o -path ./scripts -o -path ./cmake -o -path ./.git \) -prune \
    -o -name '*.h' -print | sed 's|^\./||' | sort)

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
bad=0
for h in "${headers[@]}"; do
  dir=$(dirname "$h")
  edits=()
  while IFS=: read -r num line; do
    [[ $line =~ $include_re ]] || continue
    quote=${BASH_REMATCH[1]} inc=${BASH_REMATCH[2]}
    # Beside the including file: already relative (a quoted include only).
    [ "$quote" = '"' ] && [ -f "$dir/$inc" ] && continue
    target=
    for from in . "$base"; do
      if [ -f "$from/$inc" ]; then target=$from/$inc; break; fi
    done
    [ -n "$target" ] || continue
    rel=$(realpath -m --relative-to="$dir" "$target")
    if [ "$mode" = fix ]; then
      edits+=("${num}s|${quote}${inc//./\\.}[\">]|\"${rel}\"|")
    else
      echo "$h:$num: #include ${quote}${inc}$([ "$quote" = '"' ] && echo '"' || echo '>') should be \"$rel\""
    fi
    bad=1
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$h" || true)
  if [ ${#edits[@]} -gt 0 ]; then
    sed -i "$(printf '%s;' "${edits[@]}")" "$h"
  fi
done

if [ "$mode" = check ] && [ $bad -ne 0 ]; then
  echo "Library headers must include each other by paths relative to themselves;" \
       "scripts/relative_includes.sh --fix rewrites them." >&2
  exit 1
fi
exit 0
