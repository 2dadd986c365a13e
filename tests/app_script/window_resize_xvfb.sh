#!/bin/sh
# The layout follows a real window under Xvfb: the script driver plays
# window_resize_xvfb.script in a window, and this shell changes the
# window's size with xdotool (1280x720, then 540x960, then 1280x720 again),
# each time after the script has checked the screen and taken its shot.
# The run passes when the script does; the shots stay in SHOT_DIR when given.
#   tests/app_script/window_resize_xvfb.sh build/debug/app/capsule_maze [SHOT_DIR]
set -eu
bin=$(cd "$(dirname "${1:?path to capsule_maze}")" && pwd)/$(basename "$1")
script="$(cd "$(dirname "$0")" && pwd)/window_resize_xvfb.script"
dir=$(mktemp -d)
keep=${2:-}
trap 'rm -rf "$dir"' EXIT
status=0
xvfb-run -a -s "-screen 0 1600x1200x24" sh -c '
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
  cd "$2"
  "$1" --window --scene ui_account_sample --script "$3" --data-dir "$2/data" --trace "$2/trace.jsonl" >"$2/out.txt" 2>&1 & pid=$!
  # Waits (at most 30 s) for a file, or for the game to end.
  wait_file() { i=0; while [ ! -s "$1" ] && [ $i -lt 300 ] && kill -0 $pid 2>/dev/null; do sleep 0.1; i=$((i + 1)); done; }
  wait_file "$2/landscape_first.png"
  wid=$(xdotool search --name "Capsule Maze" | head -n 1) || true
  if [ -n "$wid" ]; then
    xdotool windowsize "$wid" 540 960
    wait_file "$2/portrait.png"
    ! kill -0 $pid 2>/dev/null || xdotool windowsize "$wid" 1280 720
  fi
  status=0
  wait $pid || status=$?
  grep "\"event\":\"screen_fit\"" "$2/trace.jsonl" || true
  cat "$2/out.txt"
  exit $status' sh "$bin" "$dir" "$script" || status=$?
if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$dir"/*.png "$keep"/ 2>/dev/null || true; fi
exit $status
