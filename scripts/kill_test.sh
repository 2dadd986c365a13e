#!/bin/sh
# Runs the save kill test with 1,000 kills (CI runs 60), and the kill test
# that stops a group of writes between its renames.
# Usage: scripts/kill_test.sh [build dir] [rounds]
set -e
build="${1:-build/asan}"
rounds="${2:-1000}"
CM_KILL_TEST_ROUNDS="$rounds" "$build/tests/net_save/test_net_save" --gtest_filter='kill_test.*:kill_between_renames.*'
