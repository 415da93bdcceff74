#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this
# machine with apt-get, starts the installed editor from the menu entry's
# command, uses it as an ordinary user with a home folder would (a fill, the
# versions, a sample printed with no printer), and removes it again.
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
chmod 755 "$work"
installed=
user=
# Every step runs whatever the one before gave, so that a failed one never
# leaves the package or the user behind.
cleanup() {
  set +e
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  if [[ -n $user ]]; then
    for _ in $(seq 50); do
      userdel -r "$user" >/dev/null 2>&1
      id "$user" >/dev/null 2>&1 || break
      sleep 0.2
    done
  fi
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
for side in "$BUILD_DIR"/bin/LESSICO.[A-Z][A-Z][A-Z] "$BUILD_DIR"/bin/CREDITI-VOCABOLARIO.txt; do
  grep -q " ./usr/share/cruciverba/${side##*/}$" "$work/contents" || fail "the package has no ${side##*/}"
done
maintainer=$(dpkg-deb --field "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "the maintainer has no name and address: $maintainer"

# Debian's own checks: no error and no warning (info lines are shown, and
# explained where the package is described).
if command -v lintian >/dev/null; then
  lintian --info --display-info --pedantic --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  if grep -E "^[EW]: " "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
  fi
else
  fail "lintian is missing: install the Debian package lintian (scripts/setup.sh does it)"
fi

installed=yes
apt-get install -y -qq -o DPkg::Lock::Timeout=120 --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not install the package"; }
[[ -x /usr/games/quadrivo && -x /usr/games/dipanero && -x /usr/games/cruciverba &&
   -f /usr/share/cruciverba/LESSICO.DAT ]] || fail "the programs or their data are not where the package puts them"
# Desktops put /usr/games on a user's PATH; root's has it not.
export PATH="$PATH:/usr/games"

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

kill "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

# An ordinary user with a home folder and nothing else: the package alone
# must do. Its part runs from a copy of the scripts it can read.
user=cruciverba-prova-$$
useradd --create-home --shell /bin/bash "$user" || fail "could not make the user $user"
mkdir -p "$work/user"
cp "$(dirname "$0")/install_common.sh" "$(dirname "$0")/debian_package_user.sh" "$work/user/"
chmod -R a+rX "$work/user"
runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$(getent passwd "$user" | cut -d: -f6)" \
  LANG=C.UTF-8 bash "$work/user/debian_package_user.sh" || fail "the package does not work for an ordinary user"
# A process of the user's session may take a moment to go; userdel also
# answers 12 for a mail spool the user never had.
for _ in $(seq 50); do
  userdel -r "$user" >/dev/null 2>&1
  id "$user" >/dev/null 2>&1 || break
  sleep 0.2
done
! id "$user" >/dev/null 2>&1 || fail "could not remove the user $user"
user=

apt-get remove -y -qq -o DPkg::Lock::Timeout=120 cruciverba >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not remove the package"; }
installed=
left=$(ls -d /usr/games/quadrivo /usr/games/dipanero /usr/games/cruciverba /usr/share/cruciverba \
  /usr/share/applications/quadrivo.desktop /usr/share/mime/packages/cruciverba.xml 2>/dev/null || true)
[[ -z $left ]] || fail "left behind after removal: $left"
if dpkg-query -W -f='${Status}' cruciverba 2>/dev/null | grep -q "install ok installed"; then
  fail "the package is still installed"
fi
