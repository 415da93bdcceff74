"""cruciverba definizioni, run as a user runs it: every word of a layout
file with its definition and up to three suggestions in the documented
lines; the setter's archive (here the working folder) comes first; a
damaged file in the archive is noted and skipped; bad arguments are
refused."""

import os
import pathlib
import re
import subprocess
import sys
import tempfile

TOOL = os.environ["CRUCIVERBA"]
CELL_SHIFT = 5
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def layout_text(rows, records=()):
    lines = ["Autore     : Prova", "Data       : 01-02-2026", "Tipo       : Crociate Normale",
             "Dimensioni : %02dx%02d" % (len(rows[0]), len(rows))]
    for row in rows:
        lines.append("".join(chr(ord(ch) + CELL_SHIFT) + ("*" if ch == "*" else ".") for ch in row))
    lines += ["%3d%3d%d-%s" % record for record in records]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def run(arguments, cwd, env):
    return subprocess.run([TOOL, "definizioni", *arguments], capture_output=True, text=True, cwd=cwd, env=env,
                          timeout=120)


def main():
    with tempfile.TemporaryDirectory(prefix="definitions-test-") as folder:
        folder = pathlib.Path(folder)
        env = dict(os.environ, XDG_DATA_HOME=str(folder / "dati"), XDG_CONFIG_HOME=str(folder / "config"))
        work = folder / "lavoro"
        work.mkdir()
        # 1 CASA and 3 TO across, 1 COT and 2 ATE down; TO and ATE are defined.
        rows = ["CASA", "O**T", "TO*E"]
        crossword = folder / "schema.tvg"
        crossword.write_bytes(layout_text(rows, [(1, 3, 1, "Città della Mole"), (4, 1, 2, "Sigla di Ateneo?")]))
        (work / "archivio.tvg").write_bytes(layout_text(rows, [(1, 1, 1, "Abitazione di famiglia")]))
        (work / "rotto.tvg").write_bytes(b"Autore     : Prova\r\n")

        result = run([str(crossword)], work, env)
        check(result.returncode == 0, f"exit {result.returncode}: {result.stderr}")
        lines = result.stdout.splitlines()
        headings = [line for line in lines if not line.startswith("  - ")]
        check(headings == ["1 orizzontale CASA:", "3 orizzontale TO: Città della Mole", "1 verticale COT:",
                           "2 verticale ATE: Sigla di Ateneo?"], f"headings: {headings}")
        suggestion = re.compile(r"^  - \S.* \((archivio|convenzione|sinonimi)\)$")
        groups, current = {}, None
        for line in lines:
            if line.startswith("  - "):
                check(suggestion.match(line) is not None, f"suggestion line: {line!r}")
                groups[current].append(line)
            else:
                current = line.split(":")[0]
                groups[current] = []
        check(all(len(group) <= 3 for group in groups.values()), f"at most three: {groups}")
        check(groups.get("1 orizzontale CASA", [None])[0] == "  - Abitazione di famiglia (archivio)",
              f"the archive first: {groups.get('1 orizzontale CASA')}")
        check(groups.get("3 orizzontale TO", [None])[0] == "  - Sigla di Torino (convenzione)",
              f"the sigla for TO: {groups.get('3 orizzontale TO')}")
        check("File danneggiato, saltato: " in result.stderr and "rotto.tvg" in result.stderr,
              f"the damaged file noted: {result.stderr!r}")

        for arguments, what in (([], "no file"), ([str(crossword), "altro.tvg"], "two files"),
                                (["--tutto"], "an option")):
            refused = run(arguments, work, env)
            check(refused.returncode == 1 and "Uso: cruciverba definizioni" in refused.stderr,
                  f"{what}: exit {refused.returncode} {refused.stderr!r}")
        missing = run([str(folder / "manca.tvg")], work, env)
        check(missing.returncode == 1 and "non trovato" in missing.stderr, f"missing file: {missing.stderr!r}")
    if failures:
        sys.exit(1)
    print("definizioni: all checks passed")


if __name__ == "__main__":
    main()
