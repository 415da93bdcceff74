"""Layout files written and read byte by byte, as the programs store them."""

import os
import shutil
import tempfile

CELL_SHIFT = 5


def stored_row(pairs):
    """`pairs` is content and answer characters, "C.A.**"."""
    out = bytearray(pairs.encode("ascii"))
    for j in range(0, len(out), 2):
        out[j] += CELL_SHIFT
    return bytes(out)


def layout(cols, rows, grid_rows, records=(), author="Prova"):
    lines = [("Autore     : " + author).encode("cp1252"), b"Data       : 01-02-2026",
             b"Tipo       : Crociate Normale", b"Dimensioni : %02dx%02d" % (cols, rows)]
    lines += [stored_row(row) for row in grid_rows]
    lines += [record.encode("cp1252") for record in records]
    return b"".join(line + b"\r\n" for line in lines)


def record(col, row, direction, text):
    return "%3d%3d%d-%s" % (col, row, direction, text)


# A small finished crossword, as the editor writes it (answers "*" or ".").
CANE = layout(4, 3, ["C.A.N.E.", "A.****R.", "S.O.L.E."],
              [record(1, 1, 1, "Fedele amico"), record(1, 1, 2, "Casa"), record(4, 1, 2, "Era")])


def read_layout(path):
    """Rows of (solution letter, player's letter) pairs and the size."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    cols, rows = (int(n) for n in lines[3][13:].split("x"))
    grid = []
    for line in lines[4:4 + rows]:
        grid.append([(chr(ord(line[j]) - CELL_SHIFT), line[j + 1]) for j in range(0, 2 * cols, 2)])
    return cols, rows, grid



def letters(path):
    """The solution letters of a layout file, a string per row."""
    _, _, grid = read_layout(path)
    return ["".join(letter for letter, _ in row) for row in grid]

def words_in_order(cols, rows, grid):
    """Across words in reading order, then down words: the order of Tab."""
    def black(c, r):
        return grid[r][c][0] == "*"

    words = []
    for across in (True, False):
        for r in range(rows):
            for c in range(cols):
                if black(c, r):
                    continue
                dc, dr = (1, 0) if across else (0, 1)
                pc, pr = c - dc, r - dr
                if pc >= 0 and pr >= 0 and not black(pc, pr):
                    continue
                cells = []
                x, y = c, r
                while x < cols and y < rows and not black(x, y):
                    cells.append((x, y))
                    x, y = x + dc, y + dr
                if len(cells) >= 2:
                    words.append(cells)
    return words


def scratch_copy(source):
    folder = tempfile.mkdtemp(prefix="cruciverba-e2e-")
    target = os.path.join(folder, os.path.basename(source))
    shutil.copyfile(source, target)
    return folder, target
