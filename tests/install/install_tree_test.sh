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

# The files: exactly the expected ones, the sample crosswords included.
{
  sed -e 's/#.*//' -e '/^$/d' "$(dirname "$0")/expected_files.txt"
  for sample in "$SOURCE_DIR"/data/esempi/*.tvg; do echo "share/cruciverba/esempi/${sample##*/}"; done
} | sort >"$work/expected"
(cd "$tree" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list"
for program in quadrivo dipanero cruciverba; do
  [[ -x $tree/bin/$program ]] || fail "$program is not executable"
done
for file in LESSICO.DAT LESSICO.LIV LESSICO.PUN; do
  cmp -s "$BUILD_DIR/bin/$file" "$tree/share/cruciverba/$file" || fail "$file differs from the built one"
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
# xdg-mime asks GLib on a GNOME desktop and File::MimeInfo on none: both.
for desktop in GNOME ""; do
  for name in GRANDE.TVG piccolo.tvg senza-estensione; do
    type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$work/files/$name")
    [[ $type == application/x-cruciverba ]] || fail "${desktop:-no desktop}: $name is '$type'"
  done
  type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$work/files/lettera")
  [[ $type != application/x-cruciverba ]] || fail "${desktop:-no desktop}: a letter is taken for a crossword"
done

# The editor from the installed tree: it must find its data there and touch
# nothing of the build or the source tree.
start_display
export HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents"
strace -f -qq -e trace=openat,execve -o "$work/trace" "$tree/bin/quadrivo" &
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
