#!/usr/bin/env bash
# How much of the message readers the fuzz targets reach.
#
# Builds the targets with clang source coverage (beside ASan/UBSan) in
# <build dir>, runs each over its shipped and generated seeds and for
# <seconds> more (fuzz/run_all.sh, 0: the seeds only), and prints
#   - per folder: the reader functions reached / all of them, where a reader
#     is a function named deserialize, decode..., Decode..., dencode...,
#     ...FromStream or fromStream (each template instantiation counted apart);
#   - the classes of the operation table that a target read a frame into.
# The targets' own failures are reported but do not stop the count.
# FERRIN_FUZZ_TARGETS and FERRIN_FUZZ_ROW_SEEDS (see run_all.sh) select what
# runs, e.g. to measure the shipped seeds alone; FERRIN_REACH_REUSE=1 counts
# again from the profiles of the last run, without building or running.
# Usage: fuzz/reach.sh [build dir (build/reach)] [seconds (20)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/reach}
seconds=${2:-20}
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
cov="-fprofile-instr-generate -fcoverage-mapping"

out=$(mkdir -p "$build" && cd "$build" && pwd)/reach
if [ "${FERRIN_REACH_REUSE:-0}" != 1 ]; then
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFERRIN_FUZZ=ON -DFERRIN_TESTS=OFF \
  -DFERRIN_BENCH=OFF -DFERRIN_EXAMPLES=OFF -DCMAKE_C_FLAGS="$cov" -DCMAKE_CXX_FLAGS="$cov" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" -DCMAKE_SHARED_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

rm -rf "$out"
mkdir -p "$out/profiles" "$out/census"
FERRIN_FUZZ_PROFILES=$out/profiles FERRIN_FUZZ_CENSUS=$out/census fuzz/run_all.sh "$build" "$seconds" ||
  echo "(some targets failed; their coverage up to the failure is counted)"
fi
rm -f "$out"/*.lcov "$out"/*.profdata

# One profile per target, each exported against its own binary (profiles of
# different binaries are not merged: their records of a function that the
# targets compile apart may differ).
for bin in "$build"/fuzz/fuzz_*; do
  name=$(basename "$bin")
  [ -x "$bin" ] && ls "$out/profiles/$name"-*.profraw >/dev/null 2>&1 || continue
  echo "$bin"
done | xargs -P "$jobs" -I{} bash -c '
  name=$(basename "$1")
  llvm-profdata merge -sparse "$2/profiles/$name"-*.profraw -o "$2/$name.profdata"
  llvm-cov export -format=lcov -skip-expansions -instr-profile="$2/$name.profdata" "$1" >"$2/$name.lcov"' _ {} "$out"
LLVM_PROFILE_FILE="$out/classes.profraw" "$build/fuzz/make_row_seeds" --classes >"$out/classes.txt"
cat "$out"/census/*.txt 2>/dev/null | sort -u >"$out/read.txt" || true

python3 - "$out" "$(pwd)" <<'PY'
import collections, glob, os, re, subprocess, sys
out, root = sys.argv[1], sys.argv[2] + "/"
reader = re.compile(r"(?:^|::)(deserialize|decode\w*|Decode\w*|dencode\w*|\w*FromStream|fromStream)\([^()]*\)( const)?$")
funcs = {}  # (file, mangled name) -> reached
src = None
for lcov in glob.glob(out + "/*.lcov"):
    for line in open(lcov):
        if line.startswith("SF:"):
            src = os.path.normpath(line[3:].strip())
        elif line.startswith("FN:"):
            funcs.setdefault((src, line.split(",", 1)[1].strip()), False)
        elif line.startswith("FNDA:"):
            count, name = line[5:].strip().split(",", 1)
            if int(count) > 0:
                funcs[(src, name)] = True
# The library's own folders (not the targets, the tests or the base library's stand-in).
skip = ("fuzz/", "tests/", "zuvodirurad_standin/", "build")
keys = [k for k in funcs if k[0].startswith(root) and not k[0][len(root):].startswith(skip)]
names = subprocess.run(["llvm-cxxfilt"], input="\n".join(k[1] for k in keys), capture_output=True,
                       text=True, check=True).stdout.split("\n")
total, reached = collections.Counter(), collections.Counter()
missed = []
for (src, _), name in zip(keys, names):
    if not reader.search(name):
        continue
    folder = os.path.dirname(src[len(root):])
    total[folder] += 1
    if funcs[(src, _)]:
        reached[folder] += 1
    else:
        missed.append((folder, name))
with open(out + "/missed.txt", "w") as f:
    for folder, name in sorted(missed):
        f.write("%s  %s\n" % (folder, name))
print("reader functions reached, per folder:")
for folder in sorted(total):
    print("  %-28s %5d / %5d  %5.1f%%" % (folder, reached[folder], total[folder], 100.0 * reached[folder] / total[folder]))
for label, pick in (("protocol/ in all", lambda d: d == "protocol" or d.startswith("protocol/")), ("all folders", lambda d: True)):
    t = sum(v for d, v in total.items() if pick(d))
    r = sum(v for d, v in reached.items() if pick(d))
    print("  %-28s %5d / %5d  %5.1f%%" % (label, r, t, 100.0 * r / t if t else 0.0))
classes = set(open(out + "/classes.txt").read().split())
read = set(open(out + "/read.txt").read().split()) & classes
print("row classes read from a frame: %d / %d" % (len(read), len(classes)))
with open(out + "/unread.txt", "w") as f:
    for c in sorted(classes - read):
        f.write(c + "\n")
print("(unreached readers: %s/missed.txt; classes never read: %s/unread.txt)" % (out, out))
PY
