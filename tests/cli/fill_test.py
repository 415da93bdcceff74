"""cruciverba riempi, run as a user runs it: every model of TRAVONEW.DAT
filled and each output read back; bad inputs refused with their message and
exit code, never leaving a partial output."""
import datetime
import os
import pathlib
import subprocess
import sys
import tempfile

from cli_support import Vocabulary, layout_text, read_layout, read_models, runs

TOOL = os.environ["CRUCIVERBA"]
BIN_DIR = pathlib.Path(os.environ["BIN_DIR"])
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def slots(grid):
    return [run for run in runs(grid) if 3 <= run[4] <= 15]


def run(*arguments):
    return subprocess.run([TOOL, "riempi", *map(str, arguments)], capture_output=True, text=True, timeout=120)


def check_fill(name, model, output, vocabulary, stdout):
    header, grid, answers = read_layout(output)
    check(header[0] == "Autore     : Prova" and header[2] == "Tipo       : Crociate Normale",
          f"{name}: header kept")
    check(header[1] == "Data       : " + datetime.date.today().strftime("%d-%m-%Y"), f"{name}: today's date")
    check(header[3] == "Dimensioni : %02dx%02d" % (len(model[0]), len(model)), f"{name}: size kept")
    check(len(grid) == len(model), f"{name}: row count")
    for r, row in enumerate(model):
        for c, ch in enumerate(row):
            if ch == "*":
                check(grid[r][c] == "*" and answers[r][c] == "*", f"{name}: black cell {c + 1},{r + 1}")
            else:
                check("A" <= grid[r][c] <= "Z", f"{name}: letter in {c + 1},{r + 1}")
                check(answers[r][c] == ".", f"{name}: answer slot {c + 1},{r + 1}")
                if ch != ".":
                    check(grid[r][c] == ch, f"{name}: placed letter {ch} kept at {c + 1},{r + 1}")
    words = []
    for c, r, dc, dr, length in slots(model):
        word = "".join(grid[r + dr * k][c + dc * k] for k in range(length))
        check(vocabulary.has(word), f"{name}: {word} at {c + 1},{r + 1} is a vocabulary word")
        words.append(word)
    check(len(set(words)) == len(words), f"{name}: no word twice")
    check(f"{len(words)} parole" in stdout, f"{name}: prints the word count: {stdout!r}")
    check("Punteggio medio " in stdout and " su 100; parole più deboli: " in stdout,
          f"{name}: prints the average score and the weakest words: {stdout!r}")
    return words


