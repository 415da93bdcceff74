#!/usr/bin/env bash
# Installs the build into a fresh folder as a packager would, and checks it as
# a desktop sees it: the files, the desktop entries, the file type, and the
# editor started from that folder alone.
set -euo pipefail
source "$(dirname "$0")/install_common.sh"
: "${BUILD_DIR:?}" "${SOURCE_DIR:?}"

work=$(mktemp -d /tmp/install-tree-XXXXXX)
cleanup() {
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

DESTDIR="$work/root" cmake --install "$BUILD_DIR" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD_DIR/CMakeCache.txt")
tree="$work/root$prefix"

# The files: exactly the expected ones, the sample crosswords and the
# vocabulary's side files included, each side file as the build made it.
side_files=()
for side in "$BUILD_DIR"/bin/LESSICO.[A-Z][A-Z][A-Z]; do side_files+=("${side##*/}"); done
{
  sed -e 's/#.*//' -e '/^$/d' "$(dirname "$0")/expected_files.txt"
  for sample in "$SOURCE_DIR"/data/esempi/*.tvg; do echo "share/cruciverba/esempi/${sample##*/}"; done
  for side in "${side_files[@]}"; do echo "share/cruciverba/$side"; done
} | sort -u >"$work/expected"
(cd "$tree" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list"
for program in quadrivo dipanero cruciverba; do
  [[ -x $tree/games/$program ]] || fail "$program is not executable"
done
for side in "${side_files[@]}"; do
  cmp -s "$BUILD_DIR/bin/$side" "$tree/share/cruciverba/$side" || fail "$side differs from the built one"
done
# The documentation and metadata as Debian and software centres read them.
for program in quadrivo dipanero; do
  appstreamcli validate --no-net --pedantic "$tree/share/metainfo/org.example.cruciverba.$program.metainfo.xml" ||
    fail "the metainfo of $program does not validate"
done
head -n1 "$SOURCE_DIR/debian/changelog" | grep -q "^cruciverba ($("$tree/games/cruciverba" --version | cut -d' ' -f2)-[0-9.]*) " ||
  fail "the Debian changelog's newest entry is not the programs' version with a Debian revision"

# The three programs name one version, without a display.
versions=$(for program in quadrivo dipanero cruciverba; do env -u DISPLAY "$tree/games/$program" --version; done)
[[ $(printf '%s\n' "$versions" | awk '{print $2}' | sort -u | wc -l) -eq 1 ]] ||
  fail "the programs give different versions: $versions"
[[ $(printf '%s\n' "$versions" | awk '{print $1}' | tr '\n' ' ') == "Quadrivo Dipanero cruciverba " ]] ||
  fail "--version does not name the programs: $versions"

# The same version where a crossword names its maker: the printout's credit
# line, the ipuz origin, the web page's generator.
version=$(printf '%s\n' "$versions" | awk 'NR == 1 {print $2}')
mkdir -p "$work/made"
sample="$SOURCE_DIR/data/esempi/primo.tvg"
"$tree/games/cruciverba" pdf "$sample" "$work/made/primo.pdf" >/dev/null
pdftotext "$work/made/primo.pdf" - | grep -q "Quadrivo $version\b" || fail "the printout does not name Quadrivo $version"
"$tree/games/cruciverba" converti "$sample" "$work/made/primo.ipuz" >/dev/null
grep -q "\"origin\": *\"[A-Za-z]* $version\"" "$work/made/primo.ipuz" || fail "the ipuz origin is not version $version"
"$tree/games/cruciverba" converti "$sample" "$work/made/primo.html" >/dev/null
grep -q "<meta name=\"generator\" content=\"[A-Za-z]* $version\">" "$work/made/primo.html" ||
  fail "the web page does not name version $version"

# The tool finds the installed vocabulary from any folder, as the programs do.
mkdir -p "$work/fill"
printf 'Autore     : prova\r\nData       : 01-01-2026\r\nTipo       : Crociate Normale\r\nDimensioni : 05x05\r\n' >"$work/fill/model.tvg"
for _ in 1 2 3 4 5; do printf '3.3.3.3.3.\r\n' >>"$work/fill/model.tvg"; done
# LeakSanitizer cannot run under a tracer; a sanitized build checks its
# leaks in every other test.
traced_env=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
(cd "$work/fill" && "${traced_env[@]}" strace -f -qq -e trace=openat -o "$work/fill/trace" \
  "$tree/games/cruciverba" riempi model.tvg full.tvg --seme 1 --tempo 60) >"$work/fill/out" 2>&1 ||
  { cat "$work/fill/out"; fail "the installed cruciverba riempi did not fill a grid"; }
grep -q "^Riempito" "$work/fill/out" || fail "cruciverba riempi reported no fill: $(cat "$work/fill/out")"
if sed -n '5,9p' "$work/fill/full.tvg" | grep -q "3"; then fail "the filled grid has empty cells"; fi
for side in LESSICO.DAT "${side_files[@]}"; do
  grep -q "openat(.*\"$tree/share/cruciverba/$side\", O_RDONLY.*= [0-9]" "$work/fill/trace" ||
    fail "cruciverba riempi did not read the installed $side"
done
[[ $(stat -c %s "$tree/share/cruciverba/LESSICO.DAT") -gt 100000 ]] || fail "LESSICO.DAT is too small to be the vocabulary"
for size in 48 256; do
  for program in quadrivo dipanero; do
    file "$tree/share/icons/hicolor/${size}x${size}/apps/$program.png" | grep -q "$size x $size" ||
      fail "$program.png is not $size pixels square"
  done
done

# The desktop entries.
for program in quadrivo dipanero; do
  entry="$tree/share/applications/$program.desktop"
  desktop-file-validate "$entry" || fail "$program.desktop does not validate"
  grep -qx "Exec=$program %f" "$entry" || fail "$program.desktop does not start $program with a file"
  grep -qx "MimeType=application/x-cruciverba;" "$entry" || fail "$program.desktop does not open layout files"
done

# The file type, seen only through the installed tree.
update-mime-database "$tree/share/mime"
export XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$tree/share" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$work/files"
cp "$SOURCE_DIR/data/esempi/primo.tvg" "$work/files/GRANDE.TVG"
cp "$SOURCE_DIR/data/esempi/primo.tvg" "$work/files/piccolo.tvg"
cp "$SOURCE_DIR/data/esempi/primo.tvg" "$work/files/senza-estensione"
printf 'Caro diario,\r\noggi niente cruciverba.\r\n' >"$work/files/lettera"
# A letter that starts as a layout file does is still a letter.
printf 'Autore     : Maria\r\nCaro diario,\r\noggi niente cruciverba.\r\n' >"$work/files/lettera-firmata"
# xdg-mime asks GLib on a GNOME desktop and File::MimeInfo on none: both.
for desktop in GNOME ""; do
  for name in GRANDE.TVG piccolo.tvg senza-estensione; do
    type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$work/files/$name")
    [[ $type == application/x-cruciverba ]] || fail "${desktop:-no desktop}: $name is '$type'"
  done
  for name in lettera lettera-firmata; do
    type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$work/files/$name")
    [[ $type != application/x-cruciverba ]] || fail "${desktop:-no desktop}: $name is taken for a crossword"
  done
done

# The editor from the installed tree: it must find its data there and touch
# nothing of the build or the source tree.
start_display
export HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents"
"${traced_env[@]}" strace -f -qq -e trace=openat,execve -o "$work/trace" "$tree/games/quadrivo" &
tracer_pid=$!
for _ in $(seq 50); do
  program_pid=$(pgrep -P "$tracer_pid" || true)
  [[ -n $program_pid ]] && break
  sleep 0.1
done
[[ -n $program_pid ]] || fail "quadrivo did not start"
window=$(main_window_of "$program_pid" 600)
[[ -n $window ]] || fail "quadrivo showed no main window"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "quadrivo ended"
kill "$program_pid"
wait "$tracer_pid" 2>/dev/null || true
program_pid=
data="$tree/share/cruciverba"
grep -q "openat(.*\"$data/LESSICO.DAT\", O_RDONLY.*= [0-9]" "$work/trace" || fail "LESSICO.DAT not read from $data"
grep -q "openat(.*\"$data/QUADRIVO.BMP\", O_RDONLY.*= [0-9]" "$work/trace" || fail "the logo not read from $data"
if grep -E "\"($BUILD_DIR|$SOURCE_DIR)/" "$work/trace"; then
  fail "the installed quadrivo opened files of the build or source tree"
fi
