#!/usr/bin/env bash
# Builds and starts one of the programs: scripts/run.sh [quadrivo|dipanero] [file.tvg]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

program=quadrivo
case "${1:-}" in
  quadrivo | dipanero) program=$1; shift ;;
esac

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --parallel "$(nproc)"

executable="$root/build/bin/$program"
if [[ ! -x "$executable" ]]; then
  echo "run: the build made no $executable: see its messages above." >&2
  exit 1
fi
exec "$executable" "$@"
