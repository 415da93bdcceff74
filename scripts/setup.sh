#!/usr/bin/env bash
# Installs what building, running and testing both programs need: the Debian
# packages named in scripts/packages/*.list, then the npm data packages pinned
# in scripts/npm/*.list (each checked against its recorded checksum) and the
# npm test projects named in scripts/npm/*.projects (installed from their
# lock files). Safe to run again: it only fetches what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

list_entries() {  # the words of the files given, comments and blank lines left out
  sed -e 's/#.*//' "$@" | tr -s ' \t' '\n\n' | sed '/^$/d'
}

# Debian packages
mapfile -t packages < <(list_entries scripts/packages/*.list)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's nodejs leaves npm to a package of its own; a nodejs that brings
# its own npm conflicts with that package.
if ! command -v npm >/dev/null; then
  echo "setup: installing npm"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

# npm data packages: "name@version sha256" per line, unpacked into
# .deps/npm/<name with / as __>/ (the package's own files, no dependencies).
deps=.deps/npm
shopt -s nullglob
npm_lists=(scripts/npm/*.list)
if [[ ${#npm_lists[@]} -gt 0 ]]; then
  while read -r spec sum; do
    name=${spec%@*}
    folder=$deps/${name//\//__}
    [[ -f $folder/.sha256 && $(cat "$folder/.sha256") == "$sum" ]] && continue
    echo "setup: fetching $spec"
    work=$(mktemp -d)
    (cd "$work" && npm pack --silent "$spec" >/dev/null)
    tarball=("$work"/*.tgz)
    actual=$(sha256sum "${tarball[0]}" | cut -d' ' -f1)
    if [[ "$actual" != "$sum" ]]; then
      echo "setup: $spec has checksum $actual, expected $sum" >&2
      rm -rf "$work"
      exit 1
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    tar -xzf "${tarball[0]}" -C "$folder" --strip-components=1
    echo "$sum" >"$folder/.sha256"
    rm -rf "$work"
  done < <(sed -e 's/#.*//' "${npm_lists[@]}" | sed '/^[[:space:]]*$/d')
fi

# npm test projects: one folder per line, each with a package-lock.json whose
# integrity fields pin every package.
for projects in scripts/npm/*.projects; do
  while read -r folder; do
    [[ -f $folder/package-lock.json ]] || { echo "setup: $folder has no package-lock.json" >&2; exit 1; }
    stamp=$folder/node_modules/.lock-sha256
    want=$(sha256sum "$folder/package-lock.json" | cut -d' ' -f1)
    [[ -f $stamp && $(cat "$stamp") == "$want" ]] && continue
    echo "setup: installing the npm packages of $folder"
    (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --silent)
    echo "$want" >"$stamp"
  done < <(list_entries "$projects")
done
