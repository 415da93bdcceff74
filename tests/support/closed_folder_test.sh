#!/usr/bin/env bash
# as_ordinary_user.sh works on a build tree that nobody may enter, as a
# clone in a home folder of mode 0700 is: the test program ($1) is run from
# a folder closed to everyone but root.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
  echo "runs as root only: an ordinary user runs the tests as himself"
  exit 0
fi
closed=$(mktemp -d)
trap 'rm -rf "$closed"' EXIT
chmod 0700 "$closed"
mkdir -p "$closed/clone/build"
cp "$1" "$closed/clone/build/"
bash "$(dirname "$0")/as_ordinary_user.sh" "$closed/clone/build/$(basename "$1")" --gtest_filter="$2"
