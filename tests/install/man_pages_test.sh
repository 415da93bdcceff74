#!/usr/bin/env bash
# The manual pages as written: each renders without a warning, names the
# version the programs answer, and cruciverba(6) lists exactly the
# subcommands `cruciverba help` lists, with the same usage.
set -euo pipefail
source "$(dirname "$0")/install_common.sh"
: "${BUILD_DIR:?}"

man_dir="$BUILD_DIR/packaging/man"
tool="$BUILD_DIR/bin/cruciverba"
version=$("$tool" --version | cut -d' ' -f2)
for page in quadrivo dipanero cruciverba; do
  source_page="$man_dir/$page.6"
  [[ -f $source_page ]] || fail "no manual page $page.6 in the build"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$source_page" 2>&1 >/dev/null || true)
  [[ -z $warnings ]] || fail "$page.6 renders with warnings: $warnings"
  grep -q "^\.TH ${page^^} 6 .*\"Cruciverba $version\"" "$source_page" || fail "$page.6 does not name version $version"
  zcat "$man_dir/$page.6.gz" | cmp -s - "$source_page" || fail "$page.6.gz is not $page.6"
done

# The commands `cruciverba help` lists: the lines after "Comandi:" up to the
# first blank line, first word of each.
help_commands=$("$tool" help | sed -n '/^Comandi:/,/^$/p' | sed -e '1d' -e '/^$/d' | awk '{print $1}' | sort)
[[ -n $help_commands ]] || fail "cruciverba help lists no commands"
# The page's: the first word of each tagged paragraph of COMANDI.
page_commands=$(sed -n '/^\.SH COMANDI/,/^\.SH /p' "$man_dir/cruciverba.6" |
  awk '/^\.TP/ {getline; sub(/^\.B[R]? /, ""); print $1}' | sort)
diff -u <(echo "$help_commands") <(echo "$page_commands") ||
  fail "cruciverba(6) and cruciverba help list different commands (- help, + page)"

# Each subcommand's usage words appear in its paragraph of the page, rendered
# wide enough that the longest usage (riempi's) stays on one line.
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=300 man -E UTF-8 -l "$man_dir/cruciverba.6" 2>/dev/null | sed 's/\x08.//g')
for command in $help_commands; do
  [[ $command == help ]] && continue
  usage=$("$tool" help "$command" | sed -n 's/^Uso: //p')
  [[ -n $usage ]] || fail "cruciverba help $command gives no usage"
  [[ $rendered == *"${usage#cruciverba }"* ]] || fail "cruciverba(6) does not give the usage '$usage'"
done
