#!/bin/sh
# A whole turn of the sample battle in a real window under Xvfb, played with
# real clicks: each time the command menu opens, a click on the Skill command
# and then on the first skill (clicked again until the trace shows it taken).
# The run passes when the player has chosen twice and the second clash has
# ended in a turn result.
#   tests/app_script/turn_battle_xvfb.sh build/debug/app/capsule_maze
set -eu
bin=${1:?path to capsule_maze}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
exec xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
  t="$2/trace.jsonl"
  "$1" --scene turn_battle_sample --seed 2 --frames 6000 --data-dir "$2/data" --trace "$t" >/dev/null 2>&1 & pid=$!
  count() { n=$(grep -c "$1" "$t" 2>/dev/null) || true; echo "${n:-0}"; }
  # Waits (at most $2 tenths of a second) until the trace holds $3 lines with $1.
  wait_count() { i=0; while [ "$(count "$1")" -lt "$3" ] && [ $i -lt "$2" ]; do sleep 0.1; i=$((i + 1)); done; }
  wait_count "\"event\":\"scene\"" 150 1
  wid=$(xdotool search --sync --name "Capsule Maze" | head -n 1)
  for n in 1 2; do
    wait_count "\"event\":\"command_visible\",\"visible\":true" 600 $n
    sleep 0.5
    # The Skill command, the first of the four buttons at the lower right.
    xdotool mousemove --window "$wid" 828 460 click 1
    i=0
    while [ "$(count "\"event\":\"command\",\"team\":0")" -lt $n ] && [ $i -lt 30 ]; do
      sleep 0.5
      # The first skill of the skill page (on the commands, the Skill command again).
      xdotool mousemove --window "$wid" 828 497 click 1
      i=$((i + 1))
    done
  done
  wait_count "\"name\":\"TURN_RESULT_" 300 2
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  grep -E "\"command\",\"team\":0|\"name\":\"TURN_RESULT_" "$t"
  [ "$(count "\"event\":\"command\",\"team\":0")" -ge 2 ] && [ "$(count "\"name\":\"TURN_RESULT_")" -ge 2 ]' sh "$bin" "$dir"
