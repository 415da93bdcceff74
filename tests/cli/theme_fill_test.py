"""cruciverba riempi --tema, run as a user runs it: the setter's words placed
first on a model and on an empty grid with --nere libere, the rest filled,
their definitions written; every bad list refused with its reason and no
output written; words that fit nowhere named, and left out with
--tema-parziale."""
import os
import pathlib
import subprocess
import sys
import tempfile

from cli_support import layout_text, read_layout, runs

TOOL = os.environ["CRUCIVERBA"]
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def run(*arguments):
    return subprocess.run([TOOL, "riempi", *map(str, arguments)], capture_output=True, text=True, timeout=120)


def words_of(grid):
    """Every run of 3 letters or more: word -> (col, row, across), 0-based."""
    found = {}
    for c, r, dc, dr, length in runs(grid):
        if length >= 3:
            found["".join(grid[r + dr * k][c + dc * k] for k in range(length))] = (c, r, dc == 1)
    return found


def main():
    with tempfile.TemporaryDirectory(prefix="theme-fill-test-") as folder:
        folder = pathlib.Path(folder)
        model = folder / "model.tvg"
        model.write_bytes(layout_text([".......", ".*.*.*.", ".......", ".*.*.*.", "......."]))
        empty = folder / "empty.tvg"
        empty.write_bytes(layout_text(["." * 11] * 11))

        def theme(name, text):
            path = folder / name
            path.write_bytes(text.encode("utf-8"))
            return path

        # On a model: each word in a slot of its length, the definition with it.
        listed = theme("model.txt", "Firenze\tCapoluogo toscano\nPalermo\n")
        out = folder / "model-out.tvg"
        done = run(model, out, "--tema", listed, "--seme", 5, "--tempo", 20)
        check(done.returncode == 0, f"model: filled: {done.stderr}")
        if done.returncode == 0:
            _, grid, _ = read_layout(out)
            found = words_of(grid)
            check("FIRENZE" in found and "PALERMO" in found, f"model: both words in the grid: {grid}")
            check("Capoluogo toscano".encode("cp1252") in out.read_bytes(), "model: the definition written")
            check("Parole a tema: 2 di 2 sistemate" in done.stdout, f"model: the report: {done.stdout!r}")

        # With --nere libere: closed by black cells, in symmetry, accents
        # dropped, the definition in the layout file's code page.
        listed = theme("free.txt", "Città\tPiù che un paese\nVesuvio\nPortofino\tPerla ligure\n")
        out = folder / "free-out.tvg"
        done = run(empty, out, "--nere", "libere", "--simmetria", "--tema", listed, "--seme", 3, "--tempo", 20)
        check(done.returncode == 0, f"free: filled: {done.stderr}")
        if done.returncode == 0:
            _, grid, _ = read_layout(out)
            found = words_of(grid)
            for word in ("CITTA", "VESUVIO", "PORTOFINO"):
                check(word in found, f"free: {word} is a whole run of the grid: {grid}")
            for r in range(11):
                for c in range(11):
                    check((grid[r][c] == "*") == (grid[10 - r][10 - c] == "*"), f"free: symmetric at {c + 1},{r + 1}")
            data = out.read_bytes()
            check("Più che un paese".encode("cp1252") in data and b"Perla ligure" in data, "free: definitions")
            check("Parole a tema: 3 di 3 sistemate" in done.stdout, f"free: the report: {done.stdout!r}")

        # Refused with its reason, nothing written.
        bad = [
            ("no such file", folder / "missing.txt", "illeggibile"),
            ("empty file", theme("empty.txt", "\n\n"), "vuoto"),
            ("a character no cell holds", theme("greek.txt", "Roma\nΩmega\n"), "riga 2: «Ωmega» ha caratteri"),
            ("a word twice", theme("twice.txt", "Roma\nroma\n"), "riga 2: «roma» è già alla riga 1"),
            ("too short", theme("short.txt", "Po\n"), "ha 2 lettere"),
            ("more letters than cells", theme("many.txt", "Firenze\nPalermo\nBologna\nTorino\nGenova\nNapoli\n"),
             "lo schema solo 29 caselle bianche"),
            ("too long for every slot", theme("long.txt", "Roma\nFirenze\n"), "ROMA (troppo lunga"),
        ]
        for name, path, said in bad:
            out = folder / "bad-out.tvg"
            done = run(model, out, "--tema", path, "--seme", 1)
            check(done.returncode == 1, f"{name}: exit 1, not {done.returncode}")
            check(said in done.stderr, f"{name}: says {said!r}: {done.stderr!r}")
            check(not out.exists(), f"{name}: nothing written")

        # --tema-parziale fills with the words that fit.
        out = folder / "partial-out.tvg"
        done = run(model, out, "--tema", folder / "long.txt", "--tema-parziale", "--seme", 2, "--tempo", 20)
        check(done.returncode == 0, f"partial: filled: {done.stderr}")
        check("Parole a tema: 1 di 2 sistemate" in done.stdout, f"partial: the report: {done.stdout!r}")
        check("ROMA (troppo lunga" in done.stderr, f"partial: names the word left out: {done.stderr!r}")

        usage = run(model, folder / "x.tvg", "--tema-parziale")
        check(usage.returncode == 1 and "--tema-parziale vale solo con --tema" in usage.stderr, "partial alone refused")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
