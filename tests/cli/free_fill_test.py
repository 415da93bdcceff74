"""cruciverba riempi --nere libere, run as a user runs it: empty and partly
given grids filled with black cells added where the words need them, every
output read back against the layout rules and the budget; bad options
refused, a budget too small runs out of time, a layout no black cell can
mend is impossible, never leaving a partial output."""
import os
import pathlib
import subprocess
import sys
import tempfile

from cli_support import Vocabulary, layout_text, read_layout, runs

TOOL = os.environ["CRUCIVERBA"]
BIN_DIR = pathlib.Path(os.environ["BIN_DIR"])
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def read_grid(path):
    return read_layout(path)[1:]


def rule_breaks(grid, symmetric):
    """What the grid breaks, as short texts; empty when it obeys every rule."""
    rows, cols = len(grid), len(grid[0])
    white = lambda c, r: 0 <= c < cols and 0 <= r < rows and grid[r][c] != "*"
    broken = []
    for c, r, dc, dr, length in runs(grid):
        if length > 15:
            broken.append(f"run of {length} at {c + 1},{r + 1}")
    cells = [(c, r) for r in range(rows) for c in range(cols) if white(c, r)]
    for c, r in cells:
        if not any(white(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            broken.append(f"lone cell {c + 1},{r + 1}")
    if cells:
        seen, stack = {cells[0]}, [cells[0]]
        while stack:
            c, r = stack.pop()
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if white(c + dc, r + dr) and (c + dc, r + dr) not in seen:
                    seen.add((c + dc, r + dr))
                    stack.append((c + dc, r + dr))
        if len(seen) != len(cells):
            broken.append("white cells apart")
    for r in range(rows - 1):
        for c in range(cols - 1):
            if not (white(c, r) or white(c + 1, r) or white(c, r + 1) or white(c + 1, r + 1)):
                broken.append(f"black square at {c + 1},{r + 1}")
    if symmetric:
        for r in range(rows):
            for c in range(cols):
                if (grid[r][c] == "*") != (grid[rows - 1 - r][cols - 1 - c] == "*"):
                    broken.append(f"asymmetric at {c + 1},{r + 1}")
    return broken


def run(*arguments):
    return subprocess.run([TOOL, "riempi", *map(str, arguments)], capture_output=True, text=True, timeout=120)


def check_free_fill(name, given, output, vocabulary, stdout, quota, symmetric):
    grid, answers = read_grid(output)
    check(len(grid) == len(given) and len(grid[0]) == len(given[0]), f"{name}: size kept")
    added = 0
    for r, row in enumerate(given):
        for c, ch in enumerate(row):
            if grid[r][c] == "*":
                check(answers[r][c] == "*", f"{name}: black answer at {c + 1},{r + 1}")
                check(ch in "*.", f"{name}: a given letter turned black at {c + 1},{r + 1}")
                added += ch == "."
            else:
                check(ch != "*", f"{name}: a given black cell turned white at {c + 1},{r + 1}")
                check("A" <= grid[r][c] <= "Z", f"{name}: letter in {c + 1},{r + 1}")
                if ch != ".":
                    check(grid[r][c] == ch, f"{name}: given letter {ch} kept at {c + 1},{r + 1}")
    check(rule_breaks(grid, symmetric) == [], f"{name}: rules hold: {rule_breaks(grid, symmetric)}")
    blacks = sum(row.count("*") for row in grid)
    cells = len(grid) * len(grid[0])
    check(blacks * 100 <= quota * cells, f"{name}: {blacks} black cells of {cells} within {quota}%")
    words = []
    for c, r, dc, dr, length in runs(grid):
        if length >= 3:
            word = "".join(grid[r + dr * k][c + dc * k] for k in range(length))
            check(vocabulary.has(word), f"{name}: {word} at {c + 1},{r + 1} is a vocabulary word")
            words.append(word)
    check(len(set(words)) == len(words), f"{name}: no word twice")
    check(f"Caselle nere: {blacks} su {cells}" in stdout and f"{added} aggiunte" in stdout,
          f"{name}: prints the black cells: {stdout!r}")
    # The summary of every fill, in one style: decimal comma, weakest words.
    share = "%.1f" % (100.0 * blacks / cells)
    check(f"({share.replace('.', ',')}%)" in stdout, f"{name}: the share of black cells with a comma: {stdout!r}")
    check("\nPunteggio medio " in stdout and " su 100; parole più deboli: " in stdout,
          f"{name}: prints the average score and the weakest words: {stdout!r}")


def main():
    vocabulary = Vocabulary(BIN_DIR / "LESSICO.DAT")
    with tempfile.TemporaryDirectory(prefix="free-fill-test-") as folder:
        folder = pathlib.Path(folder)
        partly = ["." * 15 for _ in range(12)]
        partly[0] = "MARE" + "." * 11
        partly[6] = "......*........"
        cases = [
            ("empty 13x10", ["." * 13] * 10, [], 18, False),
            ("empty 25x15 in symmetry", ["." * 25] * 15, ["--simmetria"], 18, True),
            ("partly given 15x12, 16%", partly, ["--quota", 16], 16, False),
        ]
        for k, (name, given, options, quota, symmetric) in enumerate(cases):
            source = folder / f"free{k}.tvg"
            source.write_bytes(layout_text(given))
            output = folder / f"free{k}-out.tvg"
            result = run(source, output, "--nere", "libere", "--seme", k + 1, "--tempo", 60, *options)
            check(result.returncode == 0, f"{name}: exit {result.returncode}: {result.stderr}")
            if result.returncode == 0:
                check_free_fill(name, given, output, vocabulary, result.stdout, quota, symmetric)

        # The same seed gives the same fill, however busy the machine.
        source = folder / "free0.tvg"
        first, second = folder / "seed-a.tvg", folder / "seed-b.tvg"
        run(source, first, "--nere", "libere", "--seme", 42)
        run(source, second, "--nere", "libere", "--seme", 42)
        check(first.exists() and read_grid(first) == read_grid(second), "same seed, same fill")
        bad = [
            ("unknown choice", ["--nere", "tutte"], 1, "caselle nere sconosciute"),
            ("quota out of range", ["--nere", "libere", "--quota", "60"], 1, "quota non valida"),
            ("quota not a number", ["--nere", "libere", "--quota", "1x"], 1, "quota non valida"),
            ("quota without free blacks", ["--quota", "10"], 1, "--quota vale solo"),
            ("symmetry without free blacks", ["--simmetria"], 1, "--simmetria vale solo"),
            ("budget too small", ["--nere", "libere", "--quota", "2", "--tempo", "2"], 3, "tempo scaduto"),
        ]
        square = folder / "square.tvg"
        square.write_bytes(layout_text([".......", ".**....", ".**....", "......."]))
        over = folder / "over.tvg"
        over.write_bytes(layout_text(["*.*.*.*", ".......", "*.*.*.*"]))
        sources = {"a black square": square, "black cells over the quota": over}
        bad += [("a black square", ["--nere", "libere"], 2, "quadrato"),
                ("black cells over the quota", ["--nere", "libere"], 2, "già più del 18%")]
        for name, options, code, message in bad:
            for output_exists in (False, True):
                output = folder / "bad-out.tvg"
                if output_exists:
                    output.write_bytes(b"earlier content")
                elif output.exists():
                    output.unlink()
                result = run(sources.get(name, source), output, *options)
                check(result.returncode == code, f"{name}: exit {result.returncode}, expected {code}")
                check(message in result.stderr, f"{name}: message {message!r} in {result.stderr!r}")
                if output_exists:
                    check(output.read_bytes() == b"earlier content", f"{name}: the earlier output is untouched")
                else:
                    check(not output.exists(), f"{name}: no output written")
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("all free fill checks passed")


main()
