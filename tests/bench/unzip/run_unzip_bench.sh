#!/usr/bin/env bash
# run_unzip_bench.sh BUILD_DIR [ROUNDS]: makes a package of about 100 MiB in many files with
# Info-ZIP zip, then per round extracts it once with Info-ZIP unzip and once with UnzipPackage
# (under Wine) into separate fresh folders, and prints both times, their ratio (goal >= 0.8) and
# the extraction's memory figures.
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$build/bench-unzip
prefix=$work/wineprefix
rm -rf "$work"
mkdir -p "$work/source"
python3 "$here/make_package.py" "$work/source"
(cd "$work/source" && zip -qr "$work/package.bin" .)
echo "package bytes $(stat -c %s "$work/package.bin")"

"$here/../../support/wine-prefix.sh" up "$prefix" "$build/tests/support/trust_root.exe"
trap '"$here/../../support/wine-prefix.sh" down "$prefix"' EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
winpath() { echo "Z:$1" | tr / '\\'; }

for round in $(seq "$rounds"); do
  rm -rf "$work/by-unzip" "$work/by-package"
  mkdir -p "$work/by-package"
  sync
  start=$(date +%s.%N)
  unzip -qo "$work/package.bin" -d "$work/by-unzip"
  unzip_seconds=$(echo "$(date +%s.%N) - $start" | bc -l)
  sync
  out=$(wine "$build/tests/bench/unzip/unzip_bench.exe" "$(winpath "$work/package.bin")" \
    "$(winpath "$work/by-package")" | tr -d '\r')
  ours=$(echo "$out" | awk '/^seconds/ {print $2}')
  echo "round $round"
  echo "$out" | sed 's/^/  /'
  diff -r "$work/by-unzip" "$work/by-package" >/dev/null && echo "  outputs identical" || echo "  OUTPUTS DIFFER"
  printf '  unzip seconds %.3f\n' "$unzip_seconds"
  printf '  ratio unzip/UnzipPackage %.2f (goal >= 0.8)\n' "$(echo "$unzip_seconds / $ours" | bc -l)"
done
rm -rf "$work/source" "$work/by-unzip" "$work/by-package" "$work/package.bin"
