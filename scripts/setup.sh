#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# As root it runs apt-get; otherwise it prints the exact command to run.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libtinyxml-dev libjsoncpp-dev libpugixml-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libhttp-parser-dev
  clang-format
)
optional=(ccache clang libclang-rt-dev)

missing=()
for p in "${packages[@]}" "${optional[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1 || {
    apt-get update >/dev/null 2>&1
    apt-get install -y --no-install-recommends "${missing[@]}"
  }
else
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  # The optional ones only speed the build up or enable fuzzing.
  for p in "${missing[@]}"; do
    case " ${optional[*]} " in *" $p "*) ;; *) exit 1 ;; esac
  done
fi
