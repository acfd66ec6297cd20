#!/bin/sh
# control.sh start|stop STATE_DIR [server arguments...]: runs the test server detached from
# the caller's pipes, so that CTest does not wait for it, and stops it by the pid it recorded.
set -eu
action=$1 state=$2
shift 2
case $action in
start)
  mkdir -p "$state"
  if [ -f "$state/pid" ] && kill -0 "$(cat "$state/pid")" 2>/dev/null; then
    kill "$(cat "$state/pid")"
  fi
  rm -f "$state/ports"
  nohup "${PYTHON:-python3}" "$(dirname "$0")/server.py" --ports "$state/ports" "$@" \
    </dev/null >"$state/server.log" 2>&1 &
  echo $! >"$state/pid"
  for _ in $(seq 100); do
    [ -s "$state/ports" ] && exit 0
    kill -0 "$(cat "$state/pid")" 2>/dev/null || break
    sleep 0.1
  done
  cat "$state/server.log" >&2
  exit 1 ;;
stop)
  if [ -f "$state/pid" ]; then
    kill "$(cat "$state/pid")" 2>/dev/null || true
    rm -f "$state/pid" "$state/ports"
  fi ;;
esac
