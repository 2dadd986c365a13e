#!/bin/sh
# The command menu's sample in a real window under Xvfb: a real click on the
# Skill command, then on the first skill; the run passes when the event
# trace shows the player's SKILL command.
#   tests/app_script/command_menu_xvfb.sh build/debug/app/capsule_maze
set -eu
bin=${1:?path to capsule_maze}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
exec xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
  "$1" --scene command_menu_sample --frames 900 --data-dir "$2/data" --trace "$2/trace.jsonl" >/dev/null 2>&1 & pid=$!
  i=0
  while ! grep -q "\"event\":\"scene\"" "$2/trace.jsonl" 2>/dev/null && [ $i -lt 150 ]; do sleep 0.1; i=$((i + 1)); done
  wid=$(xdotool search --sync --name "Capsule Maze" | head -n 1)
  sleep 0.5
  # The Skill command: the first of the four buttons at the lower right.
  xdotool mousemove --window "$wid" 828 463 click 1
  # The first skill of the skill page, clicked again until it is taken
  # (a click before the page is up, or in its first 0.3 s, is not; on the
  # normal page the same point is the Skill command again).
  i=0
  while ! grep -q "\"event\":\"command\",\"team\":0,\"type\":0" "$2/trace.jsonl" && [ $i -lt 30 ]; do
    sleep 0.5
    xdotool mousemove --window "$wid" 828 497 click 1
    i=$((i + 1))
  done
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  grep "\"event\":\"command\",\"team\":0,\"type\":0" "$2/trace.jsonl"' sh "$bin" "$dir"
