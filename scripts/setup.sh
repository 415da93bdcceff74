#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test both programs.
# Safe to run again: it only touches apt when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # Qt 6: widgets, printing, platform plugins (xcb and offscreen)
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts the programs ask for (Liberation Sans stands in for Arial)
  fonts-liberation
  # word lists the vocabulary is built from
  witalian hunspell-it hunspell-tools
  # trying the programs as a user: virtual display, screenshots, clicks, PDF pages
  xvfb xauth imagemagick xdotool poppler-utils
  # fuzzing the file readers (not part of CI)
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
