"""cruciverba pdf, run as a user runs it: the three kinds of page, read back
from the PDF (letters inside square cells, clear of the numbers), and the
bad inputs that must end with exit code 1 and a message, leaving files as
they were."""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(os.environ["SOURCE_DIR"]) / "tests" / "print"))
import pdf_boxes  # noqa: E402

TOOL = os.environ["CRUCIVERBA"]
SAMPLES = Path(os.environ["BIN_DIR"]) / "esempi"

# 9 x 5 with black cells, every word of two letters or more.
NINE_BY_FIVE = ["CANE*GATO", "ARIA*ERBA", "SOLE*ROMA", "A*TRAVE*M", "LUNA*MARE"]
# The largest grid, so the smallest cells, with numbers of three digits:
# the widest letters (M, W) beside them.
LARGEST = ["".join("*" if (c * 7 + r * 3) % 11 == 0 else "MW"[(c + r) % 2] for c in range(25)) for r in range(15)]


def run(*arguments, limit_file_size=None, env=None):
    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))

    return subprocess.run([TOOL, "pdf", *map(str, arguments)], capture_output=True, text=True, timeout=60,
                          preexec_fn=limited if limit_file_size else None, env=env)


class PdfPagesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = Path(self.folder.name)
        self.nine = self.dir / "nove.tvg"
        pdf_boxes.write_tvg(self.nine, NINE_BY_FIVE)
        self.terzo = SAMPLES / "terzo.tvg"
        self.largest = self.dir / "grande.tvg"
        pdf_boxes.write_tvg(self.largest, LARGEST)

    def tearDown(self):
        self.folder.cleanup()

    def export(self, tvg, *options):
        out = self.dir / (tvg.stem + "".join(options).replace("-", "_") + ".pdf")
        result = run(tvg, out, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return out

    def assertGridPage(self, pdf, page, heading, rows):
        problems, found = pdf_boxes.check_grid_page(pdf, page, heading, rows)
        self.assertEqual(problems, [], f"{pdf} page {page}")
        return found

    def test_the_solution_shows_every_letter_inside_a_square_cell_clear_of_the_numbers(self):
        for tvg in (self.nine, self.terzo, self.largest):
            rows = pdf_boxes.read_tvg_rows(tvg)
            for options in ((), ("--soluzione",)):
                pdf = self.export(tvg, *options)
                # The lists of the largest grid run on to a second sheet.
                self.assertEqual(pdf_boxes.pages(pdf), 2 if tvg == self.largest else 1)
                self.assertGridPage(pdf, 1, "ORIZZONTALI:", rows)

    def test_the_puzzle_shows_numbers_and_lists_but_no_letter_of_the_solution(self):
        for tvg in (self.nine, self.terzo):
            rows = pdf_boxes.read_tvg_rows(tvg)
            pdf = self.export(tvg, "--schema")
            self.assertEqual(pdf_boxes.pages(pdf), 1)
            found = self.assertGridPage(pdf, 1, "ORIZZONTALI:", pdf_boxes.blank_rows(rows))
            texts = [w[1] for w in pdf_boxes.words(pdf)]
            self.assertIn("VERTICALI:", texts)
            self.assertIn("1", texts)
            self.assertGreater(found.cell_width(), 0)

    def test_puzzle_and_solution_gives_the_puzzle_then_a_smaller_solved_grid(self):
        for tvg in (self.nine, self.terzo):
            rows = pdf_boxes.read_tvg_rows(tvg)
            pdf = self.export(tvg, "--entrambi")
            self.assertEqual(pdf_boxes.pages(pdf), 2)
            puzzle = self.assertGridPage(pdf, 1, "ORIZZONTALI:", pdf_boxes.blank_rows(rows))
            # The solved grid lies below its heading: check it against the page end.
            page_two = [w for w in pdf_boxes.words(pdf) if w[0] == 2]
            self.assertEqual(page_two[0][1], "SOLUZIONE:")
            bottom = max(w[5] for w in page_two) + 20
            problems, solved = pdf_boxes.check_grid_between(pdf, 2, page_two[0][5], bottom, rows)
            self.assertEqual(problems, [])
            self.assertLess(solved.cell_width(), puzzle.cell_width())

    def test_no_display_and_no_platform_setting_are_needed(self):
        bare = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY")}
        out = self.dir / "senza_schermo.pdf"
        result = run(self.nine, out, "--schema", env=bare)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(pdf_boxes.pages(out), 1)


class PdfBadInputTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = Path(self.folder.name)
        self.good = self.dir / "buono.tvg"
        pdf_boxes.write_tvg(self.good, NINE_BY_FIVE)

    def tearDown(self):
        self.folder.cleanup()

    def test_bad_arguments_and_files_end_with_1_and_a_message_and_write_nothing(self):
        damaged = self.dir / "rovinato.tvg"
        damaged.write_bytes(b"Autore     : Prova\r\nData       : x\r\nTipo       : x\r\nDimensioni : 40x99\r\n")
        not_text = self.dir / "binario.tvg"
        not_text.write_bytes(bytes(range(256)) * 4)
        out = self.dir / "uscita.pdf"
        cases = [
            ("no arguments", [], "Uso: cruciverba pdf"),
            ("only the input", [self.good], "Uso: cruciverba pdf"),
            ("three files", [self.good, out, out], "Uso: cruciverba pdf"),
            ("unknown option", [self.good, out, "--tutto"], "opzione sconosciuta: --tutto"),
            ("two choices", [self.good, out, "--schema", "--entrambi"], "una sola"),
            ("missing input", [self.dir / "manca.tvg", out], "manca.tvg non esiste"),
            ("a folder as input", [self.dir, out], "non è un file"),
            ("grid too large", [damaged, out], "non è un cruciverba leggibile"),
            ("not a crossword", [not_text, out], "non è un cruciverba leggibile"),
            ("output in a missing folder", [self.good, self.dir / "manca" / "uscita.pdf"],
             "impossibile scrivere il file"),
            ("the missing folder named", [self.good, self.dir / "manca" / "uscita.pdf"], "La cartella non esiste"),
            ("a name too long", [self.good, self.dir / ("u" * 300 + ".pdf")], "Il nome del file è troppo lungo"),
            ("an output not named .pdf", [self.good, self.dir / "uscita.txt"], "deve finire in .pdf"),
        ]
        for name, arguments, message in cases:
            with self.subTest(name):
                result = run(*arguments)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertFalse(out.exists())
        self.assertEqual(sorted(p.name for p in self.dir.iterdir()), ["binario.tvg", "buono.tvg", "rovinato.tvg"])

    def test_a_write_that_fails_half_way_leaves_the_old_file_and_no_temporary_file(self):
        out = self.dir / "uscita.pdf"
        out.write_bytes(b"vecchio contenuto")
        # Files may not grow past 4 KiB, as on a full disk; a page is larger.
        result = run(self.good, out, limit_file_size=4096)
        self.assertEqual(result.returncode, 1)
        self.assertIn("impossibile scrivere il file", result.stderr)
        self.assertIn("troppo grande", result.stderr)
        self.assertEqual(out.read_bytes(), b"vecchio contenuto")
        self.assertEqual(sorted(p.name for p in self.dir.iterdir()), ["buono.tvg", "uscita.pdf"])

        result = run(self.good, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(out.read_bytes().startswith(b"%PDF-"))


if __name__ == "__main__":
    unittest.main()
