#!/usr/bin/env bash
# Set-up, then the two deliverables, then one run of the plug-in's main road in the scripted host.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build"
if [ -x "$top/tools/demo.sh" ]; then "$top/tools/demo.sh" "$top/build"; fi
