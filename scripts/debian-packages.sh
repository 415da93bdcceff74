#!/usr/bin/env bash
# Builds the Debian packages as Debian's builders would and checks them as
# an upload is checked: the source package of the committed tree
# (scripts/source-package.sh), its binaries built by pbuilder in a clean
# bookworm chroot with no network, lintian on the .dsc and every .deb (no
# error, no warning), and piuparts: install and purge, and the upgrade from
# the previous version of debian/changelog. The result lands in the folder
# given (default build-debian/), where the install test takes it. As root.
# JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build-debian}")
jobs=${JOBS:-$(nproc)}
# One chroot tarball for every run (pbuilder's and piuparts' base), made
# with network the first time; the build itself runs without.
cache=${CRUCIVERBA_CHROOT_CACHE:-/var/cache/cruciverba-chroot}
base=$cache/bookworm.tgz
mirror=http://deb.debian.org/debian
distribution=bookworm
pbuilder_options=(--basetgz "$base" --aptcache "$cache/aptcache" --distribution "$distribution"
                  --mirror "$mirror" --use-network no
                  --othermirror "deb $mirror $distribution-updates main|deb http://deb.debian.org/debian-security $distribution-security main")
started=$SECONDS
step() {  # says how long the step before took
  echo "debian-packages: $* ($((SECONDS - started)) s)"
  started=$SECONDS
}

# The folder is emptied first: only one this script made, or an empty one.
if [[ -d $out && ! -f $out/.debian-packages && -n $(ls -A "$out") ]]; then
  echo "debian-packages: $out holds files of its own; name an empty folder" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$cache/aptcache" "$out"
touch "$out/.debian-packages"
if [[ ! -f $base ]]; then
  pbuilder create "${pbuilder_options[@]}" >"$out/chroot.log" 2>&1 ||
    { tail -n 30 "$out/chroot.log"; exit 1; }
  step "chroot $base made"
elif [[ -n $(find "$base" -mtime +7) ]]; then
  # A week's security updates, so that the build and piuparts see the
  # bookworm users have.
  pbuilder update "${pbuilder_options[@]}" >"$out/chroot.log" 2>&1 ||
    { tail -n 30 "$out/chroot.log"; exit 1; }
  step "chroot $base updated"
fi
dsc=$(bash scripts/source-package.sh "$out")
step "source package ${dsc##*/} made"

# The tests run in CI, outside: many need a display, a printer or the npm
# test projects, none of which a Debian build has.
DEB_BUILD_OPTIONS="nocheck parallel=$jobs" pbuilder build "${pbuilder_options[@]}" \
  --profiles nocheck --buildresult "$out" --logfile "$out/build.log" "$dsc" >/dev/null 2>&1 ||
  { tail -n 40 "$out/build.log"; exit 1; }
grep -q "network access will be disabled" "$out/build.log" ||
  { echo "debian-packages: pbuilder did not take the network away from the build" >&2; exit 1; }
step "binaries built without network"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
architecture=$(dpkg --print-architecture)
changes=$out/cruciverba_${version}_$architecture.changes
debs=("$out"/*.deb)

# Info lines are shown and explained in the overrides; an error or a
# warning fails.
lintian --info --display-info --pedantic --tag-display-limit 0 "$dsc" "${debs[@]}" >"$out/lintian.log" 2>&1 || true
grep -v '^N:' "$out/lintian.log" | sed '/^$/d' || true
if grep -qE '^[EW]: ' "$out/lintian.log"; then
  echo "debian-packages: lintian reports errors or warnings" >&2
  exit 1
fi
step "lintian: no error, no warning"

# The previous version of debian/changelog, as users have it, made from
# this build's files under that version: the upgrade must take it over.
# 0.1 was one package holding the programs and the data (CPack's), so the
# data move to cruciverba-data; later versions are the same two packages.
previous=$(dpkg-parsechangelog -l debian/changelog -o 1 -c 1 -S Version)
old=$(mktemp -d)
trap 'rm -rf "$old"' EXIT
mkdir "$old/repository"
as_previous() {  # package file, tree: the tree as the package of the previous version
  local tree=$2
  sed -i -e "s/^Version: .*/Version: $previous/" \
    -e "s/^Installed-Size: .*/Installed-Size: $(du -s -k --exclude=DEBIAN "$tree" | cut -f1)/" "$tree/DEBIAN/control"
  (cd "$tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
  dpkg-deb --root-owner-group --build "$tree" "$old/repository/${1##*/}" >/dev/null
}
if [[ $previous == 0.1 ]]; then
  tree=$old/cruciverba
  dpkg-deb --raw-extract "$out/cruciverba_${version}_$architecture.deb" "$tree"
  dpkg-deb --extract "$out/cruciverba-data_${version}_all.deb" "$tree"
  rm -rf "$tree/usr/share/doc/cruciverba-data" "$tree/usr/share/lintian/overrides/cruciverba-data"
  sed -i -e 's/^Depends: cruciverba-data ([^)]*), /Depends: /' \
    -e 's/^\(Depends: .*\)/\1, mythes-it, qt6-translations-l10n/' \
    -e 's/^Recommends: .*/Recommends: shared-mime-info, desktop-file-utils, xdg-utils/' "$tree/DEBIAN/control"
  as_previous "cruciverba_${previous}_$architecture.deb" "$tree"
else
  for package in "cruciverba_${version}_$architecture.deb" "cruciverba-data_${version}_all.deb"; do
    tree=$old/${package%%_*}
    dpkg-deb --raw-extract "$out/$package" "$tree"
    sed -i "s/(= $version)/(= $previous)/" "$tree/DEBIAN/control"
    as_previous "${package/_${version}_/_${previous}_}" "$tree"
  done
fi
(cd "$old/repository" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
chmod -R a+rX "$old"

# After each install the programs are used (tests/install/piuparts).
piuparts --basetgz "$base" --mirror "$mirror" --distribution "$distribution" \
  --scriptsdir "$PWD/tests/install/piuparts" --bindmount "$old/repository" --extra-repo "deb [trusted=yes] file://$old/repository ./" \
  --log-file "$out/piuparts.log" "$changes" >/dev/null 2>&1 ||
  { tail -n 30 "$out/piuparts.log"; exit 1; }
grep -q "PASS: Installation, upgrade and purging tests" "$out/piuparts.log" ||
  { echo "debian-packages: piuparts did not test the upgrade from $previous" >&2; exit 1; }
grep -q "the installed programs work without" "$out/piuparts.log" ||
  { echo "debian-packages: piuparts did not use the installed programs" >&2; exit 1; }
step "piuparts: install, purge and upgrade from $previous passed"
sha256sum "${debs[@]}" | sed "s|$out/||"
