"""Undoing an automatic extraction in the editor, as a user does: the
extraction button, OK to its question (and the default answer to any of its
own questions), then Ctrl+Z. The saved file shows the extracted words, and
after the undo the crossword's own letters and definitions again; the
window shows the grid exactly as before."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop, wait_for  # noqa: E402
from grid_on_screen import canvas_top, find_grid  # noqa: E402
from layouts import read_layout, scratch_copy  # noqa: E402

BIN_DIR = os.environ["BIN_DIR"]
SOURCE_DIR = os.environ["SOURCE_DIR"]
SHOTS = os.environ.get("E2E_SHOTS")

# Command3D1 in twips: left 5085, width 375; toolbar buttons start one
# pixel below the client area's top.
EXTRACTION_BUTTON_X = (5085 + 375 // 2) // 15
BUTTON_MIDDLE = 1 + 12


def contents(path):
    """The letters of the grid and the definition records of a layout file."""
    _, _, grid = read_layout(path)
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    letters = ["".join(letter for letter, _ in row) for row in grid]
    return letters, [line for line in lines[4 + len(grid):] if line]


def main():
    folder, crossword = scratch_copy(os.path.join(SOURCE_DIR, "data", "esempi", "primo.tvg"))
    cols, rows, _ = read_layout(crossword)
    original = contents(crossword)
    desktop = Desktop(window_manager=True)
    desktop.start()
    try:
        desktop.launch([os.path.join(BIN_DIR, "quadrivo"), crossword], cwd=folder)
        wait_for("the editor's window", lambda: desktop.windows_named("^Quadrivo - Cruciverba 7x7"))
        screen = wait_for("the grid drawn", lambda: (lambda s: s if canvas_top(s) and find_grid(
            s, canvas_top(s) + 30, cols, rows) else None)(desktop.capture()))
        top = canvas_top(screen)
        left, grid_top, size = find_grid(screen, top + 30, cols, rows)
        region = (left, grid_top, left + cols * size, grid_top + rows * size)

        def grid_pixels(shot):
            return [shot.at(x, y) for y in range(region[1], region[3], 3) for x in range(region[0], region[2], 3)]

        before = grid_pixels(screen)

        desktop.click(EXTRACTION_BUTTON_X, top + BUTTON_MIDDLE)
        wait_for("the extraction's question", lambda: desktop.windows_named("^Estrazione automatica parole$"))
        desktop.key("Return")

        # Save once the run is over; a question of the run gets its default
        # answer (go on) and the save is asked again.
        def extracted():
            if desktop.windows_named("^Quadrivo$"):
                desktop.key("Return")
                return False
            desktop.key("ctrl+s")
            return contents(crossword) != original

        wait_for("the extracted crossword saved", extracted, timeout=90, every=0.5)
        letters, definitions = contents(crossword)
        assert definitions == [], "the extraction empties the definitions"
        assert letters != original[0]
        if SHOTS:
            desktop.capture(os.path.join(SHOTS, "editor-extracted.ppm"))

        desktop.key("ctrl+z")
        desktop.key("ctrl+s")
        wait_for("the crossword back as it was", lambda: contents(crossword) == original, timeout=20)
        wait_for("the grid drawn as before", lambda: grid_pixels(desktop.capture()) == before, timeout=20)
        if SHOTS:
            desktop.capture(os.path.join(SHOTS, "editor-undone.ppm"))

        desktop.key("ctrl+y")
        desktop.key("ctrl+s")
        wait_for("the extraction redone", lambda: contents(crossword) == (letters, []), timeout=20)
        print("extraction undone and redone")
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
