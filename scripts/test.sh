#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
# Everything runs a second time built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the model, the widget tests offscreen and the
# programs driven on virtual displays, so that a memory fault or undefined
# behaviour anywhere fails. That build is unoptimised: inlining and folded
# copies hide faults (two classes of one name, one layout taken for the
# other) that the sanitizers see at -O0. JOBS caps the parallel jobs
# (default: every core); TEST_EXCLUDE, a ctest regular expression, leaves
# tests out of both runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=${JOBS:-$(nproc)}

# The Debian packages, built from the source package in a clean chroot
# without network and checked as an upload is (lintian, piuparts); the
# install test of the run below installs and uses them. Needs root, as CI is.
if [[ $(id -u) -eq 0 ]]; then
  JOBS=$jobs bash scripts/debian-packages.sh build-debian
else
  echo "test: the Debian packages need root to build; install.debian_package will be skipped"
fi
exclude=()
[[ -n "${TEST_EXCLUDE:-}" ]] && exclude=(-E "$TEST_EXCLUDE")

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs" --resource-spec-file "$PWD/tests/desktops.json" \
  "${exclude[@]}"

# A leak or an error report fails the test that saw it: the widget tests
# through the sanitizers' exit code, the programs on the virtual displays
# through their logs (tests/e2e/desktop.py). System libraries that keep
# memory for the life of the process are not ours to report.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCRUCIVERBA_MODEL_ONLY=OFF -DCRUCIVERBA_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs"
# The package is built and installed once, by the run above.
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" \
  --resource-spec-file "$PWD/tests/desktops.json" -E "^install\.debian_package\$${TEST_EXCLUDE:+|$TEST_EXCLUDE}"
