#!/bin/sh
# run.sh BUILD_DIR: the core bridge benchmark in a fresh test prefix (the signed fake core needs
# the test root trusted there).
set -eu
build=$(cd "$1" && pwd)
cmake --build "$build" --target core_bench fake_core_files trust_root >/dev/null
cd "$build"
ctest -R '^wine_prefix_up$' >/dev/null
trap 'ctest -R "^wine_prefix_down$" >/dev/null' EXIT
"$build/wine-run.sh" "$build/tests/bench/core/core_bench.exe" | tr -d '\r'
