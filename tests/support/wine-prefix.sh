#!/usr/bin/env bash
# up PREFIX TRUST_TOOL [CERT...]: a fresh Wine prefix for one test run (null graphics driver,
# code page 936, each CERT a trusted root in this prefix only) with a wineserver that stays up
# between the test programs; down PREFIX: ends that wineserver.
set -euo pipefail
action=$1 prefix=$2
export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
case $action in
up)
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
  wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wineserver -w
  trust_tool=$3
  shift 3
  for cert in "$@"; do wine "$trust_tool" "$cert" </dev/null; done
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  # Start Wine's own background processes now, detached from any test's output pipes,
  # so that a test program's end is not held up by them.
  wine cmd /c exit </dev/null >/dev/null 2>&1
  ;;
down)
  wineserver -k 2>/dev/null || true
  ;;
esac
