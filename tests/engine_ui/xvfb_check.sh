#!/bin/sh
# Runs the sample screen in a real window under Xvfb and clicks its Start
# button with xdotool; the test passes when the click arrived.
#   tests/engine_ui/xvfb_check.sh build/ui/tests/engine_ui/test_engine_ui
set -eu
bin=${1:?path to test_engine_ui}
target=$(mktemp)
rm -f "$target"
exec xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
  export SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 CM_UI_XVFB=1 CM_UI_XVFB_TARGET="$2"
  "$1" --gtest_filter="xvfb.*" & pid=$!
  i=0
  while [ ! -s "$2" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  read x y < "$2"
  wid=$(xdotool search --sync --name "Capsule Maze UI sample" | head -n 1)
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  wait $pid
  status=$?
  rm -f "$2"
  exit $status' sh "$bin" "$target"
