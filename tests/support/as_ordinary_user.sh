#!/usr/bin/env bash
# Runs a test program ($1, further arguments passed on) as an ordinary user:
# as root (as in CI) the tests that permissions decide are skipped, so here
# they run as nobody, with a home, temporary and data folder of their own.
# The program runs from a copy in that folder, with a copy of the data
# files of the source tree it reads (CRUCIVERBA_TEST_DATA): the clone may
# lie under a folder closed to nobody (a home folder of mode 0700).
set -euo pipefail
tests=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=()
program=$tests
data=()
if [[ $(id -u) -eq 0 ]]; then
  program=$work/bin/$(basename "$tests")
  install -D -m 0755 "$tests" "$program"
  mkdir -p "$work/source-data"
  cp -r "$(dirname "$0")/../../data/esempi" "$(dirname "$0")/../../data/TRAVONEW.DAT" "$work/source-data/"
  data=(CRUCIVERBA_TEST_DATA="$work/source-data")
  chown -R 65534:65534 "$work"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cd "$work"
"${run[@]}" env HOME="$work" TMPDIR="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  "${data[@]}" "$program" --gtest_brief=1 "$@"
