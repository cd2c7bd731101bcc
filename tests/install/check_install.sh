#!/usr/bin/env bash
# The installed library as a host uses it. Installs the already built tree
# into a temporary prefix and moves the prefix (both packages must find it
# from where they lie), then:
#   1. checks what is installed (headers, examples, run path) and, in a
#      build without sanitizers, that no path of this machine's source or
#      build tree is in the libraries;
#   2. compiles every installed header alone, as <ferrin/...> with nothing
#      but <prefix>/include on the include path and, before it, a folder of
#      headers named like the library's that all fail (a host's own
#      "Utils/ThreadBase.h" must never replace the library's); and Ferrin.h
#      with the C compiler, which must stop at its #error saying that it is
#      a C++ header;
#   3. through find_package(ferrin): builds and runs the small host
#      (host.cpp) and the exports probe (gen_exports_probe.sh: every exported
#      class and its named members, built with -fsanitize=undefined, and a
#      reference to every public member and every function the installed
#      headers declare, which must link), with the failing headers first on
#      their include path too; checks that they do not link TinyXML or zlib;
#   4. through pkg-config, with nothing on its search path but ferrin.pc,
#      jsoncpp.pc and pugixml.pc (a host machine needs no TinyXML or zlib
#      development package): builds and runs the host together with every
#      installed header in the older include form <protocol/...>;
#   5. builds the installed examples (share/ferrin/examples) and runs the
#      DAV unit's demo against its loopback PCS and PTS;
#   6. find_package(ferrin QUIET) and (... REQUIRED) with jsoncpp hidden from
#      pkg-config: not found with a reason naming it; an error only with
#      REQUIRED.
#
#   check_install.sh BUILD_DIR CXX "SANITIZER_FLAGS" GENERATOR MAKE_PROGRAM PKG_CONFIG SOURCE_DIR CC
#
# The hosts get the sanitizer flags the library was built with, since an
# instrumented library only runs in an instrumented program. FERRIN_JOBS
# caps the parallel compiles (default: the number of processors).
set -euo pipefail
build=$1 cxx=$2 flags=$3 generator=$4 make_program=$5 pkg_config=$6 source=$7 cc=$8
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FERRIN_JOBS:-$(nproc)}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ferrin-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
log=$tmp/log
: >"$log"

fail() {
  echo "FAIL: $*"
  if [ -s "$log" ]; then tail -n 60 "$log"; fi
  exit 1
}
run() { "$@" >"$log" 2>&1 || fail "$*"; }
started=$SECONDS
step() { echo "[$((SECONDS - started)) s] $*"; }

step "install"
run cmake --install "$build" --prefix "$tmp/stage"
mv "$tmp/stage" "$tmp/prefix"
prefix=$tmp/prefix
lib=$(dirname "$(find "$prefix" -name libferrin.so -print -quit)")
inc=$prefix/include/ferrin
examples=$prefix/share/ferrin/examples
: >"$log"

# 1. What hosts need is there; the toolkit and the unit's internals are not.
for h in Ferrin.h FerrinVersion.h protocol/CFL_Message.h protocol/CFL_SaltMessages.h \
         protocol/CFL_Fun/CFL_Fun_HeartBeat.h pugixmlqrn/pugiassist.h zuvodirurad_standin/DAtomic.h; do
  [ -f "$inc/$h" ] || fail "$h is not installed"
done
for h in protocol/CFL_BodyCodec.h protocol/codec protocol/detail protocol/CFL_CU/detail \
         ThreadManage PCSHandler PTSHandler MemmoryPool VoziParser; do
  [ ! -e "$inc/$h" ] || fail "$h is installed"
done
for f in CMakeLists.txt dav_unit_demo.cpp platform_demo.cpp loopback_peers.h; do
  [ -f "$examples/$f" ] || fail "share/ferrin/examples/$f is not installed"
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

