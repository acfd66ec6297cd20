#!/bin/sh
# run.sh BUILD_DIR [MiB] [rounds]: DownloadHttpFile against curl on the same file from the same
# test server; prints both figures and their ratio (curl time / DownloadHttpFile time).
set -eu
build=$(cd "$1" && pwd)
mib=${2:-64} rounds=${3:-3}
cmake --build "$build" --target download_bench >/dev/null
cd "$build"
ctest -R '^(wine_prefix_up|http_server_start)$' >/dev/null
trap 'ctest -R "^(http_server_stop|wine_prefix_down)$" >/dev/null' EXIT

out=$("$build/wine-run.sh" "$build/tests/bench/download/download_bench.exe" "$mib" "$rounds" | tr -d '\r')
url=$(echo "$out" | sed -n 's/^url //p')
size=$(echo "$out" | sed -n 's/^size //p')
ours=$(echo "$out" | sed -n 's/^seconds //p')

sink=$(mktemp)
best=
for _ in $(seq "$rounds"); do
  t=$(curl -s -o "$sink" -w '%{time_total}' "$url")
  [ "$(stat -c %s "$sink")" = "$size" ] || { echo "curl got a short file" >&2; exit 1; }
  best=$(echo "$t ${best:-$t}" | awk '{print ($1 < $2) ? $1 : $2}')
done
rm -f "$sink"

awk -v s="$size" -v o="$ours" -v c="$best" 'BEGIN {
  printf "file                  %.0f MiB, best of '"$rounds"'\n", s / 1048576
  printf "DownloadHttpFile      %.3f s  %.1f MiB/s\n", o, s / 1048576 / o
  printf "curl                  %.3f s  %.1f MiB/s\n", c, s / 1048576 / c
  printf "ratio (curl/ours)     %.2f   (goal at least 0.8)\n", c / o }'
