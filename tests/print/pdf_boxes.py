"""What a printed crossword page shows, read back from the PDF as a reader
would: the words `pdftotext -bbox` finds and the grid lines of the page
drawn by `pdftoppm`. Shared by the tests of the cruciverba tool and of
printing through a real queue."""

import re
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Pixels per point of the rendering the grid lines are found in.
SCALE = 3


def words(pdf):
    """Every word as (page, text, x0, y0, x1, y1), points from the top left."""
    xhtml = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], check=True,
                           capture_output=True, text=True).stdout
    found = []
    page = 0
    for element in ElementTree.fromstring(xhtml).iter():
        tag = element.tag.split("}")[-1]
        if tag == "page":
            page += 1
        elif tag == "word":
            box = [float(element.get(k)) for k in ("xMin", "yMin", "xMax", "yMax")]
            found.append((page, element.text or "", *box))
    return found


def pages(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def _gray_page(pdf, page):
    """The page as rows of grey bytes (0 black), with its width and height."""
    pgm = subprocess.run(["pdftoppm", "-gray", "-r", str(72 * SCALE), "-f", str(page), "-l", str(page), str(pdf)],
                         check=True, capture_output=True).stdout
    match = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", pgm)
    width, height = int(match.group(1)), int(match.group(2))
    return pgm[match.end():], width, height


def _lines(profile, length):
    """Centres, in points, of runs where nearly the whole length is dark."""
    centres, run = [], []
    for i, dark in enumerate(profile + [0]):
        if dark >= 0.9 * length:
            run.append(i)
        elif run:
            centres.append((run[0] + run[-1]) / 2 / SCALE)
            run = []
    return centres


class Grid:
    """The grid of a page: its lines across and down, the cells between them."""

    def __init__(self, xs, ys):
        self.xs, self.ys = xs, ys
        self.cols, self.rows = len(xs) - 1, len(ys) - 1

    def cell_width(self):
        return (self.xs[-1] - self.xs[0]) / self.cols

    def cell_height(self):
        return (self.ys[-1] - self.ys[0]) / self.rows

    def cell_of(self, x, y):
        """(col, row) from 1 of the cell holding the point, or None."""
        col = next((c for c in range(self.cols) if self.xs[c] <= x < self.xs[c + 1]), None)
        row = next((r for r in range(self.rows) if self.ys[r] <= y < self.ys[r + 1]), None)
        return None if col is None or row is None else (col + 1, row + 1)

    def cell_box(self, col, row):
        return self.xs[col - 1], self.ys[row - 1], self.xs[col], self.ys[row]


# Grey levels that count as ink.
_DARK = bytes(range(160))


def _dark_count(pixels):
    return len(pixels) - len(pixels.translate(None, _DARK))


def grid(pdf, page, top, bottom, cols, rows):
    """The grid drawn between `top` and `bottom` (points) on `page`, with its
    frame left out: the long dark lines across and down."""
    data, width, height = _gray_page(pdf, page)
    y0, y1 = int(top * SCALE), min(int(bottom * SCALE), height)
    columns = [_dark_count(data[y0 * width + x:y1 * width:width]) for x in range(width)]
    xs = _lines(columns, max(columns))
    x0, x1 = (int(xs[0] * SCALE), int(xs[-1] * SCALE) + 1) if xs else (0, width)
    lines_across = [_dark_count(data[y * width + x0:y * width + x1]) for y in range(y0, y1)]
    ys = [top + y for y in _lines(lines_across, max(lines_across))]
    # The frame runs outside the grid: one line more on each side.
    if len(xs) == cols + 3 and len(ys) == rows + 3:
        xs, ys = xs[1:-1], ys[1:-1]
    return Grid(xs, ys)


def is_letter(text):
    return len(text) == 1 and text.isalpha() and text.isupper()


def blank_rows(rows):
    """The rows of a puzzle to hand out: black cells only."""
    return ["".join("*" if ch == "*" else "." for ch in row) for row in rows]


def check_grid_page(pdf, page, heading, solution_rows):
    """check_grid_between for the grid above the word `heading` on `page`."""
    page_words = [w for w in words(pdf) if w[0] == page]
    heading_top = min((w[3] for w in page_words if w[1] == heading), default=None)
    if heading_top is None:
        return [f"no {heading!r} on page {page}"], None
    top = min(w[3] for w in page_words) - 20
    return check_grid_between(pdf, page, max(top, 0), heading_top, solution_rows)


def check_grid_between(pdf, page, top, bottom, solution_rows):
    """Problems with the grid drawn between `top` and `bottom` (points) on
    `page`, whose letters should be those of `solution_rows` (strings of
    content characters, "*" black, "." nothing shown): cells not square,
    letters outside their cell or over a number, letters missing or wrong.
    Returns the list of problems (empty when the grid is right) and the grid."""
    problems = []
    inside = [w for w in words(pdf) if w[0] == page and w[3] >= top and w[5] <= bottom]
    rows, cols = len(solution_rows), len(solution_rows[0])
    found = grid(pdf, page, top, bottom, cols, rows)
    if (found.cols, found.rows) != (cols, rows):
        return [f"found a grid of {found.cols}x{found.rows} cells, not {cols}x{rows}"], found
    width, height = found.cell_width(), found.cell_height()
    if abs(width - height) > 0.01 * height:
        problems.append(f"cells {width:.2f} x {height:.2f} points are not square")

    letters = [w for w in inside if is_letter(w[1])]
    numbers = [w for w in inside if w[1].isdigit()]
    if not numbers:
        problems.append("no cell numbers")
    shown = {}
    for _, text, x0, y0, x1, y1 in letters:
        cell = found.cell_of((x0 + x1) / 2, (y0 + y1) / 2)
        if cell is None:
            problems.append(f"letter {text} outside the grid")
            continue
        cx0, cy0, cx1, cy1 = found.cell_box(*cell)
        if x0 < cx0 or y0 < cy0 or x1 > cx1 or y1 > cy1:
            problems.append(f"letter {text} at {x0:.1f},{y0:.1f}-{x1:.1f},{y1:.1f} leaves its cell {cell}")
        for number in numbers:
            if x0 < number[4] and number[2] < x1 and y0 < number[5] and number[3] < y1:
                problems.append(f"letter {text} in cell {cell} overlaps number {number[1]}")
        shown[cell] = text
    expected = {(c, r): ch for r, line in enumerate(solution_rows, 1) for c, ch in enumerate(line, 1)
                if ch not in "*."}
    if shown != expected:
        missing = sorted(set(expected.items()) - set(shown.items()))
        extra = sorted(set(shown.items()) - set(expected.items()))
        problems.append(f"letters missing or wrong {missing}, shown but not expected {extra}")
    return problems, found


def read_tvg_rows(path):
    """The content characters of a layout file's grid, one string a row."""
    lines = Path(path).read_bytes().decode("cp1252").split("\r\n")
    cols, rows = (int(n) for n in re.search(r"(\d+)x(\d+)", lines[3]).groups())
    return ["".join(chr(ord(line[j]) - 5) for j in range(0, 2 * cols, 2)) for line in lines[4:4 + rows]]


def write_tvg(path, rows, definitions=()):
    """A layout file of `rows` (content characters), empty answer slots."""
    text = "Autore     : Prova\r\nData       : 01-02-2026\r\nTipo       : Crociate Normale\r\n"
    text += "Dimensioni : %02dx%02d\r\n" % (len(rows[0]), len(rows))
    for row in rows:
        text += "".join(chr(ord(ch) + 5) + ("*" if ch == "*" else ".") for ch in row) + "\r\n"
    for record in definitions:
        text += record + "\r\n"
    Path(path).write_bytes(text.encode("cp1252"))