# No path of the machine that built them: source file names are relative to
# the source root (log lines, assertions, debug information). The host
# checks the file names the unit logs with; here the libraries' strings.
# The sanitizers' instrumentation records source locations of its own, with
# the file names the compiler was given, which no prefix map changes: in a
# sanitizer build only the log check holds.
src_abs=$(cd "$source" && pwd -P)
build_abs=$(cd "$build" && pwd -P)
if [[ " $flags " != *" -fsanitize="* ]]; then
  for so in "$lib"/libferrin.so "$lib"/libzuvodirurad_standin.so; do
    text=$(strings -a "$so")
    for p in "$src_abs" "$build_abs"; do
      if grep -qF "$p" <<<"$text"; then
        fail "$(basename "$so") holds the path $p: $(grep -F "$p" <<<"$text" | head -n 3 | tr '\n' ' ')"
      fi
    done
  done
fi

# 2. Every installed header alone, in the form <ferrin/...>, with only the
# prefix's include/ folder (and the dependencies') on the include path,
# behind a folder where every header path a library header could mean by a
# non-relative include (Utils/ThreadBase.h, protocol/CFL_Message.h, DMutex.h
# ...) is a header of the host's own that fails.
step "every installed header alone"
shadow=$tmp/shadow
mkdir -p "$shadow"
echo '#error "the host'"'"'s own Ferrin.h replaced the library'"'"'s"' >"$shadow/Ferrin.h"
(cd "$inc" && find . -name '*.h' | sed 's|^\./||') | while read -r h; do
  for name in "$h" "${h#zuvodirurad_standin/}"; do
    mkdir -p "$shadow/$(dirname "$name")"
    echo "#error \"the host's own $name replaced the library's\"" >"$shadow/$name"
  done
done
dep_flags=$("$pkg_config" --cflags jsoncpp pugixml) || fail "pkg-config --cflags jsoncpp pugixml"
export cxx shadow prefix dep_flags
(cd "$prefix/include" && find ferrin -name '*.h' | sort) >"$tmp/headers"
mkdir -p "$tmp/alone"
(cd "$prefix/include" && find ferrin -type d) | (cd "$tmp/alone" && xargs mkdir -p)
# shellcheck disable=SC2016
xargs -P "$jobs" -I{} sh -c 'echo "#include <{}>" | "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only \
    -I"$shadow" -I"$prefix/include" $dep_flags -x c++ - >"$0/{}.log" 2>&1 || { echo "{}:"; cat "$0/{}.log"; exit 255; }' \
  "$tmp/alone" <"$tmp/headers" >"$log" 2>&1 || fail "an installed header does not compile alone, warning-free"
echo "$(wc -l <"$tmp/headers") headers compile alone"
# A C compiler is told first that the unit's interface is C++.
echo "#include <ferrin/Ferrin.h>" >"$tmp/c_host.c"
if "$cc" -fsyntax-only -I"$prefix/include" "$tmp/c_host.c" >"$log" 2>&1; then
  fail "Ferrin.h compiles as C"
fi
first=$(grep -m 1 'error:' "$log" || true)
[[ $first == *"Ferrin.h is a C++ header"* ]] || fail "the C compiler's first error is not the #error of Ferrin.h"

# 3. The hosts through the CMake package.
step "exports probe and host through find_package"
run "$here/gen_exports_probe.sh" "$prefix/include" "$tmp/probe"
echo "exports probe over $(cat "$log")"
run cmake -S "$here/find_package" -B "$tmp/fp" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" \
  -DHOST_SHADOW_DIR="$shadow" -DHOST_PROBE_DIR="$tmp/probe"
run cmake --build "$tmp/fp" -j "$jobs"
env -u LD_LIBRARY_PATH "$tmp/fp/host" || fail "the find_package host failed"
env -u LD_LIBRARY_PATH "$tmp/fp/exports_probe" || fail "the exports probe failed"
# TinyXML and zlib are private to the library: the package does not hand
# them to hosts.
grep -E 'TINYXML|ZLIB' "$lib/cmake/ferrin/"*.cmake && fail "the CMake package names TinyXML or zlib"
needed=$(readelf -d "$tmp/fp/host")
grep -E 'NEEDED.*(libtinyxml|libz\.)' <<<"$needed" && fail "the find_package host links TinyXML or zlib"

