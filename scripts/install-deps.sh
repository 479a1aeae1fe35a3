#!/usr/bin/env bash
# Installs the Debian packages that are missing, with apt-get (as root, or
# through sudo).
#   scripts/install-deps.sh demo   what scripts/demo.sh builds and runs with:
#                                  the compiler, CMake, Ninja and libpng
#   scripts/install-deps.sh [all]  the above and what the tests need: GoogleTest,
#                                  Google Benchmark, clang (fuzzing), clang-format,
#                                  the mingw-w64 cross-compiler, Wine, Xvfb,
#                                  xdotool and ImageMagick (the Windows stage)
set -euo pipefail
demo_packages=(cmake ninja-build g++ libpng-dev)
test_packages=(googletest libgtest-dev libbenchmark-dev clang-format
               g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine wine64 xvfb xdotool imagemagick clang libclang-rt-14-dev)
case "${1:-all}" in
  demo) packages=("${demo_packages[@]}") ;;
  all) packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [demo|all]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
