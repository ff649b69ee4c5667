#!/usr/bin/env bash
# Builds the calculators as native Windows programs (x86-64, statically linked) into one
# folder, default build/windows/dist, and packs them with a read-me and the licence into
# build/windows/fracmat-calculators-<version>-windows-x86_64.zip (packaging/windows-zip.sh):
#   windows/build.sh [folder]
# A Linux build writes each program's resource script from its dialog description; the MinGW
# build compiles the programs and checks each one's resources and imports as it links it.
# Every step has a time limit, so that a hang fails the step.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
source=$PWD
work=${FRACMAT_WINDOWS_WORK:-$source/build/windows}
dist=$(realpath -m "${1:-$work/dist}")
jobs=${FRACMAT_JOBS:-$(nproc)}

# shellcheck source=scripts/lib/step.sh
source scripts/lib/step.sh

step 1800 scripts/install-deps.sh

echo "== resource scripts (Linux build)"
step 600 cmake -S . -B "$work/host" -G Ninja -DFRACMAT_WERROR=ON -DFRACMAT_QT=OFF \
  -DFRACMAT_TESTS=OFF -DFRACMAT_BENCHMARKS=OFF >/dev/null
step 1800 cmake --build "$work/host" -j "$jobs"

cross_build() { # architecture
  local arch=$1
  echo "== libraries for $arch Windows"
  step 3600 windows/deps.sh "$arch" "$work/deps/$arch"
  echo "== programs and core tests for $arch Windows"
  step 600 cmake -S . -B "$work/$arch" -G Ninja -DFRACMAT_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$source/windows/toolchain-$arch.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$work/deps/$arch" -DFRACMAT_QT=OFF -DFRACMAT_BENCHMARKS=OFF \
    -DFRACMAT_WINDOWS_HOST_DIR="$work/host/windows" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
  step 3600 cmake --build "$work/$arch" -j "$jobs"
}

cross_build x86_64

mkdir -p "$dist"
mapfile -t programs <"$work/host/calculators.txt"
for program in "${programs[@]}"; do
  cp "$work/x86_64/windows/$program.exe" "$dist/"
done
# The command-line tool beside them.
cp "$work/x86_64/bin/fracmat.exe" "$dist/"
echo "Windows programs in $dist:"
ls "$dist"

packaging/windows-zip.sh "$work/host" "$dist" "$work"