# 4. The host through pkg-config, with every installed header in the older
# include form. pkg-config searches only the installed lib/pkgconfig/ (which
# holds ferrin.pc alone) and a folder with links to this machine's jsoncpp.pc
# and pugixml.pc: what a host machine has that installed the library and the
# development packages of the two libraries the message headers include.
step "host through pkg-config"
{
  echo "// Every installed header, in the older include form."
  (cd "$inc" && find . -name '*.h' | sed 's|^\./||' | sort | sed 's|.*|#include <&>|')
} >"$tmp/all_headers.cpp"
[ "$(ls "$lib/pkgconfig")" = ferrin.pc ] || fail "lib/pkgconfig holds more than ferrin.pc: $(ls "$lib/pkgconfig")"
mkdir -p "$tmp/pc-deps"
for m in jsoncpp pugixml; do
  dir=$("$pkg_config" --variable=pcfiledir "$m") || fail "pkg-config does not find $m"
  ln -s "$dir/$m.pc" "$tmp/pc-deps/$m.pc"
done
host_pc() { env -u PKG_CONFIG_PATH PKG_CONFIG_LIBDIR="$lib/pkgconfig:$tmp/pc-deps" "$pkg_config" "$@"; }
host_pc --exists tinyxml && fail "pkg-config still finds tinyxml.pc"
host_pc --exists zlib && fail "pkg-config still finds zlib.pc"
pc=$(host_pc --cflags --libs ferrin 2>"$log") \
  || fail "pkg-config --cflags --libs ferrin with only ferrin.pc, jsoncpp.pc and pugixml.pc"
libdir=$(host_pc --variable=libdir ferrin)
# shellcheck disable=SC2086
run "$cxx" -std=c++17 -Wall -Wextra $flags "$here/host.cpp" "$tmp/all_headers.cpp" $pc \
  -Wl,-rpath,"$libdir" -o "$tmp/pc_host"
env -u LD_LIBRARY_PATH "$tmp/pc_host" || fail "the pkg-config host failed"

# 5. The installed examples, built as a host builds them, and the DAV unit's
# demo run against its loopback PCS and PTS.
step "installed examples"
run cmake -S "$examples" -B "$tmp/ex" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix"
run cmake --build "$tmp/ex" -j "$jobs"
run env -u LD_LIBRARY_PATH "$tmp/ex/dav_unit_demo"

# 6. A missing dependency: jsoncpp hidden from pkg-config.
step "find_package with a dependency missing"
mkdir -p "$tmp/no-pc"
hidden() { env -u PKG_CONFIG_PATH PKG_CONFIG_LIBDIR="$tmp/no-pc" "$@"; }
hidden cmake -S "$here/find_quiet" -B "$tmp/fq" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" -DFERRIN_FIND_MODE=QUIET >"$log" 2>&1 \
  || fail "find_package(ferrin QUIET) with jsoncpp missing stopped the configuration"
grep -q 'ferrin_FOUND=\[\(0\|FALSE\)\]' "$log" || fail "find_package(ferrin QUIET) found ferrin without jsoncpp"
grep -q 'ferrin_NOT_FOUND_MESSAGE=\[.*"jsoncpp"' "$log" || fail "the reason does not name jsoncpp"
grep -q 'CMake \(Warning\|Error\)' "$log" && fail "find_package(ferrin QUIET) printed a warning"
rm -rf "$tmp/fq"
if hidden cmake -S "$here/find_quiet" -B "$tmp/fq" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
     -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" -DFERRIN_FIND_MODE=REQUIRED >"$log" 2>&1; then
  fail "find_package(ferrin REQUIRED) with jsoncpp missing did not stop the configuration"
fi
grep -q 'jsoncpp' "$log" || fail "the error of find_package(ferrin REQUIRED) does not name jsoncpp"
step "installed library: every check passed"
