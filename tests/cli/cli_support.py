"""What the command-line tests share: layout files written for them and read
back, the runs of white cells of a grid, and LESSICO.DAT read back by its
directory and blocks."""

# Added to the code of every cell content character in a layout file.
CELL_SHIFT = 5


def layout_text(rows, dimensions=None, tail=""):
    """A layout file of `rows` (content characters), with a header for their
    size or `dimensions`, and `tail` after the grid."""
    lines = ["Autore     : Prova", "Data       : 01-02-2026", "Tipo       : Crociate Normale",
             "Dimensioni : " + (dimensions or "%02dx%02d" % (len(rows[0]), len(rows)))]
    for row in rows:
        lines.append("".join(chr(ord(ch) + CELL_SHIFT) + ("*" if ch == "*" else ".") for ch in row))
    return ("\r\n".join(lines) + "\r\n" + tail).encode("cp1252")


def read_layout(path):
    """The four header lines, the grid's content characters and its answer
    slots, row by row, of a layout file."""
    lines = path.read_bytes().decode("cp1252").split("\r\n")
    cols, rows = int(lines[3][13:15]), int(lines[3][16:18])
    grid = ["".join(chr(ord(line[2 * c]) - CELL_SHIFT) for c in range(cols)) for line in lines[4:4 + rows]]
    answers = ["".join(line[2 * c + 1] for c in range(cols)) for line in lines[4:4 + rows]]
    return lines[:4], grid, answers


def read_models(path):
    """The grid models of a TRAVONEW.DAT, each as its rows."""
    models, rows = [], []
    for line in path.read_text().splitlines():
        if len(line) == 1:
            models.append(rows)
            rows = []
        elif line:
            rows.append(line)
    return models


def runs(grid):
    """Every run of white cells: (col, row, dc, dr, length), 0-based."""
    found = []
    rows, cols = len(grid), len(grid[0])
    for r in range(rows):
        for c in range(cols):
            if grid[r][c] == "*":
                continue
            for dc, dr in ((1, 0), (0, 1)):
                if c - dc >= 0 and r - dr >= 0 and grid[r - dr][c - dc] != "*":
                    continue
                length = 0
                while c + dc * length < cols and r + dr * length < rows and grid[r + dr * length][c + dc * length] != "*":
                    length += 1
                found.append((c, r, dc, dr, length))
    return found


class Vocabulary:
    """The words of each length (3..15) of a vocabulary file."""

    def __init__(self, path):
        self.data = path.read_bytes()
        self.blocks = {}
        for n in range(3, 16):
            entry = self.data[200 + (n - 3) * 16:216 + (n - 3) * 16]
            start, end = int(entry[:8]), int(entry[8:])
            count = (end - start) // n
            self.blocks[n] = self.data[start - 1:start - 1 + count * n]

    def has(self, word):
        block, n = self.blocks.get(len(word), b""), len(word)
        at = block.find(word.encode())
        while at >= 0 and at % n:
            at = block.find(word.encode(), at + 1)
        return at >= 0
