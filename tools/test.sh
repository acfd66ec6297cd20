#!/usr/bin/env bash
# test.sh [CMAKE ARGUMENTS...]: set-up, build (the arguments go to the configure step), and the
# whole test suite through Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$top/build"
cd "$top/build"
ctest --output-on-failure -j "$(nproc)"
