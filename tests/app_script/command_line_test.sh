#!/bin/sh
# The game executable's command line: the usage text, an unknown scene, the
# data folder under both names, a frame limit with a script, and the stop
# signals ending a headless run cleanly.
#   command_line_test.sh CAPSULE_MAZE
game="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # check WHAT: fails the test with WHAT when the last test failed
  if [ $? -ne 0 ]; then echo "FAILED: $1"; failed=1; fi
}

# The usage line names every option.
"$game" --no-such-option >"$work/out" 2>&1
[ $? -eq 2 ]; check "an unknown option exits with 2"
for o in --headless --frames --scene --portrait --software --screenshot --draw-every --data-dir --trace --script --seed; do
  grep -q -- "$o" "$work/out"; check "the usage lists $o"
done
grep -q -- '--data)' "$work/out"; check "the usage names --data as the other name of --data-dir"

# An unknown scene lists the known ones, in the game and in a script run.
"$game" --headless --frames 1 --scene no_such_scene --data-dir "$work/a" >"$work/out" 2>&1
[ $? -eq 2 ]; check "an unknown scene exits with 2"
grep -q 'unknown scene "no_such_scene"; the known scenes: .*ui_popup_sample' "$work/out"; check "the game lists the known scenes"
echo "wait 1" | "$game" --script - --scene no_such_scene --data "$work/a" >"$work/out" 2>&1
[ $? -eq 2 ]; check "a script run with an unknown scene exits with 2"
grep -q 'the known scenes: .*ui_account_sample' "$work/out"; check "a script run lists the known scenes"

# A script run without --scene starts where the game starts: the init scene,
# then the title.
printf 'wait_event "file":"init" 0\nwait_event "file":"login_p" 120\n' |
  "$game" --script - --data-dir "$work/e" >"$work/out" 2>&1
check "a script run without --scene starts in the init scene and goes on to the title"

# --data-dir and --data name the same folder: a nickname saved under one is
# read back under the other.
cat >"$work/name.script" <<'SCRIPT'
wait 2
press ui_account_sample/buttons/btn_nickname
wait_for ui_account_sample/popup_top/nickname_make
wait 15
type ui_account_sample/popup_top/nickname_make/panel/input_nickname Quill
wait 2
press ui_account_sample/popup_top/nickname_make/panel/btn_confirm
wait_for ui_account_sample/popup_common/common_confirm_popup
wait 15
press ui_account_sample/popup_common/common_confirm_popup/panel/btn_confirm
wait 30
SCRIPT
"$game" --script "$work/name.script" --scene ui_account_sample --data-dir "$work/b" >"$work/out" 2>&1
check "a script runs with --data-dir"
printf 'wait 2\npress ui_account_sample/buttons/btn_option_full\nwait 20\nexpect ui_account_sample/popup_common/option/panel/account_brief/txt_nickname Quill\n' |
  "$game" --script - --scene ui_account_sample --data "$work/b" >"$work/out" 2>&1
check "a nickname saved under --data-dir is read under --data"

# --frames with a script: the game quits at the limit; a later command fails.
printf 'wait 5\n' | "$game" --script - --scene ui_popup_sample --frames 20 --data-dir "$work/c" >"$work/out" 2>&1
check "a script within its frame limit ends normally"
printf 'wait 30\nexpect ui_popup_sample/result Pick a popup to open.\n' |
  "$game" --script - --scene ui_popup_sample --frames 20 --data-dir "$work/c" >"$work/out" 2>&1
[ $? -eq 1 ]; check "a command after the frame limit fails the run"
grep -q 'the game has quit (frame 20)' "$work/out"; check "the failure says the game quit at frame 20"
printf 'wait 3\n' | "$game" --script - --scene ui_popup_sample --screenshot "$work/last.png" --data-dir "$work/c" >"$work/out" 2>&1
[ -s "$work/last.png" ]; check "--screenshot saves the last frame of a script run"

# A stop signal ends a long headless run between frames: the script run
# says where and exits with 128 + the signal; the plain game quits normally.
# (A shell starts background jobs with SIGINT ignored, and the game leaves
# an ignored signal alone: `env --default-signal` gives them the default.)
# The script dumps the screen first, so the signal is sent once the script
# runs (a loaded machine can take longer than any fixed pause to boot).
for sig in TERM INT; do
  printf 'dump\nwait 216000\nwait 216000\n' >"$work/long.script"
  env --default-signal=$sig "$game" --script "$work/long.script" --scene ui_popup_sample --data-dir "$work/d" >"$work/out" 2>&1 &
  pid=$!
  n=0
  while ! grep -q '"frame"' "$work/out" 2>/dev/null && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done
  sleep 0.5
  kill -s $sig $pid
  n=0
  while kill -0 $pid 2>/dev/null && [ $n -lt 100 ]; do sleep 0.1; n=$((n + 1)); done
  if kill -0 $pid 2>/dev/null; then
    kill -s KILL $pid; echo "FAILED: a script run did not end within 10 s of SIG$sig"; failed=1
  else
    wait $pid; status=$?
    want=143; [ $sig = INT ] && want=130
    [ $status -eq $want ]; check "a script run stopped by SIG$sig exits with $want (got $status)"
    grep -q "stopped by SIG$sig at line 2" "$work/out"; check "the script run says SIG$sig stopped it at line 2"
  fi
  env --default-signal=$sig "$game" --headless --data-dir "$work/d" >"$work/out" 2>&1 &
  pid=$!
  sleep 2
  kill -s $sig $pid
  n=0
  while kill -0 $pid 2>/dev/null && [ $n -lt 100 ]; do sleep 0.1; n=$((n + 1)); done
  if kill -0 $pid 2>/dev/null; then
    kill -s KILL $pid; echo "FAILED: a headless game did not end within 10 s of SIG$sig"; failed=1
  else
    wait $pid
    [ $? -eq 0 ]; check "a headless game stopped by SIG$sig quits normally"
    grep -q 'ran [0-9]* frames' "$work/out"; check "the headless game reports its frames after SIG$sig"
  fi
done

[ $failed -eq 0 ] && echo "command line: every check passed"
exit $failed
