#!/usr/bin/env bash
# build.sh [CMAKE ARGUMENTS...]: set-up, the two deliverables (the arguments go to the configure
# step), then one run of the plug-in's main road in the scripted browser host against the local
# application server, told step by step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$top/build"
echo
echo "built: $top/build/bin/npQuillet.dll and $top/build/bin/Uplatch.exe"
echo
echo "The main road, in a fresh Wine prefix:"
cd "$top/build"
# CTest brings up the prefix and the server that the run needs, and ends them afterwards.
ctest -R '^main_road_demo$' -V > main_road_demo.log 2>&1 || { cat main_road_demo.log; exit 1; }
sed -n 's/^[0-9]*: //p' main_road_demo.log | sed -n '/^page:/,/^the /p'
