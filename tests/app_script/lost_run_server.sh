#!/bin/sh
# A lost run against the loopback test game server: the server is started
# with 45 made-up players, the game is given its address (CM_GAME_SERVER)
# and plays first_start_to_maze.script and lost_run.script, then
# lost_run_server.script reads the rows the server sent, scrolls to the next
# page and closes the ranking. The event trace must show the lost run's
# stage going out.
#   tests/app_script/lost_run_server.sh build/debug/app/capsule_maze \
#     build/debug/tests/game_server/game_test_server
set -u
game=${1:?path to capsule_maze}
server=${2:?path to game_test_server}
here=$(dirname "$0")
dir=$(mktemp -d)
"$server" --rankers 45 > "$dir/server" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
i=0
while ! grep -q "^CM_GAME_SERVER=" "$dir/server" 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 $pid 2>/dev/null; then
    echo "lost_run_server: the test server did not start" >&2
    exit 1
  fi
  sleep 0.1
done
CM_GAME_SERVER=$(sed -n 's/^CM_GAME_SERVER=//p' "$dir/server" | head -n 1)
export CM_GAME_SERVER
cat "$here/first_start_to_maze.script" "$here/lost_run.script" "$here/lost_run_server.script" |
  "$game" --headless --seed 7 --scene init --data-dir "$dir/data" --trace "$dir/trace" --script - || exit 1
if ! grep -q '"event":"ranking","stage":1}' "$dir/trace"; then
  echo "lost_run_server: the lost run's stage was not sent to the ranking" >&2
  exit 1
fi