def main():
    vocabulary = Vocabulary(BIN_DIR / "LESSICO.DAT")
    models = read_models(BIN_DIR / "TRAVONEW.DAT")
    with tempfile.TemporaryDirectory(prefix="fill-test-") as folder:
        folder = pathlib.Path(folder)
        # The 13x13 model is left out: no fill of it is known.
        for k, model in enumerate(models):
            if len(model[0]) == 13 and len(model) == 13:
                continue
            name = "model %d (%dx%d)" % (k, len(model[0]), len(model))
            source = folder / f"m{k}.tvg"
            source.write_bytes(layout_text(model))
            output = folder / f"o{k}.tvg"
            result = run(source, output, "--livello", "completo", "--seme", k + 1, "--tempo", 60)
            check(result.returncode == 0, f"{name}: exit {result.returncode}: {result.stderr}")
            if result.returncode == 0:
                check_fill(name, model, output, vocabulary, result.stdout)

        small = models[0]
        source = folder / "small.tvg"
        source.write_bytes(layout_text(small))
        for level in ("comune", "esteso"):
            output = folder / f"small-{level}.tvg"
            result = run(source, output, "--livello", level, "--tempo", 60)
            check(result.returncode == 0, f"{level}: exit {result.returncode}: {result.stderr}")
            if result.returncode == 0:
                check_fill(level, small, output, vocabulary, result.stdout)

        # Every quality fills; the weakest words named are words of the fill.
        for quality in ("veloce", "buona", "migliore"):
            output = folder / f"small-{quality}.tvg"
            result = run(source, output, "--qualita", quality, "--seme", 7, "--tempo", 8)
            check(result.returncode == 0, f"{quality}: exit {result.returncode}: {result.stderr}")
            if result.returncode == 0:
                words = check_fill(quality, small, output, vocabulary, result.stdout)
                weakest = result.stdout.split("parole più deboli: ")[1].split(";")[0].strip().split(", ")
                check(len(weakest) == 3, f"{quality}: three weakest words: {weakest}")
                for entry in weakest:
                    word, score = entry.split(" ")[:2]
                    check(word in words and 1 <= int(score) <= 100, f"{quality}: {entry} is a word of the fill")

        # The same seed gives the same fill.
        first, second = folder / "seed-a.tvg", folder / "seed-b.tvg"
        run(source, first, "--livello", "completo", "--seme", 42)
        run(source, second, "--livello", "completo", "--seme", 42)
        check(read_layout(first)[1] == read_layout(second)[1], "same seed, same fill")

        bad = [
            ("missing file", None, [], 1, "non trovato"),
            ("size out of range", layout_text(["...."] * 3, "30x03"), [], 1, "Formato del file non valido"),
            ("a grid line cut short", layout_text(["...", "...", "..."])[:-8], [], 1, "danneggiato"),
            ("letters no word fits", layout_text(["QQQ.", "....", "....", "...."]), [], 1, "nessuna parola"),
            ("a word placed twice", layout_text(["CASA", "****", "CASA"]), [], 1, "ripetuta"),
            ("unknown level", layout_text(["..."] * 3), ["--livello", "tutto"], 1, "livello sconosciuto"),
            ("unknown quality", layout_text(["..."] * 3), ["--qualita", "ottima"], 1, "qualità sconosciuta"),
            ("quality without a value", layout_text(["..."] * 3), ["--qualita"], 1, "--qualita vuole un valore"),
            ("bad seed", layout_text(["..."] * 3), ["--seme", "x1"], 1, "seme non valido"),
            ("zero time", layout_text(["..."] * 3), ["--tempo", "0"], 1, "tempo non valido"),
            ("no fill exists", layout_text(["Q..", "...", "..Q"]), ["--livello", "completo"], 2, "nessun riempimento"),
            ("a row longer than any word", layout_text(["." * 16] * 3), [], 1,
             "nessuna parola del vocabolario ha più di 15 lettere, il 1 orizzontale (1,1) ne ha 16"),
            ("time runs out", layout_text(["." * 15] * 4), ["--livello", "completo", "--tempo", "1"], 3, "tempo scaduto"),
        ]
        for name, content, options, code, message in bad:
            source = folder / "bad.tvg"
            if source.exists():
                source.unlink()
            if content is not None:
                source.write_bytes(content)
            for output_exists in (False, True):
                output = folder / "bad-out.tvg"
                if output_exists:
                    output.write_bytes(b"earlier content")
                elif output.exists():
                    output.unlink()
                result = run(source, output, *options)
                check(result.returncode == code, f"{name}: exit {result.returncode}, expected {code}")
                check(message in result.stderr, f"{name}: message {message!r} in {result.stderr!r}")
                if code == 2 or "più di 15 lettere" in message:
                    # The way out of a grid with no fill as it is.
                    check("con --nere libere --quota " in result.stderr, f"{name}: proposes adding black cells")
                if output_exists:
                    check(output.read_bytes() == b"earlier content", f"{name}: the earlier output is untouched")
                else:
                    check(not output.exists(), f"{name}: no output written")
        usage = subprocess.run([TOOL, "riempi", "solo-uno.tvg"], capture_output=True, text=True)
        check(usage.returncode == 1 and "Uso: cruciverba riempi" in usage.stderr, "one file only: usage")
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("all fill checks passed")


main()
