#!/usr/bin/env bash
# The installed library as a host uses it. Installs the already built tree
# into a temporary prefix and moves the prefix (both packages must find it
# from where they lie), checks the headers and the run path, then builds and
# runs the small host (host.cpp) twice: through find_package(ferrin) and
# through pkg-config. Each build also compiles every installed header, in the
# older include form <protocol/...>.
#
#   check_install.sh BUILD_DIR CXX "SANITIZER_FLAGS" GENERATOR MAKE_PROGRAM PKG_CONFIG
#
# The hosts get the sanitizer flags the library was built with, since an
# instrumented library only runs in an instrumented program.
set -euo pipefail
build=$1 cxx=$2 flags=$3 generator=$4 make_program=$5 pkg_config=$6
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ferrin-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
log=$tmp/log

fail() {
  echo "FAIL: $*"
  if [ -s "$log" ]; then tail -n 60 "$log"; fi
  exit 1
}
run() { "$@" >"$log" 2>&1 || fail "$*"; }

run cmake --install "$build" --prefix "$tmp/stage"
mv "$tmp/stage" "$tmp/prefix"
prefix=$tmp/prefix
lib=$(dirname "$(find "$prefix" -name libferrin.so -print -quit)")
inc=$prefix/include/ferrin
: >"$log"

# What hosts need is there; the toolkit and the unit's internals are not.
for h in Ferrin.h protocol/CFL_Message.h protocol/CFL_SaltMessages.h \
         protocol/CFL_Fun/CFL_Fun_HeartBeat.h zuvodirurad_standin/DAtomic.h; do
  [ -f "$inc/$h" ] || fail "$h is not installed"
done
for h in protocol/CFL_BodyCodec.h protocol/CFL_PugiCodec.h protocol/CFL_Factory.h \
         ThreadManage PCSHandler PTSHandler MemmoryPool VoziParser; do
  [ ! -e "$inc/$h" ] || fail "$h is installed"
done

# libferrin.so finds the base library beside it, through a RUNPATH (so that
# LD_LIBRARY_PATH still comes first).
dyn=$(readelf -d "$lib/libferrin.so")
grep -q 'RUNPATH.*\[\$ORIGIN\]' <<<"$dyn" || fail "no RUNPATH \$ORIGIN in libferrin.so: $(grep -i path <<<"$dyn")"
grep -q '(RPATH)' <<<"$dyn" && fail "libferrin.so has an RPATH"
# (ldd's output is taken whole first: "ldd | grep -q" under pipefail fails
# whenever grep stops reading before ldd has written its last line.)
deps=$(env -u LD_LIBRARY_PATH ldd "$lib/libferrin.so")
grep -q "libzuvodirurad_standin.so.1 => $lib/" <<<"$deps" \
  || fail "libferrin.so does not find libzuvodirurad_standin.so.1 beside it"

{
  echo "// Every installed header, in the older include form."
  (cd "$inc" && find . -name '*.h' | sed 's|^\./||' | sort | sed 's|.*|#include <&>|')
} >"$tmp/all_headers.cpp"

# The host through the CMake package.
run cmake -S "$here/find_package" -B "$tmp/fp" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" \
  -DHOST_EXTRA_SOURCES="$tmp/all_headers.cpp"
run cmake --build "$tmp/fp"
env -u LD_LIBRARY_PATH "$tmp/fp/host" || fail "the find_package host failed"

# The host through pkg-config.
export PKG_CONFIG_PATH=$lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}
pc=$("$pkg_config" --cflags --libs ferrin) || fail "pkg-config --cflags --libs ferrin"
libdir=$("$pkg_config" --variable=libdir ferrin)
# shellcheck disable=SC2086
run "$cxx" -std=c++17 -Wall -Wextra $flags "$here/host.cpp" "$tmp/all_headers.cpp" $pc \
  -Wl,-rpath,"$libdir" -o "$tmp/pc_host"
env -u LD_LIBRARY_PATH "$tmp/pc_host" || fail "the pkg-config host failed"
echo "installed library: both hosts built and ran"
