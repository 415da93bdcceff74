"""Definitions suggested for a whole crossword, as a setter asks for them:
a complete fill, the words table, "Suggerisci tutte ...", three
proposals accepted and one rejected, OK. The saved file is the fill with
exactly those three definition records; Ctrl+Z takes all three back at
once and the saved file is the fill again, byte for byte. The proposals
are checked against `cruciverba definizioni` on the same file, which
reads the same sources."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop, wait_for  # noqa: E402
from layouts import layout, letters, record  # noqa: E402

BIN_DIR = os.environ["BIN_DIR"]

PATTERN = ["*.....*", ".......", "...*...", ".......", "...*...", ".......", "*.....*"]


def slots(grid):
    """(number, direction, col, row, word) in the words table's order."""
    rows, cols = len(grid), len(grid[0])
    white = lambda c, r: 0 <= c < cols and 0 <= r < rows and grid[r][c] != "*"
    found, number = [], 0
    for r in range(rows):
        for c in range(cols):
            across = white(c, r) and not white(c - 1, r) and white(c + 1, r)
            down = white(c, r) and not white(c, r - 1) and white(c, r + 1)
            if across or down:
                number += 1
            for direction, starts, step in ((1, across, (1, 0)), (2, down, (0, 1))):
                if starts:
                    word, x, y = "", c, r
                    while white(x, y):
                        word += grid[y][x]
                        x, y = x + step[0], y + step[1]
                    found.append((number, direction, c + 1, r + 1, word))
    return found


def first_suggestions(path, folder):
    """Word slot -> the first suggestion `cruciverba definizioni` prints."""
    out = subprocess.run([os.path.join(BIN_DIR, "cruciverba"), "definizioni", path], cwd=folder,
                         capture_output=True, text=True, check=True).stdout
    first, current = {}, None
    for line in out.splitlines():
        heading = re.match(r"(\d+) (orizzontale|verticale) ([A-Z.]+):", line)
        if heading:
            current = (int(heading.group(1)), 1 if heading.group(2) == "orizzontale" else 2)
        elif line.startswith("  - ") and current not in first:
            first[current] = re.sub(r" \([a-z]+\)$", "", line[4:])
    return first


def main():
    folder = tempfile.mkdtemp(prefix="cruciverba-e2e-")
    # Settings and the archive's index of this run only.
    os.environ["XDG_DATA_HOME"] = os.path.join(folder, "dati")
    os.environ["XDG_CONFIG_HOME"] = os.path.join(folder, "config")
    crossword = os.path.join(folder, "vuoto.tvg")
    rows = ["".join(("**" if ch == "*" else "..") for ch in row) for row in PATTERN]
    with open(crossword, "wb") as out:
        out.write(layout(7, 7, rows))
    empty = letters(crossword)
    desktop = Desktop(window_manager=True)
    desktop.start()
    try:
        desktop.launch([os.path.join(BIN_DIR, "quadrivo"), crossword], cwd=folder)
        wait_for("the editor's window", lambda: desktop.windows_named("^Quadrivo - Cruciverba 7x7"), timeout=60)
        desktop.key("ctrl+r")
        wait_for("the fill's question", lambda: desktop.windows_named("^Riempimento completo$"))
        desktop.key("Return")
        # A fill ends with its scores; Return closes the report.
        wait_for("the fill's report", lambda: desktop.windows_named("^Riempimento eseguito$"), timeout=90)
        desktop.key("Return")

        def filled():
            if desktop.windows_named("^Riempimento completo$"):
                return False
            desktop.key("ctrl+s")
            return letters(crossword) != empty

        wait_for("the filled crossword saved", filled, timeout=90, every=0.5)
        with open(crossword, "rb") as f:
            fill_bytes = f.read()

        # The proposals in the table's order: complete words with a suggestion.
        suggested = first_suggestions(crossword, folder)
        proposals = [(col, row, direction, suggested[(number, direction)])
                     for number, direction, col, row, word in slots(letters(crossword))
                     if (number, direction) in suggested]
        assert len(proposals) >= 4, proposals

        desktop.key("ctrl+w")
        wait_for("the words table", lambda: desktop.windows_named("^ $"), timeout=30)
        desktop.key("alt+t")
        wait_for("the review", lambda: desktop.windows_named("^Definizioni suggerite$"), timeout=30)
        desktop.key("alt+c", "alt+c", "alt+c", "alt+r")
        desktop.key("alt+o")
        wait_for("the review closed", lambda: not desktop.windows_named("^Definizioni suggerite$"))
        desktop.key("alt+o")
        wait_for("the words table closed", lambda: not desktop.windows_named("^ $"))

        accepted = sorted(proposals[:3])  # the file lists records by column, row, direction
        expected = fill_bytes + b"".join(record(*p).encode("cp1252") + b"\r\n" for p in accepted)
        desktop.key("ctrl+s")

        def saved(content):
            with open(crossword, "rb") as f:
                return f.read() == content

        try:
            wait_for("three definitions saved", lambda: saved(expected), timeout=20)
        except Exception:
            with open(crossword, "rb") as f:
                print("expected:", expected[len(fill_bytes):], "\nsaved:", f.read()[len(fill_bytes) - 20:])
            desktop.screenshot(os.environ.get("E2E_SHOT", os.path.join(folder, "shot.png")))
            raise
        desktop.key("ctrl+z")
        desktop.key("ctrl+s")
        wait_for("one undo, the fill again byte for byte", lambda: saved(fill_bytes), timeout=20)
        print("suggested definitions accepted, saved and undone:", accepted)
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
