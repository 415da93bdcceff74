#!/usr/bin/env bash
# Installs the Debian packages scripts/debian-packages.sh built (in
# PACKAGES_DIR) on this machine with apt-get, starts the installed editor
# from the menu entry's command, uses it as an ordinary user with a home
# folder would (a fill, the versions, a sample printed with no printer),
# and removes it again. Changes the system: only as root (CI runs as root),
# else skipped; skipped too when no packages were built.
set -euo pipefail
source "$(dirname "$0")/install_common.sh"
: "${BUILD_DIR:?}" "${PACKAGES_DIR:?}"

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
  [[ -n $installed ]] && apt-get remove -y -qq -o DPkg::Lock::Timeout=120 cruciverba cruciverba-data >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive

shopt -s nullglob
debs=("$PACKAGES_DIR"/cruciverba_*.deb)
data_debs=("$PACKAGES_DIR"/cruciverba-data_*.deb)
shopt -u nullglob
if [[ ${#debs[@]} -ne 1 || ${#data_debs[@]} -ne 1 ]]; then
  echo "skipped: no cruciverba and cruciverba-data packages in $PACKAGES_DIR (scripts/debian-packages.sh builds them)"
  exit 77
fi
deb=${debs[0]}
data_deb=${data_debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation cruciverba-data; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# The programs work without the thesaurus and Qt's translations (piuparts
# uses them on a system without either): only recommended.
recommends=$(dpkg-deb --field "$deb" Recommends)
for optional in mythes-it qt6-translations-l10n; do
  [[ $depends != *"$optional"* && $recommends == *"$optional"* ]] ||
    fail "$optional is not a recommendation: Depends $depends, Recommends $recommends"
done
[[ $(dpkg-deb --field "$data_deb" Architecture) == all ]] || fail "cruciverba-data is not for every architecture"
dpkg-deb --contents "$data_deb" >"$work/contents"
for side in "$BUILD_DIR"/bin/LESSICO.[A-Z][A-Z][A-Z] "$BUILD_DIR"/bin/CREDITI-VOCABOLARIO.txt; do
  grep -q " ./usr/share/cruciverba/${side##*/}$" "$work/contents" || fail "cruciverba-data has no ${side##*/}"
done
dpkg-deb --contents "$deb" >"$work/program-contents"
if grep -q " ./usr/share/cruciverba/" "$work/program-contents"; then
  fail "the programs' package holds data of cruciverba-data"
fi
maintainer=$(dpkg-deb --field "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "the maintainer has no name and address: $maintainer"

installed=yes
apt-get install -y -qq -o DPkg::Lock::Timeout=120 --no-install-recommends "$deb" "$data_deb" >"$work/apt.log" 2>&1 ||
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
cp "$(dirname "$0")/install_common.sh" "$(dirname "$0")/debian_package_user.sh" \
  "$(dirname "$0")/piuparts/post_install_use_programs" "$work/user/"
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

apt-get remove -y -qq -o DPkg::Lock::Timeout=120 cruciverba cruciverba-data >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not remove the package"; }
installed=
left=$(ls -d /usr/games/quadrivo /usr/games/dipanero /usr/games/cruciverba /usr/share/cruciverba \
  /usr/share/applications/quadrivo.desktop /usr/share/mime/packages/cruciverba.xml 2>/dev/null || true)
[[ -z $left ]] || fail "left behind after removal: $left"
for package in cruciverba cruciverba-data; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    fail "$package is still installed"
  fi
done
