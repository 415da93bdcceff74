#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
# The model tests run a second time under AddressSanitizer and
# UndefinedBehaviorSanitizer, so that memory faults in the file readers fail.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs" --resource-spec-file "$PWD/tests/desktops.json"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCRUCIVERBA_MODEL_ONLY=ON -DCRUCIVERBA_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs" --target model_tests
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" -L model
