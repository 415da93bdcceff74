#!/usr/bin/env bash
# The installed package as an ordinary user with a home folder uses it, run
# by debian_package_test.sh as that user: one version from the three
# programs, the command-line uses of piuparts/post_install_use_programs (a
# grid filled, suggestions, a PDF), and an installed sample printed with no
# printer, whose PDF must land in the user's documents folder.
set -euo pipefail
source "$(dirname "$0")/install_common.sh"

work=$(mktemp -d)
# Every process of the user ends before the script does, so that the user
# can be removed after it.
cleanup() {
  [[ -n ${program_pid:-} ]] && { kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; }
  [[ -n ${xvfb_pid:-} ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
cd "$HOME"

versions=$(for program in quadrivo dipanero cruciverba; do "$program" --version; done)
[[ $(printf '%s\n' "$versions" | awk '{print $2}' | sort -u | wc -l) -eq 1 ]] ||
  fail "the installed programs give different versions: $versions"
# The package's version is the programs' with the Debian revision.
dpkg_version=$(dpkg-query -W -f='${Version}' cruciverba)
[[ $(printf '%s\n' "$versions" | awk 'NR == 1 {print $2}') == "${dpkg_version%-*}" ]] ||
  fail "the programs say $versions, the package $dpkg_version"

# The command-line uses piuparts makes of the packages, here as this user.
sh "$(dirname "$0")/post_install_use_programs" >"$work/use" 2>&1 ||
  { cat "$work/use"; fail "the installed programs failed from the command line"; }

# No printer: no CUPS server answers this user.
export CUPS_SERVER=/nonexistent/cups.sock QT_QPA_PLATFORM=xcb
sample=/usr/share/cruciverba/esempi/primo.tvg
[[ ! -w ${sample%/*} ]] || fail "the samples' folder is writable by an ordinary user"
documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || echo "$HOME/Documents")
[[ $documents != "$HOME" ]] || documents="$HOME/Documents"
start_display
quadrivo "$sample" &
program_pid=$!
window=$(main_window_of "$program_pid" 600)
[[ -n $window ]] || fail "the installed quadrivo showed no main window for $sample"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+p
# The page's file is named in a dialog, proposed in the documents folder.
dialog=
for _ in $(seq 200); do
  dialog=$(xdotool search --onlyvisible --name "^Quadrivo - Stampa su file PDF$" 2>/dev/null | head -n 1)
  [[ -n $dialog ]] && break
  sleep 0.1
done
[[ -n $dialog ]] || fail "printing $sample with no printer showed no dialog for the PDF file"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers Return
for _ in $(seq 200); do
  [[ -s $documents/primo.pdf ]] && break
  sleep 0.1
done
[[ -s $documents/primo.pdf ]] || fail "printing $sample with no printer left no $documents/primo.pdf"
head -c 5 "$documents/primo.pdf" | grep -q "%PDF-" || fail "$documents/primo.pdf is not a PDF"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
