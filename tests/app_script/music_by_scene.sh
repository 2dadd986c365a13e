#!/bin/sh
# Each scene asks for its own music group and the group's track plays: the
# title and the setting play TITLE, the GAME screen and the story NORMAL, the
# intro, the maze and the stage battle BATTLE_BOSS (the table gives NORMAL
# and BATTLE_BOSS the same file). First each scene entered on its own, then
# a first start walked from the title to the maze, where every change of
# scene brings its group's track in the order the player meets them.
#   music_by_scene.sh GAME FIRST_START_SCRIPT
game="$1"
first_start="$2"
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
status=0

track() {  # group -> the trace's fields of its track
  case "$1" in
    TITLE) echo '"group":"TITLE","type":3,"file":"title","playing":true' ;;
    NORMAL) echo '"group":"NORMAL","type":0,"file":"battle","playing":true' ;;
    BATTLE_BOSS) echo '"group":"BATTLE_BOSS","type":1,"file":"battle","playing":true' ;;
  esac
}

for pair in "login_p TITLE" "setting_p TITLE" "game_p NORMAL" "story_p NORMAL" "intro_p BATTLE_BOSS" \
            "dungeon_maze_p BATTLE_BOSS" "game_control_p BATTLE_BOSS"; do
  set -- $pair
  rm -rf "$d/data"
  if ! printf 'wait_event "event":"bgm",%s 600\n' "$(track "$2")" |
       "$game" --headless --seed 7 --scene "$1" --data-dir "$d/data" --script - > "$d/out" 2>&1; then
    echo "FAIL: the scene $1 does not play its $2 track:"
    tail -n 5 "$d/out"
    status=1
  fi
done

# The first start: the scenes and the tracks in the order they come.
rm -rf "$d/data"
# (the maze's track comes once its first stage is set up)
if ! { cat "$first_start"; echo 'wait_event "event":"bgm","group":"BATTLE_BOSS" 600'; } |
     "$game" --headless --seed 7 --scene init --data-dir "$d/data" --trace "$d/trace" --script - > "$d/out" 2>&1; then
  echo "FAIL: the first start did not play through:"
  tail -n 5 "$d/out"
  exit 1
fi
sed -n -e '/"file":"loading"/d' -e 's/.*"event":"scene","file":"\([a-z_]*\)".*/scene \1/p' \
       -e 's/.*"event":"bgm","group":"\([A-Z_]*\)".*"playing":true.*/bgm \1/p' "$d/trace" > "$d/seen"
cat > "$d/expected" <<'END'
scene init
scene login_p
bgm TITLE
scene intro_p
bgm BATTLE_BOSS
scene setting_p
bgm TITLE
scene dungeon_maze_p
bgm BATTLE_BOSS
END
if ! diff -u "$d/expected" "$d/seen"; then
  echo "FAIL: the first start's scenes and tracks are not the ones above"
  status=1
fi
exit $status
