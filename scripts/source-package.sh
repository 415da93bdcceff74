#!/usr/bin/env bash
# Makes the Debian source package of the committed tree (HEAD) in the folder
# given (default build-debian/): the upstream tarball (everything but
# debian/), a second upstream tarball, the component "npm", holding every
# npm data package of scripts/npm/vocabulary.list as scripts/setup.sh
# fetched and checked it, each with its own licence, and the .dsc with the
# debian/ folder. Building from it needs no network: the component unpacks
# into npm/, where tools/CMakeLists.txt finds the data.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build-debian}")
name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
export SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

list_entries() {  # "name@version sha256" lines, comments and blank lines left out
  sed -e 's/#.*//' "$1" | sed '/^[[:space:]]*$/d'
}

# The npm packages, each in the folder setup.sh unpacked it to (its name
# with / as __), checked against the list's checksum.
mkdir "$stage/npm"
while read -r spec sum; do
  package=${spec%@*}
  folder=.deps/npm/${package//\//__}
  if [[ ! -f $folder/.sha256 || $(cat "$folder/.sha256") != "$sum" ]]; then
    echo "source-package: $spec is not in $folder as listed: run scripts/setup.sh" >&2
    exit 1
  fi
  cp -r "$folder" "$stage/npm/"
  rm "$stage/npm/${folder##*/}/.sha256"
done < <(list_entries scripts/npm/vocabulary.list)
# What debian/copyright's Files-Excluded-npm names (built JavaScript with
# no source beside it) stays out, as a repacking would leave it out.
while read -r pattern; do
  (cd "$stage/npm" && find . -path "./$pattern" -delete)
done < <(awk '/^Files-Excluded-npm:/ {sub(/^[^:]*:/, ""); print; more = 1; next}
              more && /^ / {print; next} {more = 0}' <(git show HEAD:debian/copyright) | tr -s ' \t' '\n\n' | sed '/^$/d')

# The same packages give the same bytes, whatever the commit or the Debian
# revision: fixed order, owner, modes and time (the time npm gives every
# file it packs).
reproducible_tar() {
  tar --sort=name --owner=0 --group=0 --numeric-owner --mode=u+rwX,go=rX,go-w \
    --mtime='1985-10-26 08:15:00Z' --format=gnu "$@"
}
orig=$out/${name}_$upstream.orig.tar.xz
component=$out/${name}_$upstream.orig-npm.tar.xz
git archive --format=tar --prefix="$name-$upstream/" HEAD -- . ':(exclude)debian' | xz -6 -T1 >"$orig"
reproducible_tar -C "$stage" -cf - npm | xz -6 -T1 >"$component"

# The tree dpkg-source packs: both tarballs unpacked, with debian/.
tree=$out/$name-$upstream
rm -rf "$tree"
tar -xJf "$orig" -C "$out"
tar -xJf "$component" -C "$tree"
git archive --format=tar HEAD debian | tar -x -C "$tree"
rm -f "$out/${name}_$version".{dsc,debian.tar.xz}
(cd "$out" && dpkg-source --build "$name-$upstream" >/dev/null)
rm -rf "$tree"
echo "$out/${name}_$version.dsc"
