#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, starts
# the installed editor from the menu entry's command, and removes it again.
# Changes the system: only as root (CI runs as root), else skipped.
set -euo pipefail
source "$(dirname "$0")/install_common.sh"
: "${BUILD_DIR:?}"

if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: installing a package needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' cruciverba 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a cruciverba package is installed already; it is left alone"
  exit 77
fi

work=$(mktemp -d /tmp/install-deb-XXXXXX)
installed=
cleanup() {
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  [[ -n $installed ]] && apt-get remove -y -qq -o DPkg::Lock::Timeout=120 cruciverba >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive

cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/package/cruciverba_*.deb)
[[ -f ${debs[0]} ]] || fail "no cruciverba_*.deb was made"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb --contents "$deb" >"$work/contents"
grep -q " ./usr/share/cruciverba/LESSICO.DAT$" "$work/contents" || fail "the package has no vocabulary"

installed=yes
apt-get install -y -qq -o DPkg::Lock::Timeout=120 --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not install the package"; }
[[ -x /usr/bin/quadrivo && -x /usr/bin/dipanero && -f /usr/share/cruciverba/LESSICO.DAT ]] ||
  fail "the programs or their data are not where the package puts them"

# The menu's command, as a desktop runs it, with no data of the build tree.
start_display
export HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/quadrivo.desktop)
(cd / && exec ${exec_line% %f}) &
program_pid=$!
window=$(main_window_of "$program_pid" 600)
[[ -n $window ]] || fail "the installed quadrivo showed no main window"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the installed quadrivo ended"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

apt-get remove -y -qq -o DPkg::Lock::Timeout=120 cruciverba >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not remove the package"; }
installed=
left=$(ls -d /usr/bin/quadrivo /usr/bin/dipanero /usr/bin/cruciverba /usr/share/cruciverba \
  /usr/share/applications/quadrivo.desktop /usr/share/mime/packages/cruciverba.xml 2>/dev/null || true)
[[ -z $left ]] || fail "left behind after removal: $left"
if dpkg-query -W -f='${Status}' cruciverba 2>/dev/null | grep -q "install ok installed"; then
  fail "the package is still installed"
fi
