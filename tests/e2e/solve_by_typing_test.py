"""Solving a sample crossword entirely by typing in the solver's grid, as a
player does: a click on the first word, the letters, Tab to each next word.
One letter typed wrong is found by "Controlla parola" (a red mark on that
cell, nothing else), corrected, and the mark goes; the saved file then holds
the whole solution and the final check shows its message."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop, wait_for  # noqa: E402
from grid_on_screen import find_grid  # noqa: E402
from layouts import read_layout, scratch_copy, words_in_order  # noqa: E402

BIN_DIR = os.environ["BIN_DIR"]
SOURCE_DIR = os.environ["SOURCE_DIR"]
SHOTS = os.environ.get("E2E_SHOTS")


def is_strong_red(pixel):
    r, g, b = pixel
    return r > 180 and g < 80 and b < 80


def main():
    folder, crossword = scratch_copy(os.path.join(SOURCE_DIR, "data", "esempi", "primo.tvg"))
    cols, rows, grid = read_layout(crossword)
    desktop = Desktop(window_manager=True)
    desktop.start()
    try:
        desktop.launch([os.path.join(BIN_DIR, "dipanero"), crossword], cwd=folder)
        window = wait_for("the solver's window", lambda: desktop.windows_named("^Dipanero - Cruciverba 7x7"))[0]
        _, client_top, _, _ = desktop.geometry(window)
        left, top, size = wait_for("the grid drawn",
                                   lambda: find_grid(desktop.capture(), client_top + 60, cols, rows))

        def centre(cell):
            return left + cell[0] * size + size // 2, top + cell[1] * size + size // 2

        def red_in(cell):
            shot = desktop.capture()
            x, y = left + cell[0] * size, top + cell[1] * size
            return shot.count(x + 2, y + 2, x + size - 2, y + size - 2, is_strong_red)

        filled = set()
        words = words_in_order(cols, rows, grid)
        wrong_word = next(w for w in words if len(w) >= 5)
        wrong_cell = wrong_word[3]

        def across_half(cell):
            # Above the diagonal of a start cell the pointer names the across word.
            return left + cell[0] * size + size * 3 // 4, top + cell[1] * size + size // 4

        for index, cells in enumerate(words):
            if index == 0:
                desktop.click(*across_half(cells[0]))
                start = 0
            else:
                desktop.key("Tab")
                empty = [i for i, cell in enumerate(cells) if cell not in filled]
                start = empty[0] if empty else 0
            letters = [grid[y][x][0] for x, y in cells]
            if cells is wrong_word:
                typed = list(letters)
                typed[3] = "Q" if letters[3] != "Q" else "K"
                desktop.type("".join(typed[start:]).lower())
                desktop.key("ctrl+k")
                wait_for("the red mark on the wrong letter", lambda: red_in(wrong_cell) > size // 2, timeout=10)
                if SHOTS:
                    desktop.capture(os.path.join(SHOTS, "solver-wrong-letter.ppm"))
                for cell in wrong_word[:3]:
                    assert red_in(cell) == 0, "a right letter is marked wrong"
                # Back to the wrong cell and the right letter in its place.
                for _ in range(len(cells) - 1 - 3):
                    desktop.key("Left")
                desktop.type(letters[3].lower())
                wait_for("the red mark gone", lambda: red_in(wrong_cell) == 0, timeout=10)
            else:
                desktop.type("".join(letters[start:]).lower())
            filled.update(cells)

        desktop.key("ctrl+s")

        def solved():
            _, _, saved = read_layout(crossword)
            return all(answer == letter for row in saved for letter, answer in row if letter != "*")

        wait_for("the saved file holding every letter", solved, timeout=20)
        before = set(desktop.windows_named("^Dipanero$"))
        desktop.key("ctrl+c")
        box = wait_for("the message of the check", lambda: set(desktop.windows_named("^Dipanero$")) - before)
        if SHOTS:
            desktop.capture(os.path.join(SHOTS, "solver-bravo.ppm"))
        desktop.key("Return")
        wait_for("the message closed", lambda: not (set(desktop.windows_named("^Dipanero$")) & box))
        print("solved by typing, wrong letter found and corrected")
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
