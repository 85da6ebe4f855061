#!/bin/sh
# The include check run over a small tree with one include of each kind that runs against the
# layers (and some that do not): it names exactly those, each with its rule, and fails.
check=$1
fixture=$(dirname "$0")/fixture
out=$("$check" "$fixture" 2>/dev/null)
rc=$?
if [ "$rc" -ne 1 ]; then
    echo "check-layers exited with $rc over the fixture, not 1"
    exit 1
fi
printf '%s\n' "$out" | diff -u "$(dirname "$0")/expected.txt" -
