#!/usr/bin/env bash
# Installs what fuzzing the file readers needs (clang and its runtime), then
# builds the libFuzzer targets of fuzz/ and runs each from its seed corpus in
# fuzz/seeds/<target>. Not part of building, running or testing.
#   FUZZ_SECONDS  how long each target runs (default 60)
#   FUZZ_JOBS     how many targets run at once (default 2)
#   FUZZ_TARGETS  which targets (default all)
# Findings (crash-*, leak-*, timeout-*) land in build-fuzz/findings/<target>;
# the corpus each run grows stays in build-fuzz/corpus/<target>. Exits
# non-zero when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
all=(load_crossword_fuzz ipuz_reader_fuzz puz_reader_fuzz vocabulary_fuzz grid_models_fuzz
  xd_reader_fuzz jpz_reader_fuzz zip_entry_fuzz archive_index_fuzz archive_file_fuzz word_forms_fuzz
  rewrite_journal_fuzz kept_name_fuzz)
read -r -a targets <<<"${FUZZ_TARGETS:-${all[*]}}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCRUCIVERBA_FUZZ=ON -DCRUCIVERBA_MODEL_ONLY=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target "${targets[@]}"

# The targets write their files for every input: on a memory file system
# where there is one, so that syncing them costs nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/cruciverba-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi

run_one() {
  local target=$1
  local corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  # The seeds stay as they are; what the run adds goes to its own corpus.
  "build-fuzz/bin/$target" "$corpus" "fuzz/seeds/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
    >"build-fuzz/$target.log" 2>&1 || true
  local execs found
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  echo "$target: ${execs:-?} runs in ${seconds} s, $found finding(s)"
}

status=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
for target in "${targets[@]}"; do
  if [[ -n "$(find "build-fuzz/findings/$target" -type f 2>/dev/null)" ]]; then
    echo "findings of $target:" && ls "build-fuzz/findings/$target"
    status=1
  fi
done
exit "$status"
