#!/usr/bin/env bash
# Runs a test program ($1, further arguments passed on) as an ordinary user:
# as root (as in CI) the tests that permissions decide are skipped, so here
# they run as nobody, with a home, temporary and data folder of their own.
set -euo pipefail
tests=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=()
if [[ $(id -u) -eq 0 ]]; then
  chown 65534:65534 "$work"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cd "$work"
"${run[@]}" env HOME="$work" TMPDIR="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  "$tests" --gtest_brief=1 "$@"
