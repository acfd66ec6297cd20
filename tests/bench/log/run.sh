#!/bin/sh
# run.sh BUILD_DIR: what one logger entry costs, disabled and enabled, in a fresh test prefix.
set -eu
build=$(cd "$1" && pwd)
cmake --build "$build" --target log_bench trust_root >/dev/null
cd "$build"
ctest -R '^wine_prefix_up$' >/dev/null
trap 'ctest -R "^wine_prefix_down$" >/dev/null' EXIT
"$build/wine-run.sh" "$build/tests/bench/log/log_bench.exe" | tr -d '\r'
