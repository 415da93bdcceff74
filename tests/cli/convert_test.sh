#!/usr/bin/env bash
# cruciverba converti: conversions by extension, exit 0 on success and 1 on
# a refused input, never a partial output.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
samples=$SOURCE_DIR/data/esempi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$CRUCIVERBA" help | grep -q '^  converti ' || fail "help does not list converti"

for sample in "$samples"/*.tvg; do
  name=$(basename "$sample" .tvg)
  "$CRUCIVERBA" converti "$sample" "$work/$name.ipuz" || fail "$name to ipuz"
  "$CRUCIVERBA" converti "$work/$name.ipuz" "$work/$name-ipuz.tvg" || fail "$name from ipuz"
  cmp -s "$sample" "$work/$name-ipuz.tvg" || fail "$name changed through ipuz"
  "$CRUCIVERBA" converti "$sample" "$work/$name.puz" || fail "$name to puz"
  "$CRUCIVERBA" converti "$work/$name.puz" "$work/$name-puz.tvg" || fail "$name from puz"
  # .puz has no date: every line but the second comes back.
  diff <(sed 2d "$sample") <(sed 2d "$work/$name-puz.tvg") >/dev/null || fail "$name changed through puz"
  "$CRUCIVERBA" converti "$sample" "$work/$name.xd" || fail "$name to xd"
  "$CRUCIVERBA" converti "$work/$name.xd" "$work/$name-xd.tvg" 2>/dev/null || fail "$name from xd"
  cmp -s "$sample" "$work/$name-xd.tvg" || fail "$name changed through xd"
  "$CRUCIVERBA" converti "$sample" "$work/$name.HTML" || fail "$name to html"
  grep -q '<html lang="it">' "$work/$name.HTML" || fail "$name: no web page"
done

# Refused inputs: exit 1, a message, and an existing output left as it was.
printf 'vecchio' >"$work/keep.tvg"
head -c 200 "$work/primo.ipuz" >"$work/cut.ipuz"
head -c 100 "$work/primo.puz" >"$work/cut.puz"
for input in cut.ipuz cut.puz missing.ipuz; do
  if "$CRUCIVERBA" converti "$work/$input" "$work/keep.tvg" 2>"$work/err"; then
    fail "$input accepted"
  else
    status=$?
    [[ $status -eq 1 ]] || fail "$input: exit $status"
  fi
  [[ -s "$work/err" ]] || fail "$input: no message"
  [[ $(cat "$work/keep.tvg") == vecchio ]] || fail "$input: output touched"
done
# Answers no player typed (a lower-case letter, a digit, 0xFF, a black
# cell's mark in a white cell) are damage: named, not dropped in silence.
for answer in x 7 $'\xff' '*'; do
  printf 'Autore     : Prova\r\nData       : 01-02-2026\r\nTipo       : Crociate Normale\r\nDimensioni : 03x03\r\nH%sF.Y.\r\nF./*/*\r\nS.T.S.\r\n' \
    "$answer" >"$work/answers.tvg"
  if "$CRUCIVERBA" converti "$work/answers.tvg" "$work/answers.ipuz" 2>"$work/err"; then
    fail "answer '$answer' taken"
  fi
  grep -q 'risposta non valida' "$work/err" || fail "answer '$answer': no message"
  [[ ! -e "$work/answers.ipuz" ]] || fail "answer '$answer': output written"
done
if "$CRUCIVERBA" converti "$work/primo.ipuz" "$work/out.doc" 2>"$work/err"; then fail "doc accepted"; fi
grep -q 'Formato di file non riconosciuto' "$work/err" || fail "no message for an unknown extension"
[[ ! -e "$work/out.doc" ]] || fail "out.doc written"
if "$CRUCIVERBA" converti "$work/primo.HTML" "$work/x.tvg" 2>"$work/err"; then fail "html accepted as input"; fi
# JPZ is only read: refused as an output before the input is read.
if "$CRUCIVERBA" converti "$samples/primo.tvg" "$work/out.jpz" 2>"$work/err"; then fail "jpz accepted as output"; fi
grep -q 'importato ma non scritto' "$work/err" || fail "no message for a jpz output"
[[ ! -e "$work/out.jpz" ]] || fail "out.jpz written"
if "$CRUCIVERBA" converti onlyone 2>/dev/null; then fail "one argument accepted"; fi
ls -a "$work" | grep -q '^\..*XXXXXX\|^\.keep' && fail "temporary file left behind"

# A conversion killed leaves its folder behind: the next one clears it, and
# leaves the folders of conversions still running (and anything else) alone.
temporary="$work/tmp"
mkdir -p "$temporary/cruciverba-converti-uccisa" "$temporary/cruciverba-converti-viva00" "$temporary/altro"
sleep 30 &
alive=$!
bash -c 'exit 0' & dead=$!; wait "$dead"
echo "$dead" >"$temporary/cruciverba-converti-uccisa/owner"
echo "$alive" >"$temporary/cruciverba-converti-viva00/owner"
mv "$temporary/cruciverba-converti-uccisa" "$temporary/cruciverba-converti-morta0"
TMPDIR="$temporary" "$CRUCIVERBA" converti "$samples/primo.tvg" "$work/again.ipuz" || fail "converti beside stale folders"
kill "$alive" 2>/dev/null || true
[[ ! -e "$temporary/cruciverba-converti-morta0" ]] || fail "the folder of a killed conversion stays"
[[ -e "$temporary/altro" ]] || fail "another folder went"
# `sleep` runs under another name: only a conversion keeps its folder.
[[ ! -e "$temporary/cruciverba-converti-viva00" ]] || fail "a pid taken over by another program kept a folder"
[[ -z "$(ls "$temporary" | grep -v '^altro$')" ]] || fail "a conversion left its own folder"

# An unusable TMPDIR (missing, or a file) is passed over, as the programs do.
mkdir -p "$work/home"
touch "$work/not-a-folder"
for unusable in "$work/missing" "$work/not-a-folder"; do
  rm -f "$work/fallback.ipuz"
  TMPDIR="$unusable" XDG_RUNTIME_DIR= HOME="$work/home" XDG_CACHE_HOME="$work/home/cache" \
    "$CRUCIVERBA" converti "$samples/primo.tvg" "$work/fallback.ipuz" 2>"$work/err" ||
    fail "TMPDIR=$unusable: $(cat "$work/err")"
  [[ -s "$work/fallback.ipuz" ]] || fail "TMPDIR=$unusable: nothing written"
done
[[ -z "$(ls "$work/home/cache/cruciverba" 2>/dev/null)" ]] || fail "the fallback folder stays"

if [[ $failures -eq 0 ]]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
