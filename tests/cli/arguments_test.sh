#!/usr/bin/env bash
# Words too many or given twice are refused with exit 1 and a message, not
# dropped or taken silently; failed writes of the tool say why.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
samples=$SOURCE_DIR/data/esempi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# refused MESSAGE ARGUMENTS...: exit 1, MESSAGE on the error output.
refused() {
  local message=$1
  shift
  local status=0
  "$CRUCIVERBA" "$@" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "$*: exit $status, not 1"
  grep -qF -- "$message" "$work/err" || fail "$*: no \"$message\" in: $(cat "$work/err")"
}

"$CRUCIVERBA" --version | grep -q '^cruciverba ' || fail "--version"
"$CRUCIVERBA" help pdf | grep -q 'Uso: cruciverba pdf' || fail "help pdf"
refused "argomento in più: x" --version x
refused "argomento in più: extra" help pdf extra
refused "argomento in più: extra" help pdf extra altro
refused "--seme dato più di una volta" riempi --seme 1 --seme 2 "$samples/primo.tvg" "$work/pieno.tvg"
refused "--livello dato più di una volta" riempi --livello comune --livello completo "$samples/primo.tvg" "$work/pieno.tvg"
[[ ! -e "$work/pieno.tvg" ]] || fail "riempi wrote with a repeated option"

# Write failures name their cause.
refused "La cartella non esiste" converti "$samples/primo.tvg" "$work/manca/uscita.ipuz"
refused "Il nome del file è troppo lungo" converti "$samples/primo.tvg" "$work/$(printf 'n%.0s' {1..300}).ipuz"
mkdir "$work/cartella.ipuz"
refused "Il nome è di una cartella" converti "$samples/primo.tvg" "$work/cartella.ipuz"

if [[ $failures -eq 0 ]]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
