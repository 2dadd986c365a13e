#!/bin/sh
# Plays scripts against the test game server: starts game_test_server with
# the given options, gives its address to the game (CM_GAME_SERVER), runs
# the game headless on the scene with the scripts one after the other (as
# one script) in a fresh data folder, and stops the server.
#   play_with_server.sh CAPSULE_MAZE GAME_TEST_SERVER SCENE SCRIPT... [-- SERVER OPTION...]
game="$1"; server="$2"; scene="$3"
shift 3
scripts=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do scripts="$scripts \"$1\""; shift; done
[ "$1" = "--" ] && shift
work=$(mktemp -d) || exit 1
"$server" "$@" >"$work/server.out" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
# The first line names the address once the server listens.
i=0
while ! grep -q '^CM_GAME_SERVER=' "$work/server.out" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
address=$(sed -n 's/^CM_GAME_SERVER=//p' "$work/server.out" | head -n 1)
if [ -z "$address" ]; then echo "FAILED: the test server did not start"; cat "$work/server.out"; exit 1; fi
eval "cat $scripts" | CM_GAME_SERVER="$address" "$game" --headless --seed 7 --scene "$scene" --script - --data "$work/data"
